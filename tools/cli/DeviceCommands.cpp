// The commands that talk to the device: ports, info, download, delete-device-files, settings.

#include "tools/cli/Commands.h"

#include "base/Translations.h"
#include "base/WorkingFolders.h"
#include "device/Ports.h"
#include "history/DownloadRecording.h"
#include "history/Store.h"
#include "settings/SettingsExchange.h"
#include "stats/RunFileTransfer.h"

#include <QDir>
#include <QSerialPortInfo>

namespace cli {

// Prints a port table for scripts on standard output and returns kExitOk whether or not any port
// was found.
int runPorts(Context &c)
{
#ifdef Q_OS_WIN
    // On Windows each COM port prints its number, its name and its description, such as "3",
    // "COM3" and a description for COM3. Names that do not start with "COM" are skipped.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        const QString name = info.portName();
        if (name.startsWith(QLatin1String("COM")))
            c.io.out << name.mid(3) << '\t' << name << '\t' << info.description() << Qt::endl;
    }
#else
    // Elsewhere the ports are numbered from 1 in the order systemDevicePorts gives them. With no
    // port, the notice goes to standard error, the table stays empty and the exit is still a
    // success.
    const QStringList ports = systemDevicePorts();
    if (ports.isEmpty())
        c.io.err << "vantrelock: " << Cli::tr("no USB serial port found") << Qt::endl;
    for (int i = 0; i < ports.size(); ++i)
        c.io.out << (i + 1) << '\t' << ports.at(i) << Qt::endl;
#endif
    return kExitOk;
}

// The version, the serial number and whether the version has rallycross are all taken from the
// handshake that connect runs, with no further exchange before the goodbye.
int runInfo(Context &c)
{
    // connect has already printed its own message on failure, so only the exit code is chosen
    // here: kExitInterrupted after Ctrl-C, otherwise kExitFailed.
    if (!c.connect())
        return c.interrupted() ? kExitInterrupted : kExitFailed;
    c.io.out << Cli::tr("Version: %1").arg(printable(c.device.version.value_or(QString()))) << Qt::endl;
    c.io.out << Cli::tr("Serial number: %1").arg(printable(c.device.serialNumber)) << Qt::endl;
    // A device that gave no version is checked as an empty version string.
    c.io.out << (hasRallycross(c.device.version.value_or(QString())) ? Cli::tr("Rallycross: yes") : Cli::tr("Rallycross: no"))
             << Qt::endl;
    return c.done(Cli::tr("the device's replies went out of step; the version and serial number may be misread"));
}

int runDownload(Context &c)
{
    // The driver name is checked first, so a bad --driver is a usage error before any folder is
    // made or the port is opened.
    const QString driver = driverOption(c);
    QString folder = c.value(QStringLiteral("--dir"));
    if (folder.isEmpty())
        folder = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL)).statistics;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return c.fail(Cli::tr("cannot make the folder %1").arg(QDir::toNativeSeparators(folder)));
    if (!c.connect())
        return c.interrupted() ? kExitInterrupted : kExitFailed;

    // What is stored goes into the practice history, as the window's Load does; a history that
    // cannot be used is a warning, never a failed download.
    const std::unique_ptr<history::Store> history = openHistory(c);
    const QString version = c.device.version.value_or(QString());
    history::DownloadRecording recording(history.get(), c.device.serialNumber, version, c.io.now);
    // The driver is set only when --driver was given, even as "", so without the option the
    // recording keeps its own choice.
    if (c.has(QStringLiteral("--driver")))
        recording.setDriver(driver);
    DownloadObserver observer;
    // Each file replaces the previous progress line, for example "Downloading run file 2 of 5".
    observer.starting = [&c](bool rallycross, int file, int count) {
        c.progress((rallycross ? Cli::tr("Downloading rallycross run file %1 of %2") : Cli::tr("Downloading run file %1 of %2"))
                       .arg(file)
                       .arg(count));
    };
    int stored = 0;
    // The progress line is cleared before each stored path is printed, so the path starts on a
    // clean line on a terminal. stored counts the files for the closing message.
    observer.stored = [&c, &recording, &stored](const StoredRunFile &file) {
        ++stored;
        c.endProgress();
        c.io.out << printable(QDir::toNativeSeparators(file.path)) << Qt::endl; // a name the device gave
        recording.add(file);
    };
    const DownloadResult result = downloadRunFiles(c.link, folder, version, hasRallycross(version), observer);
    // This clears a progress line left by a file whose download did not end in a stored file.
    c.endProgress();
    // finish is called before the result is looked at, so its text reaches standard error even
    // when the download ended in failure.
    if (const QString repeated = recording.finish(); !repeated.isEmpty())
        c.io.err << printable(repeated) << Qt::endl;
    // A missing reply closes the port without a goodbye. A refusal, or a device without rallycross
    // files, goes through refused, which still says goodbye.
    switch (result.end) {
    case DownloadResult::End::NoResponse:
        return c.exchangeFailed(deviceMessage(kNoResponse));
    case DownloadResult::End::Refused:
        return c.refused(deviceMessage(kInvalidResponse));
    case DownloadResult::End::RallycrossNotFound:
        return c.refused(transferMessage(kRallycrossNotFound));
    case DownloadResult::End::Complete:
        break;
    }
    // Out of step, any file may have been misread, and one may have been left out.
    return c.done(stored == 0 ? Cli::tr("the device's replies went out of step; run files may be missing")
                              : translations::counted("Cli",
                                                      QT_TRANSLATE_N_NOOP("Cli", "the device's replies went out of step; the %n "
                                                                                 "run files stored may be misread, and others "
                                                                                 "may be missing"),
                                                      "the device's replies went out of step; the run file stored may be "
                                                      "misread, and others may be missing",
                                                      stored));
}

namespace {

// Asks on standard error and reads the answer from standard input; anything but yes is no. The
// answer is one line of a few characters: an endless input (/dev/zero) is never held whole.
bool confirm(Context &c, const QString &question)
{
    // readLine reads at most 80 characters, so a line that reaches that length is cut off. For
    // example, "yes" followed by 77 spaces fills all 80 and is treated as no, though trimmed it
    // would read yes.
    constexpr qint64 kLongestAnswer = 80;
    c.io.err << question << " [y/N] " << Qt::flush;
    const QString line = c.io.in.readLine(kLongestAnswer);
    if (line.size() >= kLongestAnswer)
        return false; // a longer line is no yes, whatever it starts with
    const QString answer = line.trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

} // namespace

// Without --yes, an answer that is not yes fails with "nothing deleted" before the port is ever
// opened.
int runDeleteDeviceFiles(Context &c)
{
    // The answer stays y or yes in every language, as the prompt's [y/N] says.
    if (!c.has(QStringLiteral("--yes")) && !confirm(c, Cli::tr("Delete All Statistics Files from Vantrelock?")))
        return c.fail(Cli::tr("nothing deleted"));
    if (!c.connect())
        return c.interrupted() ? kExitInterrupted : kExitFailed;
    // The version from the handshake decides whether deleteDeviceRunFiles also deletes the
    // rallycross run files.
    const bool rallycross = hasRallycross(c.device.version.value_or(QString()));
    const QString misread = Cli::tr("the device's replies went out of step; its answers to the deletion may be misread");
    switch (deleteDeviceRunFiles(c.link, rallycross)) {
    case DeviceDeleteEnd::NoResponse:
        return c.exchangeFailed(deviceMessage(kNoResponse));
    case DeviceDeleteEnd::Failed:
        return c.refused(transferMessage(kErrorDeletingFiles));
    case DeviceDeleteEnd::RallycrossFailed:
        return c.refused(transferMessage(kErrorDeletingRallycross));
    // This ending is still a success: the ordinary run files were deleted, and the message says
    // there were no rallycross files.
    case DeviceDeleteEnd::RallycrossNothingToDo:
        return c.done(misread, Cli::tr("Run files deleted; the device had no rallycross files to delete."));
    case DeviceDeleteEnd::Deleted:
        break;
    }
    return c.done(misread, rallycross ? Cli::tr("Run files and rallycross run files deleted.") : Cli::tr("Run files deleted."));
}

// Practice settings are always printed. Rallycross settings follow only with --rallycross.
int runSettings(Context &c)
{
    if (!c.connect())
        return c.interrupted() ? kExitInterrupted : kExitFailed;
    // Each field prints as its caption and its text. A field whose code has no text prints
    // "(unknown code)" instead.
    const auto print = [&c](const std::vector<settings::DecodedField> &fields) {
        for (const settings::DecodedField &field : fields)
            c.io.out << settings::captionOf(field.label) << ": "
                     << printable(field.text.value_or(Cli::tr("(unknown code)"))) << Qt::endl;
    };
    if (!settings::readPracticeSettings(c.link, print))
        return c.exchangeFailed(deviceMessage(kNoResponse));
    if (c.has(QStringLiteral("--rallycross"))) {
        // A device without rallycross is a refusal, so the goodbye is still said after the
        // practice settings were printed.
        if (!hasRallycross(c.device.version.value_or(QString())))
            return c.refused(Cli::tr("the device has no rallycross settings"));
        // A blank line and a heading separate the rallycross fields from the practice fields.
        c.io.out << Qt::endl << Cli::tr("Rallycross:") << Qt::endl;
        switch (settings::readRallySettings(c.link, print)) {
        case settings::RallyRead::TimedOut:
            return c.exchangeFailed(deviceMessage(kNoResponse));
        case settings::RallyRead::Refused:
            return c.refused(Cli::tr("the device refused its rallycross settings"));
        case settings::RallyRead::Read:
            break;
        }
    }
    // The message given here is printed only when the goodbye comes wrong.
    return c.done(Cli::tr("the device's replies went out of step; the settings printed may be misread"));
}

} // namespace cli
