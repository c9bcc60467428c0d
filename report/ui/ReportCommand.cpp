/*
 * Handles the program's window-less report mode. reportRequested looks for a report argument in
 * the raw argv and picks the offscreen platform before the application object exists.
 * runReportCommand then parses and checks the options, draws either one run file's report or the
 * practice history's, and writes it as PDF or PNG. A broken usage rule surfaces as UsageError from
 * parse and ends with the usage text and kExitUsage. File and application errors end with a
 * one-line message and kExitFailed. On success, the written file's path is the only line on
 * standard output.
 */
#include "report/ui/ReportCommand.h"

#include "base/CommandLine.h"
#include "base/Files.h"
#include "base/WorkingFolders.h"
#include "history/FolderImport.h"
#include "history/Store.h"
#include "history/Practice.h"
#include "history/PracticeView.h"
#include "report/ReportData.h"
#include "report/ui/Report.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace report {

namespace {

// The options parse hands to cmdline::parse. Those read below with value() carry a value's name
// here, such as RUN.txt or FILE; --history-report, --rallycross and --force carry none and are
// read only with has().
const cmdline::OptionSpec kReportOption{QStringLiteral("--report"), {}, QStringLiteral("RUN.txt"), {}};
const cmdline::OptionSpec kHistoryReportOption{QStringLiteral("--history-report"), {}, {}, {}};
const cmdline::OptionSpec kDeviceOption{QStringLiteral("--device"), {}, QStringLiteral("SERIAL"), {}};
const cmdline::OptionSpec kDriverOption{QStringLiteral("--driver"), {}, QStringLiteral("NAME"), {}};
const cmdline::OptionSpec kSinceOption{QStringLiteral("--since"), {}, QStringLiteral("DATE"), {}};
const cmdline::OptionSpec kUntilOption{QStringLiteral("--until"), {}, QStringLiteral("DATE"), {}};
const cmdline::OptionSpec kRallycrossOption{QStringLiteral("--rallycross"), {}, {}, {}};
const cmdline::OptionSpec kCompareOption{QStringLiteral("--compare"), {}, QStringLiteral("NAME"), {}};
const cmdline::OptionSpec kOutputOption{QStringLiteral("--output"), QStringLiteral("-o"), QStringLiteral("FILE"), {}};
const cmdline::OptionSpec kForceOption{QStringLiteral("--force"), QStringLiteral("-f"), {}, {}};

// The checked command line. After parse, exactly one of runFile and history is set, and output is
// non-empty with a name formatOf accepts.
struct Options {
    std::optional<QString> runFile; // --report
    bool history = false;           // --history-report
    std::optional<QString> device;
    std::optional<QString> driver;
    std::optional<QString> compared;
    history::Period period;
    bool rallycross = false;
    QString output;
    bool force = false;
};

using cmdline::UsageError;

// Reads the arguments after the program's name and throws UsageError at the first rule broken, in
// this order: stray words, both or neither mode, history-only options, the driver's name, the
// period, --compare, and the output file.
Options parse(const QStringList &arguments)
{
    const cmdline::Arguments parsed = cmdline::parse(
        arguments.mid(1), {kReportOption, kHistoryReportOption, kDeviceOption, kDriverOption, kSinceOption, kUntilOption,
                           kRallycrossOption, kCompareOption, kOutputOption, kForceOption});
    // Anything left over that is neither an option nor an option's value is refused, naming the
    // first such word.
    if (!parsed.words.isEmpty())
        throw UsageError(QCoreApplication::translate("ReportCommand", "unknown argument %1").arg(parsed.words.first()));
    // Gives nullopt when the option was not given, so an absent --driver stays distinct from one
    // given an empty value.
    const auto value = [&parsed](const cmdline::OptionSpec &option) -> std::optional<QString> {
        const auto found = parsed.values.find(option.name);
        return found == parsed.values.end() ? std::nullopt : std::optional<QString>(found->second);
    };
    Options options;
    options.runFile = value(kReportOption);
    options.history = parsed.has(kHistoryReportOption);
    options.device = value(kDeviceOption);
    options.driver = value(kDriverOption);
    options.compared = value(kCompareOption);
    options.rallycross = parsed.has(kRallycrossOption);
    options.output = value(kOutputOption).value_or(QString());
    options.force = parsed.has(kForceOption);
    // Equal means both modes were given or neither was; exactly one must be.
    if (options.runFile.has_value() == options.history)
        throw UsageError(QCoreApplication::translate("ReportCommand", "give either --report RUN.txt or --history-report"));
    //: %1 is an option, such as --device.
    const auto goesWithHistory = [](const QString &option) { return QCoreApplication::translate("ReportCommand", "%1 goes with --history-report").arg(option); };
    if (options.device && !options.history)
        throw UsageError(goesWithHistory(kDeviceOption.name));
    if (options.driver && !options.history)
        throw UsageError(goesWithHistory(kDriverOption.name));
    if (options.driver) {
        if (const QString problem = history::driverNameProblem(*options.driver); !problem.isEmpty())
            throw UsageError(QStringLiteral("--driver: %1").arg(problem));
    }
    // These four are checked on the parsed list rather than on Options. The dates land in period
    // and rallycross defaults to false, so neither shows whether the option was given.
    for (const cmdline::OptionSpec *option : {&kSinceOption, &kUntilOption, &kRallycrossOption, &kCompareOption})
        if (parsed.has(*option) && !options.history)
            throw UsageError(goesWithHistory(option->name));
    // Missing dates go in as empty strings; periodOf reports a bad date in problem instead of
    // throwing.
    const history::PeriodOptions period = history::periodOf(value(kSinceOption).value_or(QString()), value(kUntilOption).value_or(QString()));
    if (!period.problem.isEmpty())
        throw UsageError(period.problem);
    options.period = period.period;
    // --compare needs a non-empty --driver, and its own name must be non-empty and pass the same
    // name check. An empty name with no other problem gets the "it takes a driver's name" message.
    if (options.compared) {
        if (!options.driver || options.driver->isEmpty())
            throw UsageError(QCoreApplication::translate("ReportCommand", "--compare goes with --driver NAME"));
        const QString problem = history::driverNameProblem(*options.compared);
        if (!problem.isEmpty() || options.compared->isEmpty())
            throw UsageError(QStringLiteral("--compare: %1").arg(problem.isEmpty() ? QCoreApplication::translate("ReportCommand", "it takes a driver's name") : problem));
    }
    // The format comes from the output's name, so a name formatOf rejects stops here, before any
    // file is touched.
    if (options.output.isEmpty())
        throw UsageError(QCoreApplication::translate("ReportCommand", "name the report's file with -o FILE.pdf (or .png)"));
    if (!formatOf(options.output))
        throw UsageError(QCoreApplication::translate("ReportCommand", "%1: a report is saved as a .pdf or .png file")
                             .arg(QDir::toNativeSeparators(options.output)));
    return options;
}

// The working folders under the folder GetSpecialFolderPath gives for CSIDL_PERSONAL, worked out
// anew on every call.
WorkingFolders folders()
{
    return workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
}

// The sessions the history holds, read without adding to it; none when there is no history.
std::vector<history::Session> knownSessions()
{
    // Checked first so that openHistory is only called on a history file that already exists.
    if (!files::isRegularFile(history::historyPath(folders())))
        return {};
    const std::unique_ptr<history::Store> store = history::openHistory(folders());
    // A store that cannot be read also gives an empty list, and the run file's report is then
    // drawn without the history's sessions.
    return store->canRead() ? store->sessions() : std::vector<history::Session>{};
}

} // namespace

namespace {

// Each way the program is started, one line each, after "Usage: ".
const char *const kReportForms[] = {
    "vantrelock-mirelon --report RUN.txt -o FILE.pdf|.png [--force]",
    "vantrelock-mirelon --history-report [--device SERIAL] [--driver NAME [--compare NAME]] [--since DATE]"
    " [--until DATE] [--rallycross] -o FILE.pdf|.png [--force]",
};

// Builds the usage text: the first form goes into the translated lead, and each later form is
// indented to line up under it.
QString usageOf(const QStringList &forms)
{
    //: The first way the program is started; the others follow on lines of their own, lined up under %1.
    const QString first = QCoreApplication::translate("ReportCommand", "Usage: %1");
    // With "Usage: %1", the %1 sits at index 7, so later forms get seven spaces. A translation
    // lacking %1 gives -1, which is clamped to no indent.
    const QString indent(std::max<qsizetype>(first.indexOf(QLatin1String("%1")), 0), QLatin1Char(' '));
    QString text;
    for (const QString &form : forms)
        text += (text.isEmpty() ? first.arg(form) : indent + form) + QLatin1Char('\n');
    return text;
}

} // namespace

QString reportUsage()
{
    // Only the two report forms, as printed after a usage error.
    return usageOf({QLatin1String(kReportForms[0]), QLatin1String(kReportForms[1])});
}

QString programHelp()
{
    // All five forms, then a blank line and the help text.
    return usageOf({QStringLiteral("vantrelock-mirelon"), QStringLiteral("vantrelock-mirelon --version"),
                    QStringLiteral("vantrelock-mirelon --help"), QLatin1String(kReportForms[0]),
                    QLatin1String(kReportForms[1])})
        + QLatin1Char('\n')
        + QCoreApplication::translate("ReportCommand",
                         "Without arguments, opens the Vantrelock Mirelon window: the practice tree's run files,\n"
                         "their charts and CSV export, the display picture, the settings and the practice history.\n"
                         "--report writes one run file's report, --history-report the practice history's, as PDF\n"
                         "or PNG by the output's name, without a window; --force replaces an existing file.\n"
                         "DATE is YYYY-MM-DD. The command-line tool is vantrelock (see vantrelock --help).\n"
                         "Exit status: 0 done, 1 a failure, 2 a usage error.\n");
}

bool reportRequested(int argc, char **argv)
{
    bool asked = false;
    // Only exact matches count; once asked is true, || skips the remaining strcmp calls.
    for (int i = 1; i < argc; ++i)
        asked = asked || std::strcmp(argv[i], "--report") == 0 || std::strcmp(argv[i], "--history-report") == 0;
    // A platform already set in the environment is left as it is.
    if (asked && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return asked;
}

int runReportCommand(const QStringList &arguments)
{
    QTextStream err(stderr);
    QTextStream out(stdout);
    // Prints the prefixed message to standard error and returns the status to exit with, which is
    // kExitFailed unless another is given.
    const auto fail = [&err](const QString &message, int status = kExitFailed) {
        err << "vantrelock-mirelon: " << message << Qt::endl;
        return status;
    };
    Options options;
    try {
        options = parse(arguments);
    } catch (const UsageError &e) {
        // The status fail returns is dropped here, because a usage error exits with kExitUsage
        // after the usage text.
        fail(e.message);
        err << reportUsage();
        return kExitUsage;
    }

    const QString shown = QDir::toNativeSeparators(options.output);
    try {
        // Writing the report over its own run file would destroy the input, so the same file
        // reached under another name is refused too.
        if (options.runFile && files::sameFile(*options.runFile, options.output))
            return fail(QCoreApplication::translate("ReportCommand", "%1 is the run file itself; name another file with -o").arg(shown));
        files::refuseIrregular(options.output, files::Access::Write); // a folder or pipe by that name
        if (!options.force && files::nameTaken(options.output)) // before the work of drawing it
            return fail(QCoreApplication::translate("ReportCommand", "%1 already exists; --force replaces it").arg(shown));

        // Both layouts are drawn on the page size paperHere gives.
        const QPageSize paper(paperHere());
        std::unique_ptr<Pages> pages;
        if (options.runFile) {
            // runFileLayout returns a callable that lays the pages out once it is given the paper;
            // the history's known sessions go in alongside the run file.
            pages = runFileLayout(readRunFileReport(*options.runFile, std::nullopt, folders().statistics,
                                                    knownSessions()))(paper);
        } else {
            // As `vantrelock history` does: the history is made when missing, and then holds the
            // Statistics folder's files.
            QDir().mkpath(folders().program); // a store that still cannot be made says so itself
            // Warnings raised while opening the store go to standard error and do not stop the
            // report.
            const std::unique_ptr<history::Store> store = history::openHistory(folders(), [&err](const QString &text) {
                err << "vantrelock-mirelon: " << QCoreApplication::translate("ReportCommand", "warning: %1").arg(text) << Qt::endl;
            });
            // A store that still cannot be read ends the command with a failure.
            if (!store->canRead())
                return fail(QCoreApplication::translate("ReportCommand", "there is no practice history to report"));
            // The Statistics folder is imported before the driver checks, so a driver found only
            // there counts.
            history::importStatistics(*store, folders());
            // A non-empty text from missingDriver ends the command; --driver is checked before
            // --compare.
            for (const std::optional<QString> &name : {options.driver, options.compared})
                if (const QString missing = history::missingDriver(*store, name); !missing.isEmpty())
                    return fail(missing);
            // Each driver as first written, however the option wrote them.
            for (std::optional<QString> *name : {&options.driver, &options.compared})
                if (*name && !(*name)->isEmpty())
                    **name = store->driver(**name).value_or(history::Driver{**name, {}}).name;
            // --rallycross switches the selection's kind from Practice to Rallycross.
            history::Selection selection{options.device, options.driver, options.period,
                                         options.rallycross ? history::Kind::Rallycross : history::Kind::Practice};
            std::optional<history::PracticeView> compared;
            if (options.compared) {
                // The compared view copies the whole selection and changes only the driver, so
                // both views share the device, period and kind.
                history::Selection second = selection;
                second.driver = options.compared;
                compared = history::viewOf(*store, second, history::Reading::Both);
            }
            // historyLayout takes the main view and the optional compared one and, like
            // runFileLayout, is then applied to the paper.
            pages = historyLayout(history::viewOf(*store, selection, history::Reading::Both), std::move(compared))(paper);
        }

        // formatOf already accepted this name in parse, so the dereference holds.
        const QByteArray bytes = fileBytes(*pages, *formatOf(options.output));
        // Without --force, writeNewFile still refuses a file that appeared after the nameTaken
        // check, with the same message.
        if (options.force)
            files::writeFile(options.output, bytes);
        else if (!files::writeNewFile(options.output, bytes))
            return fail(QCoreApplication::translate("ReportCommand", "%1 already exists; --force replaces it").arg(shown));
    } catch (const files::FileError &e) {
        // A FileError's description is the whole message; an AppError's text gets a closing full
        // stop.
        return fail(e.description());
    } catch (const AppError &e) {
        return fail(e.text() + QLatin1Char('.'));
    }
    // Reached only after the file is written.
    out << shown << Qt::endl;
    // Its one line is what tells a script where the report went.
    const QString failure = cmdline::outputFailure(out);
    // A failed write to standard output still exits with kExitFailed, even though the report was
    // saved.
    return failure.isEmpty() ? kExitOk : fail(failure);
}

} // namespace report
