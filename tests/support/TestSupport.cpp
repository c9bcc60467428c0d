/*
 * Helpers shared by the test programs. prepareTestEnvironment must run before QApplication: it
 * points HOME, the XDG folders and the Qt platform at a temporary home that lives until exit, and
 * testHome() reads that home afterwards. RecordingPrompter stands in for dialogs, answering from
 * queues the test fills and recording what was shown. SimFixture starts a simulated device and
 * publishes its port in the environment until it goes. The other functions craft hostile history
 * files, lock files against writing, give the device run files, or switch on accessibility events
 * for the lifetime of a ScreenReaderEars.
 */
#include "tests/support/TestSupport.h"

#include "device/Ports.h"
#include "history/Store.h"

#include <QDir>
#include <QFileDialog>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <fcntl.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

QMessageBox::StandardButton RecordingPrompter::message(QWidget *, BoxKind kind, const QString &text,
                                                       QMessageBox::StandardButtons buttons)
{
    // Every box is recorded, whether or not it takes an answer.
    shown.append({kind, text, buttons});
    // Only boxes offering Yes use the answers queue; a Yes/No box with an empty queue gets No, and
    // any other box gets Ok.
    if (buttons.testFlag(QMessageBox::Yes)) {
        if (answers.empty())
            return QMessageBox::No;
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return QMessageBox::Ok;
}

QString RecordingPrompter::chooseFile(QFileDialog &dialog)
{
    // Recorded before a path is chosen, so offered shows what the dialog held when it opened.
    offered.append(dialog.selectedFiles());
    if (files.empty())
        return {};
    const QString path = files.front();
    files.pop_front();
    dialog.selectFile(path);
    return path;
}

QStringList RecordingPrompter::texts() const
{
    QStringList list;
    for (const Shown &s : shown)
        list.append(s.text);
    return list;
}

SimFixture::SimFixture(sim::Config config) : m_device(std::make_unique<sim::SimDevice>(std::move(config)))
{
    // qFatal ends the whole test program, since no test can run without the device.
    if (!m_device->start())
        qFatal("no pseudo-terminal for the simulated device");
    // Set only after start(), because the port path exists only once the pseudo-terminal is open.
    qputenv(kPortEnvironmentVariable, QFile::encodeName(m_device->portPath()));
}

SimFixture::~SimFixture()
{
    m_device->stop();
    qunsetenv(kPortEnvironmentVariable);
    // The tests read the program's and the tool's own English, whatever the developer's desktop speaks.
    qunsetenv("LANGUAGE");
}

void writeCraftedHistory(const QString &path, const QString &kind)
{
    { history::Store made(path); } // the real tables, mark and version
    const QString name = QStringLiteral("crafting");
    {
        // A named connection keeps clear of the default one; removeDatabase runs only after the
        // scope has destroyed db and query, since a connection still in use should not be removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(path));
        QSqlQuery query(db);
        // A recursive CTE with no bound; "WHERE x < 0" never holds, so a query over it never
        // yields a row and never ends.
        const QString endless = QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) ");
        QStringList statements;
        // Any kind other than "view" gets the trigger instead, which fires on each insert into
        // runs.
        if (kind == QLatin1String("view")) {
            statements << QStringLiteral("DROP TABLE sessions")
                       << QStringLiteral("CREATE VIEW sessions AS %1 SELECT x AS id, 0 AS arrived, 0 AS imported, '' AS serial,"
                                         " '' AS firmware, 'F' AS file, 'h' || x AS hash, 0 AS size, 0 AS rallycross,"
                                         " NULL AS runs, NULL AS wins, NULL AS reds, NULL AS average, NULL AS spread,"
                                         " NULL AS best, NULL AS shift1, NULL AS shift2, NULL AS shift3, NULL AS shift4"
                                         " FROM c WHERE x < 0")
                              .arg(endless);
        } else {
            statements << QStringLiteral("CREATE VIEW forever AS %1 SELECT x FROM c WHERE x < 0").arg(endless)
                       << QStringLiteral("CREATE TRIGGER endless BEFORE INSERT ON runs BEGIN SELECT count(*) FROM forever; END");
        }
        for (const QString &statement : statements)
            if (!query.exec(statement))
                qFatal("cannot craft the history: %s", qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

bool setReadOnly(const QString &path, bool readOnly)
{
#ifdef Q_OS_LINUX
    // Opened only to reach the flags; if the open fails, the permission bits below still apply.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags); // allowed to root only: the bits below do for others
        }
        ::close(fd);
    }
#endif
    const QFileDevice::Permissions read = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Making the file writable again restores owner write alone.
    QFile::setPermissions(path, readOnly ? read : read | QFileDevice::WriteOwner);
    if (!readOnly)
        return true;
    // Proof by trying: root ignores permission bits, so if the immutable flag did not take, this
    // open succeeds and the result is false.
    const int probe = ::open(QFile::encodeName(path).constData(), O_WRONLY);
    if (probe < 0)
        return true;
    ::close(probe);
    return false;
}

namespace {
QTemporaryDir *home = nullptr;
}

void prepareTestEnvironment()
{
    // Never deleted, so the folder stays for the whole run.
    home = new QTemporaryDir; // lives until the process ends
    qputenv("HOME", QFile::encodeName(home->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->path() + QStringLiteral("/.config")));
    qunsetenv("XDG_DOCUMENTS_DIR");
    const QString runtime = home->path() + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    // Owner-only access, as an XDG runtime folder requires.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qunsetenv(kPortEnvironmentVariable);
    // The tests read the program's and the tool's own English, whatever the developer's desktop speaks.
    qunsetenv("LANGUAGE");
    // A platform the caller already chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString testHome()
{
    // Valid only after prepareTestEnvironment; before it, home is null.
    return home->path();
}

QByteArray sessionRunFile(std::uint32_t seed, sim::RunFileKind kind)
{
    return sim::encodeRunFile(sim::generateSession(seed, 15), kind);
}

std::shared_ptr<sim::DeviceRunFiles> holdRunFiles(SimFixture &fixture)
{
    sim::RunFileSet set;
    // Seeds 1 and 2 give two different sessions; the rallycross ABC comes from seed 3.
    set.files = {{"ABC", sessionRunFile(1)}, {"NEW", sessionRunFile(2)}};
    set.rallycross = {{"ABC", sessionRunFile(3, sim::RunFileKind::Rallycross)}};
    auto files = std::make_shared<sim::DeviceRunFiles>(set);
    sim::installRunFileCommands(fixture.device(), files);
    return files;
}

// The previous handler is kept so the destructor can put it back.
ScreenReaderEars::ScreenReaderEars(QAccessible::UpdateHandler handler) : m_before(QAccessible::installUpdateHandler(handler))
{
    // What a platform's bridge does when a screen reader registers.
    if (QPlatformAccessibility *bridge = QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->setActive(true);
}

ScreenReaderEars::~ScreenReaderEars()
{
    // Undone in reverse order: the bridge goes inactive before the old handler returns.
    if (QPlatformAccessibility *bridge = QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->setActive(false);
    QAccessible::installUpdateHandler(m_before);
}
