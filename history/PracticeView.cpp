/*
 * Builds a PracticeView for a selection from a PracticeStore and renders it as translated text
 * lines for the report and the tool. viewOf asks the store only for the parts the Reading names.
 * The line methods and comparisonLines then format the view's selection, goal, practice facts and
 * distribution. comparisonLines merges two views' facts into rows by name, pads them into two
 * columns, and adds a bin-by-bin table of both distributions. missingDriver checks a driver's name
 * against the store.
 */
#include "history/PracticeView.h"

#include "history/PracticeStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <map>

namespace history {

// Days are written as ISO dates. Which bounds are valid picks one of three forms, and a period
// with neither bound gives an empty string.
QString periodText(const Period &period)
{
    const auto date = [](const QDate &day) { return day.toString(Qt::ISODate); };
    if (period.since.isValid() && period.until.isValid())
        //: A period: %1 and %2 are days.
        return QCoreApplication::translate("Practice", "%1 to %2").arg(date(period.since), date(period.until));
    if (period.since.isValid())
        return QCoreApplication::translate("Practice", "from %1").arg(date(period.since));
    if (period.until.isValid())
        return QCoreApplication::translate("Practice", "to %1").arg(date(period.until));
    return {};
}

namespace {

// An unset filter reads as all drivers, and an empty name reads as sessions of no driver. Any
// other name is shown as it stands.
QString driverName(const DriverFilter &driver)
{
    //: Which drivers: all of them, or the sessions of no driver.
    return !driver ? QCoreApplication::translate("Practice", "all", "drivers")
                   : driver->isEmpty() ? QCoreApplication::translate("Practice", "none", "driver") : *driver;
}

} // namespace

QStringList PracticeView::selectionLines(const QLocale &) const
{
    QStringList lines;
    // An unset filter means all drivers, so it adds no line.
    if (selection.driver)
        lines << QCoreApplication::translate("Practice", "Driver: %1").arg(driverName(selection.driver));
    if (!selection.period.isOpen())
        lines << QCoreApplication::translate("Practice", "Period: %1").arg(periodText(selection.period));
    if (selection.kind == Kind::Rallycross)
        lines << QCoreApplication::translate("Practice", "Rallycross sessions");
    return lines;
}

QStringList PracticeView::bestsLines(const QLocale &locale) const
{
    return history::bestsLines(practice, goal, locale);
}

QStringList PracticeView::summaryLines(const QLocale &locale) const
{
    // The selection's lines come first, so the summary opens by saying what it covers.
    return selectionLines(locale) + history::summaryLines(practice, goal, locale);
}

PracticeView viewOf(PracticeStore &store, const Selection &selection, Reading reading,
                    const std::function<Grouping(const Overview &)> &chart)
{
    PracticeView view;
    view.selection = selection;
    // The goal is read before the practice because store.practice takes view.goal.
    // Reading::Sessions skips both, Reading::Practice skips the session list, and Both reads
    // everything.
    if (reading != Reading::Sessions)
        view.goal = store.goalOf(selection.driver);
    if (reading != Reading::Practice)
        view.sessions = store.sessions(selection);
    if (reading != Reading::Sessions)
        view.practice = store.practice(selection, view.goal, chart);
    return view;
}

QStringList comparisonLines(const PracticeView &first, const PracticeView &second, const QLocale &locale)
{
    // The facts of both, a row each by name (a driver without a goal has no streak); a limited
    // best says so in its value.
    std::vector<std::pair<QString, std::array<QString, 2>>> rows;
    // A fact whose name already has a row fills that row's cell for this side. Otherwise a new row
    // is added with the other side empty. Rows therefore follow the first view's order, then any
    // facts only the second view has.
    const auto put = [&rows](const PracticeView &view, size_t side, const QLocale &locale) {
        std::vector<PracticeFact> facts = practiceFacts(view.practice, view.goal, locale, Detail::Brief);
        const Distribution &d = view.practice.distribution;
        // An extra Runs fact carries the red-light count, which %n turns into a plural.
        facts.push_back({QCoreApplication::translate("Practice", "Runs"), {},
                         //: %1 is the number of runs.
                         QCoreApplication::translate("Practice", "%1, %n red lights", nullptr, d.reds).arg(d.runs)});
        for (const PracticeFact &fact : facts) {
            // "0.520 s (27/04/2024), at most 10 % red lights"
            const QString value = fact.value + fact.qualifier;
            const auto at = std::find_if(rows.begin(), rows.end(), [&fact](const auto &row) { return row.first == fact.name; });
            if (at != rows.end())
                at->second[side] = value;
            else
                rows.push_back({fact.name, side == 0 ? std::array<QString, 2>{value, QString()} : std::array<QString, 2>{QString(), value}});
        }
    };
    put(first, 0, locale);
    put(second, 1, locale);
    const QString driverLabel = QCoreApplication::translate("Practice", "Driver:");
    // The first column is at least as wide as the driver label. Only the first value column is
    // measured, because the second column is last and is not padded.
    qsizetype nameWidth = driverLabel.size(), valueWidth = driverName(first.selection.driver).size();
    for (const auto &[name, values] : rows) {
        // The +1 leaves room for the colon added to each name.
        nameWidth = std::max(nameWidth, name.size() + 1);
        valueWidth = std::max(valueWidth, values[0].size());
    }
    QStringList lines = first.selectionLines(locale);
    // The selection's lines but the driver's: each driver has a column below.
    const QString driverLine = QCoreApplication::translate("Practice", "Driver: %1").arg(driverName(first.selection.driver));
    // The driver line is rebuilt with the same text so it can be removed by exact match. The
    // drivers then appear as the first row of the columns instead.
    lines.removeIf([&driverLine](const QString &line) { return line == driverLine; });
    const auto row = [&](const QString &name, const QString &one, const QString &two) {
        // Trimming drops padding that would otherwise trail the line.
        return (name.leftJustified(nameWidth) + QLatin1Char(' ') + one.leftJustified(valueWidth) + QLatin1String("  | ") + two).trimmed();
    };
    lines << row(driverLabel, driverName(first.selection.driver), driverName(second.selection.driver));
    for (const auto &[name, values] : rows)
        lines << row(name + QLatin1Char(':'), values[0].isEmpty() ? QStringLiteral("-") : values[0],
                     values[1].isEmpty() ? QStringLiteral("-") : values[1]);
    // The distributions bin by bin, one count column for each driver.
    const Distribution &a = first.practice.distribution, &b = second.practice.distribution;
    // The map orders bins ascending and merges the two drivers' bins. A bin only one driver has
    // gets 0 for the other, because the pair is value-initialised.
    std::map<int, std::pair<int, int>> bins;
    for (const auto &[bin, count] : a.bins)
        bins[bin].first = count;
    for (const auto &[bin, count] : b.bins)
        bins[bin].second = count;
    // The header appears only when either distribution has a bin.
    if (!bins.empty())
        //: %1 and %2 are the two drivers, the columns' heads.
        lines << QCoreApplication::translate("Practice", "Reaction times (runs in each 0.010 s): %1 | %2")
                     .arg(driverName(first.selection.driver), driverName(second.selection.driver));
    // Bin n spans n*kBinWidth to (n+1)*kBinWidth. If kBinWidth is 0.010, bin 52 prints as
    // 0.520-0.530 s, followed by both counts right-aligned in five places.
    for (const auto &[bin, counts] : bins)
        lines << QStringLiteral("%1-%2 s %3 | %4")
                     .arg(locale.toString(bin * kBinWidth, 'f', 3), locale.toString((bin + 1) * kBinWidth, 'f', 3))
                     .arg(counts.first, 5)
                     .arg(counts.second, 5);
    return lines;
}

QString missingDriver(PracticeStore &store, const DriverFilter &driver)
{
    // Returns no text when the filter is unset, is the no-driver filter, or names a driver the
    // store has.
    if (!driver || driver->isEmpty() || store.driver(*driver))
        return {};
    return QCoreApplication::translate("Practice", "there is no driver named '%1' in the practice history").arg(*driver);
}

} // namespace history
