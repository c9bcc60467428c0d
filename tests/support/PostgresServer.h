#pragma once

// A PostgreSQL server of the test's own: initdb in a temporary folder, listening only on a Unix
// socket there, with password logins (an administrator "admin", who owns the database "club").
// PostgreSQL refuses to run as root: where the tests run as root, the server runs as the user
// "postgres". The passwords are in a password file (PGPASSFILE) that libpq reads.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PostgresServer {
public:
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    // Empty when the server runs; otherwise what went wrong.
    const QString &problem() const { return m_problem; }
    QString conninfo(const QString &user = QStringLiteral("admin"), const QString &database = QStringLiteral("club")) const;
    // The password file for libpq (PGPASSFILE): admin's and member's passwords.
    QString passwordFile() const { return m_dir.filePath(QStringLiteral("pgpass")); }
    static QString adminPassword() { return QStringLiteral("admin-secret"); }
    static QString memberPassword() { return QStringLiteral("member-secret"); }

    // Runs SQL with psql as `user` on `database`; false (and `out` the error) when it fails.
    bool psql(const QString &sql, QString *out = nullptr, const QString &user = QStringLiteral("admin"),
              const QString &database = QStringLiteral("club")) const;
    bool stop();
    bool start();

private:
    bool runAsServerUser(const QString &program, const QStringList &arguments, QString *out = nullptr) const;
    QString tool(const QString &name) const;

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_problem;
    bool m_running = false;
};
