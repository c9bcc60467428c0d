/*
 * Tests the command-line tool end to end against a simulated device. Many cases call runCli in the
 * same process through run(), which backs the tool's standard streams with strings and fixes its
 * clock. Other cases start the built tool as its own process, to send it signals, kill it at a
 * write step, point its standard output at a full disk or change its language. Cases share the
 * working folders under the personal folder, so those that use the practice history or the
 * Statistics folder first remove what an earlier case left. Write-safety cases fail or freeze a
 * write at a chosen step through files::setStepObserver or the stop variable, then compare the
 * folder's entries and bytes.
 */
#include "app/ui/Forms.h"
#include "app/ui/MainWindow.h"
#include "base/Files.h"
#include "base/Version.h"
#include "base/WorkingFolders.h"
#include "device/Connection.h"
#include "history/Store.h"
#include "stats/ui/StatisticsGroup.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestSupport.h"
#include "tools/cli/Cli.h"
#include "tools/sim/ImageCommands.h"
#include "tools/sim/RunFileCommands.h"
#include "tools/sim/RunFiles.h"
#include "tools/sim/SettingsCommands.h"
#include "widgets/FileListBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <csignal>
#include <cstring>
#include <sys/stat.h>

namespace {
// Standard input that never ends, as /dev/zero.
class EndlessInput : public QIODevice {
public:
    // Opens itself read-only on construction, so a QTextStream can read from it at once without an
    // explicit open.
    EndlessInput() { open(QIODevice::ReadOnly); }
    // Sequential, so readers treat it as a stream and never seek or ask its size, which has no
    // end.
    bool isSequential() const override { return true; }

protected:
    // Fills whatever amount is asked with zero bytes and reports all of it read. No read ever
    // returns 0 or -1, so a reader waiting for a newline gets only NULs and never an end of input.
    qint64 readData(char *data, qint64 maxSize) override
    {
        std::memset(data, 0, std::size_t(maxSize));
        return maxSize;
    }
    // Writes are refused with -1, because the device is opened read-only.
    qint64 writeData(const char *, qint64) override { return -1; }
};
} // namespace

// The command-line tool, run in-process against the simulated device.
class CliTest : public QObject {
    Q_OBJECT

    // The simulated device holds these full run files: (name, session seed, runs). Returns them.
    static sim::RunFileSet offerRunFiles(SimFixture &sim, std::initializer_list<std::tuple<const char *, int, int>> files)
    {
        // Each tuple becomes one Full-kind run file: the session generated from that seed with
        // that many runs, stored under that name. Installing a new DeviceRunFiles replaces what
        // the device offers, so a second call swaps the files. The set is returned so a caller can
        // compare the stored bytes with it, or change it and install it again.
        sim::RunFileSet set;
        for (const auto &[name, seed, runs] : files)
            set.files.push_back({name, sim::encodeRunFile(sim::generateSession(seed, runs), sim::RunFileKind::Full)});
        sim::installRunFileCommands(sim.device(), std::make_shared<sim::DeviceRunFiles>(set));
        return set;
    }

    // One in-process run of the tool. status stays -1 until runCli returns, and out and err hold
    // everything the tool wrote to its two streams.
    struct Run {
        int status = -1;
        QString out, err;
    };
    // Runs the tool with args, giving it input as its standard input. The streams live only inside
    // this call, and r is returned after they are flushed.
    static Run run(const QStringList &args, const QString &input = {})
    {
        Run r;
        // The text stream needs a QString it may read from, so the caller's const input is copied
        // first.
        QString in = input;
        QTextStream out(&r.out), err(&r.err), inStream(&in);
        CliIo io{out, err, inStream};
        // A fixed clock of 2019-12-31 23:59:59. Every history row and message built from a run()
        // call carries this time, which is why later checks match that date, and why a --since of
        // 2020-01-01 leaves no session.
        io.now = [] { return QDateTime(QDate(2019, 12, 31), QTime(23, 59, 59)); };
        r.status = runCli(args, io);
        // QTextStream buffers its writes into the string. Without these flushes the tail of the
        // tool's output could be missing from r.out and r.err.
        out.flush();
        err.flush();
        return r;
    }

private slots:
    // The handshake reports the fixture's version and serial number as given. The device's
    // received bytes are compared whole, so any change to what the tool sends on connect,
    // including the time from run()'s clock, fails here.
    void infoRunsTheHandshake()
    {
        SimFixture sim({"1.24 R", "VM000042"});
        const Run r = run({QStringLiteral("info")});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, kExitOk);
        QCOMPARE(r.out, QStringLiteral("Version: 1.24 R\nSerial number: VM000042\nRallycross: yes\n"));
        QCOMPARE(sim.device().received(), QByteArray("Connect" "0391231235929" "D"));
    }

    // Download is run against the demo run files, into a folder that already holds two names the
    // device also offers.
    void downloadStoresEveryFile()
    {
        SimFixture sim({"1.24 R", "VM000042"});
        auto files = std::make_shared<sim::DeviceRunFiles>(sim::demoRunFiles("1.24 R"));
        sim::installRunFileCommands(sim.device(), files);
        QTemporaryDir dir;
        // An empty RUN1.txt is already there. The size check further down proves the download did
        // not write into it.
        QVERIFY(QFile(dir.filePath(QStringLiteral("RUN1.txt"))).open(QIODevice::WriteOnly)); // kept
        // A link that leads nowhere keeps its name too.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("RUNS01.txt"))));

        // Every stored file's path is printed on its own line. The number of lines is compared
        // with the device's full files plus its rallycross files, so each one was stored exactly
        // once.
        const Run r = run({QStringLiteral("download"), QStringLiteral("--dir"), dir.path()});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, kExitOk);
        const QStringList printed = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const sim::RunFileSet set = files->get();
        QCOMPARE(printed.size(), int(set.files.size() + set.rallycross.size()));
        for (const QString &path : printed)
            QVERIFY2(QFileInfo(path).size() == 1748 || QFileInfo(path).size() == 323, qPrintable(path));
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("RUN1.txt"))).size(), 0);
        // The dangling link already holds the name RUNS01.txt, so the file is stored as
        // RUNS01-1.txt instead of through the link.
        QVERIFY(printed.contains(dir.filePath(QStringLiteral("RUNS01-1.txt"))));
        QVERIFY(sim.device().received().endsWith("SLSRD"));
    }

    // The second run file stops after 100 bytes. The tool fails with the no-response message after
    // storing only the first file.
    void downloadThatStopsShort()
    {
        SimFixture sim;
        sim::RunFileSet set = sim::demoRunFiles("1.24  ");
        set.files.at(1).stopAfter = 100;
        auto files = std::make_shared<sim::DeviceRunFiles>(set);
        sim::installRunFileCommands(sim.device(), files);
        QTemporaryDir dir;
        const Run r = run({QStringLiteral("download"), QStringLiteral("--dir"), dir.path()});
        QCOMPARE(r.status, kExitFailed);
        QCOMPARE(r.err, QStringLiteral("vantrelock: %1\n").arg(kNoResponse));
        QCOMPARE(r.out.count(QLatin1Char('\n')), 1); // the whole first file only
        // Only one regular file is in the folder: the cut-off second file is not left behind under
        // its name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    // Download records what it stores in the practice history, as the window's Load does, and
    // `history` prints it. A history that cannot record is a warning, never a failed download.
    void downloadRecordsAndHistoryPrintsIt()
    {
        // The working folders follow from the personal folder. Removing the program folder removes
        // the practice history, so the case starts with none.
        const WorkingFolders folders = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
        QDir(folders.program).removeRecursively();
        SimFixture sim({"1.24  ", "VM000042"});
        sim::RunFileSet set = offerRunFiles(sim, {{"RUN1", 1, 14}, {"RUN2", 2, 9}});
        QTemporaryDir dir;
        // Both downloads store the same two files. The second stores copies under new names, four
        // files in all, yet the history shows one row per session: a header and two rows, three
        // lines.
        for (int download = 1; download <= 2; ++download) { // the second brings the same bytes
            const Run r = run({QStringLiteral("download"), QStringLiteral("--dir"), dir.path()});
            QCOMPARE(r.err, QString());
            QCOMPARE(r.status, kExitOk);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);

        Run r = run({QStringLiteral("history")});
        QCOMPARE(r.status, kExitOk);
        QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).startsWith(QLatin1String("Date")));
        // The RUN1 row shows the device serial, the file name and its 14 runs, then two whole
        // numbers and two three-decimal times.
        QVERIFY2(lines.at(1).contains(QRegularExpression(QStringLiteral("  VM000042  RUN1\\.txt +14 +\\d+ +\\d+ +0\\.\\d{3} +0\\.\\d{3}$"))),
                 qPrintable(lines.at(1)));
        r = run({QStringLiteral("history"), QStringLiteral("--csv")});
        QCOMPARE(r.status, kExitOk);
        // The CSV form of history ends its lines with CRLF, so it is split on "\r\n".
        lines = r.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("Date, Device, File, Runs, Reds, Wins, Average, Spread, Driver, Laptop"));
        // The second row is RUN2 with its 9 runs, dated by run()'s fixed clock.
        QVERIFY(lines.at(2).startsWith(QLatin1String("2019-12-31 23:59:59,VM000042,RUN2.txt,9,")));
        // No session comes from the VM000007 device, so only the header is printed.
        r = run({QStringLiteral("history"), QStringLiteral("--device"), QStringLiteral("VM000007")});
        QCOMPARE(r.out.count(QLatin1Char('\n')), 1); // the header

        const QString store = folders.inProgram(QStringLiteral("History.sqlite"));
        // When the store cannot be made read-only, as for root on some file systems, the rest of
        // the case cannot be checked and is skipped.
        if (!setReadOnly(store, true))
            QSKIP("this file system cannot make a file read-only for root");
        // Changing the first byte gives the device a session the history has not seen, so this
        // download must try to add it to the read-only store.
        set.files.front().data[0] = '1'; // new bytes, which it cannot add
        sim::installRunFileCommands(sim.device(), std::make_shared<sim::DeviceRunFiles>(set));
        r = run({QStringLiteral("download"), QStringLiteral("--dir"), dir.path()});
        // Write access comes back before any check. A failing QCOMPARE returns at once, which
        // would otherwise leave the store read-only for later cases.
        setReadOnly(store, false);
        QCOMPARE(r.status, kExitOk);
        // Both files are still stored and printed; the history that cannot record gives one
        // warning line on err and leaves the status OK.
        QCOMPARE(r.out.count(QLatin1Char('\n')), 2);
        QVERIFY2(r.err.startsWith(QLatin1String("vantrelock: warning: The practice history is off: the history file ")), qPrintable(r.err));
        QVERIFY(r.err.contains(QLatin1String("is read-only")));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    }

    // Drivers through the tool: a download for a named driver or for the one the History window
    // picked, sessions given and taken back by file name, goals, one driver's list and summary,
    // and each bad argument or unknown name with its exit status and words.
    void driversThroughTheTool()
    {
        const WorkingFolders folders = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
        QDir(folders.program).removeRecursively();
        SimFixture sim({"1.24  ", "VM000042"});
        offerRunFiles(sim, {{"RUN1", 1, 14}});
        QTemporaryDir dir;
        // Sessions from a download with --driver belong to the driver named.
        QCOMPARE(run({QStringLiteral("download"), QStringLiteral("--dir"), dir.path(), QStringLiteral("--driver"), QStringLiteral("Ana")}).status, kExitOk);
        {
            history::Store store(folders.inProgram(history::kStoreName));
            QVERIFY(store.thisComputer().setDownloadDriver(QStringLiteral("Ben"))); // as the History window picks it
        }
        // The device now offers only RUN2. This download names no driver, so it takes the driver
        // saved just above.
        offerRunFiles(sim, {{"RUN2", 2, 9}});
        QCOMPARE(run({QStringLiteral("download"), QStringLiteral("--dir"), dir.path()}).status, kExitOk);

        // Lists one driver's sessions as "file:driver". The header is dropped with mid(1). The
        // File column is the third field, and the Driver column is the second from the end, since
        // Laptop comes last in the header. An empty driver lists the sessions that have none.
        const auto csvRows = [this](const QString &driver) {
            const Run r = run({QStringLiteral("history"), QStringLiteral("--csv"), QStringLiteral("--driver"), driver});
            QStringList rows = r.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(1);
            for (QString &row : rows)
                row = row.section(QLatin1Char(','), 2, 2) + QLatin1Char(':') + row.section(QLatin1Char(','), -2, -2);
            return rows;
        };
        QCOMPARE(csvRows(QStringLiteral("Ana")), QStringList{"RUN1.txt:Ana"});
        QCOMPARE(csvRows(QStringLiteral("Ben")), QStringList{"RUN2.txt:Ben"});
        // assign takes a run file's path and moves its session to the driver, counting the
        // sessions it changed.
        Run r = run({QStringLiteral("assign"), QStringLiteral("--driver"), QStringLiteral("Ana"), dir.filePath(QStringLiteral("RUN2.txt"))});
        QCOMPARE(r.status, kExitOk);
        QCOMPARE(r.out, QStringLiteral("1 session given to Ana\n"));
        QCOMPARE(csvRows(QStringLiteral("Ana")), (QStringList{"RUN1.txt:Ana", "RUN2.txt:Ana"}));
        // An empty --driver takes RUN1's session back from its driver; here the run file is given
        // by bare name.
        QCOMPARE(run({QStringLiteral("assign"), QStringLiteral("--driver"), QString(), QStringLiteral("RUN1.txt")}).status, kExitOk);
        QCOMPARE(csvRows(QString()), QStringList{"RUN1.txt:"});
        r = run({QStringLiteral("history"), QStringLiteral("--driver"), QStringLiteral("Ana")});
        // The plain table for one driver holds a header and that driver's single session, RUN2.
        QCOMPARE(r.out.count(QLatin1Char('\n')), 2); // the header and RUN2

        // Goals are given in seconds and printed back with three decimals.
        r = run({QStringLiteral("goal"), QStringLiteral("--driver"), QStringLiteral("Ana"), QStringLiteral("--average"),
                 QStringLiteral("0.9"), QStringLiteral("--spread"), QStringLiteral("0.5")});
        QCOMPARE(r.status, kExitOk);
        QCOMPARE(r.out, QStringLiteral("Goal for Ana: average 0.900 s, spread 0.500 s\n"));
        r = run({QStringLiteral("history"), QStringLiteral("--summary"), QStringLiteral("--driver"), QStringLiteral("Ana")});
        QCOMPARE(r.status, kExitOk);
        // The summary starts with the driver and goal. Ana has one session, so the trend needs
        // more and the reaction times cover RUN2's 9 runs.
        QVERIFY2(r.out.startsWith(QLatin1String("Driver: Ana\nGoal: average 0.900 s, spread 0.500 s\nBest average: ")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QLatin1String("\n1 of the last 1 session met the goal\nTrend: none (it needs two sessions a week apart)\n"
                                              "Reaction times: 9 runs, ")),
                 qPrintable(r.out));

        // One bad call: its arguments, the exit status it must give, and the start of its error
        // message.
        struct Case {
            QStringList args;
            int status;
            QString error;
        };
        const QString ana = QStringLiteral("Ana");
        // The first case names one known and one unknown file. The whole assign is refused, and
        // the check after the loop shows that RUN1 was not given either.
        const std::vector<Case> cases = {
            {{"assign", "--driver", ana, "RUN1.txt", "RUN9.txt"}, kExitFailed,
             "vantrelock: the practice history has no session of the run file RUN9.txt\n"},
            {{"assign", "RUN1.txt"}, kExitUsage, "vantrelock: assign needs --driver NAME (--driver \"\" takes the sessions back)\n"},
            {{"assign", "--driver", " Ana", "RUN1.txt"}, kExitUsage, "vantrelock: --driver: a driver's name neither begins nor ends with a space\n"},
            {{"goal", "--driver", ana, "--average", "0.5x", "--spread", "0.02"}, kExitUsage,
             "vantrelock: --average takes seconds from 0 to 10 with at most three decimals, such as 0.510: '0.5x'\n"},
            {{"goal", "--driver", ana, "--average", "0.51", "--spread", "-0.02"}, kExitUsage,
             "vantrelock: --spread cannot be negative: '-0.02'\n"},
            {{"goal", "--driver", ana, "--average", "0.51"}, kExitUsage,
             "vantrelock: goal needs --average SECONDS and --spread SECONDS, or --clear\n"},
            {{"goal", "--driver", "Zed", "--clear"}, kExitFailed, "vantrelock: there is no driver named 'Zed' in the practice history\n"},
            {{"history", "--driver", "Zed"}, kExitFailed, "vantrelock: there is no driver named 'Zed' in the practice history\n"},
        };
        // Only the start of each message is compared, since a message may be followed by more text
        // such as usage.
        for (const Case &c : cases) {
            r = run(c.args);
            QCOMPARE(r.status, c.status);
            QVERIFY2(r.err.startsWith(c.error), qPrintable(r.err));
        }
        QCOMPARE(csvRows(ana), (QStringList{"RUN2.txt:Ana"})); // the refused assign changed nothing
        QCOMPARE(run({QStringLiteral("goal"), QStringLiteral("--driver"), ana, QStringLiteral("--clear")}).out,
                 QStringLiteral("Goal for Ana cleared\n"));
    }

    // A session is found by its bytes: a tree reuses a name, so a path gives that file's session
    // and never another of the same name; a bare name that could mean several is refused with
    // the sessions it could mean. A driver is one however their name is written; a repeat
    // download for another driver says whose session it stays; a period limits what is shown and
    // two drivers stand side by side in the summary.
    void sessionsByContentAndDriversByName()
    {
        // Two sessions share the name RUN1.txt, one in each folder, with different bytes. Assign,
        // goal and history must tell them apart by content, and tell drivers apart by name
        // regardless of letter case.
        const WorkingFolders folders = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
        QDir(folders.program).removeRecursively();
        SimFixture sim({"1.24  ", "VM000042"});
        QTemporaryDir first, second;
        offerRunFiles(sim, {{"RUN1", 1, 14}});
        // The first driver is first written as "ann" in lower case; later spellings refer to this
        // one.
        QCOMPARE(run({"download", "--dir", first.path(), "--driver", "ann"}).status, kExitOk);
        // Seed 2 with 12 runs gives other bytes under the same name RUN1. It goes to a second
        // folder so both files exist side by side.
        offerRunFiles(sim, {{"RUN1", 2, 12}}); // the same name, other runs, after a delete
        QCOMPARE(run({"download", "--dir", second.path(), "--driver", "Bo"}).status, kExitOk);

        // Counts one driver's sessions: the CSV rows minus the header.
        const auto filesOf = [this](const QString &driver) {
            return run({"history", "--csv", "--driver", driver}).out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size() - 1;
        };

        // By path: the second file's session only, whatever the first's name.
        Run r = run({"assign", "--driver", "Cy", QDir(second.path()).filePath(QStringLiteral("RUN1.txt"))});
        // The path names the second folder's file, so only its session moves. That gives ann 1, Cy
        // 1 and Bo 0, and looking ann up as "ANN" shows that names match without regard to case.
        QCOMPARE(r.status, kExitOk);
        QCOMPARE(r.out, QStringLiteral("1 session given to Cy\n"));
        QCOMPARE(std::tuple(filesOf("ANN"), filesOf("Cy"), filesOf("Bo")), std::tuple(1, 1, 0));

        // By a name that is not in the Statistics folder and that two sessions have.
        r = run({"assign", "--driver", "Cy", "RUN1.txt"});
        QCOMPARE(r.status, kExitFailed);
        QVERIFY2(r.err.startsWith(QLatin1String("vantrelock: the name RUN1.txt could mean 2 sessions (2019-12-31 23:59, device VM000042, of ann; "
                                                "2019-12-31 23:59, device VM000042, of Cy); give the path of the run file itself\n")),
                 qPrintable(r.err));
        // A file whose bytes the history has not got, even under a known name.
        QTemporaryDir other;
        // A file named RUN1.txt whose three bytes match no stored session is refused as not in the
        // history, even though its name is known.
        QFile stranger(QDir(other.path()).filePath(QStringLiteral("RUN1.txt")));
        QVERIFY(stranger.open(QIODevice::WriteOnly) && stranger.write("0X2") == 3);
        stranger.close();
        r = run({"assign", "--driver", "Cy", stranger.fileName()});
        QCOMPARE(r.status, kExitFailed);
        QVERIFY2(r.err.contains(QLatin1String("is not in the practice history")), qPrintable(r.err));
        QCOMPARE(std::tuple(filesOf("ann"), filesOf("Cy")), std::tuple(1, 1)); // nothing moved

        // "ann", "Ann" and "ANN" are one driver, shown as first written.
        QCOMPARE(run({"goal", "--driver", "Ann", "--average", "0.9", "--spread", "0.5", "--red-lights", "25"}).out,
                 QStringLiteral("Goal for Ann: average 0.900 s, spread 0.500 s, at most 25 % red lights\n"));
        {
            history::Store store(folders.inProgram(history::kStoreName));
            QStringList names;
            for (const history::Driver &d : store.drivers())
                names << d.name;
            // Drivers are listed as first written, including Bo, who holds no session now.
            QCOMPARE(names, (QStringList{"ann", "Bo", "Cy"}));
            // Looking up "ANN" reaches the same driver and returns the goal just set, with 25 as
            // the red-light limit.
            QCOMPARE(store.driver(QStringLiteral("ANN"))->goal, (history::Goal{0.9, 0.5, 25.0}));
        }

        // The first file downloaded again for Bo (kept beside the first under a name of its own)
        // stays ann's, and the tool says so.
        offerRunFiles(sim, {{"RUN1", 1, 14}});
        r = run({"download", "--dir", first.path(), "--driver", "Bo"});
        QCOMPARE(r.status, kExitOk);
        // The repeat for Bo succeeds but leaves the session with ann, and says so on err.
        QCOMPARE(r.err, QStringLiteral("The run file RUN1-1.txt was already in the practice history: "
                                       "it stays ann's session of 2019-12-31 23:59.\n"));
        QCOMPARE(filesOf("Bo"), 0);

        // A period: the sessions are of 31 December 2019.
        QCOMPARE(run({"history", "--since", "2020-01-01"}).out.count(QLatin1Char('\n')), 1); // the header
        QCOMPARE(run({"history", "--since", "2019-12-31", "--until", "2019-12-31"}).out.count(QLatin1Char('\n')), 3);
        // Without --driver the summary reports the period. Before the sessions' day there is no
        // goal and no best.
        r = run({"history", "--summary", "--until", "2019-12-30"});
        QVERIFY2(r.out.startsWith(QLatin1String("Period: to 2019-12-30\nGoal: none\nBest average: none\n")), qPrintable(r.out));
        // Each bad date, period, --compare and red-light value is a usage error with its own
        // message.
        for (const auto &[args, error] : {std::pair(QStringList{"history", "--since", "2019-13-01"},
                                                    "vantrelock: --since takes a day as yyyy-MM-dd, such as 2026-03-31: '2019-13-01'\n"),
                                          std::pair(QStringList{"history", "--since", "2020-01-02", "--until", "2020-01-01"},
                                                    "vantrelock: --since is after --until\n"),
                                          std::pair(QStringList{"history", "--compare", "Cy"},
                                                    "vantrelock: --compare goes with --summary and --driver NAME\n"),
                                          std::pair(QStringList{"goal", "--driver", "Cy", "--average", "0.5", "--spread", "0.1", "--red-lights", "101"},
                                                    "vantrelock: --red-lights takes a percentage from 0 to 100, such as 10: '101'\n")}) {
            r = run(args);
            QCOMPARE(r.status, kExitUsage);
            QVERIFY2(r.err.startsWith(QLatin1String(error)), qPrintable(r.err));
        }

        // Two drivers side by side: a row each for the goal and the bests, a column each.
        r = run({"history", "--summary", "--driver", "Ann", "--compare", "cy"});
        QCOMPARE(r.status, kExitOk);
        const QStringList lines = r.out.split(QLatin1Char('\n'));
        QCOMPARE(lines.at(0).simplified(), QStringLiteral("Driver: ann | Cy"));
        QCOMPARE(lines.at(1).simplified(), QStringLiteral("Goal: average 0.900 s, spread 0.500 s, at most 25 % red | none"));
        // The Runs row gives ann's 14 runs and Cy's 12, each followed by a red-light count,
        // separated by "|".
        QVERIFY2(r.out.contains(QRegularExpression(QStringLiteral("\nRuns: +14, \\d+ red lights +\\| 12, \\d+ red lights\n"))),
                 qPrintable(r.out));
        QCOMPARE(run({"history", "--summary", "--driver", "Ann", "--compare", "Zed"}).status, kExitFailed);
    }

    // A store crafted to run for ever (the program's mark and version, an endless view or
    // trigger) holds neither download nor history: it is set aside, and the files are stored.
    void craftedHistoryHoldsNothing_data()
    {
        // kind selects what writeCraftedHistory builds: an endless view or an endless trigger.
        QTest::addColumn<QString>("kind");
        QTest::newRow("sessions an endless view") << "view";
        QTest::newRow("an endless trigger") << "trigger";
    }
    void craftedHistoryHoldsNothing()
    {
        QFETCH(QString, kind);
        // The crafted store is written where the tool looks for the practice history, in a freshly
        // made program folder.
        const WorkingFolders folders = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
        QDir(folders.program).removeRecursively();
        QVERIFY(QDir().mkpath(folders.program));
        writeCraftedHistory(folders.inProgram(QStringLiteral("History.sqlite")), kind);
        SimFixture sim({"1.24  ", "VM000042"});
        offerRunFiles(sim, {{"RUN1", 1, 14}});
        QTemporaryDir dir;
        Run r = run({QStringLiteral("download"), QStringLiteral("--dir"), dir.path()});
        QCOMPARE(r.status, kExitOk);
        // The download still stores RUN1.txt and exits OK, although the history could not take it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("RUN1.txt")});
        // The crafted file is renamed aside under a History-damaged- name, and err says so.
        QVERIFY2(r.err.contains(QLatin1String("was damaged. It was renamed to History-damaged-")), qPrintable(r.err));
        // A later history call finds a new store holding the one session just downloaded: a header
        // and RUN1, two lines.
        r = run({QStringLiteral("history")});
        QCOMPARE(r.status, kExitOk);
        QCOMPARE(r.out.count(QLatin1Char('\n')), 2);
    }

    void deleteDeviceFilesAsksFirst()
    {
        SimFixture sim;
        auto files = std::make_shared<sim::DeviceRunFiles>(sim::demoRunFiles("1.24  "));
        sim::installRunFileCommands(sim.device(), files);
        // The answer "n" refuses. Nothing at all reaches the device, so the question is asked
        // before any connection.
        Run r = run({QStringLiteral("delete-device-files")}, QStringLiteral("n\n"));
        QCOMPARE(r.status, kExitFailed);
        QCOMPARE(sim.device().received(), QByteArray());
        QVERIFY(!files->get().files.empty());

        r = run({QStringLiteral("delete-device-files")}, QStringLiteral("yes\n"));
        QCOMPARE(r.status, kExitOk);
        QVERIFY(files->get().files.empty());
        // Clearing the device's record lets the next check match only the bytes sent by the --yes
        // run.
        sim.device().clearReceived();
        // --yes deletes without asking, so no input is given.
        r = run({QStringLiteral("delete-device-files"), QStringLiteral("--yes")});
        QCOMPARE(r.status, kExitOk);
        QCOMPARE(sim.device().received(), QByteArray("Connect" "0391231235929" "SD" "D"));
    }

    // The answer is one short line: an input without end (/dev/zero) or a yes with more after it
    // on its line is a no, read without holding the whole input.
    void deleteDeviceFilesReadsOneShortAnswer()
    {
        SimFixture sim;
        auto files = std::make_shared<sim::DeviceRunFiles>(sim::demoRunFiles("1.24  "));
        sim::installRunFileCommands(sim.device(), files);
        // Standard input without end: it must be read as "no" without the read growing for ever.
        EndlessInput endless;
        // "yes" followed by 100000 spaces and an x on the same line. It must count as no, and it
        // must be read without holding the whole line.
        QString text = QStringLiteral("yes") + QString(100000, QLatin1Char(' ')) + QStringLiteral("x\n");
        QTextStream endlessStream(&endless), longLine(&text);
        for (QTextStream *in : {&endlessStream, &longLine}) {
            QString out, err;
            QTextStream outStream(&out), errStream(&err);
            // The CliIo is built directly, since run() can only take a QString as input.
            CliIo io{outStream, errStream, *in};
            QCOMPARE(runCli({QStringLiteral("delete-device-files")}, io), kExitFailed);
            errStream.flush();
            // The question ends with "[y/N] ". The refusal follows on the same line and ends the
            // error output.
            QVERIFY2(err.endsWith(QStringLiteral("[y/N] vantrelock: nothing deleted\n")), qPrintable(err));
        }
        QCOMPARE(sim.device().received(), QByteArray());
        QVERIFY(!files->get().files.empty());
    }

    // The tool writes what the window's Export writes for the same file.
    void exportMatchesTheWindow_data()
    {
        // The kind is stored as an int and turned back with RunFileKind(kind) when the file is
        // encoded.
        QTest::addColumn<int>("kind");
        QTest::newRow("full") << int(sim::RunFileKind::Full);
        QTest::newRow("short") << int(sim::RunFileKind::Short);
        QTest::newRow("rallycross") << int(sim::RunFileKind::Rallycross);
    }
    void exportMatchesTheWindow()
    {
        QFETCH(int, kind);
        RecordingPrompter prompts;
        createWindows();
        // The run file goes into the window's Statistics folder, so it shows in the file list
        // after the refresh.
        const QString runFile = Form1->folders.statistics + QStringLiteral("/FIXTURE.txt");
        QFile file(runFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sim::encodeRunFile(sim::generateSession(7, 14, 2), sim::RunFileKind(kind)));
        file.close();
        Form1->statistics->FileListBox1->refresh();
        const QList<QListWidgetItem *> items = Form1->statistics->FileListBox1->findItems(QStringLiteral("FIXTURE.txt"), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // Selecting the item loads the file; the runs field reading 14 confirms it is loaded
        // before the export.
        items.first()->setSelected(true);
        QCOMPARE(Form1->statistics->NumRuns->text(), QStringLiteral("14"));
        QTemporaryDir dir;
        // The queued path is where the window's export writes, which is why window.csv is then
        // opened.
        prompts.files.push_back(dir.filePath(QStringLiteral("window.csv")));
        Form1->statistics->Button11Click();
        // The windows are destroyed before the checks, and no prompt text was recorded, so the
        // export ran without a message.
        destroyWindows();
        QCOMPARE(prompts.texts(), QStringList());
        QFile windowCsv(dir.filePath(QStringLiteral("window.csv")));
        QVERIFY(windowCsv.open(QIODevice::ReadOnly));

        // The tool exports the same run file. Its bytes must equal the window's, and "-o -" must
        // write the same bytes to standard output.
        const Run r = run({QStringLiteral("export"), runFile, QStringLiteral("-o"), dir.filePath(QStringLiteral("tool.csv"))});
        QCOMPARE(r.status, kExitOk);
        QFile toolCsv(dir.filePath(QStringLiteral("tool.csv")));
        QVERIFY(toolCsv.open(QIODevice::ReadOnly));
        const QByteArray written = toolCsv.readAll();
        QCOMPARE(written, windowCsv.readAll());
        QCOMPARE(run({QStringLiteral("export"), runFile, QStringLiteral("-o"), QStringLiteral("-")}).out.toUtf8(), written);

        const Run shown = run({QStringLiteral("show"), runFile});
        QCOMPARE(shown.status, kExitOk);
        QVERIFY(shown.out.startsWith(QStringLiteral("File: FIXTURE.txt\nRuns: 14\n")));
        // 14 runs give 23 lines: 7 lines of figures, a blank line and a header, then one line per
        // run.
        QCOMPARE(shown.out.count(QLatin1Char('\n')), 7 + 2 + 14); // figures, blank, header, runs
    }

    // A run file's name is the folder's text: show and export print its control characters as
    // \xHH, and what reorders or breaks the line (U+202E, U+2028) as \uHHHH, never raw to the
    // terminal.
    void controlCharactersInNamesAreEscaped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // An escape sequence that sets a terminal title: ESC becomes \x1B and BEL becomes \x07.
        QTest::newRow("terminal title") << QStringLiteral("RUN\x1B]0;x\x07") << QStringLiteral("RUN\\x1B]0;x\\x07");
        QTest::newRow("right-to-left override") << QStringLiteral("RUN\u202Etxt.exe") << QStringLiteral("RUN\\u202Etxt.exe");
        QTest::newRow("line separator") << QStringLiteral("RUN\u2028File: other") << QStringLiteral("RUN\\u2028File: other");
    }
    void controlCharactersInNamesAreEscaped()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        // The run file itself is named with the special characters, which Linux file names allow.
        const QString runFile = dir.filePath(name + QStringLiteral(".txt"));
        QFile file(runFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sim::encodeRunFile(sim::generateSession(7, 3, 0), sim::RunFileKind::Full));
        file.close();
        const Run showing = run({QStringLiteral("show"), runFile});
        QCOMPARE(showing.status, kExitOk);
        QVERIFY2(showing.out.startsWith(QStringLiteral("File: %1.txt\n").arg(shown)), qPrintable(showing.out));
        const Run exported = run({QStringLiteral("export"), runFile});
        QCOMPARE(exported.status, kExitOk);
        // Without -o, export writes the CSV beside the run file under the same base name and
        // prints its path. The path uses native separators and carries the same escapes.
        QCOMPARE(exported.out, QDir::toNativeSeparators(dir.filePath(shown + QStringLiteral(".csv"))) + QLatin1Char('\n'));
    }

    // Files the tool cannot use: it ends at once (a pipe is never opened to wait on) and names
    // the file and what is wrong with it; nothing is written.
    void fileFailures_data()
    {
        // Every "@" in the arguments, and later in the expected message, is replaced by the
        // temporary folder's path.
        QTest::addColumn<QStringList>("args"); // "@" stands for the test's folder
        QTest::addColumn<QString>("message");
        const QString pipe = QStringLiteral("it is not a regular file (a pipe, socket or device)");
        QTest::newRow("show, no such file") << QStringList{"show", "@/missing.txt"}
                                            << "cannot read @/missing.txt: there is no such file";
        QTest::newRow("show, a folder") << QStringList{"show", "@/folder.txt"} << "cannot read @/folder.txt: it is a folder";
        QTest::newRow("show, a pipe") << QStringList{"show", "@/pipe.txt"} << "cannot read @/pipe.txt: " + pipe;
        QTest::newRow("export, a pipe") << QStringList{"export", "@/pipe.txt"} << "cannot read @/pipe.txt: " + pipe;
        QTest::newRow("export into a missing folder") << QStringList{"export", "@/RUN.txt", "-o", "@/none/RUN.csv"}
                                                      << "cannot write @/none/RUN.csv: its folder does not exist";
        QTest::newRow("export onto a pipe") << QStringList{"export", "@/RUN.txt", "-o", "@/pipe.txt", "--force"}
                                            << "cannot write @/pipe.txt: " + pipe;
        // 300 zero bytes and then "0X2". The message is the conversion error for the field that
        // holds "0X2".
        QTest::newRow("export of a bad count") << QStringList{"export", "@/bad.txt"} << "'0X2' is not a valid integer value.";
        QTest::newRow("image fit, a pipe") << QStringList{"image", "fit", "@/pipe.txt", "-o", "@"}
                                           << "cannot read @/pipe.txt: " + pipe;
        QTest::newRow("image send, a pipe") << QStringList{"image", "send", "@/pipe.txt"} << "cannot read @/pipe.txt: " + pipe;
    }
    void fileFailures()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // A folder named folder.txt, and a FIFO named pipe.txt. Opening a FIFO to read blocks
        // until a writer comes, so a case that hangs here means the tool opened the pipe.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.txt"))).constData(), 0600), 0);
        const auto write = [&dir](const char *name, const QByteArray &bytes) {
            QFile file(dir.filePath(QLatin1String(name)));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write("RUN.txt", sim::encodeRunFile(sim::generateSession(3, 10), sim::RunFileKind::Full)));
        QVERIFY(write("bad.txt", QByteArray(300, '0') + "0X2"));
        // The entries are listed with System included so the FIFO counts; the final check proves
        // nothing was added or removed.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        for (QString &arg : args)
            arg.replace(QLatin1Char('@'), dir.path());

        const Run r = run(args);
        QCOMPARE(r.status, kExitFailed);
        // The expected message's "@" is replaced as well, and the tool gives exactly one error
        // line.
        QCOMPARE(r.err, QStringLiteral("vantrelock: %1\n").arg(message.replace(QLatin1Char('@'), dir.path())));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    }

    // Export never replaces a file unasked, and never the run file it reads, even when told to.
    void exportReplacesOnlyWhenTold_data()
    {
        QTest::addColumn<QString>("runFile");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message"); // empty: the CSV is written
        // Without --force an existing RUN.csv is kept, and the message names the option that would
        // replace it.
        QTest::newRow("an existing CSV") << "RUN.txt" << QStringList{} << "RUN.csv" << "@/RUN.csv already exists; --force replaces it";
        QTest::newRow("an existing CSV, forced") << "RUN.txt" << QStringList{"--force"} << "RUN.csv" << "";
        QTest::newRow("a new CSV") << "RUN.txt" << QStringList{"-o", "@/new.csv"} << "new.csv" << "";
        // A run file named RUN.csv gets RUN.csv as its default CSV name: the output would be the
        // input itself, which --force does not allow.
        QTest::newRow("the run file itself") << "RUN.csv" << QStringList{"--force"} << "RUN.csv"
                                             << "@/RUN.csv is the run file itself; name another CSV file with -o";
        // link.csv leads to RUN.txt, so writing link.csv would overwrite the run file even with
        // -f.
        QTest::newRow("the run file through a link") << "RUN.txt" << QStringList{"-o", "@/link.csv", "-f"} << "RUN.txt"
                                                     << "@/link.csv is the run file itself; name another CSV file with -o";
    }
    void exportReplacesOnlyWhenTold()
    {
        QFETCH(QString, runFile);
        QFETCH(QStringList, options);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QByteArray runBytes = sim::encodeRunFile(sim::generateSession(5, 12), sim::RunFileKind::Full);
        const QByteArray old("old CSV\r\n");
        const auto put = [&dir](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        // The run file is always written. Unless it is itself RUN.csv, an old CSV is placed under
        // that name, and link.csv always leads to the run file.
        QVERIFY(put(runFile, runBytes));
        if (runFile != QLatin1String("RUN.csv"))
            QVERIFY(put(QStringLiteral("RUN.csv"), old));
        QVERIFY(QFile::link(dir.filePath(runFile), dir.filePath(QStringLiteral("link.csv"))));
        // The CSV expected in every written case is taken from standard output before any file is
        // touched.
        const QByteArray csv = run({QStringLiteral("export"), dir.filePath(runFile), QStringLiteral("-o"), QStringLiteral("-")}).out.toUtf8();
        for (QString &option : options)
            option.replace(QLatin1Char('@'), dir.path());
        // What target held before the call: the run file's bytes, the old CSV, or nothing for
        // new.csv. It is only compared in the refused cases.
        const QByteArray before = target == runFile ? runBytes : target == QLatin1String("RUN.csv") ? old : QByteArray();

        const Run r = run(QStringList{QStringLiteral("export"), dir.filePath(runFile)} + options);
        QFile written(dir.filePath(target));
        QVERIFY(written.open(QIODevice::ReadOnly));
        if (message.isEmpty()) {
            QCOMPARE(r.err, QString());
            QCOMPARE(r.status, kExitOk);
            QCOMPARE(written.readAll(), csv);
        } else {
            QCOMPARE(r.err, QStringLiteral("vantrelock: %1\n").arg(message.replace(QLatin1Char('@'), dir.path())));
            QCOMPARE(r.status, kExitFailed);
            QCOMPARE(written.readAll(), before);
        }
        // In every row the run file keeps its length, so no export wrote through to it.
        QCOMPARE(QFileInfo(dir.filePath(runFile)).size(), runBytes.size());
    }

    // A write the file size limit stops keeps the old files whole and leaves no temporary
    // file: the old CSV, and the three picture files as one set.
    void failedWritesKeepTheOldFiles()
    {
        QTemporaryDir dir;
        const auto put = [&dir](const char *name, const QByteArray &bytes) {
            QFile file(dir.filePath(QLatin1String(name)));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(put("RUN.txt", sim::encodeRunFile(sim::generateSession(4, 30), sim::RunFileKind::Full)));
        QVERIFY(put("RUN.csv", "old CSV\r\n"));
        QVERIFY(put("test.bmp", "old picture"));
        QVERIFY(put("user.txt", "7,1,1"));
        QVERIFY(put("user.raw", "ab"));
        // 960 x 200 fits to 480 x 100, so user.raw would need 480 * 100 * 2 = 96,000 bytes, far
        // past the 256-byte limit set below.
        QImage photo(960, 200, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        QVERIFY(photo.save(dir.filePath(QStringLiteral("car.png"))));
        // Hidden entries are included, so a temporary file left behind would change the list.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        Run exported, fitted;
        {
            // The size limit holds only inside this block, so later writes made by the case itself
            // are not stopped.
            const FileSizeLimit limit(256);
            QVERIFY(limit.isSet());
            exported = run({QStringLiteral("export"), dir.filePath(QStringLiteral("RUN.txt")), QStringLiteral("--force")});
            fitted = run({QStringLiteral("image"), QStringLiteral("fit"), dir.filePath(QStringLiteral("car.png")),
                          QStringLiteral("-o"), dir.path()});
        }

        const QString tooLarge = QStringLiteral("vantrelock: cannot write %1: the file would pass the size limit for files\n");
        QCOMPARE(exported.status, kExitFailed);
        QCOMPARE(exported.err, tooLarge.arg(dir.filePath(QStringLiteral("RUN.csv"))));
        QCOMPARE(fitted.status, kExitFailed);
        // The picture set fails at user.raw, its first large file. Nothing is printed on out, and
        // none of the three picture files changes.
        QCOMPARE(fitted.err, tooLarge.arg(dir.filePath(QStringLiteral("user.raw"))));
        QCOMPARE(fitted.out, QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        for (const auto &[name, bytes] : {std::pair{"RUN.csv", QByteArray("old CSV\r\n")}, {"test.bmp", QByteArray("old picture")},
                                          {"user.txt", QByteArray("7,1,1")}, {"user.raw", QByteArray("ab")}}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
    }

    // A file renamed into place is written, even when its folder's flush then fails: the tool
    // says it was written but not confirmed, and fails; download prints and records it as
    // stored, and stops there.
    void unconfirmedWritesAreReportedAsWritten()
    {
        const WorkingFolders folders = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
        QDir(folders.program).removeRecursively();
        SimFixture sim({"1.24  ", "VM000042"});
        offerRunFiles(sim, {{"RUN1", 1, 14}, {"RUN2", 2, 9}});
        QTemporaryDir dir;
        QFile csv(dir.filePath(QStringLiteral("RUN1.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("old CSV\r\n");
        csv.close();
        // The observer throws after a file is renamed into place and its folder flushed, so the
        // write is complete but not confirmed.
        files::setStepObserver([](files::WriteStep step, const QString &, const QString &target) {
            if (step == files::WriteStep::FolderFlushed)
                throw files::FileError(target, files::Access::Write, std::make_error_code(std::errc::io_error));
        });
        // Download stores RUN1.txt, reports it as written but unconfirmed, and stops there:
        // RUN2.txt is never stored.
        const Run downloaded = run({QStringLiteral("download"), QStringLiteral("--dir"), dir.path()});
        const Run exported = run({QStringLiteral("export"), dir.filePath(QStringLiteral("RUN1.txt")), QStringLiteral("--force")});
        // The observer is cleared before any check, so a failing check cannot leave it throwing
        // into later cases.
        files::setStepObserver(nullptr);

        const QString unconfirmed = QStringLiteral("vantrelock: %1 was written, but the disk did not confirm it: input/output error\n");
        QCOMPARE(downloaded.status, kExitFailed);
        QCOMPARE(downloaded.out, dir.filePath(QStringLiteral("RUN1.txt")) + QLatin1Char('\n'));
        QCOMPARE(downloaded.err, unconfirmed.arg(dir.filePath(QStringLiteral("RUN1.txt"))));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.txt")}), QStringList{QStringLiteral("RUN1.txt")});
        // The history holds RUN1, the only file stored: a header and one row.
        const QStringList history = run({QStringLiteral("history")}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(history.size(), 2);
        QVERIFY2(history.at(1).contains(QLatin1String("RUN1.txt")), qPrintable(history.at(1)));

        QCOMPARE(exported.status, kExitFailed);
        QCOMPARE(exported.err, unconfirmed.arg(dir.filePath(QStringLiteral("RUN1.csv"))));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The CSV under RUN1.csv is the new one even though export failed, since the rename had
        // already happened.
        QVERIFY(csv.readAll() != "old CSV\r\n"); // the new one
    }

    // A folder the user may not write to holds no temporary file: a writable CSV in it is
    // replaced in place all the same, and a new one is refused.
    void writableFileInAFolderThatMayNotBeWritten()
    {
        QTemporaryDir dir;
        const QString runFile = dir.filePath(QStringLiteral("RUN.txt"));
        QFile file(runFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sim::encodeRunFile(sim::generateSession(3, 5), sim::RunFileKind::Full));
        file.close();
        QFile csv(dir.filePath(QStringLiteral("RUN.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("old CSV\r\n");
        csv.close();
        // When the folder cannot be made read-only, as for root on some file systems, the case is
        // skipped.
        if (!setReadOnly(dir.path(), true))
            QSKIP("this file system cannot make a folder read-only for root");
        const Run replaced = run({QStringLiteral("export"), runFile, QStringLiteral("--force")});
        const Run made = run({QStringLiteral("export"), runFile, QStringLiteral("-o"), dir.filePath(QStringLiteral("NEW.csv"))});
        // The entries are read while the folder is still read-only. Write access then comes back
        // before any check, so the temporary folder can still be removed after a failing QCOMPARE.
        const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        setReadOnly(dir.path(), false);
        QCOMPARE(replaced.err, QString());
        QCOMPARE(replaced.status, kExitOk);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readAll() != "old CSV\r\n");
        QCOMPARE(made.status, kExitFailed);
        // A new CSV in the locked folder is refused with permission denied. RUN.csv is replaced in
        // place, and no hidden file is left.
        QCOMPARE(made.err, QStringLiteral("vantrelock: cannot write %1: permission denied\n").arg(dir.filePath(QStringLiteral("NEW.csv"))));
        QCOMPARE(names, (QStringList{QStringLiteral("RUN.csv"), QStringLiteral("RUN.txt")}));
    }

    // A link standing where the working bitmap goes is replaced; the file it led to stays.
    void imageFitReplacesALinkInTheFolder()
    {
        QTemporaryDir dir, elsewhere;
        const QString other = elsewhere.filePath(QStringLiteral("precious.bmp"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not to be touched");
        file.close();
        // test.bmp is a symbolic link to a file in another folder that must not change.
        QVERIFY(QFile::link(other, dir.filePath(QStringLiteral("test.bmp"))));
        QImage photo(40, 20, QImage::Format_RGB32);
        photo.fill(Qt::green);
        QVERIFY(photo.save(elsewhere.filePath(QStringLiteral("car.png"))));

        const Run r = run({QStringLiteral("image"), QStringLiteral("fit"), elsewhere.filePath(QStringLiteral("car.png")),
                           QStringLiteral("-o"), dir.path()});
        QCOMPARE(r.status, kExitOk);
        // test.bmp is now a regular file holding the 40 x 20 picture, and the file it used to lead
        // to keeps its bytes.
        QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("test.bmp"))).isSymLink());
        QCOMPARE(QImage(dir.filePath(QStringLiteral("test.bmp"))).size(), QSize(40, 20));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not to be touched"));
    }

    // Standard output is a file too: a full disk there fails the command, and the report's.
    void standardOutputToAFullDisk()
    {
        QTemporaryDir dir;
        const QString runFile = dir.filePath(QStringLiteral("RUN.txt"));
        QFile file(runFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sim::encodeRunFile(sim::generateSession(6, 10), sim::RunFileKind::Full));
        file.close();
        // Two commands of the tool and two of the main program, each given by the path of its
        // built binary, with standard output led to /dev/full.
        const std::pair<const char *, QStringList> commands[] = {
            {VANTRELOCK_TOOL, {"export", runFile, "-o", "-"}},
            {VANTRELOCK_TOOL, {"history", "--csv"}},
            // The report is written; the line that says where is lost, and that fails it too.
            {MIRELON_PROGRAM, {"--report", runFile, "-o", dir.filePath(QStringLiteral("run.pdf"))}},
            {MIRELON_PROGRAM, {"--history-report", "-o", dir.filePath(QStringLiteral("history.pdf"))}},
        };
        for (const auto &[program, args] : commands) {
            QProcess tool;
            // On Linux every write to /dev/full fails with no space left on device.
            tool.setStandardOutputFile(QStringLiteral("/dev/full"));
            tool.start(QString::fromLocal8Bit(program), args);
            QVERIFY(tool.waitForFinished(20000));
            QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
            // The error is prefixed with the program's own file name, followed by the reason from
            // the failed write.
            QCOMPARE(tool.readAllStandardError(), QFileInfo(QString::fromLocal8Bit(program)).fileName().toUtf8()
                                                      + ": cannot write standard output: no space left on device\n");
            QCOMPARE(tool.exitCode(), kExitFailed);
        }
    }

    // The tool killed at each step of a download's file write, and of an export replacing a
    // CSV: under its name a file is old or whole and new, never empty or half, and the next
    // start removes the temporary file the write left.
    void killedWritesLeaveOldOrWholeFiles_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("step");
        // 2 commands by 6 steps give 12 rows, one for each point where the tool stops itself.
        for (const char *command : {"download", "export"}) {
            for (const char *step : {"created", "writing", "written", "flushed", "placed", "folder-flushed"})
                QTest::addRow("%s, %s", command, step) << QString::fromLatin1(command) << QString::fromLatin1(step);
        }
    }
    void killedWritesLeaveOldOrWholeFiles()
    {
        QFETCH(QString, command);
        QFETCH(QString, step);
        // A fresh Statistics folder, since a download with no --dir stores there.
        const WorkingFolders folders = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
        QDir(folders.statistics).removeRecursively();
        QVERIFY(QDir().mkpath(folders.statistics));
        const QDir statistics(folders.statistics);
        // At "placed" and "folder-flushed" the new file already has its name: the download has
        // stored B.txt, and the export has replaced RUN.csv.
        const bool placed = step == QLatin1String("placed") || step == QLatin1String("folder-flushed");

        SimFixture sim;
        // Two files, A and B. The stop falls in the second file's write, so A.txt is whole on the
        // disk.
        const sim::RunFileSet set = offerRunFiles(sim, {{"A", 21, 20}, {"B", 22, 20}});
        const QString runFile = statistics.filePath(QStringLiteral("RUN.txt"));
        const QString csvFile = statistics.filePath(QStringLiteral("RUN.csv"));
        const QByteArray oldCsv("old CSV\r\n");
        QByteArray newCsv;
        QStringList args{command};
        if (command == QLatin1String("export")) {
            // The local QFile named run hides the member function, so the expected CSV is taken
            // through this->run.
            QFile run(runFile), csv(csvFile);
            QVERIFY(run.open(QIODevice::WriteOnly) && csv.open(QIODevice::WriteOnly));
            run.write(sim::encodeRunFile(sim::generateSession(23, 20), sim::RunFileKind::Full));
            csv.write(oldCsv);
            run.close();
            newCsv = this->run({QStringLiteral("export"), runFile, QStringLiteral("-o"), QStringLiteral("-")}).out.toUtf8();
            args << runFile << QStringLiteral("--force");
        }

        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The download stops in its second file, the first whole on the disk.
        environment.insert(QLatin1String(files::kStopAtVariable), command == QLatin1String("download") ? step + QStringLiteral(":2") : step);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(VANTRELOCK_TOOL), args);
        QVERIFY(tool.waitForStarted());
        // Reads the process state from /proc/PID/stat. The state letter follows ") " after the
        // command name, found from the last ')' because a name may contain ')'. 'T' means stopped,
        // and '?' means the file could not be read or had no state letter.
        const auto state = [&tool] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(tool.processId()));
            if (!stat.open(QIODevice::ReadOnly))
                return '?';
            const QByteArray line = stat.readAll();
            const qsizetype at = line.lastIndexOf(')') + 2;
            return at > 1 && at < line.size() ? line.at(at) : '?';
        };
        // Waits up to 20 s for the tool to stop itself at the chosen step. The check after the
        // wait makes sure it stopped and did not just exit.
        QVERIFY(waitFor([&] { return state() == 'T' || tool.state() == QProcess::NotRunning; }, 20000));
        QCOMPARE(state(), 'T');
        // SIGKILL cannot be caught, so the tool gets no chance to tidy up, as in a sudden power
        // cut.
        QCOMPARE(::kill(pid_t(tool.processId()), SIGKILL), 0);
        QVERIFY(tool.waitForFinished(5000));
        QCOMPARE(tool.exitStatus(), QProcess::CrashExit);

        const QStringList temporary = statistics.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
        // Before the rename one hidden .tmp file is left; once the file is placed there is none.
        QCOMPARE(temporary.size(), placed ? 0 : 1);
        const auto contents = [&statistics](const QString &name) {
            QFile file(statistics.filePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
        };
        if (command == QLatin1String("download")) {
            QStringList stored{"A.txt"};
            if (placed)
                stored << QStringLiteral("B.txt");
            // A.txt is always whole. B.txt appears, with all its bytes, only once it has been
            // placed.
            QCOMPARE(statistics.entryList(QDir::Files), stored);
            QCOMPARE(contents(QStringLiteral("A.txt")), set.files[0].data);
            if (placed)
                QCOMPARE(contents(QStringLiteral("B.txt")), set.files[1].data);
        } else {
            QCOMPARE(contents(QStringLiteral("RUN.csv")), placed ? newCsv : oldCsv);
        }

        // Any start of the tool clears the left-over temporary file, here a show of a run file.
        const Run next = run({QStringLiteral("show"), runFile}); // any start of the tool
        Q_UNUSED(next);
        QCOMPARE(statistics.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // The picture's three files are one set: a rename that fails in the middle, or a kill
    // between the renames followed by any start of the tool, leaves all three old.
    void pictureSetIsOneSet_data()
    {
        // An empty stop means the failure runs in the same process, raised at the second rename of
        // a picture file.
        QTest::addColumn<QString>("stop"); // where the tool is killed; empty: the second rename fails
        QTest::newRow("second rename fails") << "";
        // The set's journal is placed first, then user.raw, user.txt and test.bmp.
        QTest::newRow("killed after user.raw") << "placed:2";
        QTest::newRow("killed after user.txt") << "placed:3";
        QTest::newRow("killed after test.bmp") << "folder-flushed:4";
    }
    void pictureSetIsOneSet()
    {
        QFETCH(QString, stop);
        const WorkingFolders folders = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
        QDir(folders.program).removeRecursively();
        QVERIFY(QDir().mkpath(folders.program));
        const QDir program(folders.program);
        const std::pair<QString, QByteArray> old[] = {{QStringLiteral("test.bmp"), "old picture"},
                                                      {QStringLiteral("user.txt"), "7,1,1"},
                                                      {QStringLiteral("user.raw"), "ab"}};
        for (const auto &[name, bytes] : old) {
            QFile file(program.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        QTemporaryDir dir;
        QImage photo(960, 200, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        const QString picture = dir.filePath(QStringLiteral("car.png"));
        QVERIFY(photo.save(picture));
        const QStringList before = program.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        if (stop.isEmpty()) {
            // The journal is placed first, so the third Placing step is user.txt, the second
            // picture file. The error message names that file.
            int placing = 0;
            files::setStepObserver([&placing](files::WriteStep step, const QString &, const QString &target) {
                if (step == files::WriteStep::Placing && ++placing == 3)
                    throw files::FileError(target, files::Access::Write, std::make_error_code(std::errc::io_error));
            });
            const Run r = run({QStringLiteral("image"), QStringLiteral("fit"), picture});
            files::setStepObserver(nullptr);
            QCOMPARE(r.status, kExitFailed);
            QCOMPARE(r.err, QStringLiteral("vantrelock: cannot write %1: input/output error\n").arg(program.filePath(QStringLiteral("user.txt"))));
        } else {
            QProcess tool;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QLatin1String(files::kStopAtVariable), stop);
            tool.setProcessEnvironment(environment);
            tool.start(QStringLiteral(VANTRELOCK_TOOL), {QStringLiteral("image"), QStringLiteral("fit"), picture});
            QVERIFY(tool.waitForStarted());
            // True once /proc shows the tool stopped ('T'); it uses the same state-letter lookup
            // as in the kill test.
            const auto stopped = [&tool] {
                QFile stat(QStringLiteral("/proc/%1/stat").arg(tool.processId()));
                const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
                const qsizetype at = line.lastIndexOf(')') + 2;
                return at > 1 && at < line.size() && line.at(at) == 'T';
            };
            QVERIFY(waitFor([&] { return stopped() || tool.state() == QProcess::NotRunning; }, 20000));
            QVERIFY(stopped());
            QCOMPARE(::kill(pid_t(tool.processId()), SIGKILL), 0);
            QVERIFY(tool.waitForFinished(5000));
            // "ports" needs no device, so it stands for any start of the tool that finishes the
            // interrupted set.
            run({QStringLiteral("ports")}); // any start of the tool
        }
        // The entries match the list taken before, journal and temporary files included, and all
        // three files keep their old bytes.
        QCOMPARE(program.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        for (const auto &[name, bytes] : old) {
            QFile file(program.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
    }

    // Stray bytes after a command's last reply put the goodbye out of step, and with it what the
    // command read: every command says what it may have misread, prints no success, and fails.
    void outOfStepFails_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("exchange"); // its last reply
        QTest::addColumn<QString>("misread");
        QTest::addColumn<int>("lines"); // printed on standard output all the same
        QTest::newRow("info") << QStringList{"info"} << "serial" << "the version and serial number may be misread" << 3;
        // The 48 settings lines are still printed; out of step, the tool fails after them.
        QTest::newRow("settings") << QStringList{"settings"} << "practice" << "the settings printed may be misread" << 48;
        QTest::newRow("delete-device-files") << QStringList{"delete-device-files", "--yes"} << "delete"
                                             << "its answers to the deletion may be misread" << 0;
        QTest::newRow("image show") << QStringList{"image", "show"} << "image-show" << "its answer may be misread" << 0;
        // Stray bytes before its reply: the reply read is not the tree's answer.
        QTest::newRow("image show, its reply misread") << QStringList{"image", "show"} << "serial" << "its answer may be misread" << 0;
    }
    void outOfStepFails()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, exchange);
        QFETCH(QString, misread);
        QFETCH(int, lines);
        SimFixture sim;
        // Run files, settings and a stored picture are installed, so every row's command gets
        // replies up to its fault.
        sim::installRunFileCommands(sim.device(), std::make_shared<sim::DeviceRunFiles>(sim::demoRunFiles("1.24  ")));
        sim::installSettingsCommands(sim.device());
        sim::installImageCommands(sim.device())->store(sim::demoPicture());
        // The fault adds the bytes "XY" to the named exchange's reply.
        sim.device().setFault(exchange.toStdString(), {sim::FaultKind::Extra, 0, "XY"});
        const Run r = run(args);
        QCOMPARE(r.status, kExitFailed);
        // The goodbye then fails and becomes a warning, followed by the out-of-step error that
        // says what may be misread.
        QCOMPARE(r.err, QStringLiteral("vantrelock: warning: %1\nvantrelock: the device's replies went out of step; %2\n")
                            .arg(kErrorDisconnecting, misread));
        QCOMPARE(r.out.count(QLatin1Char('\n')), lines);
    }

    // Stray bytes put the replies out of step: the download may have misread files, so it fails.
    void downloadOutOfStepFails()
    {
        SimFixture sim;
        auto files = std::make_shared<sim::DeviceRunFiles>(sim::demoRunFiles("1.24  "));
        sim::installRunFileCommands(sim.device(), files);
        // The stray bytes come after the last of the three files, so all three are stored and
        // printed, yet the download still fails.
        sim.device().setFault("data", {sim::FaultKind::Extra, 0, "XY", 3}); // after the last file
        QTemporaryDir dir;
        const Run r = run({QStringLiteral("download"), QStringLiteral("--dir"), dir.path()});
        QCOMPARE(r.status, kExitFailed);
        QCOMPARE(r.err, QStringLiteral("vantrelock: warning: %1\n"
                                       "vantrelock: the device's replies went out of step; the 3 run files stored "
                                       "may be misread, and others may be missing\n")
                            .arg(kErrorDisconnecting));
        QCOMPARE(r.out.count(QLatin1Char('\n')), 3);
    }

    // The device's texts reach the terminal without control characters that would act on it.
    void deviceTextIsPrintedSafely()
    {
        // The serial holds ESC, BEL and 0x9B, eight bytes in all. The length is passed explicitly
        // so all of them go through.
        SimFixture sim({"1.24  ", QByteArray("A\x1b[2JB\x07\x9b", 8)});
        const Run r = run({QStringLiteral("info")});
        QCOMPARE(r.status, kExitOk);
        // Each control byte is printed as \xHH in upper case; 0x9B counts too, since it is a C1
        // control that terminals also act on.
        QVERIFY2(r.out.contains(QStringLiteral("Serial number: A\\x1B[2JB\\x07\\x9B\n")), qPrintable(r.out));
    }

    void settingsPrintsCaptionsAndValues()
    {
        SimFixture sim({"1.24 R", "VM000042"});
        sim::installSettingsCommands(sim.device());
        Run r = run({QStringLiteral("settings"), QStringLiteral("--rallycross")});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, kExitOk);
        const QStringList lines = r.out.split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("Tree Type (left lane): Full")));
        QVERIFY(lines.contains(QStringLiteral("Rallycross:")));
        // With --rallycross the output has 48 lines, then 2 more, then 12 for the rallycross
        // section.
        QCOMPARE(r.out.count(QLatin1Char('\n')), 48 + 2 + 12);
        QVERIFY(sim.device().received().endsWith("PRD"));

        // A short reply to the practice exchange ends settings with the no-response message.
        sim.device().setFault("practice", {sim::FaultKind::Short, 20, {}});
        r = run({QStringLiteral("settings")});
        QCOMPARE(r.status, kExitFailed);
        QCOMPARE(r.err, QStringLiteral("vantrelock: %1\n").arg(kNoResponse));
    }

    void imageCommands()
    {
        QTemporaryDir dir;
        QImage photo(960, 200, QImage::Format_RGB32);
        photo.fill(QColor(255, 0, 0));
        const QString picture = dir.filePath(QStringLiteral("car.png"));
        QVERIFY(photo.save(picture));

        // 960 x 200 is fitted to 480 x 100, keeping the 4.8:1 shape, and the size is reported on
        // err.
        Run r = run({QStringLiteral("image"), QStringLiteral("fit"), picture, QStringLiteral("-o"), dir.path()});
        QCOMPARE(r.status, kExitOk);
        QCOMPARE(r.err, QStringLiteral("Fitted to 480 x 100 pixels.\n"));
        QFile header(dir.filePath(QStringLiteral("user.txt")));
        QVERIFY(header.open(QIODevice::ReadOnly));
        // user.txt holds a fixed 7 and the width and height; user.raw holds two bytes per pixel,
        // 480 * 100 * 2 = 96,000.
        QCOMPARE(header.readAll(), QByteArray("7,480,100"));
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("user.raw"))).size(), 480 * 100 * 2);
        QCOMPARE(QImage(dir.filePath(QStringLiteral("test.bmp"))).size(), QSize(480, 100));

        // More pixels than any camera makes: refused from the header, nothing written.
        const QString bomb = dir.filePath(QStringLiteral("bomb.png"));
        QFile bombFile(bomb);
        QVERIFY(bombFile.open(QIODevice::WriteOnly));
        // Only the header is written, declaring 100000 x 100000 = 10,000,000,000 pixels. That is
        // far above the 201,326,592 (16384 x 12288) accepted, so the tool refuses before decoding.
        bombFile.write(pngDeclaring(100000, 100000));
        bombFile.close();
        QTemporaryDir untouched;
        r = run({QStringLiteral("image"), QStringLiteral("fit"), bomb, QStringLiteral("-o"), untouched.path()});
        QCOMPARE(r.status, kExitFailed);
        QCOMPARE(r.err, QStringLiteral("vantrelock: cannot read %1: Image Too Large: 100000 x 100000 pixels; the largest "
                                       "accepted is 201,326,592 pixels (16384 x 12288)\n").arg(bomb));
        // The refused fit writes nothing into the output folder.
        QVERIFY(QDir(untouched.path()).isEmpty());

        // A drawing's text draws in the tool itself, which has no windowing system of its own.
        const QString text = dir.filePath(QStringLiteral("go.svg"));
        QFile textFile(text);
        QVERIFY(textFile.open(QIODevice::WriteOnly));
        textFile.write(svgText());
        textFile.close();
        // The SVG is fitted by the built tool in its own process, so no window system from the
        // test is there to help.
        QProcess tool;
        tool.start(QStringLiteral(VANTRELOCK_TOOL), {QStringLiteral("image"), QStringLiteral("fit"), text,
                                                     QStringLiteral("-o"), untouched.path()});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.readAllStandardError(), QByteArray("Fitted to 200 x 100 pixels.\n"));
        QCOMPARE(tool.exitCode(), kExitOk);
        const QImage drawn(QDir(untouched.path()).filePath(QStringLiteral("test.bmp")));
        // Counts the pixels with gray above 200; more than 200 of them shows the text was drawn in
        // light pixels.
        int white = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                white += qGray(drawn.pixel(x, y)) > 200;
        QVERIFY2(white > 200, "the text is drawn");

        SimFixture sim;
        // The store records what the simulated device receives, so the sent picture can be
        // checked.
        const std::shared_ptr<sim::PictureStore> store = sim::installImageCommands(sim.device());
        r = run({QStringLiteral("image"), QStringLiteral("send"), picture});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, kExitOk);
        QCOMPARE(r.out, QStringLiteral("Send Successful!\n"));
        QVERIFY(store->picture());
        // The first pixel is red, 0xF800, sent low byte first.
        QCOMPARE(store->picture()->raw.left(2), QByteArray("\x00\xF8", 2)); // red, low byte first

        r = run({QStringLiteral("image"), QStringLiteral("show")});
        QCOMPARE(r.out, QStringLiteral("Image Displayed!\n"));
        r = run({QStringLiteral("image"), QStringLiteral("delete")});
        QCOMPARE(r.out, QStringLiteral("Delete Successful!\n"));
        QVERIFY(!store->picture());
        // After the delete the device has no picture, so show fails with the device's message.
        r = run({QStringLiteral("image"), QStringLiteral("show")});
        QCOMPARE(r.status, kExitFailed);
        QCOMPARE(r.err, QStringLiteral("vantrelock: No Image to Display\n"));

        // user.txt is not a picture, so send fails before anything reaches the device.
        r = run({QStringLiteral("image"), QStringLiteral("send"), dir.filePath(QStringLiteral("user.txt"))});
        QCOMPARE(r.status, kExitFailed); // not a picture: nothing is sent
        QVERIFY(r.err.startsWith(QStringLiteral("vantrelock: ")));
    }

    void portByPathOrNumber()
    {
        SimFixture sim;
        // --port takes the simulated port's path, or the number that "ports" lists for it.
        Run r = run({QStringLiteral("info"), QStringLiteral("--port"), sim.path()});
        QCOMPARE(r.status, kExitOk);
        // A port number given with = before the command is accepted as well.
        r = run({QStringLiteral("--port=1"), QStringLiteral("info")});
        QCOMPARE(r.status, kExitOk);
        // Port 2 is not listed, so the connection fails.
        r = run({QStringLiteral("info"), QStringLiteral("--port"), QStringLiteral("2")});
        QCOMPARE(r.err, QStringLiteral("vantrelock: %1\n").arg(kErrorConnecting));
        QCOMPARE(r.status, kExitFailed);
        r = run({QStringLiteral("ports")});
        // "ports" prints each port's number and path, separated by a tab; here the only one is the
        // simulated port, numbered 1.
        QCOMPARE(r.out, QStringLiteral("1\t%1\n").arg(sim.path()));
    }

    void silentDeviceFailsWithinTheTimeout()
    {
        SimFixture sim;
        // The device never answers after connecting. The tool must give up within its timeout with
        // the no-response message and print nothing.
        sim.device().setFault("connected", {sim::FaultKind::Silent, 0, {}});
        const Run r = run({QStringLiteral("info")});
        QCOMPARE(r.status, kExitFailed);
        QCOMPARE(r.err, QStringLiteral("vantrelock: %1\n").arg(kNoResponse));
        QCOMPARE(r.out, QString());
    }

    void missingPort()
    {
        const Run r = run({QStringLiteral("info"), QStringLiteral("--port"), QStringLiteral("/dev/does-not-exist")});
        QCOMPARE(r.status, kExitFailed);
        QCOMPARE(r.err, QStringLiteral("vantrelock: %1\n").arg(kErrorConnecting));
    }

    // A signal ends the tool at once wherever it waits, here for an answer that never comes.
    void signalEndsTheTool()
    {
        QProcess tool;
        // With no input attached and no --yes, the tool waits on its question to delete.
        tool.start(QStringLiteral(VANTRELOCK_TOOL), {QStringLiteral("delete-device-files")});
        QVERIFY(tool.waitForStarted());
        QByteArray err;
        // Errors are collected across reads until the question "[y/N] " has arrived, so the signal
        // comes while the tool waits for the answer.
        QVERIFY(waitFor([&] { return (err += tool.readAllStandardError()).endsWith("[y/N] "); }));
        QCOMPARE(::kill(pid_t(tool.processId()), SIGINT), 0);
        QVERIFY(tool.waitForFinished(5000));
        // A normal exit with the interrupted status, so the tool caught SIGINT and ended itself.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), kExitInterrupted);
        QCOMPARE(tool.readAllStandardError(), QByteArray("vantrelock: interrupted\n"));
    }

    // Ctrl-C while the tool waits for the device's goodbye is an interruption, as anywhere else:
    // never a success, and never replies out of step.
    void signalDuringTheGoodbye_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("info") << QStringList{"info"};
        QTest::newRow("settings") << QStringList{"settings"};
        QTest::newRow("download") << QStringList{"download", "--dir", "@"};
    }
    void signalDuringTheGoodbye()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        args.replaceInStrings(QStringLiteral("@"), dir.path());
        SimFixture sim;
        // An empty set of run files, so download goes straight on to the goodbye.
        sim::installRunFileCommands(sim.device(), std::make_shared<sim::DeviceRunFiles>(sim::RunFileSet{}));
        sim::installSettingsCommands(sim.device());
        // The goodbye comes a byte a second, each within the link's inactivity time.
        sim.device().setFault("disconnect", {sim::FaultKind::Slow, 1000, {}});
        QProcess tool;
        tool.start(QStringLiteral(VANTRELOCK_TOOL), args + QStringList{QStringLiteral("--port"), sim.path()});
        QVERIFY(tool.waitForStarted());
        // Waits up to 10 s until the device's received bytes end in "D", then interrupts during
        // the slow reply.
        QVERIFY(waitFor([&] { return sim.device().received().endsWith("D"); }, 10000));
        QCOMPARE(::kill(pid_t(tool.processId()), SIGINT), 0);
        QVERIFY(tool.waitForFinished(5000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        // Interrupted during the goodbye, the tool still gives only the interruption, never
        // success or out of step.
        QCOMPARE(tool.readAllStandardError(), QByteArray("vantrelock: interrupted\n"));
        QCOMPARE(tool.exitCode(), kExitInterrupted);
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << "no command given";
        QTest::newRow("unknown command") << QStringList{"fly"} << "unknown command 'fly'";
        QTest::newRow("unknown option") << QStringList{"info", "--fast"} << "unknown option --fast";
        QTest::newRow("missing value") << QStringList{"info", "--port"} << "--port needs a value";
        QTest::newRow("extra argument") << QStringList{"info", "now"} << "unexpected argument 'now'";
        // ports takes no port, so --port there is a usage error.
        QTest::newRow("port where none is used") << QStringList{"ports", "--port", "1"} << "ports takes no --port";
        // --version is only known before a command; after one it is an unknown option.
        QTest::newRow("version of a command") << QStringList{"info", "--version"} << "unknown option --version";
    }
    void usage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run r = run(args);
        QCOMPARE(r.status, kExitUsage);
        QVERIFY2(r.err.startsWith(QStringLiteral("vantrelock: ") + message + QLatin1Char('\n')), qPrintable(r.err));
    }

    void help()
    {
        Run r = run({QStringLiteral("--help")});
        QCOMPARE(r.status, kExitOk);
        QVERIFY(r.out.contains(QStringLiteral("info")));
        r = run({QStringLiteral("info"), QStringLiteral("-h")});
        QCOMPARE(r.status, kExitOk);
        // A command's -h prints that command's usage, including the --port form.
        QVERIFY(r.out.startsWith(QStringLiteral("Usage: vantrelock info [options]")));
        QVERIFY(r.out.contains(QStringLiteral("--port N|PATH")));
        r = run({QStringLiteral("--version")});
        QCOMPARE(r.status, kExitOk);
        QVERIFY2(r.out.startsWith(QStringLiteral("vantrelock %1\n").arg(programVersion())), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("License GPL-3.0-or-later")), qPrintable(r.out));
    }

    // In German and Swedish the tool speaks the language, and what scripts read stays as written:
    // the CSVs, the paths written, the exit statuses and the program's name before a message.
    void scriptsReadTheSameInEveryLanguage()
    {
        const WorkingFolders folders = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
        QVERIFY(QDir().mkpath(folders.statistics));
        const QString runFile = QDir(folders.statistics).filePath(QStringLiteral("LANGUAGE.txt"));
        QFile file(runFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sim::encodeRunFile(sim::generateSession(31, 12), sim::RunFileKind::Full));
        file.close();
        QTemporaryDir dir;
        QImage photo(40, 20, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QVERIFY(photo.save(dir.filePath(QStringLiteral("car.png"))));

        // Runs the built tool with LANGUAGE set, and LC_ALL only when asked. LC_ALL and
        // LC_MESSAGES are removed so they cannot override the language. A tool that does not exit
        // normally gets status -1.
        const auto tool = [](const QString &language, const QStringList &args, const QString &allCategories = {}) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char *name : {"LC_ALL", "LC_MESSAGES"})
                environment.remove(QLatin1String(name));
            // LANGUAGE counts only beside a locale other than C, as gettext has it.
            environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            environment.insert(QStringLiteral("LANGUAGE"), language);
            if (!allCategories.isEmpty())
                environment.insert(QStringLiteral("LC_ALL"), allCategories);
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(VANTRELOCK_TOOL), args);
            process.waitForFinished(20000);
            return Run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                       QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
        };
        // A history CSV, a CSV on standard output, a picture fit, and an unknown command for a
        // usage error.
        const QList<QStringList> commands = {
            {QStringLiteral("history"), QStringLiteral("--csv")},
            {QStringLiteral("export"), runFile, QStringLiteral("-o"), QStringLiteral("-")},
            {QStringLiteral("image"), QStringLiteral("fit"), dir.filePath(QStringLiteral("car.png")), QStringLiteral("-o"), dir.path()},
            {QStringLiteral("fly")},
        };
        for (const QStringList &args : commands) {
            const Run english = tool(QStringLiteral("en"), args);
            // The English run is the baseline: either it succeeds with output, or it is the usage
            // error.
            QVERIFY2(english.status == kExitOk ? !english.out.isEmpty() : english.status == kExitUsage, qPrintable(english.err));
            for (const QString &language : {QStringLiteral("de"), QStringLiteral("sv")}) {
                const Run spoken = tool(language, args);
                const QString what = language + QLatin1Char(' ') + args.join(QLatin1Char(' '));
                // German and Swedish give the same status and standard output. The program-name
                // prefix appears in both or in neither, and a non-empty error differs from the
                // English one, so it is translated.
                QVERIFY2(spoken.status == english.status, qPrintable(what));
                QVERIFY2(spoken.out == english.out, qPrintable(what + QLatin1Char('\n') + spoken.out));
                QVERIFY2(spoken.err.startsWith(QLatin1String("vantrelock: ")) == english.err.startsWith(QLatin1String("vantrelock: ")),
                         qPrintable(what + QLatin1Char('\n') + spoken.err));
                QVERIFY2(spoken.err.isEmpty() || spoken.err != english.err, qPrintable(what + QLatin1Char('\n') + spoken.err));
            }
        }
        // LC_ALL=C, a script's way to read English, holds under LANGUAGE too.
        const QStringList usageFault = commands.last();
        // With LC_ALL=C and LANGUAGE=de the error is the English one.
        QCOMPARE(tool(QStringLiteral("de"), usageFault, QStringLiteral("C")).err, tool(QStringLiteral("en"), usageFault).err);
        // The run file was written into the shared Statistics folder, so it is removed for later
        // cases.
        QVERIFY(QFile::remove(runFile));
    }
};

MIRELON_TEST_MAIN(CliTest)
#include "test_cli.moc"
