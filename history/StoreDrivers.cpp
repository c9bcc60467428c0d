// The drivers who share a tree: their sessions, their goals, and the driver new downloads go to.

#include "history/Store.h"
#include "history/StoreSql.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace history {

using namespace sql;

namespace {

const QString kDownloadDriver = QStringLiteral("download driver");

// The longest setting read: far beyond any the program writes (a driver's name).
constexpr int kLongestSetting = 256;

// The most drivers the lists offer: far more than share a tree.
constexpr int kMostDrivers = 1000;

// A driver from a row of (name, goal_average, goal_spread, goal_red_lights); a goal only with both
// figures, a red-light limit only within 0 to 100 %.
Driver driverOf(const QSqlQuery &query)
{
    Driver driver{query.value(0).toString(), std::nullopt};
    if (!query.value(1).isNull() && !query.value(2).isNull()) {
        driver.goal = Goal{query.value(1).toDouble(), query.value(2).toDouble(), std::nullopt};
        const std::optional<double> limit = optionalDouble(query.value(3));
        if (limit && *limit >= 0 && *limit <= 100)
            driver.goal->redLights = limit;
    }
    return driver;
}

} // namespace

bool Store::makeDriver(const QString &driver)
{
    QSqlQuery query(m_file.database());
    // A new driver is sent to a club's server at the next sync, goal or none.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO drivers (name, folded, goal_unsent) VALUES (?, ?, 1)"));
    query.addBindValue(driver);
    query.addBindValue(driverKey(driver));
    if (m_file.run(query))
        return true;
    m_file.failed(query.lastError());
    return false;
}

std::vector<Driver> Store::drivers()
{
    std::vector<Driver> list;
    if (!m_file.canRead())
        return list;
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    // A crafted store may hold any number of names of any length: as many as a list can offer,
    // each read only as far as a real one goes.
    if (!m_file.run(query, QStringLiteral("SELECT substr(name, 1, %1), goal_average, goal_spread, goal_red_lights FROM drivers"
                                           " ORDER BY folded LIMIT %2")
                        .arg(kLongestText)
                        .arg(kMostDrivers))) {
        m_file.failed(query.lastError());
        return list;
    }
    while (query.next())
        list.push_back(driverOf(query));
    return list;
}

std::optional<Driver> Store::driver(const QString &name)
{
    if (!m_file.canRead() || name.isEmpty())
        return std::nullopt;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT substr(name, 1, %1), goal_average, goal_spread, goal_red_lights FROM drivers WHERE folded = ?")
                      .arg(kLongestText));
    query.addBindValue(driverKey(name));
    if (!m_file.run(query)) {
        m_file.failed(query.lastError());
        return std::nullopt;
    }
    return query.next() ? std::optional(driverOf(query)) : std::nullopt;
}

bool Store::assign(const std::vector<qint64> &ids, const QString &driver)
{
    return m_file.write([&] {
        if (!driver.isEmpty() && !makeDriver(driver))
            return false;
        QSqlQuery update(m_file.database());
        // Marked for a club's server: the next sync sends the change, dated now.
        update.prepare(QStringLiteral("UPDATE sessions SET driver = (SELECT id FROM drivers WHERE folded = ?),"
                                      " driver_changed = ?, club_unsent = club_unsent | 6 WHERE id = ?"));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (const qint64 id : ids) {
            update.addBindValue(driver.isEmpty() ? QVariant() : QVariant(driverKey(driver)));
            update.addBindValue(now);
            update.addBindValue(id);
            if (!m_file.run(update)) {
                m_file.failed(update.lastError());
                return false;
            }
        }
        return true;
    });
}

bool Store::setGoal(const QString &driver, const std::optional<Goal> &goal)
{
    if (driver.isEmpty())
        return false;
    return m_file.write([&] {
        if (!makeDriver(driver))
            return false;
        QSqlQuery query(m_file.database());
        query.prepare(QStringLiteral("UPDATE drivers SET goal_average = ?, goal_spread = ?, goal_red_lights = ?,"
                                     " goal_changed = ?, goal_unsent = 3 WHERE folded = ?"));
        query.addBindValue(goal ? QVariant(goal->average) : QVariant());
        query.addBindValue(goal ? QVariant(goal->spread) : QVariant());
        query.addBindValue(goal ? optional(goal->redLights) : QVariant());
        query.addBindValue(QDateTime::currentMSecsSinceEpoch());
        query.addBindValue(driverKey(driver));
        if (m_file.run(query))
            return true;
        m_file.failed(query.lastError());
        return false;
    });
}

std::optional<QString> Store::setting(const QString &name)
{
    if (!m_file.canRead())
        return std::nullopt;
    QSqlQuery query(m_file.database());
    // Read only as far as any setting goes: a longer value (a crafted store) is as none.
    query.prepare(QStringLiteral("SELECT CASE WHEN length(value) <= %1 THEN value END FROM settings WHERE name = ?").arg(kLongestSetting));
    query.addBindValue(name);
    if (!m_file.run(query)) {
        m_file.failed(query.lastError());
        return std::nullopt;
    }
    return query.next() && !query.value(0).isNull() ? std::optional(query.value(0).toString()) : std::nullopt;
}

QString Store::downloadDriver()
{
    // What the store offers as a name passes the rules a typed one does, or is as unset.
    const QString driver = setting(kDownloadDriver).value_or(QString());
    return driverNameProblem(driver).isEmpty() ? driver : QString();
}

bool Store::setDownloadDriver(const QString &driver)
{
    return setSetting(kDownloadDriver, driver);
}

bool Store::setSetting(const QString &name, const QString &value)
{
    return m_file.write([&] {
        QSqlQuery query(m_file.database());
        if (value.isEmpty()) {
            query.prepare(QStringLiteral("DELETE FROM settings WHERE name = ?"));
            query.addBindValue(name);
        } else {
            query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)"));
            query.addBindValue(name);
            query.addBindValue(value);
        }
        if (m_file.run(query))
            return true;
        m_file.failed(query.lastError());
        return false;
    });
}

} // namespace history
