// The store's queries: the sessions whole, and what the History window asks, each bounded by
// what a window shows.

#include "history/ContentHash.h"
#include "history/Store.h"
#include "history/SqlStatement.h"
#include "history/StoreSql.h"
#include "stats/RunFile.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <tuple>

namespace history {

using namespace sql;

namespace {

constexpr qint64 kDayMs = 86400000;

// A text column as far as any real text goes: NULL when longer. length() of a text reads it once,
// and lets go of it before the next column.
QString bounded(const QString &column)
{
    return QStringLiteral("CASE WHEN length(%1) <= %2 THEN %1 END").arg(column).arg(kLongestText);
}
// A file's run and red-light counts as the figures take them: far beyond any tree's, and far from
// overflowing a sum.
constexpr qint64 kMostCounted = 1000000;

// The WHERE clause of a selection and its values in order: the device, the driver and the period
// always, the kind where the figures are asked for.
struct Filter {
    QString where;
    QVariantList values;
};

enum class OfKind { No, Yes };

Filter filterOf(const Selection &selection, OfKind ofKind, const char *more = nullptr)
{
    Filter filter;
    QStringList terms;
    if (selection.device) {
        terms << QStringLiteral("serial = ?");
        filter.values << text(*selection.device); // a null text would bind NULL, which matches nothing
    }
    if (const DriverFilter &driver = selection.driver) {
        if (driver->isEmpty()) {
            terms << QStringLiteral("driver IS NULL");
        } else {
            terms << QStringLiteral("driver = (SELECT id FROM drivers WHERE folded = ?)");
            filter.values << driverKey(*driver);
        }
    }
    if (const std::optional<qint64> since = selection.period.sinceMs()) {
        terms << QStringLiteral("arrived >= ?");
        filter.values << *since;
    }
    if (const std::optional<qint64> until = selection.period.untilMs()) {
        terms << QStringLiteral("arrived < ?");
        filter.values << *until;
    }
    if (ofKind == OfKind::Yes) {
        terms << QStringLiteral("rallycross = ?");
        filter.values << qint64(selection.kind == Kind::Rallycross);
    }
    if (more)
        terms << QLatin1String(more);
    if (!terms.isEmpty())
        filter.where = QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
    return filter;
}

void bindFilter(QSqlQuery &query, const Filter &filter)
{
    for (const QVariant &value : filter.values)
        query.addBindValue(value);
}

// The same on a statement of SQLite's own, from `position`.
void bindFilter(SqlStatement &statement, int position, const Filter &filter)
{
    for (const QVariant &value : filter.values) {
        if (value.typeId() == QMetaType::LongLong)
            statement.bind(position++, value.toLongLong());
        else
            statement.bind(position++, value.toString());
    }
}


} // namespace

Overview Store::overview(const Selection &selection)
{
    Overview overview;
    if (!m_file.canRead())
        return overview;
    QSqlQuery query(m_file.database());
    const Filter filter = filterOf(selection, OfKind::No);
    query.prepare(QStringLiteral("SELECT count(*), total(max(coalesce(runs, 0), 0)), min(arrived), max(arrived) FROM sessions")
                  + filter.where);
    bindFilter(query, filter);
    if (!m_file.run(query) || !query.next()) {
        m_file.failed(query.lastError());
        return overview;
    }
    overview.sessions = query.value(0).toLongLong();
    overview.runs = qint64(query.value(1).toDouble());
    if (overview.sessions > 0) {
        overview.first = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong());
        overview.last = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong());
    }
    return overview;
}

std::vector<qint64> Store::sessionIds(const Selection &selection)
{
    std::vector<qint64> ids;
    if (!m_file.canRead())
        return ids;
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    const Filter filter = filterOf(selection, OfKind::No);
    query.prepare(QStringLiteral("SELECT id FROM sessions") + filter.where + QStringLiteral(" ORDER BY arrived, id"));
    bindFilter(query, filter);
    if (!m_file.run(query)) {
        m_file.failed(query.lastError());
        return ids;
    }
    while (query.next())
        ids.push_back(query.value(0).toLongLong());
    return ids;
}

std::vector<Session> Store::sessionsWithIds(const std::vector<qint64> &ids)
{
    std::vector<Session> list;
    constexpr size_t kChunk = 500; // well below SQLite's limit of bound values
    for (size_t at = 0; at < ids.size(); at += kChunk) {
        const size_t count = std::min(kChunk, ids.size() - at);
        QStringList marks(qsizetype(count), QStringLiteral("?"));
        QVariantList values;
        for (size_t i = at; i < at + count; ++i)
            values.append(ids[i]);
        std::vector<Session> part =
            select(QStringLiteral("WHERE id IN (%1) ORDER BY arrived, id").arg(marks.join(QLatin1Char(','))), values);
        list.insert(list.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return list;
}

namespace {

// One session's figures as the chart and the bests read them.
struct Charted {
    qint64 id = 0, arrived = 0;
    int runs = 0, reds = 0;
    std::optional<double> average, best, spread;
    std::array<std::optional<double>, 4> shift;
};

// Read in the table's order, which is the file's, and sorted by date after: through the date
// index every row is a jump in the file, three times slower for a large history.
void sortByDate(std::vector<Charted> &rows)
{
    const auto earlier = [](const Charted &a, const Charted &b) { return std::tie(a.arrived, a.id) < std::tie(b.arrived, b.id); };
    if (!std::is_sorted(rows.begin(), rows.end(), earlier))
        std::sort(rows.begin(), rows.end(), earlier);
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The group a session's local time falls in; it grows with the time.
qint64 groupOf(Grouping grouping, qint64 localMs)
{
    const qint64 days = floorDiv(localMs, kDayMs);
    switch (grouping) {
    case Grouping::Session:
        break;
    case Grouping::Day:
        return days;
    case Grouping::Week: // 1 January 1970 was a Thursday: weeks from Monday
        return floorDiv(days + 3, 7);
    case Grouping::Month:
    case Grouping::Year: {
        const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
        const qint64 year = int(date.year());
        return grouping == Grouping::Year ? year : year * 12 + qint64(unsigned(date.month()));
    }
    }
    return 0;
}

// The sums of one group's sessions: the point is their mean time, the mean of each figure they
// have, the best of their best times and their red lights over their runs.
struct GroupSums {
    double arrived = 0;
    int sessions = 0;
    struct Mean {
        double sum = 0;
        int count = 0;
        void add(const std::optional<double> &value)
        {
            if (value)
                sum += *value, ++count;
        }
        std::optional<double> value() const { return count ? std::optional(sum / count) : std::nullopt; }
    } average, spread;
    std::array<Mean, 4> shift;
    std::optional<double> best;
    qint64 reds = 0, runs = 0;

    void add(const Charted &row)
    {
        arrived += double(row.arrived);
        ++sessions;
        average.add(row.average);
        spread.add(row.spread);
        for (size_t k = 0; k < 4; ++k)
            shift[k].add(row.shift[k]);
        if (row.best && (!best || *row.best < *best))
            best = row.best;
        if (row.runs > 0)
            reds += row.reds, runs += row.runs;
    }
    void addTo(Plot &plot) const
    {
        const double x = arrived / sessions;
        const auto put = [x](QList<QPointF> &points, const std::optional<double> &y) {
            if (y)
                points.append(QPointF(x, *y));
        };
        put(plot.average, average.value());
        put(plot.best, best);
        put(plot.spread, spread.value());
        put(plot.redRate, runs > 0 ? std::optional(double(reds) * 100.0 / double(runs)) : std::nullopt);
        for (size_t k = 0; k < 4; ++k)
            put(plot.shiftAverage[k], shift[k].value());
    }
};

// The chart's points of sessions sorted by date, grouped by local time at `offsetMs` from UTC (a
// change to or from summer time moves a day's edge by an hour, which evening practice does not
// straddle).
Plot chartOf(const std::vector<Charted> &rows, Grouping grouping, qint64 offsetMs)
{
    Plot plot;
    std::optional<qint64> group;
    GroupSums sums;
    for (const Charted &row : rows) {
        const qint64 key = grouping == Grouping::Session ? row.id : groupOf(grouping, row.arrived + offsetMs);
        if (group && *group != key) {
            sums.addTo(plot);
            sums = {};
        }
        group = key;
        sums.add(row);
    }
    if (group)
        sums.addTo(plot);
    return plot;
}

void readShifts(const SqlStatement &query, int first, Charted &row)
{
    for (int k = 0; k < 4; ++k)
        row.shift[size_t(k)] = query.columnDouble(first + k);
}

} // namespace

Plot Store::plot(const Selection &selection, Grouping grouping, const QDateTime &local)
{
    Plot plot;
    if (!m_file.canRead())
        return plot;
    const Filter filter = filterOf(selection, OfKind::Yes, "runs IS NOT NULL");
    SqlStatement query(m_file.handle(), (QStringLiteral("SELECT id, arrived, runs, reds, average, best, spread, shift1, shift2, shift3,"
                                                       " shift4 FROM sessions")
                                         + filter.where)
                                            .toUtf8()
                                            .constData());
    bindFilter(query, 1, filter);
    m_file.resetDeadline();
    std::vector<Charted> rows;
    while (query.step()) {
        Charted row;
        row.id = query.columnInt(0);
        row.arrived = query.columnInt(1);
        row.runs = int(std::clamp<qint64>(query.columnInt(2), 0, kMostCounted));
        row.reds = int(std::clamp<qint64>(query.columnInt(3), 0, kMostCounted));
        row.average = query.columnDouble(4);
        row.best = query.columnDouble(5);
        row.spread = query.columnDouble(6);
        readShifts(query, 7, row);
        rows.push_back(row);
    }
    if (query.failed()) {
        m_file.failed(query.error());
        return plot;
    }
    sortByDate(rows);
    return chartOf(rows, grouping, qint64(local.offsetFromUtc()) * 1000);
}

Practice Store::practice(const Selection &selection, const std::optional<Goal> &goal, const ChartGrouping &chart)
{
    Practice practice;
    if (!m_file.canRead())
        return practice;
    // Every kind read, for the overview; the figures of the selection's kind. In the table's
    // order (see sortByDate); the distribution's sums need no order, the bests and the streak
    // take the sessions by date after.
    const Filter filter = filterOf(selection, OfKind::No);
    const bool rallycross = selection.kind == Kind::Rallycross;
    SqlStatement figures(m_file.handle(),
                         // A value longer than any session's binning is damaged: passed over unread
                         // (the length of a BLOB is known without reading it).
                         (QStringLiteral("SELECT id, arrived, runs, average, spread, best,"
                                         " CASE WHEN length(binned_times) <= %1 THEN binned_times END, reds, rallycross,"
                                         " shift1, shift2, shift3, shift4 FROM sessions").arg(kLongestBinnedTimes)
                          + filter.where)
                             .toUtf8()
                             .constData());
    bindFilter(figures, 1, filter);
    m_file.resetDeadline();
    Overview &overview = practice.overview;
    qint64 first = std::numeric_limits<qint64>::max(), last = std::numeric_limits<qint64>::min();
    std::vector<Charted> rows;
    DistributionSum distribution;
    while (figures.step()) {
        const qint64 arrived = figures.columnInt(1);
        ++overview.sessions;
        first = std::min(first, arrived);
        last = std::max(last, arrived);
        if (!figures.columnDouble(2))
            continue; // a file that does not decode
        overview.runs += std::max<qint64>(figures.columnInt(2), 0);
        if ((figures.columnInt(8) != 0) != rallycross)
            continue;
        Charted row;
        row.id = figures.columnInt(0);
        row.arrived = arrived;
        row.runs = int(std::clamp<qint64>(figures.columnInt(2), 0, kMostCounted));
        row.reds = int(std::clamp<qint64>(figures.columnInt(7), 0, kMostCounted));
        row.average = figures.columnDouble(3);
        row.spread = figures.columnDouble(4);
        row.best = figures.columnDouble(5);
        readShifts(figures, 9, row);
        rows.push_back(row);
        distribution.add(figures.columnBytes(6));
    }
    practice.distribution = distribution.result();
    if (figures.failed()) {
        m_file.failed(figures.error());
        return {};
    }
    if (overview.sessions > 0) {
        overview.first = QDateTime::fromMSecsSinceEpoch(first);
        overview.last = QDateTime::fromMSecsSinceEpoch(last);
    }
    sortByDate(rows);
    if (chart) {
        practice.chartGrouping = chart(overview);
        const qint64 offsetMs = overview.sessions > 0 ? qint64(overview.last.offsetFromUtc()) * 1000
                                                      : qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
        practice.chart = chartOf(rows, practice.chartGrouping, offsetMs);
    }
    PracticeTally tally(goal);
    for (const Charted &row : rows) {
        Figures f;
        f.runs = row.runs;
        f.reds = row.reds;
        f.average = row.average;
        f.spread = row.spread;
        f.best = row.best;
        tally.add(row.id, row.arrived, f);
    }

    // The few sessions named, whole.
    std::vector<qint64> ids;
    for (const auto &found : {tally.average(), tally.reaction(), tally.spread()})
        if (found)
            ids.push_back(found->session);
    if (tally.streakEnd())
        ids.push_back(tally.streakEnd());
    const std::vector<Session> named = sessionsWithIds(ids);
    const auto sessionWith = [&named](qint64 id) -> std::optional<Session> {
        for (const Session &s : named)
            if (s.id == id)
                return s;
        return std::nullopt;
    };
    const auto best = [&](const std::optional<PracticeTally::Found> &found) -> std::optional<Best> {
        if (!found)
            return std::nullopt;
        if (std::optional<Session> s = sessionWith(found->session))
            return Best{found->value, std::move(*s)};
        return std::nullopt;
    };
    practice.bests.average = best(tally.average());
    practice.bests.reaction = best(tally.reaction());
    practice.bests.spread = best(tally.spread());
    if (tally.streakEnd()) {
        practice.bests.streak = tally.streak();
        practice.bests.streakEnd = sessionWith(tally.streakEnd());
    }
    if (goal)
        practice.goalCount = tally.goalCount();
    practice.trend = tally.trend();
    return practice;
}

std::vector<Session> Store::sessions(const Selection &selection)
{
    const Filter filter = filterOf(selection, OfKind::No);
    return select(filter.where + QStringLiteral(" ORDER BY arrived, id"), filter.values);
}

std::optional<Session> Store::sessionWithContent(const QByteArray &bytes)
{
    std::vector<Session> found = select(QStringLiteral("WHERE hash = ?"), {QString::fromLatin1(contentHash(bytes))});
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

QString Store::longText(const QString &column, qint64 id)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT substr(%1, 1, %2) FROM sessions WHERE id = ?").arg(column).arg(kLongestText));
    query.addBindValue(id);
    if (!m_file.run(query) || !query.next())
        return QString();
    return query.value(0).toString();
}

std::vector<Session> Store::select(const QString &rest, const QVariantList &values)
{
    std::vector<Session> list;
    if (!m_file.canRead())
        return list;
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    // The texts come from the device, the folder or a crafted file: read only as far as any
    // real one goes. One longer than that (NULL here: the columns are NOT NULL) is read cut, by
    // a statement of its own, so that a row of several huge texts never has them all in memory
    // at once (SQLite holds each column substr() reads whole until the row is done).
    query.prepare(QStringLiteral("SELECT id, arrived, imported, %2, %3, %4, rallycross, runs, wins, reds,"
                                 " average, spread, best, shift1, shift2, shift3, shift4,"
                                 " (SELECT %5 FROM drivers WHERE drivers.id = sessions.driver), %6 FROM sessions ")
                      .arg(bounded(QStringLiteral("serial")), bounded(QStringLiteral("firmware")), bounded(QStringLiteral("file")),
                           bounded(QStringLiteral("name")), bounded(QStringLiteral("laptop")))
                  + rest);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!m_file.run(query)) {
        m_file.failed(query.lastError());
        return list;
    }
    std::vector<size_t> cut; // the sessions with a text longer than the bound
    while (query.next()) {
        Session s;
        s.id = query.value(0).toLongLong();
        s.arrived = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong());
        s.imported = query.value(2).toBool();
        s.serial = query.value(3).toString();
        s.firmware = query.value(4).toString();
        s.path = query.value(5).toString();
        if (query.value(3).isNull() || query.value(4).isNull() || query.value(5).isNull())
            cut.push_back(list.size());
        s.rallycross = query.value(6).toBool();
        if (!query.value(7).isNull()) {
            Figures f;
            f.runs = query.value(7).toInt();
            f.wins = query.value(8).toInt();
            f.reds = query.value(9).toInt();
            f.average = optionalDouble(query.value(10));
            f.spread = optionalDouble(query.value(11));
            f.best = optionalDouble(query.value(12));
            for (int k = 0; k < 4; ++k)
                f.shiftAverage[size_t(k)] = optionalDouble(query.value(13 + k));
            s.figures = f;
        }
        // NULL for no driver, or for a name longer than any (which drivers() lists cut).
        s.driver = query.value(17).toString();
        s.laptop = query.value(18).toString(); // NULL: this laptop, or a name longer than any
        list.push_back(std::move(s));
    }
    if (query.lastError().isValid())
        m_file.failed(query.lastError()); // stopped while reading
    // Once the statement is done: it holds the last text it measured until then.
    query.finish();
    for (const size_t i : cut) {
        Session &s = list[i];
        for (auto [column, text] : {std::pair{QStringLiteral("serial"), &s.serial}, std::pair{QStringLiteral("firmware"), &s.firmware},
                                    std::pair{QStringLiteral("file"), &s.path}})
            if (text->isNull())
                *text = longText(column, s.id);
    }
    for (Session &s : list)
        s.path = pathOf(s.path);
    return list;
}

QStringList Store::devices()
{
    QStringList list;
    if (!m_file.canRead())
        return list;
    QSqlQuery query(m_file.database());
    // The inner DISTINCT walks the device index: one step per device rather than per session.
    if (!m_file.run(query, QStringLiteral("SELECT DISTINCT substr(serial, 1, %1) AS shown FROM (SELECT DISTINCT serial FROM sessions)"
                                          " ORDER BY shown").arg(kLongestText))) {
        m_file.failed(query.lastError());
        return list;
    }
    while (query.next())
        list.append(query.value(0).toString());
    return list;
}

} // namespace history
