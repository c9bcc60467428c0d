// The practice history: `history` prints the sessions the program has brought home, `assign`
// gives sessions to a driver and `goal` sets a driver's goal.

#include "tools/cli/Commands.h"

#include "base/Files.h"
#include "base/Translations.h"
#include "base/WorkingFolders.h"
#include "history/FolderImport.h"
#include "history/Store.h"
#include "history/Practice.h"
#include "history/PracticeView.h"
#include "stats/RunFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace cli {

namespace {

const QString kDriverOption = QStringLiteral("--driver");

WorkingFolders folders()
{
    return workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
}

} // namespace

std::unique_ptr<history::Store> openHistory(Context &c)
{
    QDir().mkpath(folders().program); // a store that still cannot be made says so itself
    return history::openHistory(folders(), [&c](const QString &text) { c.warn(text); });
}

QString driverOption(const Context &c)
{
    const QString name = c.value(kDriverOption);
    if (const QString problem = history::driverNameProblem(name); !problem.isEmpty())
        throw UsageError(QStringLiteral("--driver: %1").arg(problem));
    return name;
}

namespace {

// A goal's figure from its option; a usage error when it is not one.
double secondsOption(const Context &c, const QString &option)
{
    const QString text = c.value(option);
    if (text.trimmed().startsWith(QLatin1Char('-')))
        //: %1 is an option's name, such as --spread, %2 the value given
        throw UsageError(Cli::tr("%1 cannot be negative: '%2'").arg(option, text));
    const std::optional<double> seconds = history::goalSeconds(text);
    if (!seconds)
        //: %1 is an option's name, such as --spread, %2 the value given
        throw UsageError(Cli::tr("%1 takes seconds from 0 to 10 with at most three decimals, such as 0.510: '%2'")
                             .arg(option, text));
    return *seconds;
}

} // namespace

namespace {

// The period and the kind of --since, --until and --rallycross.
history::Selection selectionOf(const Context &c, const std::optional<QString> &driver)
{
    const history::PeriodOptions period =
        history::periodOf(c.value(QStringLiteral("--since")), c.value(QStringLiteral("--until")));
    if (!period.problem.isEmpty())
        throw UsageError(period.problem);
    history::Selection selection;
    if (c.has(QStringLiteral("--device")))
        selection.device = c.value(QStringLiteral("--device"));
    selection.driver = driver;
    selection.period = period.period;
    selection.kind = c.has(QStringLiteral("--rallycross")) ? history::Kind::Rallycross : history::Kind::Practice;
    return selection;
}

void writeLines(Context &c, const QStringList &lines)
{
    for (const QString &line : lines)
        c.io.out << printable(line) << '\n';
    c.io.out << Qt::flush;
}

} // namespace

int runHistory(Context &c)
{
    std::optional<QString> driver;
    if (c.has(kDriverOption))
        driver = driverOption(c);
    const bool summary = c.has(QStringLiteral("--summary"));
    if (summary && c.has(QStringLiteral("--csv")))
        throw UsageError(Cli::tr("--summary and --csv do not go together"));
    std::optional<QString> compared;
    if (c.has(QStringLiteral("--compare"))) {
        if (!summary || !driver || driver->isEmpty())
            throw UsageError(Cli::tr("--compare goes with --summary and --driver NAME"));
        compared = c.value(QStringLiteral("--compare"));
        if (const QString problem = history::driverNameProblem(*compared); !problem.isEmpty() || compared->isEmpty())
            throw UsageError(
                QStringLiteral("--compare: %1").arg(problem.isEmpty() ? Cli::tr("it takes a driver's name") : problem));
    }
    history::Selection selection = selectionOf(c, driver);
    const std::unique_ptr<history::Store> store = openHistory(c);
    if (!store->canRead())
        return c.fail(Cli::tr("there is no practice history to show"));
    history::importStatistics(*store, folders());
    for (const std::optional<QString> &name : {driver, compared})
        if (const QString missing = history::missingDriver(*store, name); !missing.isEmpty())
            return c.fail(missing);
    // Each driver as first written, however the option wrote them.
    for (std::optional<QString> *name : {&selection.driver, &compared})
        if (*name && !(*name)->isEmpty())
            **name = store->driver(**name).value_or(history::Driver{**name, {}}).name;

    if (compared) {
        history::Selection other = selection;
        other.driver = compared;
        writeLines(c, history::comparisonLines(history::viewOf(*store, selection), history::viewOf(*store, other)));
        return kExitOk;
    }
    if (summary) {
        writeLines(c, history::viewOf(*store, selection).summaryLines());
        return kExitOk;
    }
    const std::vector<history::Session> sessions = history::viewOf(*store, selection, history::Reading::Sessions).sessions;
    if (c.has(QStringLiteral("--csv"))) {
        c.io.out << QString::fromLocal8Bit(history::csvText(sessions)) << Qt::flush;
        return kExitOk;
    }
    history::writeTable(c.io.out, sessions);
    c.io.out << Qt::flush;
    return kExitOk;
}

namespace {

// "2026-03-01 18:05, device VM000042, of Ann"
QString sessionText(const history::Session &s)
{
    const QString arrived = s.arrived.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    //: A session in a list: %1 is when it arrived, %2 the device's serial number, %3 the driver's name
    if (!s.serial.isEmpty() && !s.driver.isEmpty())
        return Cli::tr("%1, device %2, of %3").arg(arrived, s.serial, s.driver);
    //: A session in a list: %1 is when it arrived, %2 the device's serial number
    if (!s.serial.isEmpty())
        return Cli::tr("%1, device %2, of no driver").arg(arrived, s.serial);
    //: A session in a list: %1 is when it arrived, %2 the driver's name
    if (!s.driver.isEmpty())
        return Cli::tr("%1, an unknown device, of %2").arg(arrived, s.driver);
    //: A session in a list: %1 is when it arrived
    return Cli::tr("%1, an unknown device, of no driver").arg(arrived);
}

} // namespace

int runAssign(Context &c)
{
    if (!c.has(kDriverOption))
        throw UsageError(Cli::tr("assign needs --driver NAME (--driver \"\" takes the sessions back)"));
    const QString driver = driverOption(c);
    const std::unique_ptr<history::Store> store = openHistory(c);
    if (!store->canRecord())
        return c.fail(Cli::tr("the practice history cannot be changed"));
    history::importStatistics(*store, folders());
    // Each file's session by its bytes: a tree reuses a name after a delete, so a name alone may
    // mean another session. Every file known, or nothing changes.
    const QString statistics = folders().statistics;
    std::optional<std::vector<history::Session>> all; // read once, for names whose file is gone
    std::vector<qint64> ids;
    for (const QString &given : c.positional) {
        const bool bare = QFileInfo(given).fileName() == given && !given.contains(QLatin1Char('/'))
                          && !given.contains(QLatin1Char('\\'));
        const QString path = bare ? statistics + QLatin1Char('/') + given : given;
        const QString shown = QDir::toNativeSeparators(path);
        if (files::isRegularFile(path)) {
            bool longer = false;
            const QByteArray bytes = files::readFile(path, runfile::kFullSize, &longer);
            const std::optional<history::Session> session = longer ? std::nullopt : store->sessionWithContent(bytes);
            if (!session)
                return c.fail(Cli::tr("the run file %1 is not in the practice history").arg(shown));
            ids.push_back(session->id);
            continue;
        }
        if (!bare)
            return c.fail(Cli::tr("cannot read the run file %1").arg(shown));
        // A name whose file is gone from the folder: the one session of that name, if there is one.
        if (!all)
            all = store->sessions();
        std::vector<const history::Session *> named;
        for (const history::Session &s : *all)
            if (s.fileName() == given)
                named.push_back(&s);
        if (named.empty())
            return c.fail(Cli::tr("the practice history has no session of the run file %1").arg(given));
        if (named.size() > 1) {
            QStringList which;
            constexpr size_t kMostListed = 10;
            for (size_t i = 0; i < std::min(named.size(), kMostListed); ++i)
                which << sessionText(*named[i]);
            if (named.size() > kMostListed)
                //: The end of a list of sessions cut short: %n more sessions
                which << Cli::tr("and %n more", nullptr, int(named.size() - kMostListed));
            //: %1 is a run file's name, %2 the list of the sessions it could mean
            return c.fail(Cli::tr("the name %1 could mean %n sessions (%2); give the path of the run file itself", nullptr,
                                  int(named.size()))
                              .arg(given, which.join(QStringLiteral("; "))));
        }
        ids.push_back(named.front()->id);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (!store->assign(ids, driver))
        return c.fail(Cli::tr("the sessions could not be given to the driver"));
    const qint64 count = qint64(ids.size());
    if (driver.isEmpty())
        c.io.out << translations::counted("Cli", QT_TRANSLATE_N_NOOP("Cli", "%n sessions taken back from their driver"),
                                          "1 session taken back from their driver", count)
                 << Qt::endl;
    else
        c.io.out << printable(translations::counted("Cli", QT_TRANSLATE_N_NOOP("Cli", "%n sessions given to %1"),
                                                    "1 session given to %1", count)
                                  .arg(store->driver(driver).value_or(history::Driver{driver, {}}).name))
                 << Qt::endl;
    return kExitOk;
}

int runGoal(Context &c)
{
    if (!c.has(kDriverOption))
        throw UsageError(Cli::tr("goal needs --driver NAME"));
    const QString driver = driverOption(c);
    if (driver.isEmpty())
        throw UsageError(Cli::tr("goal needs a driver's name"));
    const bool clear = c.has(QStringLiteral("--clear"));
    const bool figures = c.has(QStringLiteral("--average")) || c.has(QStringLiteral("--spread"))
                         || c.has(QStringLiteral("--red-lights"));
    if (clear && figures)
        throw UsageError(Cli::tr("--clear takes no --average, --spread or --red-lights"));
    if (!clear && !(c.has(QStringLiteral("--average")) && c.has(QStringLiteral("--spread"))))
        throw UsageError(Cli::tr("goal needs --average SECONDS and --spread SECONDS, or --clear"));
    std::optional<history::Goal> goal;
    if (!clear) {
        goal = history::Goal{secondsOption(c, QStringLiteral("--average")), secondsOption(c, QStringLiteral("--spread")),
                             std::nullopt};
        if (c.has(QStringLiteral("--red-lights"))) {
            const QString text = c.value(QStringLiteral("--red-lights"));
            goal->redLights = history::redLightPercent(text);
            if (!goal->redLights)
                throw UsageError(Cli::tr("--red-lights takes a percentage from 0 to 100, such as 10: '%1'").arg(text));
        }
    }

    const std::unique_ptr<history::Store> store = openHistory(c);
    if (!store->canRecord())
        return c.fail(Cli::tr("the practice history cannot be changed"));
    if (const QString missing = clear ? history::missingDriver(*store, driver) : QString(); !missing.isEmpty())
        return c.fail(missing);
    if (!store->setGoal(driver, goal))
        return c.fail(Cli::tr("the goal could not be stored"));
    if (!goal) {
        c.io.out << printable(Cli::tr("Goal for %1 cleared").arg(driver)) << Qt::endl;
        return kExitOk;
    }
    // The figures as the goal's line writes them, in the same digits in every language.
    const QLocale digits = QLocale::c();
    const QString average = digits.toString(goal->average, 'f', 3), spread = digits.toString(goal->spread, 'f', 3);
    QString text;
    if (goal->redLights)
        //: %1 is the driver's name, %2 and %3 seconds, %4 a percentage
        text = Cli::tr("Goal for %1: average %2 s, spread %3 s, at most %4 % red lights")
                   .arg(driver, average, spread, digits.toString(*goal->redLights, 'g', 4));
    else
        //: %1 is the driver's name, %2 and %3 seconds
        text = Cli::tr("Goal for %1: average %2 s, spread %3 s").arg(driver, average, spread);
    c.io.out << printable(text) << Qt::endl;
    return kExitOk;
}

} // namespace cli
