/*
 * Runs the picture decoder in a separate helper process under memory and time limits, and turns
 * its answer back into a LoadedPicture. helperReply writes a decoded picture or a refusal as
 * bytes. readHelperReply checks such a reply field by field before it builds any picture from it.
 * PictureLoad starts the helper and gathers its standard output. It kills the helper past its
 * deadline, or when the output outgrows the largest possible reply, and reports at most one result
 * per start() through finish(). Callers either listen for finished() after start(), or call
 * wait(), as loadPicture does, to block until the result is in.
 */
#include "image/PictureHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace picture {

namespace {

// A reply is this line followed by one of two forms. One is kRefusedLine and the refusal's UTF-8
// text. The other is kPictureLine, "width height\n" and the picture's RGB888 rows packed with no
// padding.
const QByteArray kMagic = QByteArrayLiteral("MIRELON-PICTURE 1\n");
const QByteArray kPictureLine = QByteArrayLiteral("PICTURE ");
const QByteArray kRefusedLine = QByteArrayLiteral("REFUSED\n");
// A refusal's text, at most: a sentence or two naming a file.
constexpr qsizetype kRefusalBytes = 4096;
// The largest reply: the magic, the size line and a 480 x 272 picture.
constexpr qsizetype kReplyBytes = 64 + qsizetype(kMaxWidth) * kMaxHeight * 3;
// Longer than the processor time: a helper also waits for its file and its start-up.
constexpr int kWaitBeyondMs = 5000;

LoadedPicture refused(const QString &why)
{
    return {QImage(), why};
}

QString outOfTime(const HelperLimits &limits)
{
    return QCoreApplication::translate("PictureHelper", "Image Too Complex: preparing it took longer than %1 seconds")
        .arg(limits.seconds);
}

QString outOfMemory(const HelperLimits &limits)
{
    return QCoreApplication::translate("PictureHelper", "Image Too Large: preparing it needs more than %1 MB of memory")
        .arg(limits.memoryMegabytes);
}

QString damagedReply()
{
    return QCoreApplication::translate("PictureHelper", "Unable to read image data: the picture helper's answer is damaged");
}

// The language of the program's texts, for the helper to write its refusals in: its translation
// names it; none is English.
QString textLanguage()
{
    //: The code of this translation's language (de, sv): the picture helper writes its refusals in it
    return QCoreApplication::translate("PictureHelper", "en");
}

} // namespace

// Each row is written as exactly width * 3 bytes, which is the count readHelperReply demands. A
// null picture is written as a refusal whose error is cut to kRefusalBytes bytes.
QByteArray helperReply(const LoadedPicture &loaded)
{
    QByteArray out = kMagic;
    if (loaded.working.isNull()) {
        out += kRefusedLine;
        // An empty error gives a reply that readHelperReply reads as damaged, since it rejects an
        // empty refusal text.
        out += loaded.error.toUtf8().left(kRefusalBytes);
        return out;
    }
    const QImage rgb = loaded.working.convertToFormat(QImage::Format_RGB888);
    out += kPictureLine + QByteArray::number(rgb.width()) + ' ' + QByteArray::number(rgb.height()) + '\n';
    for (int y = 0; y < rgb.height(); ++y)
        out.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    return out;
}

LoadedPicture readHelperReply(const QByteArray &reply)
{
    const QString damaged = damagedReply();
    if (!reply.startsWith(kMagic))
        return refused(damaged);
    const QByteArray rest = reply.mid(kMagic.size());
    if (rest.startsWith(kRefusedLine)) {
        const QByteArray text = rest.mid(kRefusedLine.size());
        if (text.isEmpty() || text.size() > kRefusalBytes)
            return refused(damaged);
        // One line of text, as every refusal shown.
        QString why = QString::fromUtf8(text);
        // Control characters (newline and tab among them) and line and paragraph separators each
        // become a space, so the text stays one line.
        for (QChar &c : why)
            if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
                || c.category() == QChar::Separator_Paragraph)
                c = QLatin1Char(' ');
        return refused(why);
    }
    const qsizetype lineEnd = rest.indexOf('\n');
    // The size line's newline must fall within 32 bytes of kPictureLine's start. In "PICTURE 480
    // 272\n" it sits at index 15.
    if (!rest.startsWith(kPictureLine) || lineEnd < 0 || lineEnd > 32)
        return refused(damaged);
    const QList<QByteArray> size = rest.mid(kPictureLine.size(), lineEnd - kPictureLine.size()).split(' ');
    bool wide = false, high = false;
    const int width = size.value(0).toInt(&wide);
    const int height = size.value(1).toInt(&high);
    // The bytes after the newline must number exactly width * height * 3. For 480 x 272 that is
    // 391,680; one byte more or fewer marks the reply damaged.
    if (size.size() != 2 || !wide || !high || width < 1 || width > kMaxWidth || height < 1 || height > kMaxHeight
        || rest.size() - lineEnd - 1 != qsizetype(width) * height * 3)
        return refused(damaged);
    QImage image(width, height, QImage::Format_RGB888);
    const char *pixels = rest.constData() + lineEnd + 1;
    // Rows are copied one at a time because a QImage scanline may be padded beyond width * 3
    // bytes.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + qsizetype(y) * width * 3, qsizetype(width) * 3, reinterpret_cast<char *>(image.scanLine(y)));
    return {image, QString()};
}

QString pictureHelperPath()
{
    // A non-empty environment variable wins. Otherwise the helper beside the program is used if it
    // is executable. Failing that, the path under libexec one directory up is returned whether or
    // not a file exists there.
    const QString override = qEnvironmentVariable("MIRELON_PICTURE_HELPER");
    if (!override.isEmpty())
        return override;
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("mirelon-picture.exe");
#else
    const QString name = QStringLiteral("mirelon-picture");
#endif
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString beside = programs.filePath(name);
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QDir::cleanPath(programs.filePath(QStringLiteral("../libexec/vantrelock-mirelon/") + name));
}

PictureLoad::PictureLoad(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &PictureLoad::expire);
}

PictureLoad::~PictureLoad()
{
    cancel();
}

// Any earlier load is cancelled and disconnected first, so it never reports. Every per-load field
// is reset before the new process exists.
void PictureLoad::start(const QString &path, const HelperLimits &limits)
{
    cancel();
    m_path = path;
    m_limits = limits;
    m_output.clear();
    m_expired = false;
    m_overflow = false;
    m_result = {};
    m_process = new QProcess(this);
    m_process->setStandardInputFile(QProcess::nullDevice());
    // What the decoders complain of on the way is not the program's to show.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // Its refusals in the program's language, whatever the environment says.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHelperLanguageVariable), textLanguage());
    m_process->setProcessEnvironment(environment);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &PictureLoad::collect);
    connect(m_process, &QProcess::finished, this, &PictureLoad::ended);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failedToStart();
    });
    // The timer and m_deadline share one span: the helper's processor seconds plus kWaitBeyondMs,
    // so a 10 s limit gives 15,000 ms. m_deadline lets wait() check the time itself between its
    // slices.
    const int waitMs = limits.seconds * 1000 + kWaitBeyondMs;
    m_deadline = QDeadlineTimer(waitMs);
    m_timer->start(waitMs);
    // The path comes last, after "--", the usual end-of-options marker.
    m_process->start(pictureHelperPath(),
                     {QStringLiteral("--memory"), QString::number(limits.memoryMegabytes),
                      QStringLiteral("--seconds"), QString::number(limits.seconds), QStringLiteral("--"), path});
}

// Stops a load without reporting it. Disconnecting before the kill keeps ended() and
// failedToStart() from running for this process, and m_result keeps what it held.
void PictureLoad::cancel()
{
    m_timer->stop();
    if (!m_process)
        return;
    QProcess *process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000); // a killed process ends at once; its zombie is not left
    process->deleteLater();
}

void PictureLoad::collect()
{
    if (!m_process)
        return;
    // Reads only up to one byte beyond kReplyBytes, so m_output never exceeds kReplyBytes + 1.
    // That extra byte is enough to tell an oversize reply, and then the helper is killed.
    m_output += m_process->read(kReplyBytes + 1 - m_output.size());
    if (m_output.size() > kReplyBytes) {
        m_overflow = true;
        m_process->kill();
    }
}

void PictureLoad::expire()
{
    if (!m_process)
        return;
    // Set before the kill so that ended() reports the timeout rather than the crash exit a kill
    // produces.
    m_expired = true;
    m_process->kill();
}

void PictureLoad::failedToStart()
{
    if (!m_process)
        return;
    //: %1 is the helper program's path, %2 the system's reason
    finish(refused(QCoreApplication::translate("PictureHelper",
                                               "Unable to read image data: the picture helper %1 cannot be started (%2)")
                       .arg(QDir::toNativeSeparators(m_process->program()), m_process->errorString())));
}

// The order matters. The timeout and overflow flags come first because both end in a kill, which
// would otherwise read as a crash. Exit codes 0 and kHelperRefused both carry a reply to parse.
void PictureLoad::ended(int exitCode, QProcess::ExitStatus status)
{
    if (!m_process)
        return;
    // Drains output still buffered at the end before any flag is read, since this read may itself
    // set m_overflow.
    collect();
    if (m_expired) {
        finish(refused(outOfTime(m_limits)));
    } else if (m_overflow) {
        finish(refused(damagedReply()));
    } else if (status == QProcess::CrashExit) {
        // Ended by the system: at the processor limit's hard end, or a decoder that did not
        // survive an allocation refused at the memory limit.
        finish(refused(QCoreApplication::translate("PictureHelper",
                                                   "Unable to read image data: decoding it stopped (it takes more than %1 "
                                                   "seconds or %2 MB of memory, or the decoder failed on it)")
                           .arg(QString::number(m_limits.seconds), QString::number(m_limits.memoryMegabytes))));
    } else if (exitCode == kHelperOutOfMemory) {
        finish(refused(outOfMemory(m_limits)));
    } else if (exitCode == kHelperOutOfTime) {
        finish(refused(outOfTime(m_limits)));
    } else if (exitCode == 0 || exitCode == kHelperRefused) {
        finish(readHelperReply(m_output));
    } else {
        finish(refused(QCoreApplication::translate("PictureHelper",
                                                   "Unable to read image data: the picture helper stopped with status %1")
                           .arg(exitCode)));
    }
}

// Clearing m_process makes every slot's guard return early, so a load reports once. The process is
// deleted later because finish() can run inside one of its own signals.
void PictureLoad::finish(const LoadedPicture &loaded)
{
    m_timer->stop();
    if (m_process) {
        QProcess *process = std::exchange(m_process, nullptr);
        process->disconnect(this);
        process->deleteLater();
    }
    m_result = loaded;
    emit finished(loaded);
}

// Blocks in 40 ms slices until finish() has run, calling whileWaiting between slices. Without
// start(), or after cancel(), it returns m_result at once.
LoadedPicture PictureLoad::wait(const std::function<void()> &whileWaiting)
{
    constexpr int kSliceMs = 40;
    while (m_process) {
        QProcess *process = m_process;
        // waitForFinished can emit the process's signals itself, so when it returns, ended() or
        // failedToStart() may already have cleared m_process.
        if (process->waitForFinished(kSliceMs) || !m_process)
            continue; // ended() ran inside the wait
        // A process that neither finished nor is running never started.
        if (process->state() == QProcess::NotRunning) {
            failedToStart();
        } else if (m_deadline.hasExpired()) {
            expire();
            // The kill gets up to one more second. If the process is still attached after it, the
            // timeout is reported regardless.
            process->waitForFinished(1000);
            if (m_process) // not even a kill ended it
                finish(refused(outOfTime(m_limits)));
        } else if (whileWaiting) {
            whileWaiting();
        }
    }
    return m_result;
}

// The PictureLoad lives only for this call. Once wait() has returned, m_process is null, so the
// destructor's cancel() only stops the timer.
LoadedPicture loadPicture(const QString &path, const HelperLimits &limits, const std::function<void()> &whileWaiting)
{
    PictureLoad load;
    load.start(path, limits);
    return load.wait(whileWaiting);
}

} // namespace picture
