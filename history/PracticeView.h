#pragma once

#include "history/Practice.h"
#include "history/Sessions.h"
#include "history/Filters.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace history {

class PracticeStore;

// What the history shows for a selection (a device, a driver, a period, a kind): the driver's goal,
// how the practice went (the sessions' overview, personal bests, distribution, the goal's count
// and the trend) and, where they are listed whole, the sessions. The window, the report and the
// tool all take it from here.
struct PracticeView {
    Selection selection;
    std::optional<Goal> goal;
    Practice practice;
    // Every session of the selection by date; read only when asked (the window reads its table's
    // rows a block at a time instead).
    std::vector<Session> sessions;

    // What the view is of, as lines: the driver picked, the period and the kind where they are
    // not all.
    QStringList selectionLines(const QLocale &locale = QLocale()) const;
    // The goal, the personal bests, the goal's count and the trend as text lines (the report).
    QStringList bestsLines(const QLocale &locale = QLocale()) const;
    // The selection's lines, those and the distribution (the tool's summary).
    QStringList summaryLines(const QLocale &locale = QLocale()) const;
};

// What a view reads: how the practice went (with the driver's goal), the sessions whole, or both.
enum class Reading { Practice, Sessions, Both };
// `chart`: the chart's points too, grouped as it picks (PracticeStore::practice).
PracticeView viewOf(PracticeStore &store, const Selection &selection, Reading reading = Reading::Practice,
                    const std::function<Grouping(const Overview &)> &chart = {});
inline PracticeView viewOf(PracticeStore &store, const DeviceFilter &device, const DriverFilter &driver,
                           Reading reading = Reading::Practice)
{
    return viewOf(store, Selection{device, driver, {}, {}}, reading);
}

// "2026-01-05 to 2026-03-29", "from 2026-01-05", "to 2026-03-29"; empty for an open period.
QString periodText(const Period &period);

// Two drivers side by side, each in a column of its own: the goals, the bests, the goal's count,
// the trend, the runs and red lights, then the distributions bin by bin (the tool's summary with
// --compare).
QStringList comparisonLines(const PracticeView &first, const PracticeView &second, const QLocale &locale = QLocale());

// For the tool and the report command, which are given a driver's name: why the history has
// nothing to show of it (it has no driver of that name), in words; empty when the filter is all
// drivers, no driver or a driver the history has.
QString missingDriver(PracticeStore &store, const DriverFilter &driver);

} // namespace history
