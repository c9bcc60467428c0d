#include "history/PracticeView.h"

#include "history/PracticeStore.h"

#include <algorithm>
#include <array>
#include <map>

namespace history {

QString periodText(const Period &period)
{
    const auto date = [](const QDate &day) { return day.toString(Qt::ISODate); };
    if (period.since.isValid() && period.until.isValid())
        return QStringLiteral("%1 to %2").arg(date(period.since), date(period.until));
    if (period.since.isValid())
        return QStringLiteral("from %1").arg(date(period.since));
    if (period.until.isValid())
        return QStringLiteral("to %1").arg(date(period.until));
    return {};
}

namespace {

QString driverName(const DriverFilter &driver)
{
    return !driver ? QStringLiteral("all") : driver->isEmpty() ? QStringLiteral("none") : *driver;
}

} // namespace

QStringList PracticeView::selectionLines(const QLocale &) const
{
    QStringList lines;
    if (selection.driver)
        lines << QStringLiteral("Driver: %1").arg(driverName(selection.driver));
    if (!selection.period.isOpen())
        lines << QStringLiteral("Period: %1").arg(periodText(selection.period));
    if (selection.kind == Kind::Rallycross)
        lines << QStringLiteral("Rallycross sessions");
    return lines;
}

QStringList PracticeView::bestsLines(const QLocale &locale) const
{
    return history::bestsLines(practice, goal, locale);
}

QStringList PracticeView::summaryLines(const QLocale &locale) const
{
    return selectionLines(locale) + history::summaryLines(practice, goal, locale);
}

PracticeView viewOf(PracticeStore &store, const Selection &selection, Reading reading)
{
    PracticeView view;
    view.selection = selection;
    if (reading != Reading::Sessions)
        view.goal = store.goalOf(selection.driver);
    if (reading != Reading::Practice)
        view.sessions = store.sessions(selection);
    if (reading != Reading::Sessions)
        view.practice = store.practice(selection, view.goal);
    return view;
}

QStringList comparisonLines(const PracticeView &first, const PracticeView &second, const QLocale &locale)
{
    // Each view's lines without their names ("Best average: "), the names once at the left.
    const auto split = [](const QString &line) {
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        return colon < 0 ? std::pair{line, QString()} : std::pair{line.left(colon), line.mid(colon + 2)};
    };
    QStringList left = first.bestsLines(locale), right = second.bestsLines(locale);
    const Distribution &a = first.practice.distribution, &b = second.practice.distribution;
    left << QStringLiteral("Runs: %1, %2 red lights").arg(a.runs).arg(a.reds);
    right << QStringLiteral("Runs: %1, %2 red lights").arg(b.runs).arg(b.reds);
    // Without a goal a view has fewer lines: its lines go where their names match.
    std::vector<std::pair<QString, std::array<QString, 2>>> rows;
    const auto put = [&](const QStringList &lines, size_t side) {
        for (const QString &line : lines) {
            auto [name, value] = split(line);
            if (value.isEmpty() && name == line) {
                // A sentence of its own ("7 of the last 10 sessions met the goal").
                name = QStringLiteral("Goal met");
                value = line;
            }
            const auto at = std::find_if(rows.begin(), rows.end(), [&name](const auto &row) { return row.first == name; });
            if (at != rows.end())
                at->second[side] = value;
            else
                rows.push_back({name, side == 0 ? std::array<QString, 2>{value, QString()} : std::array<QString, 2>{QString(), value}});
        }
    };
    put(left, 0);
    put(right, 1);
    qsizetype nameWidth = 0, valueWidth = driverName(first.selection.driver).size();
    for (const auto &[name, values] : rows) {
        nameWidth = std::max(nameWidth, name.size() + 1);
        valueWidth = std::max(valueWidth, values[0].size());
    }
    QStringList lines;
    QStringList selectionShared = first.selectionLines(locale);
    selectionShared.removeIf([](const QString &line) { return line.startsWith(QLatin1String("Driver: ")); });
    lines << selectionShared;
    const auto row = [&](const QString &name, const QString &one, const QString &two) {
        return (name.leftJustified(nameWidth) + QLatin1Char(' ') + one.leftJustified(valueWidth) + QLatin1String("  | ") + two)
            .trimmed();
    };
    lines << row(QStringLiteral("Driver:"), driverName(first.selection.driver), driverName(second.selection.driver));
    for (const auto &[name, values] : rows)
        lines << row(name + QLatin1Char(':'), values[0].isEmpty() ? QStringLiteral("-") : values[0],
                     values[1].isEmpty() ? QStringLiteral("-") : values[1]);
    // The distributions bin by bin, one count column for each driver.
    std::map<int, std::pair<int, int>> bins;
    for (const auto &[bin, count] : a.bins)
        bins[bin].first = count;
    for (const auto &[bin, count] : b.bins)
        bins[bin].second = count;
    if (!bins.empty())
        lines << QStringLiteral("Reaction times (runs in each 0.010 s): %1 | %2")
                     .arg(driverName(first.selection.driver), driverName(second.selection.driver));
    for (const auto &[bin, counts] : bins)
        lines << QStringLiteral("%1-%2 s %3 | %4")
                     .arg(locale.toString(bin * kBinWidth, 'f', 3), locale.toString((bin + 1) * kBinWidth, 'f', 3))
                     .arg(counts.first, 5)
                     .arg(counts.second, 5);
    return lines;
}

QString missingDriver(PracticeStore &store, const DriverFilter &driver)
{
    if (!driver || driver->isEmpty() || store.driver(*driver))
        return {};
    return QStringLiteral("there is no driver named '%1' in the practice history").arg(*driver);
}

} // namespace history
