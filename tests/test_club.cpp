/*
 * Drives the command-line tool as a child process against a PostgreSQL server that the test
 * starts, and gives each simulated laptop its own temporary home so that local histories stay
 * apart. initTestCase makes the club's tables with `club init`, creates the member role and
 * applies the grants the tool printed. Every later test relies on that role, those tables and the
 * one shared server held in `server`, which cleanupTestCase releases. Each test puts session files
 * in a laptop's statistics folder, points the laptop at the server with `club set`, then checks
 * what `sync`, `history` and the tables report. Sessions from earlier tests stay on the server, so
 * later tests filter server counts by laptop name or check only the start of the sync message. The
 * last two tests open the History window inside the test process, in the test's own home.
 */
#include "base/WorkingFolders.h"
#include "history/ClubServer.h"
#include "history/ui/HistoryKeeper.h"
#include "history/ui/HistoryWindow.h"
#include "tests/support/PostgresServer.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPushButton>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Laptops meeting through a club's PostgreSQL server, each with a home of its own, through the
// real tool against a real server the test starts.
class ClubTest : public QObject {
    Q_OBJECT

    struct Result {
        // -1 marks a run that did not finish within the time limit or did not exit normally.
        int status = -1;
        QString out, err;
    };

    // One laptop: its home is a temporary directory that is removed with the object, and `home` is
    // the HOME the tool runs with.
    struct Laptop {
        QTemporaryDir home;
        // The test relies on the tool finding its session files under HOME at this path, because
        // tool() sets HOME and removes the documents-folder variable.
        QString statistics() const { return home.path() + QStringLiteral("/Documents/Halvorent/VantrelockMirelon/Statistics"); }
        // Creates the folder first. Returns false if the file cannot be opened or fewer bytes than
        // given were written.
        bool put(const QString &name, const QByteArray &bytes) const
        {
            QDir().mkpath(statistics());
            QFile file(statistics() + QLatin1Char('/') + name);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        }
    };

    // Created in initTestCase and shared by every test. tool() dereferences it, so no tool run may
    // come before initTestCase.
    std::unique_ptr<PostgresServer> server;

    Result tool(const Laptop &laptop, const QStringList &arguments) { return tool(laptop.home.path(), arguments); }
    // Waits up to 120 s. On a timeout it returns status -1 with empty output, and the test's
    // comparisons then fail.
    Result tool(const QString &home, const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        // Removed so that the running user's setting cannot move the laptop's documents away from
        // its temporary home.
        environment.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        // PGPASSFILE is libpq's password-file variable, so the tool authenticates with the
        // server's roles without asking.
        environment.insert(QStringLiteral("PGPASSFILE"), server->passwordFile());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VANTRELOCK_TOOL), arguments);
        Result r;
        if (!process.waitForFinished(120000))
            return r;
        // A crash reports -1 rather than an exit code that could look like success.
        r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(process.readAllStandardError());
        return r;
    }

    // The history's CSV as both laptops must agree on it: each session's device, figures and
    // driver (the file's name is each laptop's own), sorted.
    QStringList rows(const Laptop &laptop)
    {
        const Result r = tool(laptop, {QStringLiteral("history"), QStringLiteral("--csv")});
        // The CSV ends its lines with CRLF, and its first line is a header, which is dropped.
        QStringList lines = r.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            lines.removeFirst();
        for (QString &line : lines)
            line = line.section(QLatin1Char(','), 1, 1) + QLatin1Char(',') + line.section(QLatin1Char(','), 3, 8);
        // Sorted so that the two laptops' lists compare equal whatever order each lists its
        // sessions in.
        lines.sort();
        return lines;
    }

private slots:
    void initTestCase()
    {
        prepareTestEnvironment();
        server = std::make_unique<PostgresServer>();
        // A non-empty problem() is the server's reason for not starting, and it fails every test.
        QVERIFY2(server->problem().isEmpty(), qPrintable(server->problem()));
        // A laptop used only to run `club init`.
        Laptop admin;
        const Result init = tool(admin, {QStringLiteral("club"), QStringLiteral("init"), server->conninfo()});
        QCOMPARE(init.err, QString());
        QCOMPARE(init.status, 0);
        QVERIFY(init.out.contains(QLatin1String("GRANT SELECT, INSERT, UPDATE ON club_laptops, club_sessions, club_drivers TO member;")));
        // The member's role, given what `club init` printed.
        QString out;
        // The member role that the later tests connect as.
        QVERIFY2(server->psql(QStringLiteral("CREATE ROLE member LOGIN PASSWORD '%1'").arg(PostgresServer::memberPassword()), &out), qPrintable(out));
        // Everything after the first line of init's output is run as SQL. This applies the grants
        // checked just above.
        const QString grants = init.out.section(QLatin1Char('\n'), 1);
        QVERIFY2(server->psql(grants, &out), qPrintable(out));
        // A second init leaves the tables alone.
        const Result again = tool(admin, {QStringLiteral("club"), QStringLiteral("init"), server->conninfo()});
        // The second init exits with 1 and leaves the existing tables in place.
        QCOMPARE(again.status, 1);
        QVERIFY2(again.err.contains(QLatin1String("already holds a club's tables")), qPrintable(again.err));
    }

    // Releases the shared server only after every test has run.
    void cleanupTestCase() { server.reset(); }

    // Two laptops, each with its own sessions and a goal, meet through the server as a member:
    // both end with every session (with its bytes: the figures are there), driver and goal; a
    // sync repeated adds nothing; a file both downloaded is one session.
    void twoLaptopsMeet()
    {
        // This runs first after initTestCase, so the server holds no sessions yet. The exact
        // counts below depend on that.
        Laptop a, b;
        QVERIFY(a.put(QStringLiteral("RUN1.txt"), sessionRunFile(1)));
        QVERIFY(a.put(QStringLiteral("RUN2.txt"), sessionRunFile(2)));
        QVERIFY(b.put(QStringLiteral("RUN7.txt"), sessionRunFile(7)));
        // Same bytes as a's RUN2.txt under another name. It must count as the same session.
        QVERIFY(b.put(QStringLiteral("SAME.txt"), sessionRunFile(2))); // also on a
        const QString member = server->conninfo(QStringLiteral("member"));
        // The `--laptop` name is what the server rows and the sync messages identify each laptop
        // by.
        QCOMPARE(tool(a, {QStringLiteral("club"), QStringLiteral("set"), member, QStringLiteral("--laptop"), QStringLiteral("laptop-a")}).status, 0);
        QCOMPARE(tool(b, {QStringLiteral("club"), QStringLiteral("set"), member, QStringLiteral("--laptop"), QStringLiteral("laptop-b")}).status, 0);
        QCOMPARE(tool(a, {QStringLiteral("assign"), QStringLiteral("--driver"), QStringLiteral("Ann"), QStringLiteral("RUN1.txt")}).status, 0);
        QCOMPARE(tool(b, {QStringLiteral("goal"), QStringLiteral("--driver"), QStringLiteral("Bo"), QStringLiteral("--average"),
                          QStringLiteral("0.510"), QStringLiteral("--spread"), QStringLiteral("0.020")}).status, 0);

        // Trace: a sends RUN1 and RUN2. Then b sends only RUN7, because SAME matches RUN2, and
        // receives RUN1. Then a receives RUN7. After that, both syncs find nothing to do.
        Result r = tool(a, {QStringLiteral("sync")});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QStringLiteral("Sent 2 sessions, received 0.\n"));
        r = tool(b, {QStringLiteral("sync")});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QStringLiteral("Sent 1 session, received 1 from 1 laptop.\n")); // SAME.txt is RUN2.txt
        r = tool(a, {QStringLiteral("sync")});
        QCOMPARE(r.out, QStringLiteral("Sent 0 sessions, received 1 from 1 laptop.\n"));
        QCOMPARE(tool(b, {QStringLiteral("sync")}).out, QStringLiteral("Sent 0 sessions, received 0.\n"));
        QCOMPARE(tool(a, {QStringLiteral("sync")}).out, QStringLiteral("Sent 0 sessions, received 0.\n"));

        const QStringList onA = rows(a);
        // Three sessions: RUN1, RUN2/SAME and RUN7.
        QCOMPARE(onA.size(), 3);
        QCOMPARE(rows(b), onA);
        const Result csvB = tool(b, {QStringLiteral("history"), QStringLiteral("--csv")});
        // The driver given on a, and a's laptop name, reach b with RUN1.
        QVERIFY2(csvB.out.contains(QRegularExpression(QStringLiteral(",RUN1\\.txt,15,\\d+,\\d+,[0-9.]+,[0-9.]+,Ann,laptop-a\r\n"))),
                 qPrintable(csvB.out));
        QString count;
        QVERIFY(server->psql(QStringLiteral("SELECT count(*) FROM club_sessions"), &count));
        // Three rows on the server prove the duplicate file was stored once.
        QCOMPARE(count, QStringLiteral("3"));
        const Result summary = tool(a, {QStringLiteral("history"), QStringLiteral("--summary"), QStringLiteral("--driver"), QStringLiteral("Bo")});
        // The goal set on b shows in a's summary.
        QVERIFY2(summary.out.contains(QLatin1String("0.510")), qPrintable(summary.out));

        // A member cannot delete what the club holds.
        QString out;
        // Run as member, this must fail. The role was granted no DELETE.
        QVERIFY(!server->psql(QStringLiteral("DELETE FROM club_sessions"), &out, QStringLiteral("member")));
        QVERIFY2(out.contains(QLatin1String("permission denied")), qPrintable(out));
    }

    // Sessions go in one COPY where the member may make a table of its own, and by statements
    // where not: either way the server holds every name as it was, escapes and all.
    void sendsByCopyOrStatements_data()
    {
        QTest::addColumn<bool>("temporaryTables");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("copy") << true << 40u;
        QTest::newRow("statements") << false << 50u;
    }
    void sendsByCopyOrStatements()
    {
        QFETCH(bool, temporaryTables);
        QFETCH(quint32, seed);
        QString out;
        // Without TEMPORARY on the database, member cannot create temporary tables, so the tool
        // has to send by statements.
        if (!temporaryTables)
            QVERIFY2(server->psql(QStringLiteral("REVOKE TEMPORARY ON DATABASE club FROM PUBLIC"), &out), qPrintable(out));
        // Grants TEMPORARY back even when a check returns early, so the next row and later tests
        // start with the privilege.
        const auto restore = qScopeGuard([&] { server->psql(QStringLiteral("GRANT TEMPORARY ON DATABASE club TO PUBLIC")); });
        Laptop a, b;
        // Backslash and tab are characters that COPY's text format escapes or uses as a delimiter.
        // Plain.txt is the control case.
        const QStringList names = {QStringLiteral("Back\\slash.txt"), QStringLiteral("Tab\there.txt"), QStringLiteral("Plain.txt")};
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(a.put(names[i], sessionRunFile(seed + quint32(i))));
        // A laptop name per data row lets the query below see only this row's sessions.
        const QString laptop = QStringLiteral("laptop-%1").arg(QLatin1String(QTest::currentDataTag()));
        const QString member = server->conninfo(QStringLiteral("member"));
        // Set in the test process itself, because the ClubServer on the next line connects from
        // here rather than from the tool.
        qputenv("PGPASSFILE", QFile::encodeName(server->passwordFile()));
        // The in-process check must agree with the privilege granted or revoked above.
        QCOMPARE(history::club::ClubServer(member).canCopySessions(), temporaryTables);
        tool(a, {QStringLiteral("club"), QStringLiteral("set"), member, QStringLiteral("--laptop"), laptop});
        tool(b, {QStringLiteral("club"), QStringLiteral("set"), member, QStringLiteral("--laptop"), laptop + QStringLiteral("-b")});
        // The quote in the driver's name must survive SQL quoting.
        QCOMPARE(tool(a, {QStringLiteral("assign"), QStringLiteral("--driver"), QStringLiteral("O'Hara"), QStringLiteral("Plain.txt")}).status, 0);
        const Result sent = tool(a, {QStringLiteral("sync")});
        QCOMPARE(sent.err, QString());
        // How many sessions are received depends on earlier tests, so only the start is checked.
        QVERIFY2(sent.out.startsWith(QLatin1String("Sent 3 sessions, received ")), qPrintable(sent.out)); // and earlier tests'

        // Files are joined in file order, with '-' for a missing driver. The expected result is
        // the three names with only Plain.txt's driver set.
        QVERIFY(server->psql(QStringLiteral("SELECT string_agg(file || '|' || coalesce(driver, '-'), ',' ORDER BY file)"
                                            " FROM club_sessions WHERE laptop = '%1'").arg(laptop), &out));
        QCOMPARE(out, QStringLiteral("Back\\slash.txt|-,Plain.txt|O'Hara,Tab\there.txt|-"));
        // b gets a's sessions, including O'Hara as the driver.
        QVERIFY(tool(b, {QStringLiteral("sync")}).out.startsWith(QLatin1String("Sent 0 sessions, received ")));
        QVERIFY(tool(b, {QStringLiteral("history"), QStringLiteral("--csv")}).out.contains(QLatin1String(",O'Hara,")));
    }

    // The same session given to different drivers on two laptops without a network: the later
    // change wins on both, and the laptop whose change was replaced is told.
    void laterChangeWins()
    {
        Laptop a, b;
        QVERIFY(a.put(QStringLiteral("RUN3.txt"), sessionRunFile(3)));
        const QString member = server->conninfo(QStringLiteral("member"));
        tool(a, {QStringLiteral("club"), QStringLiteral("set"), member, QStringLiteral("--laptop"), QStringLiteral("laptop-c")});
        tool(b, {QStringLiteral("club"), QStringLiteral("set"), member, QStringLiteral("--laptop"), QStringLiteral("laptop-d")});
        // After both syncs, b also holds RUN3 from a.
        QCOMPARE(tool(a, {QStringLiteral("sync")}).status, 0);
        QCOMPARE(tool(b, {QStringLiteral("sync")}).status, 0);
        // Offline: each gives it to a driver, b after a (the tool's runs follow each other).
        QCOMPARE(tool(a, {QStringLiteral("assign"), QStringLiteral("--driver"), QStringLiteral("Cy"), QStringLiteral("RUN3.txt")}).status, 0);
        // b assigns a copy outside its statistics folder by path. Its bytes match RUN3, so it
        // names the same session.
        QTemporaryDir elsewhere;
        const QString copy = elsewhere.filePath(QStringLiteral("RUN3.txt"));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(sessionRunFile(3)) > 0);
        file.close();
        const Result given = tool(b, {QStringLiteral("assign"), QStringLiteral("--driver"), QStringLiteral("Dan"), copy});
        QVERIFY2(given.status == 0, qPrintable(given.err));

        // A driver change is not counted as a sent session, so the message stays at zero.
        QCOMPARE(tool(a, {QStringLiteral("sync")}).out, QStringLiteral("Sent 0 sessions, received 0.\n"));
        // b's assignment was made after a's, so it replaces a's on the server.
        QCOMPARE(tool(b, {QStringLiteral("sync")}).out, QStringLiteral("Sent 0 sessions, received 0.\n")); // b's is later: it stays
        // a's third sync takes Dan and reports that a's own change was replaced.
        QCOMPARE(tool(a, {QStringLiteral("sync")}).out,
                 QStringLiteral("Sent 0 sessions, received 0; 1 change replaced yours: RUN3.txt to Dan (from laptop-d).\n"));
        QVERIFY(tool(a, {QStringLiteral("history"), QStringLiteral("--csv")}).out.contains(QLatin1String(",Dan,")));
        QVERIFY(tool(b, {QStringLiteral("history"), QStringLiteral("--csv")}).out.contains(QLatin1String(",Dan,")));
    }

    // A goal set on each of two laptops without a network: the later one wins on both, and the
    // laptop whose goal was replaced is told.
    void laterGoalWins()
    {
        Laptop a, b;
        const QString member = server->conninfo(QStringLiteral("member"));
        tool(a, {QStringLiteral("club"), QStringLiteral("set"), member, QStringLiteral("--laptop"), QStringLiteral("laptop-g")});
        tool(b, {QStringLiteral("club"), QStringLiteral("set"), member, QStringLiteral("--laptop"), QStringLiteral("laptop-h")});
        QCOMPARE(tool(a, {QStringLiteral("goal"), QStringLiteral("--driver"), QStringLiteral("Gus"), QStringLiteral("--average"),
                          QStringLiteral("0.600"), QStringLiteral("--spread"), QStringLiteral("0.050")}).status, 0);
        // "gus" on b and "Gus" on a must count as one driver. The message and the summaries below
        // name Gus with b's figures.
        QCOMPARE(tool(b, {QStringLiteral("goal"), QStringLiteral("--driver"), QStringLiteral("gus"), QStringLiteral("--average"),
                          QStringLiteral("0.520"), QStringLiteral("--spread"), QStringLiteral("0.030")}).status, 0);
        QCOMPARE(tool(a, {QStringLiteral("sync")}).status, 0);
        QCOMPARE(tool(b, {QStringLiteral("sync")}).status, 0); // b's is later: it stays, and goes
        const Result r = tool(a, {QStringLiteral("sync")});
        // Checked with endsWith, because the counts at the start depend on earlier tests.
        QVERIFY2(r.out.endsWith(QLatin1String("1 change replaced yours: the goal of Gus (from laptop-h).\n")), qPrintable(r.out));
        for (const Laptop *laptop : {&a, &b}) {
            const Result summary = tool(*laptop, {QStringLiteral("history"), QStringLiteral("--summary"), QStringLiteral("--driver"), QStringLiteral("Gus")});
            QVERIFY2(summary.out.contains(QLatin1String("Goal: average 0.520 s, spread 0.030 s")), qPrintable(summary.out));
        }
    }

    // A server that cannot be met leaves the history as it was and says why, with exit 1: a
    // refused password, a server with newer tables, a stopped server; the next sync finishes.
    void failuresAreSaid()
    {
        Laptop a;
        QVERIFY(a.put(QStringLiteral("RUN4.txt"), sessionRunFile(4)));
        QString wrong = server->conninfo(QStringLiteral("nobody"));
        // The role "nobody" was never created, so the server refuses it.
        tool(a, {QStringLiteral("club"), QStringLiteral("set"), wrong});
        Result r = tool(a, {QStringLiteral("sync")});
        QCOMPARE(r.status, 1);
        // Server failures exit with 1.
        QVERIFY2(r.err.startsWith(QLatin1String("vantrelock: the club's server refused the password")), qPrintable(r.err));

        tool(a, {QStringLiteral("club"), QStringLiteral("set"), server->conninfo(QStringLiteral("member"))});
        QVERIFY(server->stop());
        r = tool(a, {QStringLiteral("sync")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QLatin1String("vantrelock: the club's server cannot be reached")), qPrintable(r.err));
        QVERIFY(server->start());
        // The local history still opens while the server is down.
        QCOMPARE(tool(a, {QStringLiteral("history")}).status, 0);
        r = tool(a, {QStringLiteral("sync")});
        QCOMPARE(r.status, 0);
        // RUN4 goes out on the first sync after the restart.
        QVERIFY2(r.out.startsWith(QLatin1String("Sent 1 session, received ")), qPrintable(r.out)); // and the earlier tests'
        QCOMPARE(tool(a, {QStringLiteral("sync")}).out, QStringLiteral("Sent 0 sessions, received 0.\n"));

        QVERIFY(server->psql(QStringLiteral("UPDATE club_meta SET version = 99")));
        r = tool(a, {QStringLiteral("sync")});
        // The version is restored before the check, so a failing comparison cannot leave version
        // 99 for later tests.
        QVERIFY(server->psql(QStringLiteral("UPDATE club_meta SET version = 1")));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QLatin1String("holds tables of a newer version of the program (99")), qPrintable(r.err));

        r = tool(a, {QStringLiteral("club"), QStringLiteral("set"), QStringLiteral("host=x password=secret")});
        // A connection string that carries a password is refused with exit 2, apart from the
        // server failures that exit with 1.
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QLatin1String("never writes into its files")), qPrintable(r.err));
    }

    // A sync killed in the middle, then two laptops syncing at once: the next syncs finish the
    // work, and nothing is stored twice or lost.
    void cutShortThenTwoAtOnce()
    {
        Laptop a, b;
        constexpr int kSessions = 1500; // three pages
        for (int i = 0; i < kSessions; ++i)
            QVERIFY(a.put(QStringLiteral("R%1.txt").arg(i, 5, 10, QLatin1Char('0')), sessionRunFile(std::uint32_t(1000 + i))));
        QVERIFY(b.put(QStringLiteral("B1.txt"), sessionRunFile(900)));
        const QString member = server->conninfo(QStringLiteral("member"));
        tool(a, {QStringLiteral("club"), QStringLiteral("set"), member, QStringLiteral("--laptop"), QStringLiteral("laptop-e")});
        tool(b, {QStringLiteral("club"), QStringLiteral("set"), member, QStringLiteral("--laptop"), QStringLiteral("laptop-f")});
        QCOMPARE(tool(a, {QStringLiteral("history")}).status, 0); // the files read first
        // Counts only this test's rows, since other laptops' sessions are on the server too.
        const auto onServer = [this] {
            QString count;
            server->psql(QStringLiteral("SELECT count(*) FROM club_sessions WHERE laptop = 'laptop-e'"), &count);
            return count.toInt();
        };

        QProcess sync;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), a.home.path());
        environment.insert(QStringLiteral("PGPASSFILE"), server->passwordFile());
        sync.setProcessEnvironment(environment);
        sync.start(QStringLiteral(VANTRELOCK_TOOL), {QStringLiteral("sync")});
        // Waits up to 60 s for the first rows to land, or for the process to end by itself.
        QVERIFY(waitFor([&] { return onServer() > 0 || sync.state() == QProcess::NotRunning; }, 60000));
        sync.kill();
        QVERIFY(sync.waitForFinished(10000));
        // Whatever the killed sync left on the server must not exceed the files a holds.
        QVERIFY(onServer() <= kSessions);

        // Both at once.
        QProcess other;
        // The same environment with only HOME changed, so PGPASSFILE still points at the server's
        // file.
        environment.insert(QStringLiteral("HOME"), b.home.path());
        other.setProcessEnvironment(environment);
        other.start(QStringLiteral(VANTRELOCK_TOOL), {QStringLiteral("sync")});
        // Runs a's sync while b's runs in the background, so the two overlap.
        const Result again = tool(a, {QStringLiteral("sync")});
        QVERIFY(other.waitForFinished(120000));
        QCOMPARE(again.status, 0);
        QCOMPARE(other.exitCode(), 0);
        // Exactly 1500 rows: the killed and concurrent syncs stored nothing twice and lost
        // nothing.
        QCOMPARE(onServer(), kSessions);
        // Further syncs pass on what each laptop sent meanwhile. After that, both report nothing
        // to do.
        QCOMPARE(tool(a, {QStringLiteral("sync")}).status, 0);
        QCOMPARE(tool(b, {QStringLiteral("sync")}).status, 0);
        QCOMPARE(tool(a, {QStringLiteral("sync")}).out, QStringLiteral("Sent 0 sessions, received 0.\n"));
        QCOMPARE(tool(b, {QStringLiteral("sync")}).out, QStringLiteral("Sent 0 sessions, received 0.\n"));
        const QStringList onA = rows(a);
        QCOMPARE(rows(b), onA);
        // At least 1501, counting B1.txt and any sessions from earlier tests.
        QVERIFY(onA.size() >= kSessions + 1);
    }

    // The History window says where the club stands once the sync at start has met the server,
    // without holding the window meanwhile; Sync meets it again.
    void windowShowsTheClub()
    {
        // The window runs inside the test process, so the files go in the test's own home rather
        // than a Laptop's.
        const WorkingFolders folders = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
        QDir().mkpath(folders.statistics);
        QFile file(folders.statistics + QStringLiteral("/RUN5.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(sessionRunFile(5)) > 0);
        file.close();
        // The window's connections come from this process, which needs the password file.
        qputenv("PGPASSFILE", QFile::encodeName(server->passwordFile()));
        QCOMPARE(tool(testHome(), {QStringLiteral("club"), QStringLiteral("set"), server->conninfo(QStringLiteral("member")),
                                   QStringLiteral("--laptop"), QStringLiteral("laptop-w")}).status, 0);
        QWidget main;
        HistoryKeeper keeper(&main, nullptr);
        keeper.openHistory(folders);
        keeper.showHistory();
        HistoryWindow *window = keeper.historyWindow;
        QVERIFY(window);
        QVERIFY(window->Club->isVisible());
        // QTRY keeps the event loop running while it polls. The label updating proves the start-up
        // sync runs without blocking the window.
        QTRY_VERIFY_WITH_TIMEOUT(window->Club->text().contains(QLatin1String("met at")), 60000);
        QVERIFY2(window->Club->text().contains(QRegularExpression(QStringLiteral("^Club: [0-9,]+ sessions from \\d+ laptops, met at "))),
                 qPrintable(window->Club->text()));
        QVERIFY(window->SyncButton->isVisible());
        window->SyncButton->click();
        // The click sets this text at once, before the server answers.
        QCOMPARE(window->Club->text(), QStringLiteral("Club: meeting the server..."));
        QTRY_VERIFY_WITH_TIMEOUT(window->Club->text().contains(QLatin1String("met at")), 60000);
        keeper.stopImport();
        window->close();
    }

    // A password the server asks for (none in ~/.pgpass) is asked once and kept for the run only:
    // the store holds no trace of it.
    void windowAsksForThePassword()
    {
        QString out;
        // A role without an entry in the password file, so the server must ask.
        QVERIFY2(server->psql(QStringLiteral("CREATE ROLE keyed LOGIN PASSWORD 'keyed-secret'"), &out), qPrintable(out));
        // Membership gives the role the member's rights on the club's tables.
        QVERIFY2(server->psql(QStringLiteral("GRANT member TO keyed"), &out), qPrintable(out));
        const WorkingFolders folders = workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL));
        QCOMPARE(tool(testHome(), {QStringLiteral("club"), QStringLiteral("set"), server->conninfo(QStringLiteral("keyed"))}).status, 0);
        RecordingPrompter prompts;
        // The answer the prompter hands back when it is asked. `asked` records each question.
        prompts.passwords.push_back(QStringLiteral("keyed-secret"));
        QWidget main;
        HistoryKeeper keeper(&main, nullptr);
        keeper.openHistory(folders);
        keeper.showHistory();
        HistoryWindow *window = keeper.historyWindow;
        QTRY_VERIFY_WITH_TIMEOUT(window->Club->text().contains(QLatin1String("met at")), 60000);
        // Asked exactly once, with this wording.
        QCOMPARE(prompts.asked, QStringList{QStringLiteral("The club's server asks for this laptop's password:")});
        window->SyncButton->click(); // the password kept: not asked again
        QTRY_VERIFY_WITH_TIMEOUT(window->Club->text().contains(QLatin1String("met at")), 60000);
        // The second meeting reuses the kept password.
        QCOMPARE(prompts.asked.size(), 1);
        keeper.stopImport();
        window->close();
        QFile store(folders.inProgram(QStringLiteral("History.sqlite")));
        QVERIFY(store.open(QIODevice::ReadOnly));
        // The store is read as raw bytes, so the password must not appear anywhere in it.
        QVERIFY(!store.readAll().contains("keyed-secret"));
    }
};

// Slots run in declaration order. twoLaptopsMeet's exact counts rely on it running straight after
// initTestCase.
QTEST_MAIN(ClubTest)
#include "test_club.moc"
