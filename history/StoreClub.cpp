// A sync with a club's server: what this computer has that the server lacks is sent, what the
// other laptops sent is brought home, and where two laptops changed one thing since they last
// met, the later change wins.

#include "history/ClubServer.h"
#include "history/ContentHash.h"
#include "history/Practice.h"
#include "history/Store.h"
#include "history/StoreSql.h"
#include "base/Files.h"
#include "base/Translations.h"
#include "stats/RunFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

#include <algorithm>

namespace history {

using namespace sql;

namespace {

const QString kSessionsReceived = QStringLiteral("club sessions received");
const QString kDriversReceived = QStringLiteral("club drivers received");
const QString kMet = QStringLiteral("club met");

// The server's lock that the laptops' writing transactions take in turn (any number the club's
// database does not use for another lock).
constexpr qint64 kChangesLock = 0x4d69726c6f6e;
// Rows asked of the server at a time.
constexpr int kPage = 500;
// Sessions sent in one of the server's transactions: each costs it a commit, and this laptop the
// page's run files in memory (2,000 full ones are 3.5 MB).
constexpr int kSendPage = 2000;
// The most drivers taken from a server: far more than share a club's trees.
constexpr int kMostDrivers = 1000;
// The longest text taken from a server: a file's name, a serial, a laptop's or a driver's name.
constexpr int kLongestServerText = 255;

bool isHash(const QString &text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
           });
}

// A name from the server as a file's name here: its last part, without what a file name cannot
// hold.
QString safeFileName(const QString &name)
{
    QString out = QFileInfo(name).fileName();
    for (QChar &c : out)
        if (c.category() == QChar::Other_Control || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            c = QLatin1Char('_');
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        out = QStringLiteral("run.txt");
    return out.left(100);
}

QString serverText(const QSqlQuery &query, int column)
{
    return query.value(column).toString().left(kLongestServerText);
}

} // namespace

QString Store::clubFolder() const
{
    return QFileInfo(path()).dir().filePath(QStringLiteral("Club"));
}

std::optional<QString> Store::clubSetting(const QString &name)
{
    return setting(name);
}

bool Store::setClubSetting(const QString &name, const QString &value)
{
    return setSetting(name, value);
}

bool Store::forgetClubProgress()
{
    return setClubSetting(kSessionsReceived, {}) && setClubSetting(kDriversReceived, {}) && setClubSetting(kMet, {})
        && m_file.write([&] {
               // A new server has been sent nothing.
               return m_file.exec(QStringLiteral("UPDATE sessions SET club_unsent = (club_unsent & 4) | 1 | (CASE WHEN driver_changed IS NULL THEN 0 ELSE 2 END)"))
                   && m_file.exec(QStringLiteral("UPDATE drivers SET goal_unsent = (goal_unsent & 2) | 1"));
           });
}

QString Store::clubServer()
{
    return setting(QStringLiteral("club server")).value_or(QString());
}

QString Store::clubLaptop()
{
    const QString set = setting(QStringLiteral("club laptop")).value_or(QString());
    return set.isEmpty() ? QSysInfo::machineHostName() : set;
}

std::pair<int, int> Store::clubCounts()
{
    QSqlQuery query(m_file.database());
    if (!m_file.canRead() || !m_file.run(query, QStringLiteral("SELECT count(*), count(DISTINCT laptop) FROM sessions")) || !query.next())
        return {0, 1};
    return {query.value(0).toInt(), query.value(1).toInt() + 1};
}

QDateTime Store::clubMet()
{
    const qint64 ms = setting(kMet).value_or(QString()).toLongLong();
    return ms > 0 ? QDateTime::fromMSecsSinceEpoch(ms) : QDateTime();
}

Store::ClubSync Store::syncWithClub(club::ClubServer &server, const QString &laptop)
{
    ClubSync report;
    const auto fail = [&report](const QString &why) {
        report.problem = why;
        return report;
    };
    // The ways a sync stops half way, each with its reason.
    const auto unwritable = [&] {
        return fail(QCoreApplication::translate("Club", "the practice history cannot be written: %1").arg(problem()));
    };
    const auto unreadable = [&](const QSqlQuery &query) {
        return fail(QCoreApplication::translate("Club", "the practice history cannot be read: %1").arg(query.lastError().text()));
    };
    const auto stopped = [&](const QString &why) {
        return fail(QCoreApplication::translate("Club", "the sync with the club's server stopped: %1").arg(why));
    };
    if (!server.isOpen())
        return fail(server.problem());
    if (!canRecord())
        return unwritable();
    const int version = server.version();
    if (version < 0)
        return fail(server.problem());
    if (version == 0)
        return fail(QCoreApplication::translate("Club", "the club's server has no club's tables yet; its administrator makes them "
                                                        "with 'vantrelock club init'"));
    if (version > club::kClubVersion)
        //: %1 and %2 are the versions of the club's tables.
        return fail(QCoreApplication::translate("Club", "the club's server holds tables of a newer version of the program (%1, this "
                                                        "one knows %2); update the program to meet it")
                        .arg(version)
                        .arg(club::kClubVersion));

    QSqlDatabase db = server.database();
    QSqlQuery remote(db);
    remote.setForwardOnly(true);
    const auto serverFailed = [&](const QSqlQuery &query) {
        db.rollback();
        return stopped(query.lastError().databaseText().trimmed().left(300));
    };

    // A change's number is taken when it is written but seen by others only at its commit: the
    // laptops write one at a time, so that no change is committed below a number another laptop
    // has already read past.
    // Empty when begun, else why not.
    const auto beginChanges = [&]() -> QString {
        if (!db.transaction())
            return db.lastError().databaseText().trimmed().left(300);
        if (!remote.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kChangesLock))) {
            const QString why = remote.lastError().databaseText().trimmed().left(300);
            db.rollback();
            return why;
        }
        remote.finish();
        return {};
    };

    remote.prepare(QStringLiteral("INSERT INTO club_laptops (name) VALUES (?) ON CONFLICT (name) DO UPDATE SET met = now()"));
    remote.addBindValue(laptop);
    if (!remote.exec())
        return serverFailed(remote);

    // Drivers and goals first, so that the sessions brought home find their drivers.
    QSet<QString> laptops;
    {
        const qint64 after = setting(kDriversReceived).value_or(QString()).toLongLong();
        remote.prepare(QStringLiteral("SELECT left(folded, %1), left(name, %1), goal_average, goal_spread, goal_red_lights,"
                                      " goal_changed, left(goal_laptop, %1), change FROM club_drivers WHERE change > ?"
                                      " ORDER BY change LIMIT %2")
                           .arg(kLongestServerText)
                           .arg(kMostDrivers));
        remote.addBindValue(after);
        if (!remote.exec())
            return serverFailed(remote);
        qint64 last = after;
        while (remote.next()) {
            last = std::max(last, remote.value(7).toLongLong());
            const QString name = serverText(remote, 1);
            if (!driverNameProblem(name).isEmpty())
                continue; // not a name a driver could have here
            const qint64 changed = remote.value(5).toLongLong();
            std::optional<Goal> goal;
            if (!remote.value(2).isNull() && !remote.value(3).isNull()) {
                goal = Goal{remote.value(2).toDouble(), remote.value(3).toDouble(), std::nullopt};
                if (!remote.value(4).isNull())
                    goal->redLights = std::clamp(remote.value(4).toDouble(), 0.0, 100.0);
            }
            const QString from = serverText(remote, 6);
            bool ok = m_file.write([&] {
                if (!makeDriver(name))
                    return false;
                QSqlQuery local(m_file.database());
                local.prepare(QStringLiteral("SELECT goal_changed, goal_unsent FROM drivers WHERE folded = ?"));
                local.addBindValue(driverKey(name));
                if (!m_file.run(local) || !local.next())
                    return false;
                const qint64 mine = local.value(0).toLongLong();
                const bool setHere = (local.value(1).toInt() & 2) != 0;
                if (changed <= mine)
                    return true; // this laptop's is as late or later: it is sent below
                if (setHere && mine > 0)
                    //: A change another laptop replaced: %1 is the driver, %2 the laptop.
                    report.replaced << QCoreApplication::translate("Club", "the goal of %1 (from %2)").arg(name, from);
                QSqlQuery update(m_file.database());
                update.prepare(QStringLiteral("UPDATE drivers SET goal_average = ?, goal_spread = ?, goal_red_lights = ?,"
                                              " goal_changed = ?, goal_unsent = 0 WHERE folded = ?"));
                update.addBindValue(goal ? QVariant(goal->average) : QVariant());
                update.addBindValue(goal ? QVariant(goal->spread) : QVariant());
                update.addBindValue(goal ? optional(goal->redLights) : QVariant());
                update.addBindValue(changed > 0 ? QVariant(changed) : QVariant());
                update.addBindValue(driverKey(name));
                return m_file.run(update);
            });
            if (!ok)
                return unwritable();
        }
        remote.finish();
        if (last > after)
            setClubSetting(kDriversReceived, QString::number(last));
    }

    // The sessions the others sent, a page at a time; each page's end is remembered, so a sync cut
    // short starts where it stopped. Every change up to the last one committed now is read by
    // the loop, so that one is remembered too: what this laptop sent itself is not asked for again.
    if (!remote.exec(QStringLiteral("SELECT coalesce(max(change), 0) FROM club_sessions")) || !remote.next())
        return serverFailed(remote);
    const qint64 committed = remote.value(0).toLongLong();
    remote.finish();
    for (;;) {
        const qint64 after = setting(kSessionsReceived).value_or(QString()).toLongLong();
        remote.prepare(QStringLiteral("SELECT hash, left(file, %1), arrived, imported, left(serial, %1), left(firmware, %1),"
                                      " rallycross, left(laptop, %1), left(driver, %1), driver_changed, left(driver_laptop, %1),"
                                      " change, length(bytes) FROM club_sessions WHERE change > ?"
                                      // What this laptop sent and nobody changed since is here already.
                                      " AND NOT (laptop = ? AND coalesce(driver_laptop, laptop) = ?)"
                                      " ORDER BY change LIMIT %2")
                           .arg(kLongestServerText)
                           .arg(kPage));
        remote.addBindValue(after);
        remote.addBindValue(laptop);
        remote.addBindValue(laptop);
        if (!remote.exec())
            return serverFailed(remote);
        struct Row {
            QString hash, file, serial, firmware, laptop, driver, driverLaptop;
            qint64 arrived = 0, driverChanged = 0, change = 0, size = 0;
            bool imported = false, rallycross = false;
        };
        std::vector<Row> rows;
        while (remote.next()) {
            Row row;
            row.hash = remote.value(0).toString().left(64);
            row.file = serverText(remote, 1);
            row.arrived = remote.value(2).toLongLong();
            row.imported = remote.value(3).toBool();
            row.serial = serverText(remote, 4);
            row.firmware = serverText(remote, 5);
            row.rallycross = remote.value(6).toBool();
            row.laptop = serverText(remote, 7);
            row.driver = serverText(remote, 8);
            row.driverChanged = remote.value(9).toLongLong();
            row.driverLaptop = serverText(remote, 10);
            row.change = remote.value(11).toLongLong();
            row.size = remote.value(12).toLongLong();
            rows.push_back(row);
        }
        remote.finish();
        if (rows.empty())
            break;
        for (const Row &row : rows) {
            if (!isHash(row.hash) || row.size <= 0 || row.size > runfile::kFullSize
                || (!row.driver.isEmpty() && !driverNameProblem(row.driver).isEmpty()))
                continue; // not a session this program sent
            QSqlQuery local(m_file.database());
            local.prepare(QStringLiteral("SELECT s.id, s.driver_changed, s.club_unsent, substr(s.file, 1, %1),"
                                         " substr(d.name, 1, %1), length(s.serial) = 0 FROM sessions s"
                                         " LEFT JOIN drivers d ON d.id = s.driver"
                                         " WHERE s.hash = ?")
                              .arg(kLongestText));
            local.addBindValue(row.hash);
            if (!m_file.run(local))
                return unreadable(local);
            if (local.next()) {
                const qint64 id = local.value(0).toLongLong();
                const qint64 mine = local.value(1).toLongLong();
                const bool givenHere = (local.value(2).toInt() & 4) != 0;
                const QString file = QFileInfo(local.value(3).toString()).fileName();
                const QString before = local.value(4).toString();
                const bool noDevice = local.value(5).toBool();
                local.finish();
                // The device another laptop knew, for a file found here without one.
                if (noDevice && !row.serial.isEmpty()) {
                    const bool learnt = m_file.write([&] {
                        QSqlQuery device(m_file.database());
                        device.prepare(QStringLiteral("UPDATE sessions SET serial = ?, firmware = ? WHERE id = ? AND length(serial) = 0"));
                        device.addBindValue(row.serial);
                        device.addBindValue(row.firmware);
                        device.addBindValue(id);
                        return m_file.run(device);
                    });
                    if (!learnt)
                        return unwritable();
                }
                if (row.driverChanged <= mine || (row.driverChanged == 0 && row.driver == before))
                    continue; // known, and its driver here is as late or later
                if (driverKey(row.driver) == driverKey(before) && !givenHere)
                    continue;
                if (givenHere && mine > 0 && driverKey(row.driver) != driverKey(before))
                    report.replaced << (row.driver.isEmpty()
                                            //: A change another laptop replaced: the run file %1 given to no driver there.
                                            ? QCoreApplication::translate("Club", "%1 to no driver (from %2)").arg(file, row.driverLaptop)
                                            //: A change another laptop replaced: the run file %1 given to the driver %2.
                                            : QCoreApplication::translate("Club", "%1 to %2 (from %3)").arg(file, row.driver, row.driverLaptop));
                const bool ok = m_file.write([&] {
                    if (!row.driver.isEmpty() && !makeDriver(row.driver))
                        return false;
                    QSqlQuery update(m_file.database());
                    update.prepare(QStringLiteral("UPDATE sessions SET driver = (SELECT id FROM drivers WHERE folded = ?),"
                                                  " driver_changed = ?, club_unsent = club_unsent & ~6 WHERE id = ?"));
                    update.addBindValue(row.driver.isEmpty() ? QVariant() : QVariant(driverKey(row.driver)));
                    update.addBindValue(row.driverChanged);
                    update.addBindValue(id);
                    return m_file.run(update);
                });
                if (!ok)
                    return unwritable();
                continue;
            }
            local.finish();
            // New here: its bytes, checked against the content they are named by.
            QSqlQuery bytesQuery(db);
            bytesQuery.prepare(QStringLiteral("SELECT bytes FROM club_sessions WHERE hash = ? AND length(bytes) <= %1")
                                   .arg(runfile::kFullSize));
            bytesQuery.addBindValue(row.hash);
            if (!bytesQuery.exec())
                return serverFailed(bytesQuery);
            if (!bytesQuery.next())
                continue;
            const QByteArray bytes = bytesQuery.value(0).toByteArray();
            bytesQuery.finish();
            if (QString::fromLatin1(contentHash(bytes)) != row.hash)
                continue; // not the content it is named by
            const QString path = QDir(clubFolder()).filePath(row.hash.left(12) + QLatin1Char('/') + safeFileName(row.file));
            try {
                QDir().mkpath(QFileInfo(path).path());
                files::writeFile(path, bytes);
            } catch (const files::FileError &e) {
                return fail(QCoreApplication::translate("Club", "a session from the club's server cannot be kept: %1").arg(e.text()));
            }
            Arrival arrival;
            arrival.path = path;
            arrival.bytes = bytes;
            arrival.rallycross = row.rallycross;
            arrival.when = QDateTime::fromMSecsSinceEpoch(row.arrived);
            arrival.serial = row.serial;
            arrival.firmware = row.firmware;
            arrival.imported = row.imported;
            arrival.driver = row.driver;
            if (record(arrival) == Recorded::Off)
                return unwritable();
            const bool ok = m_file.write([&] {
                QSqlQuery update(m_file.database());
                update.prepare(QStringLiteral("UPDATE sessions SET laptop = ?, driver_changed = ?, club_unsent = 0 WHERE hash = ?"));
                update.addBindValue(row.laptop);
                update.addBindValue(row.driverChanged > 0 ? QVariant(row.driverChanged) : QVariant());
                update.addBindValue(row.hash);
                return m_file.run(update);
            });
            if (!ok)
                return unwritable();
            ++report.received;
            laptops.insert(row.laptop);
        }
        setClubSetting(kSessionsReceived, QString::number(rows.back().change));
    }
    if (committed > setting(kSessionsReceived).value_or(QString()).toLongLong())
        setClubSetting(kSessionsReceived, QString::number(committed));
    report.laptops = int(laptops.size());

    // What this laptop has that the server has not: its sessions with their bytes, the drivers
    // given since, and its goals. Each page is one transaction there, marked sent here after.
    // The sessions go in one COPY a page where the server lets this role make a table of its own.
    const bool copying = server.canCopySessions();
    for (;;) {
        QSqlQuery local(m_file.database());
        local.setForwardOnly(true);
        if (!m_file.run(local, QStringLiteral("SELECT s.id, s.hash, substr(s.file, 1, %1), s.arrived, s.imported,"
                                              " substr(s.serial, 1, %1), substr(s.firmware, 1, %1), s.rallycross,"
                                              " substr(s.laptop, 1, %1), substr(d.name, 1, %1), s.driver_changed, s.club_unsent"
                                              " FROM sessions s LEFT JOIN drivers d ON d.id = s.driver"
                                              " WHERE (s.club_unsent & 3) <> 0 ORDER BY s.id LIMIT %2")
                                   .arg(kLongestText)
                                   .arg(kSendPage)))
            return unreadable(local);
        struct Unsent {
            qint64 id = 0;
            int bits = 0;
            QVariantList values;
            QString hash, driver;
            qint64 driverChanged = 0;
        };
        std::vector<Unsent> page;
        while (local.next()) {
            Unsent u;
            u.id = local.value(0).toLongLong();
            u.hash = local.value(1).toString();
            u.driver = local.value(9).toString();
            u.driverChanged = local.value(10).toLongLong();
            u.bits = local.value(11).toInt() & 3;
            const QString path = pathOf(local.value(2).toString());
            QByteArray bytes;
            if (u.bits & 1) {
                try {
                    bytes = files::readFile(path, runfile::kFullSize);
                } catch (const files::FileError &) {
                }
                if (QString::fromLatin1(contentHash(bytes)) != u.hash)
                    bytes.clear(); // its file is gone or changed: the session cannot travel
            }
            const QString recordedBy = local.value(8).isNull() ? laptop : local.value(8).toString();
            u.values = {u.hash, QFileInfo(path).fileName(), bytes, local.value(3).toLongLong(), local.value(4).toBool(),
                        local.value(5).toString(), local.value(6).toString(), local.value(7).toBool(), recordedBy,
                        u.driver.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(u.driver),
                        u.driverChanged > 0 ? QVariant(u.driverChanged) : QVariant(QMetaType(QMetaType::LongLong)),
                        laptop};
            page.push_back(u);
        }
        local.finish();
        if (page.empty())
            break;
        if (const QString why = beginChanges(); !why.isEmpty())
            return stopped(why);
        // The new sessions in statements of many rows each: one round trip to the server for
        // each, rather than one for each session.
        constexpr int kRowsPerStatement = 100;
        static_assert(club::ClubServer::kSessionColumns == 12);
        const auto insertStatement = [](qsizetype rows) {
            QString values = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            QStringList all;
            for (qsizetype r = 0; r < rows; ++r)
                all << values;
            return QStringLiteral("INSERT INTO club_sessions (hash, file, bytes, arrived, imported, serial, firmware,"
                                  " rallycross, laptop, driver, driver_changed, driver_laptop) VALUES ")
                + all.join(QStringLiteral(", ")) + QStringLiteral(" ON CONFLICT (hash) DO NOTHING");
        };
        std::vector<const Unsent *> news;
        for (const Unsent &u : page)
            if ((u.bits & 1) && !u.values.at(2).toByteArray().isEmpty())
                news.push_back(&u);
        int sent = 0;
        if (copying) {
            std::vector<const QVariantList *> rows;
            rows.reserve(news.size());
            for (const Unsent *u : news)
                rows.push_back(&u->values);
            sent = rows.empty() ? 0 : server.copySessions(rows);
            if (sent < 0) {
                db.rollback();
                return stopped(server.problem());
            }
        } else {
            QSqlQuery full(db);
            full.prepare(insertStatement(kRowsPerStatement));
            for (size_t at = 0; at < news.size(); at += kRowsPerStatement) {
                const size_t count = std::min<size_t>(kRowsPerStatement, news.size() - at);
                QSqlQuery rest(db);
                QSqlQuery &insert = count == size_t(kRowsPerStatement) ? full : rest;
                if (&insert == &rest)
                    rest.prepare(insertStatement(qsizetype(count)));
                for (size_t i = at; i < at + count; ++i)
                    for (const QVariant &value : news[i]->values)
                        insert.addBindValue(value);
                if (!insert.exec())
                    return serverFailed(insert);
                sent += std::max(insert.numRowsAffected(), 0);
            }
        }
        QSqlQuery driverUpdate(db);
        driverUpdate.prepare(QStringLiteral("UPDATE club_sessions SET driver = ?, driver_changed = ?, driver_laptop = ?,"
                                            " change = nextval('club_changes') WHERE hash = ?"
                                            " AND coalesce(driver_changed, 0) < ?"));
        std::vector<qint64> done;
        for (const Unsent &u : page) {
            if ((u.bits & 2) && u.driverChanged > 0) {
                driverUpdate.addBindValue(u.driver.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(u.driver));
                driverUpdate.addBindValue(u.driverChanged);
                driverUpdate.addBindValue(laptop);
                driverUpdate.addBindValue(u.hash);
                driverUpdate.addBindValue(u.driverChanged);
                if (!driverUpdate.exec())
                    return serverFailed(driverUpdate);
            }
            done.push_back(u.id);
        }
        if (!db.commit())
            return stopped(db.lastError().text());
        report.sent += sent;
        const bool marked = m_file.write([&] {
            QSqlQuery update(m_file.database());
            update.prepare(QStringLiteral("UPDATE sessions SET club_unsent = club_unsent & 4 WHERE id = ?"));
            for (const qint64 id : done) {
                update.addBindValue(id);
                if (!m_file.run(update))
                    return false;
            }
            return true;
        });
        if (!marked)
            return unwritable();
    }

    {
        QSqlQuery local(m_file.database());
        if (!m_file.run(local, QStringLiteral("SELECT substr(name, 1, %1), folded, goal_average, goal_spread, goal_red_lights,"
                                              " goal_changed FROM drivers WHERE (goal_unsent & 1) <> 0 LIMIT %2")
                                   .arg(kLongestText)
                                   .arg(kMostDrivers)))
            return unreadable(local);
        std::vector<QVariantList> drivers;
        while (local.next())
            drivers.push_back({local.value(1), local.value(0), local.value(2), local.value(3), local.value(4),
                               local.value(5).isNull() ? QVariant(QMetaType(QMetaType::LongLong)) : local.value(5), laptop});
        local.finish();
        if (!drivers.empty()) {
            if (const QString why = beginChanges(); !why.isEmpty())
                return stopped(why);
            QSqlQuery upsert(db);
            upsert.prepare(QStringLiteral(
                "INSERT INTO club_drivers (folded, name, goal_average, goal_spread, goal_red_lights, goal_changed, goal_laptop)"
                " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (folded) DO UPDATE SET goal_average = EXCLUDED.goal_average,"
                " goal_spread = EXCLUDED.goal_spread, goal_red_lights = EXCLUDED.goal_red_lights,"
                " goal_changed = EXCLUDED.goal_changed, goal_laptop = EXCLUDED.goal_laptop, change = nextval('club_changes')"
                " WHERE coalesce(club_drivers.goal_changed, 0) < coalesce(EXCLUDED.goal_changed, 0)"));
            for (const QVariantList &values : drivers) {
                for (const QVariant &value : values)
                    upsert.addBindValue(value.isNull() && value.metaType().id() == QMetaType::UnknownType
                                            ? QVariant(QMetaType(QMetaType::Double))
                                            : value);
                if (!upsert.exec())
                    return serverFailed(upsert);
            }
            if (!db.commit())
                return stopped(db.lastError().text());
            if (!m_file.write([&] { return m_file.exec(QStringLiteral("UPDATE drivers SET goal_unsent = goal_unsent & 2")); }))
                return unwritable();
        }
    }

    setClubSetting(kMet, QString::number(QDateTime::currentMSecsSinceEpoch()));
    return report;
}

QString Store::ClubSync::text() const
{
    const QString sessions = translations::counted("Club", QT_TRANSLATE_N_NOOP("Club", "%n sessions"), "1 session", sent);
    const QString got = QString::number(received);
    const QString from = translations::counted("Club", QT_TRANSLATE_N_NOOP("Club", "%n laptops"), "1 laptop", laptops);
    if (replaced.isEmpty())
        //: %1 is the sessions sent ("12 sessions"), %2 the number received, %3 the laptops they came from ("3 laptops").
        return received > 0 ? QCoreApplication::translate("Club", "Sent %1, received %2 from %3.").arg(sessions, got, from)
                            //: %1 is the sessions sent ("12 sessions"), %2 the number received.
                            : QCoreApplication::translate("Club", "Sent %1, received %2.").arg(sessions, got);
    //: %1 is the changes of this laptop that another laptop's later ones replaced.
    const QString lost = translations::counted("Club", QT_TRANSLATE_N_NOOP("Club", "%n changes replaced yours: %1"),
                                               "1 change replaced yours: %1", replaced.size())
                             .arg(replaced.join(QStringLiteral(", ")));
    //: %1 is the sessions sent ("12 sessions"), %2 the number received, %3 the laptops they came from, %4 the changes
    //: replaced ("1 change replaced yours: RUNS03.txt to Ben (from laptop-2)").
    return received > 0 ? QCoreApplication::translate("Club", "Sent %1, received %2 from %3; %4.").arg(sessions, got, from, lost)
                        //: %1 is the sessions sent ("12 sessions"), %2 the number received, %3 the changes replaced.
                        : QCoreApplication::translate("Club", "Sent %1, received %2; %3.").arg(sessions, got, lost);
}

} // namespace history
