#pragma once

#include "history/Sessions.h"
#include "history/Filters.h"
#include "history/Grouping.h"

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <map>
#include <optional>
#include <vector>

// How a driver is getting on: the reaction times as a distribution, the personal bests and the
// goal, worked out from the sessions shown (the window's filters apply) for the window, the report
// and the tool alike.
namespace history {

inline constexpr double kBinWidth = 0.010; // seconds

// Every run's reaction time in bins of kBinWidth: bin k holds times from k * kBinWidth up to the
// next bin (a time far off the scale in the bin at its end). A session's red lights are counted
// apart: the file counts them without marking the runs, and a red light is leaving before the
// light, so they are its `reds` fastest runs.
struct Distribution {
    std::map<int, int> bins; // only bins that hold a time
    int reds = 0;
    int runs = 0; // all runs, red lights too
};

// The distribution as bars of one bin each from the fastest bin up, at most `most` of them: the
// times of slower bins are counted in the last bar.
struct Bars {
    int first = 0; // the first bar's bin
    std::vector<int> counts;
};
Bars barsOf(const Distribution &distribution, int most);
// Two distributions on the same bars (two drivers side by side): from the fastest bin of either,
// at most `most` bars, the slower times of each in its last.
std::pair<Bars, Bars> sharedBars(const Distribution &first, const Distribution &second, int most);

// The bin a reaction time falls in: 0.510 in the bin from 0.510 whatever its binary value; a time
// far off the scale in the bin at its end.
int binOf(double seconds);

// A session's runs as the distribution counts them, kept by the store beside the session: the
// distribution of thousands of sessions then reads one small value of each rather than all their
// runs. `times` are the session's reaction times, `reds` its red lights (its fastest runs).
QByteArray binnedTimes(std::vector<double> times, int reds);
// The longest binned times of a session (50 runs, each in a bin of its own), in bytes.
inline constexpr int kLongestBinnedTimes = 4 * (2 + 2 * 50);
// Adds a session's binned times to a distribution. A value that is not one (a damaged or crafted
// store) adds nothing.
void addBinnedTimes(Distribution &distribution, QByteArrayView binned);
// The same for thousands of sessions: counted in a flat table and made a Distribution once at
// the end (a map's insertion for every bin of every session took most of the time).
class DistributionSum {
public:
    DistributionSum();
    void add(QByteArrayView binned);
    Distribution result() const;

private:
    std::vector<qint64> m_counts; // from the lowest bin
    qint64 m_runs = 0, m_reds = 0;
};

struct Best {
    double value = 0;
    Session session; // its date and file; the streak's last session
};
// Only sessions with a run that was not a red light have bests; the lowest average and spread are
// taken among those within the goal's red-light limit, where it has one (the device's average and
// spread may count the red lights' times).
struct Bests {
    std::optional<Best> average; // lowest session average
    std::optional<Best> reaction; // fastest reaction time that was not a red light
    std::optional<Best> spread;  // lowest spread
    // The most sessions in a row (by date, sessions without figures skipped) that met the goal;
    // none without a goal or when none met it.
    int streak = 0;
    std::optional<Session> streakEnd;
};

// How the session average moved over the sessions: the least-squares line through each session's
// average against its date, as its change per week (seconds; below 0 is getting faster).
struct Trend {
    double perWeek = 0;
    int sessions = 0;
};
// The trend needs two sessions at least this far apart: over a shorter time a week's change is a
// guess.
inline constexpr qint64 kShortestTrendMs = 7 * 86400000LL;

// How many of the last `last` sessions with figures met the goal, and how many there were.
struct GoalCount {
    int met = 0;
    int of = 0;
};
// "7 of the last 10 sessions met the goal"
QString goalCountText(const GoalCount &count);

// The bests, the streak, the goal's count and the trend, worked out from the sessions' figures one
// session at a time in date order. Sessions without figures are not added.
class PracticeTally {
public:
    explicit PracticeTally(const std::optional<Goal> &goal, int last = 10);
    // `arrivedMs`: the session's date, in milliseconds since 1970; sessions come in date order.
    void add(qint64 session, qint64 arrivedMs, const Figures &figures);

    struct Found {
        double value = 0;
        qint64 session = 0;
    };
    // The first session (by date) with the lowest figure.
    const std::optional<Found> &average() const { return m_average; }
    const std::optional<Found> &reaction() const { return m_reaction; }
    const std::optional<Found> &spread() const { return m_spread; }
    int streak() const { return m_streak; }
    qint64 streakEnd() const { return m_streakEnd; } // 0: none
    GoalCount goalCount() const;
    std::optional<Trend> trend() const;

private:
    std::optional<Goal> m_goal;
    int m_last;
    std::optional<Found> m_average, m_reaction, m_spread;
    int m_run = 0, m_streak = 0;
    qint64 m_streakEnd = 0;
    std::deque<bool> m_recent; // met or not, of the last `last` sessions
    // The trend's sums, of weeks since the first session's date (x) and averages (y).
    qint64 m_firstMs = 0, m_lastMs = 0;
    int m_trendSessions = 0;
    double m_sumX = 0, m_sumY = 0, m_sumXX = 0, m_sumXY = 0;
};

// Everything the window, the report and the tool show of how a driver is getting on.
struct Practice {
    Overview overview; // of all the sessions, with figures or not, of every kind
    Distribution distribution;
    Bests bests;
    std::optional<GoalCount> goalCount; // with a goal only
    std::optional<Trend> trend;         // none: too few sessions, or too short a time
    // The chart's points, where asked for, read with the rest (PracticeStore::practice).
    std::optional<Plot> chart;
    Grouping chartGrouping = Grouping::Session;
};

// The longest driver's name the store takes.
inline constexpr int kLongestDriverName = 40;
// What tells drivers apart: their names compared without regard to case, in one Unicode normal
// form ("Ann", "ann" and "ANN" are one driver, shown as first written).
QString driverKey(const QString &name);
// What is wrong with a driver's name, in words ("" when nothing is): too long, space at its ends,
// or a control character. An empty name stands for no driver. As a clause ("a driver's name is
// at most 40 characters") to follow "--driver: ", or as a sentence of its own ("A driver's ... .").
enum class Wording { Clause, Sentence };
QString driverNameProblem(const QString &name, Wording wording = Wording::Clause);
// A goal's figure as typed ("0.510", either decimal separator): seconds from 0 up to 10 with at
// most three decimals; none when it is not one.
std::optional<double> goalSeconds(const QString &text);
// A goal's red-light limit as typed ("10", "12.5", either decimal separator, an optional "%"):
// a percentage from 0 to 100 with at most one decimal; none when it is not one.
std::optional<double> redLightPercent(const QString &text);

// One line of what the bests say: "Best average" with ", at most 10 % red lights" as qualifier,
// "0.498 s (date, file)" as value.
struct PracticeFact {
    QString name, qualifier, value;
};
// The goal, the personal bests, the streak and the goal's count (with a goal) and the trend.
// Brief: a session named by its day alone, for two drivers side by side.
enum class Detail { Full, Brief };
std::vector<PracticeFact> practiceFacts(const Practice &practice, const std::optional<Goal> &goal,
                                        const QLocale &locale = QLocale(), Detail detail = Detail::Full);
// Those as text lines, for the tool and the report.
QStringList bestsLines(const Practice &practice, const std::optional<Goal> &goal, const QLocale &locale = QLocale());
// Those, then the distribution as a line for each bin, for the tool.
QStringList summaryLines(const Practice &practice, const std::optional<Goal> &goal, const QLocale &locale = QLocale());
// "Goal: average 0.500 s, spread 0.050 s, at most 10 % red lights"; without a limit, the first two.
QString goalText(const std::optional<Goal> &goal, const QLocale &locale = QLocale());
// The same without "Goal: ": "average 0.500 s, spread 0.050 s", or "none".
QString goalFiguresText(const std::optional<Goal> &goal, const QLocale &locale = QLocale());
// "Trend: the average fell 0.004 s a week over 12 sessions"
QString trendText(const std::optional<Trend> &trend, const QLocale &locale = QLocale());

} // namespace history
