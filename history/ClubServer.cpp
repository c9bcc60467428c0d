#include "history/ClubServer.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <libpq-fe.h>

#include <atomic>

namespace history::club {

namespace {

// A value as libpq's key=value strings take it: quoted, with its quotes and backslashes escaped.
QString quoted(const QString &value)
{
    QString out = value;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// libpq's own reading of a connection string, as key=value pairs (an address turned into them).
struct Parsed {
    QStringList pairs;
    bool password = false;
    QString error;
};

Parsed parse(const QString &conninfo)
{
    Parsed parsed;
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    if (!options) {
        parsed.error = error ? QString::fromUtf8(error).trimmed() : QCoreApplication::translate("Club", "out of memory");
        PQfreemem(error);
        return parsed;
    }
    for (PQconninfoOption *option = options; option->keyword; ++option) {
        if (!option->val)
            continue;
        const QString key = QString::fromUtf8(option->keyword);
        if (key == QLatin1String("password"))
            parsed.password = true;
        parsed.pairs << key + QLatin1Char('=') + quoted(QString::fromUtf8(option->val));
    }
    PQconninfoFree(options);
    return parsed;
}

const char *const kTables[] = {
    "CREATE TABLE club_meta (version integer NOT NULL)",
    // Every change gets the next number: a laptop asks for what changed after the last it saw.
    "CREATE SEQUENCE club_changes",
    "CREATE TABLE club_laptops (name text PRIMARY KEY, met timestamptz NOT NULL DEFAULT now())",
    // A session by its run file's content (SHA-256, hex), with its bytes. Times in milliseconds
    // since 1970; the driver by name, with when and where it was last given.
    "CREATE TABLE club_sessions (hash text PRIMARY KEY, file text NOT NULL, bytes bytea NOT NULL,"
    " arrived bigint NOT NULL, imported boolean NOT NULL, serial text NOT NULL, firmware text NOT NULL,"
    " rallycross boolean NOT NULL, laptop text NOT NULL, driver text, driver_changed bigint, driver_laptop text,"
    " change bigint NOT NULL DEFAULT nextval('club_changes'))",
    "CREATE INDEX club_sessions_by_change ON club_sessions (change)",
    // A driver by the name as drivers are told apart (folded), with the name as first written.
    "CREATE TABLE club_drivers (folded text PRIMARY KEY, name text NOT NULL, goal_average double precision,"
    " goal_spread double precision, goal_red_lights double precision, goal_changed bigint, goal_laptop text,"
    " change bigint NOT NULL DEFAULT nextval('club_changes'))",
    "CREATE INDEX club_drivers_by_change ON club_drivers (change)",
};

QString serverProblem(const QSqlError &error)
{
    QString why = error.databaseText().trimmed();
    if (why.isEmpty())
        why = error.driverText().trimmed();
    why.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return why.left(300);
}

} // namespace

QString conninfoProblem(const QString &conninfo)
{
    if (conninfo.trimmed().isEmpty())
        return QCoreApplication::translate("Club", "the connection string is empty");
    const Parsed parsed = parse(conninfo);
    if (!parsed.error.isEmpty())
        return QCoreApplication::translate("Club", "the connection string is not one PostgreSQL reads: %1").arg(parsed.error);
    if (parsed.password)
        return QCoreApplication::translate("Club", "the connection string holds a password, which the program never writes into "
                                                   "its files; keep it in ~/.pgpass instead");
    return {};
}

ClubServer::ClubServer(const QString &conninfo, const QString &password)
{
    static std::atomic<int> count{0};
    m_connection = QStringLiteral("club-%1").arg(++count);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        m_problem = QCoreApplication::translate("Club", "Qt's PostgreSQL driver is not installed (on Debian: apt install libqt6sql6-psql)");
        return;
    }
    const Parsed parsed = parse(conninfo);
    if (!parsed.error.isEmpty()) {
        m_problem = QCoreApplication::translate("Club", "the connection string is not one PostgreSQL reads: %1").arg(parsed.error);
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    // The driver hands its options to libpq as they are: every one of the string's, and a short
    // wait for a server that does not answer.
    QStringList options = parsed.pairs;
    if (!conninfo.contains(QLatin1String("connect_timeout")))
        options << QStringLiteral("connect_timeout=10");
    db.setConnectOptions(options.join(QLatin1Char(';')));
    if (!password.isEmpty())
        db.setPassword(password);
    m_open = db.open();
    if (!m_open) {
        const QString why = serverProblem(db.lastError());
        m_wantsPassword = why.contains(QLatin1String("password"));
        m_problem = m_wantsPassword ? QCoreApplication::translate("Club", "the club's server refused the password: %1").arg(why)
                                    : QCoreApplication::translate("Club", "the club's server cannot be reached: %1").arg(why);
        return;
    }
    QSqlQuery(db).exec(QStringLiteral("SET statement_timeout = '60s'"));
}

ClubServer::~ClubServer()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase ClubServer::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

int ClubServer::version()
{
    if (!m_open)
        return -1;
    QSqlQuery query(database());
    const auto failed = [&] {
        m_problem = QCoreApplication::translate("Club", "the club's server cannot be read: %1").arg(serverProblem(query.lastError()));
        return -1;
    };
    if (!query.exec(QStringLiteral("SELECT to_regclass('club_meta') IS NOT NULL")) || !query.next())
        return failed();
    if (!query.value(0).toBool())
        return 0;
    if (!query.exec(QStringLiteral("SELECT max(version) FROM club_meta")) || !query.next())
        return failed();
    return query.value(0).toInt();
}

QString ClubServer::makeTables()
{
    if (!m_open)
        return m_problem;
    const int found = version();
    if (found < 0)
        return m_problem;
    if (found > 0)
        return QCoreApplication::translate("Club", "the database already holds a club's tables (version %1)").arg(found);
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!db.transaction())
        return QCoreApplication::translate("Club", "the club's server cannot be written: %1").arg(serverProblem(db.lastError()));
    for (const char *statement : kTables) {
        if (!query.exec(QLatin1String(statement))) {
            const QString why = serverProblem(query.lastError());
            db.rollback();
            return QCoreApplication::translate("Club", "the club's tables cannot be made: %1").arg(why);
        }
    }
    if (!query.exec(QStringLiteral("INSERT INTO club_meta (version) VALUES (%1)").arg(kClubVersion)) || !db.commit()) {
        const QString why = serverProblem(query.lastError().isValid() ? query.lastError() : db.lastError());
        db.rollback();
        return QCoreApplication::translate("Club", "the club's tables cannot be made: %1").arg(why);
    }
    return {};
}

namespace {

// The connection's libpq handle under Qt's driver, for what the driver has no call for (COPY).
PGconn *handleOf(const QSqlDatabase &db)
{
    if (!db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver's type name for it, as libpq's header spells the type or as it is defined.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

// A value in COPY's text form: NULL as \N, a text with its backslashes and line and column
// breaks escaped, bytes as bytea's hex form.
void appendCopyValue(QByteArray &out, const QVariant &value)
{
    if (value.isNull()) {
        out += "\\N";
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::QByteArray:
        out += "\\\\x";
        out += value.toByteArray().toHex();
        return;
    case QMetaType::Bool:
        out += value.toBool() ? 't' : 'f';
        return;
    case QMetaType::LongLong:
    case QMetaType::Int:
        out += QByteArray::number(value.toLongLong());
        return;
    default:
        for (const char c : value.toString().toUtf8()) {
            switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
            }
        }
    }
}

QString resultProblem(PGconn *connection, PGresult *result)
{
    const char *message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    return QString::fromUtf8(message).trimmed().left(300);
}

constexpr const char *kSessionColumnNames = "hash, file, bytes, arrived, imported, serial, firmware, rallycross, laptop,"
                                            " driver, driver_changed, driver_laptop";

} // namespace

bool ClubServer::canCopySessions()
{
    if (!m_open || !handleOf(database()))
        return false;
    // Its rows last one transaction: a page sent is gone from it with its COMMIT.
    QSqlQuery query(database());
    return query.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS club_incoming (hash text, file text, bytes bytea,"
                                     " arrived bigint, imported boolean, serial text, firmware text, rallycross boolean,"
                                     " laptop text, driver text, driver_changed bigint, driver_laptop text)"
                                     " ON COMMIT DELETE ROWS"));
}

namespace {

// A statement's outcome: empty when it ended as `expected`, else why not. The result is cleared.
QString outcome(PGconn *connection, PGresult *result, ExecStatusType expected = PGRES_COMMAND_OK)
{
    const QString problem = PQresultStatus(result) == expected ? QString() : resultProblem(connection, result);
    PQclear(result);
    return problem;
}

// COPYs the rows into `table`; empty, or why not (with `clash` set when a hash is there already).
QString copyInto(PGconn *connection, const char *table, const std::vector<const QVariantList *> &rows, bool &clash)
{
    clash = false;
    QString problem = outcome(connection, PQexec(connection, (QByteArray("COPY ") + table + " (" + kSessionColumnNames + ") FROM STDIN").constData()),
                              PGRES_COPY_IN);
    if (!problem.isEmpty())
        return problem;
    QByteArray chunk;
    chunk.reserve(1 << 21);
    bool sent = true;
    for (const QVariantList *row : rows) {
        for (qsizetype i = 0; i < row->size(); ++i) {
            if (i > 0)
                chunk += '\t';
            appendCopyValue(chunk, row->at(i));
        }
        chunk += '\n';
        if (chunk.size() >= 1 << 20) {
            sent = PQputCopyData(connection, chunk.constData(), int(chunk.size())) == 1;
            chunk.resize(0);
            if (!sent)
                break;
        }
    }
    if (sent && !chunk.isEmpty())
        sent = PQputCopyData(connection, chunk.constData(), int(chunk.size())) == 1;
    if (PQputCopyEnd(connection, sent ? nullptr : "the rows could not be sent") != 1)
        return resultProblem(connection, nullptr);
    // Every result read, so that the connection is ready for the next statement either way.
    while (PGresult *result = PQgetResult(connection)) {
        if (PQresultStatus(result) != PGRES_COMMAND_OK && problem.isEmpty()) {
            problem = resultProblem(connection, result);
            clash = qstrcmp(PQresultErrorField(result, PG_DIAG_SQLSTATE), "23505") == 0; // unique_violation
        }
        PQclear(result);
    }
    if (!sent && problem.isEmpty())
        problem = resultProblem(connection, nullptr);
    return problem;
}

} // namespace

int ClubServer::copySessions(const std::vector<const QVariantList *> &rows)
{
    PGconn *connection = handleOf(database());
    if (!connection) {
        m_problem = QCoreApplication::translate("Club", "the connection to the club's server is lost");
        return -1;
    }
    const auto failed = [&](const QString &problem) {
        m_problem = problem;
        return -1;
    };
    // The hashes the server holds already, asked for at once; the rest copied straight into its
    // table, as fast as the server takes rows.
    QByteArray hashes = "{";
    for (const QVariantList *row : rows)
        hashes += row->at(0).toString().toLatin1() + ','; // a hash is hexadecimal: nothing to quote
    hashes.back() = '}';
    const char *values[] = {hashes.constData()};
    PGresult *result = PQexecParams(connection, "SELECT hash FROM club_sessions WHERE hash = ANY($1::text[])", 1, nullptr,
                                    values, nullptr, nullptr, 0);
    if (PQresultStatus(result) != PGRES_TUPLES_OK)
        return failed(outcome(connection, result, PGRES_TUPLES_OK));
    QSet<QString> held;
    for (int r = 0; r < PQntuples(result); ++r)
        held.insert(QString::fromLatin1(PQgetvalue(result, r, 0)));
    PQclear(result);
    std::vector<const QVariantList *> news;
    for (const QVariantList *row : rows)
        if (!held.contains(row->at(0).toString()))
            news.push_back(row);
    if (news.empty())
        return 0;

    QString problem = outcome(connection, PQexec(connection, "SAVEPOINT club_copy"));
    if (!problem.isEmpty())
        return failed(problem);
    bool clash = false;
    problem = copyInto(connection, "club_sessions", news, clash);
    if (problem.isEmpty())
        return int(news.size());
    if (!clash)
        return failed(problem);
    // Another laptop sent one of them meanwhile: through this connection's own table, skipping
    // what the server holds.
    for (const char *statement : {"ROLLBACK TO SAVEPOINT club_copy", "DELETE FROM club_incoming"}) {
        problem = outcome(connection, PQexec(connection, statement));
        if (!problem.isEmpty())
            return failed(problem);
    }
    problem = copyInto(connection, "club_incoming", news, clash);
    if (!problem.isEmpty())
        return failed(problem);
    result = PQexec(connection, (QByteArray("INSERT INTO club_sessions (") + kSessionColumnNames + ") SELECT "
                                 + kSessionColumnNames + " FROM club_incoming ON CONFLICT (hash) DO NOTHING")
                                    .constData());
    if (PQresultStatus(result) != PGRES_COMMAND_OK)
        return failed(outcome(connection, result));
    const int added = QByteArray(PQcmdTuples(result)).toInt();
    PQclear(result);
    problem = outcome(connection, PQexec(connection, "DELETE FROM club_incoming"));
    return problem.isEmpty() ? added : failed(problem);
}

QString memberGrants(const QString &role)
{
    return QStringLiteral("GRANT USAGE ON SCHEMA public TO %1;\n"
                          "GRANT SELECT ON club_meta TO %1;\n"
                          "GRANT SELECT, INSERT, UPDATE ON club_laptops, club_sessions, club_drivers TO %1;\n"
                          "GRANT USAGE ON SEQUENCE club_changes TO %1;\n")
        .arg(role);
}

} // namespace history::club
