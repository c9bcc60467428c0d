/*
 * Runs a private PostgreSQL server for the tests. The constructor finds the server programs,
 * prepares the temporary folder (socket folder, initdb password file, libpq password file), hands
 * ownership to the postgres user when running as root, then runs initdb, start() and a CREATE
 * DATABASE in that order, stopping at the first failure with the reason in m_problem. start() and
 * stop() wrap pg_ctl through runAsServerUser, which switches to the postgres user only under root.
 * psql() runs the client as this process's own user and logs in with the password file, through
 * the socket folder that conninfo() names.
 */
#include "tests/support/PostgresServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// With listen_addresses empty no TCP port opens; the number only names the socket file inside the
// sock folder, and libpq must be given the same number to find it.
constexpr int kPort = 5432;

// The server's programs: on the path, or where Debian keeps them (the newest version).
QString serverBin()
{
    // A pg_ctl on PATH wins, and its canonical folder (links resolved) is taken so that initdb is
    // looked up beside the real program.
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("pg_ctl"));
    if (!onPath.isEmpty())
        return QFileInfo(onPath).canonicalPath();
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorted as numbers, newest first, so "16" comes before "9"; a folder name that is not a
    // number gives 0 and sorts last.
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
    for (const QString &version : found)
        if (QFileInfo(versions.filePath(version + QStringLiteral("/bin/pg_ctl"))).isExecutable())
            return versions.filePath(version + QStringLiteral("/bin"));
    // Empty means no server programs, which the constructor reports as a problem.
    return {};
}

} // namespace

PostgresServer::PostgresServer() : m_bin(serverBin())
{
    if (!m_dir.isValid() || m_bin.isEmpty()) {
        m_problem = QStringLiteral("no PostgreSQL server programs (apt install postgresql)");
        return;
    }
    const QString base = m_dir.path();
    // The folder is opened to 0755 so the postgres user can pass through it to sock and data when
    // the tests run as root.
    QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
    // The socket folder also holds the server log, so both sit where the server user may write.
    QDir(base).mkpath(QStringLiteral("sock"));
    {
        QFile pw(m_dir.filePath(QStringLiteral("admin-password")));
        if (!pw.open(QIODevice::WriteOnly))
            return;
        // initdb takes the administrator's password from this file.
        pw.write(adminPassword().toUtf8() + '\n');
    }
    {
        QFile pass(passwordFile());
        if (!pass.open(QIODevice::WriteOnly))
            return;
        pass.write(QStringLiteral("*:*:*:admin:%1\n*:*:*:member:%2\n").arg(adminPassword(), memberPassword()).toUtf8());
        // Only owner read and write, because libpq ignores a password file that group or others
        // can read.
        pass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The base folder is given to postgres without -R, so initdb can create data inside it; the
    // libpq password file stays with this process, which reads it through psql.
    if (::geteuid() == 0) {
        // The server's user owns its folders; this process can still read them (it is root).
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres:postgres"), base + QStringLiteral("/sock"),
                                                    m_dir.filePath(QStringLiteral("admin-password"))});
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:postgres"), base});
    }
    QString out;
    // Creates the superuser admin with scram-sha-256 logins; --no-sync skips flushing to disk,
    // which only a throwaway test cluster can afford.
    if (!runAsServerUser(tool(QStringLiteral("initdb")),
                         {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-U"), QStringLiteral("admin"),
                          QStringLiteral("--auth=scram-sha-256"), QStringLiteral("--pwfile"),
                          m_dir.filePath(QStringLiteral("admin-password")), QStringLiteral("-E"), QStringLiteral("UTF8"),
                          QStringLiteral("--no-sync")},
                         &out)) {
        m_problem = QStringLiteral("initdb failed: %1").arg(out);
        return;
    }
    if (!start())
        return;
    // The new database is made from the postgres database, which initdb always creates; after
    // this, conninfo's default of club works.
    if (!psql(QStringLiteral("CREATE DATABASE club"), &out, QStringLiteral("admin"), QStringLiteral("postgres")))
        m_problem = QStringLiteral("the database cannot be made: %1").arg(out);
}

PostgresServer::~PostgresServer()
{
    if (m_running)
        stop();
    if (::geteuid() == 0) // back to this user, so that the folder can be removed
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("root:root"), m_dir.path()});
}

QString PostgresServer::tool(const QString &name) const
{
    return QDir(m_bin).filePath(name);
}

bool PostgresServer::runAsServerUser(const QString &program, const QStringList &arguments, QString *out) const
{
    QProcess process;
    // Output and errors are merged so that out holds the message, whichever stream the tool used.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Run from "/", a folder the postgres user can enter even when this process's folder is closed
    // to it.
    process.setWorkingDirectory(QStringLiteral("/"));
    if (::geteuid() == 0)
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + arguments);
    else
        process.start(program, arguments);
    // Bounded at two minutes; after a timeout, finished is false and the call fails, yet whatever
    // output came is still returned.
    const bool finished = process.waitForFinished(120000);
    if (out)
        *out = QString::fromLocal8Bit(process.readAll()).trimmed();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PostgresServer::start()
{
    QString out;
    // -w makes pg_ctl return only once the server accepts connections; -o passes the socket
    // folder, no TCP, the port and fsync off to the server.
    m_running = runAsServerUser(tool(QStringLiteral("pg_ctl")),
                                {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-w"),
                                 QStringLiteral("-l"), m_dir.filePath(QStringLiteral("sock/log")), QStringLiteral("-o"),
                                 QStringLiteral("-k %1 -c listen_addresses='' -p %2 -c fsync=off")
                                     .arg(m_dir.filePath(QStringLiteral("sock")))
                                     .arg(kPort),
                                 QStringLiteral("start")},
                                &out);
    if (!m_running)
        m_problem = QStringLiteral("the server did not start: %1").arg(out);
    return m_running;
}

bool PostgresServer::stop()
{
    const bool stopped = runAsServerUser(tool(QStringLiteral("pg_ctl")),
                                         {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-w"),
                                          QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")});
    // A failed stop leaves m_running true, so the destructor tries again.
    m_running = m_running && !stopped;
    return stopped;
}

QString PostgresServer::conninfo(const QString &user, const QString &database) const
{
    // A host starting with "/" names a socket folder for libpq; with the defaults this gives
    // dbname=club user=admin.
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4").arg(m_dir.filePath(QStringLiteral("sock"))).arg(kPort).arg(database, user);
}

bool PostgresServer::psql(const QString &sql, QString *out, const QString &user, const QString &database) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // psql runs as this process's user, not through runuser, and takes its password from this
    // file.
    environment.insert(QStringLiteral("PGPASSFILE"), passwordFile());
    process.setProcessEnvironment(environment);
    // -X skips any psqlrc, -t and -A print bare rows, and ON_ERROR_STOP turns a failed statement
    // into a nonzero exit code, which the return value checks.
    process.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("-A"),
                                           QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"),
                                           conninfo(user, database), QStringLiteral("-c"), sql});
    const bool finished = process.waitForFinished(60000);
    if (out)
        *out = QString::fromLocal8Bit(process.readAll()).trimmed();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
