#pragma once

// A club's PostgreSQL server, where the laptops' practice histories meet. Each laptop keeps its
// own store as the working copy (at the track without a network it records as always); a sync
// sends what is new here and brings home what the others sent (Store::syncWithClub). The server
// is reached through Qt's PostgreSQL driver; how to reach it is libpq's own connection string, so
// TLS, service files and ~/.pgpass work as in every PostgreSQL program.

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <vector>

namespace history::club {

// The club's tables of this program. A server whose tables are of a later version is left alone.
constexpr int kClubVersion = 1;

// Why `conninfo` (key=value pairs or a postgresql:// address) is not one libpq reads, or why it
// may not be kept (it holds a password: the program never writes one into its files); empty when
// it is fine.
QString conninfoProblem(const QString &conninfo);

// A connection to the server, open from its making when it could be. A password libpq asks for
// (one not in ~/.pgpass or PGPASSWORD) may be given; it is kept by the connection only.
class ClubServer {
public:
    explicit ClubServer(const QString &conninfo, const QString &password = {});
    ~ClubServer();
    ClubServer(const ClubServer &) = delete;
    ClubServer &operator=(const ClubServer &) = delete;

    bool isOpen() const { return m_open; }
    // Why it is not open, in a sentence.
    const QString &problem() const { return m_problem; }
    // The server asked for a password that was not given, or refused the one given.
    bool wantsPassword() const { return m_wantsPassword; }
    QSqlDatabase database() const;

    // The version of the club's tables: 0 when there are none, -1 when it cannot be read (then
    // problem() says why).
    int version();

    // Makes the club's tables in a database without them; the sentence saying why not, or empty.
    QString makeTables();

    // The columns of a session as sent, in the order copySessions() takes them.
    static constexpr int kSessionColumns = 12;
    // Makes this connection's own table that copySessions() fills; false when the server does not
    // let this role make one (then sessions go by INSERT statements).
    bool canCopySessions();
    // Adds the sessions the server has not (rows of kSessionColumns values: hash, file, bytes,
    // arrived, imported, serial, firmware, rallycross, laptop, driver, driver_changed,
    // driver_laptop) in the transaction open on database(): all rows in one COPY, then one INSERT
    // that skips the hashes the server holds. How many were added; -1 when the server failed
    // (problem() says why).
    int copySessions(const std::vector<const QVariantList *> &rows);

private:
    QString m_connection;
    bool m_open = false;
    bool m_wantsPassword = false;
    QString m_problem;
};

// The statements that give a member's role (ROLE) what a member needs: reading, adding sessions,
// changing drivers and goals; no deleting, no changing the tables.
QString memberGrants(const QString &role = QStringLiteral("member"));

} // namespace history::club
