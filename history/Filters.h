#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// Which sessions the window, the report and the tool show, and what those sessions come to: their
// count and span, whatever the history's size.
namespace history {

// Which sessions: all, or one device's (an empty text: those whose device is not known).
using DeviceFilter = std::optional<QString>;
// Which sessions: all, or one driver's (an empty text: those of no driver).
using DriverFilter = std::optional<QString>;

// Which kind of session the figures (bests, distribution, goals, trend and charts) are of: drag
// practice and rallycross are never mixed in one figure.
enum class Kind { Practice, Rallycross };

// The days whose sessions are shown, both ends included, in local time; an invalid date leaves
// that end open.
struct Period {
    QDate since, until;
    bool isOpen() const { return !since.isValid() && !until.isValid(); }
    // The period's bounds in milliseconds since 1970 (UTC): from the first day's start, up to
    // (not including) the start of the day after the last; none for an open end.
    std::optional<qint64> sinceMs() const;
    std::optional<qint64> untilMs() const;
    bool operator==(const Period &) const = default;
};

// A day as the tool and the report command take it: yyyy-MM-dd; none when the text is not one.
std::optional<QDate> dayOf(const QString &text);
// A period from the --since and --until texts (empty: that end open), or what is wrong with them
// in words: a text that is not a day, or a first day after the last.
struct PeriodOptions {
    Period period;
    QString problem;
};
PeriodOptions periodOf(const QString &since, const QString &until);

// Which sessions the window, the report or the tool shows: the table lists every session of the
// device, the driver and the period; the figures take those of `kind` among them.
struct Selection {
    DeviceFilter device;
    DriverFilter driver;
    Period period;
    Kind kind = Kind::Practice;
};

struct Overview {
    qint64 sessions = 0;
    qint64 runs = 0;
    QDateTime first, last; // of the sessions' arrivals; invalid without sessions
};

// "1 session, 12 runs", "3 sessions, 1 run", "2,000 sessions, ..." in the locale's digits.
QString sessionsAndRuns(qint64 sessions, qint64 runs);

} // namespace history
