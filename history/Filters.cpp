/*
 * Turns the --since and --until texts into a Period of local days, or a sentence saying what is
 * wrong with them. A Period gives its bounds in milliseconds as a half-open range, and the count
 * of sessions and runs is put into words.
 */
#include "history/Filters.h"

#include "base/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <tuple>

namespace history {

std::optional<qint64> Period::sinceMs() const
{
    if (!since.isValid())
        return std::nullopt;
    return since.startOfDay().toMSecsSinceEpoch();
}

std::optional<qint64> Period::untilMs() const
{
    if (!until.isValid())
        return std::nullopt;
    // The end bound is the start of the next day, so the last day counts whole: until 2026-03-31
    // gives the start of 2026-04-01, and a session at 23:59 on the 31st falls inside.
    return until.addDays(1).startOfDay().toMSecsSinceEpoch();
}

std::optional<QDate> dayOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Only a text of exactly ten characters after trimming, such as "2026-03-31", goes on to be
    // parsed.
    if (trimmed.size() != 10)
        return std::nullopt;
    const QDate day = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    // A day that does not exist, such as 2026-02-30, gives an invalid QDate and so no day.
    return day.isValid() ? std::optional(day) : std::nullopt;
}

PeriodOptions periodOf(const QString &since, const QString &until)
{
    PeriodOptions options;
    for (const auto &[name, text, day] : {std::tuple{QStringLiteral("--since"), since, &options.period.since},
                                          std::tuple{QStringLiteral("--until"), until, &options.period.until}}) {
        // An empty text leaves that end's date invalid, which means the period is open at that
        // end.
        if (text.isEmpty())
            continue;
        const std::optional<QDate> parsed = dayOf(text);
        if (!parsed) {
            //: %1 is the option (--since, --until), %2 what was given.
            options.problem = QCoreApplication::translate("Practice", "%1 takes a day as yyyy-MM-dd, such as 2026-03-31: '%2'").arg(name, text);
            // Returns at the first bad text, with problem set, and since may already be filled in
            // when until is the bad one.
            return options;
        }
        *day = *parsed;
    }
    // Equal days are allowed: a period with since equal to until covers that one day.
    if (options.period.since.isValid() && options.period.until.isValid() && options.period.since > options.period.until)
        options.problem = QCoreApplication::translate("Practice", "--since is after --until");
    return options;
}

QString sessionsAndRuns(qint64 sessions, qint64 runs)
{
    //: The number of sessions and that of their runs, side by side ("3 sessions, 40 runs").
    return QCoreApplication::translate("Practice", "%1, %2")
        .arg(translations::counted("Practice", QT_TRANSLATE_N_NOOP("Practice", "%Ln sessions"), "1 session", sessions),
             translations::counted("Practice", QT_TRANSLATE_N_NOOP("Practice", "%Ln runs"), "1 run", runs));
}

} // namespace history
