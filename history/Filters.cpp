#include "history/Filters.h"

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
    return until.addDays(1).startOfDay().toMSecsSinceEpoch();
}

std::optional<QDate> dayOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() != 10)
        return std::nullopt;
    const QDate day = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? std::optional(day) : std::nullopt;
}

PeriodOptions periodOf(const QString &since, const QString &until)
{
    PeriodOptions options;
    for (const auto &[name, text, day] : {std::tuple{QStringLiteral("--since"), since, &options.period.since},
                                          std::tuple{QStringLiteral("--until"), until, &options.period.until}}) {
        if (text.isEmpty())
            continue;
        const std::optional<QDate> parsed = dayOf(text);
        if (!parsed) {
            options.problem = QStringLiteral("%1 takes a day as yyyy-MM-dd, such as 2026-03-31: '%2'").arg(name, text);
            return options;
        }
        *day = *parsed;
    }
    if (options.period.since.isValid() && options.period.until.isValid() && options.period.since > options.period.until)
        options.problem = QStringLiteral("--since is after --until");
    return options;
}

QString sessionsAndRuns(qint64 sessions, qint64 runs)
{
    const QLocale locale;
    return QStringLiteral("%1 %2, %3 %4")
        .arg(locale.toString(sessions), sessions == 1 ? QStringLiteral("session") : QStringLiteral("sessions"),
             locale.toString(runs), runs == 1 ? QStringLiteral("run") : QStringLiteral("runs"));
}

} // namespace history
