/*
 * Turns sessions' reaction times and figures into the practice summary. binnedTimes packs a
 * session's runs into a small value of 32-bit integers. readBinned checks such a value whole
 * before addBinnedTimes or DistributionSum folds it into a Distribution, and barsOf or sharedBars
 * lays a distribution out as bars. PracticeTally takes sessions one at a time in date order and
 * keeps the lowest figures, the goal streak, a window of recent goal results and running
 * least-squares sums for the trend. The rest checks drivers' names and typed goal figures, and
 * words the goal, trend, bests and histogram as translated text.
 */
#include "history/Practice.h"

#include "base/Translations.h"
#include "stats/RunFile.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace history {

// Bars start at the fastest bin and run for at most `most` bins, with slower bins folded into the
// last bar. Bins {45: 2, 50: 3, 70: 1} with most 10 give first 45, last min(70, 54) = 54 and ten
// counts, and the 70 adds to counts[9]. An empty distribution, or a `most` of zero or below, gives
// empty bars with first 0.
Bars barsOf(const Distribution &distribution, int most)
{
    Bars bars;
    if (distribution.bins.empty() || most <= 0)
        return bars;
    bars.first = distribution.bins.begin()->first;
    const int last = std::min(distribution.bins.rbegin()->first, bars.first + most - 1);
    bars.counts.assign(size_t(last - bars.first + 1), 0);
    for (const auto &[bin, count] : distribution.bins)
        bars.counts[size_t(std::min(bin, last) - bars.first)] += count;
    return bars;
}

// Both distributions are merged only to find the common range; each is then counted on that range
// on its own, so the two results share first bin and bar count. A bin of either past the range
// folds into its last bar, and two empty inputs give two empty bars.
std::pair<Bars, Bars> sharedBars(const Distribution &first, const Distribution &second, int most)
{
    Distribution both = first;
    for (const auto &[bin, count] : second.bins)
        both.bins[bin] += count;
    const Bars shape = barsOf(both, most);
    const auto on = [&shape](const Distribution &distribution) {
        Bars bars{shape.first, std::vector<int>(shape.counts.size(), 0)};
        if (bars.counts.empty())
            return bars;
        const int last = shape.first + int(shape.counts.size()) - 1;
        for (const auto &[bin, count] : distribution.bins)
            bars.counts[size_t(std::min(bin, last) - shape.first)] += count;
        return bars;
    };
    return {on(first), on(second)};
}

int binOf(double seconds)
{
    // Clamping to ±100 s puts any time in bins binOf(-100.0) = -10000 to binOf(100.0) = 10000, the
    // bounds readBinned and DistributionSum rely on. The 1e-6 lifts a quotient that binary
    // rounding leaves just under a whole number into that number's bin. binnedTimes passes only
    // finite times here.
    return int(std::floor(std::clamp(seconds, -100.0, 100.0) / kBinWidth + 1e-6));
}

namespace {

// The runs, the red lights, then (bin, count) pairs: 32-bit integers, least significant byte first.
constexpr int kMostBinned = 2 + 2 * runfile::kRuns;
// Holds only while runfile::kRuns is 50, so the header's byte limit and the largest value
// readBinned accepts stay equal.
static_assert(kLongestBinnedTimes == 4 * kMostBinned);

// Writes four bytes, least significant first, through the unsigned bit pattern, so negative bins
// keep their bits: -1 becomes FF FF FF FF.
void append(QByteArray &bytes, qint32 value)
{
    const quint32 u = quint32(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((u >> shift) & 0xFF));
}

// Reads the index-th 32-bit value, bytes 4*index to 4*index+3, in the order append writes them;
// callers check the size first.
qint32 at(QByteArrayView bytes, qsizetype index)
{
    quint32 u = 0;
    for (int i = 0; i < 4; ++i)
        u |= quint32(quint8(bytes[index * 4 + i])) << (8 * i);
    return qint32(u);
}

} // namespace

// Times come by value because they are cut to kRuns and sorted ascending with NaN last, so the
// `reds` fastest are taken as red lights and skipped; reds is clamped to 0..runs. runs counts
// every kept time, NaN or infinite too, but only finite times after the red lights are binned.
// Times {0.52, 0.31, NaN} with reds 1 give runs 3, reds 1 and one pair for 0.52.
QByteArray binnedTimes(std::vector<double> times, int reds)
{
    if (times.size() > size_t(runfile::kRuns))
        times.resize(size_t(runfile::kRuns));
    // A strict weak order that puts every NaN after every number; plain < gives no valid order
    // once a NaN is present.
    std::sort(times.begin(), times.end(), [](double a, double b) { return std::isnan(b) ? !std::isnan(a) : a < b; });
    const size_t red = size_t(std::clamp(reds, 0, int(times.size())));
    std::map<int, int> bins;
    for (size_t r = red; r < times.size(); ++r)
        if (std::isfinite(times[r]))
            ++bins[binOf(times[r])];
    QByteArray bytes;
    append(bytes, qint32(times.size()));
    append(bytes, qint32(red));
    // The map yields pairs in ascending bin order, each bin once with a positive count, as
    // readBinned requires.
    for (const auto &[bin, count] : bins) {
        append(bytes, bin);
        append(bytes, count);
    }
    return bytes;
}

namespace {

// Each (bin, count) of a session's binned times, after checking the whole value: false, and
// nothing told, for a value that is not one (a damaged or crafted store).
template <typename Add>
bool readBinned(QByteArrayView binned, qint32 &runs, qint32 &reds, Add add)
{
    // Everything is checked before `add` sees a pair, so a bad value changes nothing rather than
    // half a distribution. The value must be whole 32-bit words, an even count from 2 to
    // kMostBinned. Each count must be positive and each bin within binOf(-100.0)..binOf(100.0),
    // which keeps DistributionSum's index in range. Counts are summed in qint64 so they cannot
    // overflow before the runs test.
    const qsizetype values = binned.size() / 4;
    if (binned.size() % 4 != 0 || values < 2 || values > kMostBinned || values % 2 != 0)
        return false;
    runs = at(binned, 0), reds = at(binned, 1);
    qint64 binnedRuns = 0;
    for (qsizetype i = 2; i < values; i += 2) {
        const qint32 bin = at(binned, i), count = at(binned, i + 1);
        if (count <= 0 || bin < binOf(-100.0) || bin > binOf(100.0))
            return false;
        binnedRuns += count;
    }
    // Runs 5, reds 1 and pairs (50, 2), (52, 2) pass since 1 + 4 <= 5; a further pair with count 1
    // would fail.
    if (runs < 0 || runs > runfile::kRuns || reds < 0 || reds + binnedRuns > runs)
        return false;
    for (qsizetype i = 2; i < values; i += 2)
        add(at(binned, i), at(binned, i + 1));
    return true;
}

} // namespace

// runs and reds are added only when the value passed, so a rejected value leaves the distribution
// untouched.
void addBinnedTimes(Distribution &distribution, QByteArrayView binned)
{
    qint32 runs = 0, reds = 0;
    if (readBinned(binned, runs, reds, [&distribution](qint32 bin, qint32 count) { distribution.bins[bin] += count; })) {
        distribution.runs += runs;
        distribution.reds += reds;
    }
}

// One slot per possible bin from binOf(-100.0) to binOf(100.0), 20001 counts, with index 0 the
// lowest bin.
DistributionSum::DistributionSum() : m_counts(size_t(binOf(100.0) - binOf(-100.0) + 1), 0) {}

void DistributionSum::add(QByteArrayView binned)
{
    qint32 runs = 0, reds = 0;
    const int lowest = binOf(-100.0);
    // bin - lowest stays inside the table because readBinned rejects bins outside that range.
    if (readBinned(binned, runs, reds, [this, lowest](qint32 bin, qint32 count) { m_counts[size_t(bin - lowest)] += count; })) {
        m_runs += runs;
        m_reds += reds;
    }
}

// Each total is capped at the int maximum, as the sums over many sessions are qint64. Empty slots
// are left out, and slots are read in ascending bin order so each emplace lands at the end of the
// map.
Distribution DistributionSum::result() const
{
    Distribution distribution;
    distribution.runs = int(std::min<qint64>(m_runs, std::numeric_limits<int>::max()));
    distribution.reds = int(std::min<qint64>(m_reds, std::numeric_limits<int>::max()));
    const int lowest = binOf(-100.0);
    for (size_t i = 0; i < m_counts.size(); ++i)
        if (m_counts[i] > 0)
            distribution.bins.emplace_hint(distribution.bins.end(), lowest + int(i),
                                           int(std::min<qint64>(m_counts[i], std::numeric_limits<int>::max())));
    return distribution;
}

namespace {
constexpr double kWeekMs = 7 * 86400000.0;
} // namespace

// A window of fewer than one session is raised to one.
PracticeTally::PracticeTally(const std::optional<Goal> &goal, int last) : m_goal(goal), m_last(std::max(last, 1)) {}

// Sessions without a valid run add nothing to the bests or the trend, yet still count as missed
// for the goal. The fastest reaction is kept whatever the red lights; the average and spread count
// only with no red-light limit or within it. Strict < keeps the earlier session on a tie, since
// sessions arrive in date order.
void PracticeTally::add(qint64 session, qint64 arrivedMs, const Figures &figures)
{
    const bool valid = figures.hasValidRun();
    if (valid) {
        const auto lower = [session](std::optional<Found> &found, const std::optional<double> &value) {
            if (value && (!found || *value < found->value))
                found = Found{*value, session};
        };
        lower(m_reaction, figures.best);
        if (!m_goal || !m_goal->redLights || figures.redLightsWithin(*m_goal->redLights)) {
            lower(m_average, figures.average);
            lower(m_spread, figures.spread);
        }
        if (figures.average) {
            // The trend's origin is the first session with an average, so its x is 0 and later x
            // values are weeks after it.
            if (m_trendSessions++ == 0)
                m_firstMs = arrivedMs;
            m_lastMs = arrivedMs;
            // Dividing by a week's milliseconds makes the slope seconds per week: a session 14
            // days after the first has x = 2.
            const double x = double(arrivedMs - m_firstMs) / kWeekMs;
            const double y = *figures.average;
            m_sumX += x;
            m_sumY += y;
            m_sumXX += x * x;
            m_sumXY += x * y;
        }
    }
    if (!m_goal)
        return;
    // A session without a valid run is a missed session: it breaks the streak.
    const bool met = valid && metGoal(figures, *m_goal);
    // m_run is the current run of sessions meeting the goal. m_streakEnd moves only on a strictly
    // longer run, so of two equal streaks the earlier is kept.
    m_run = met ? m_run + 1 : 0;
    if (m_run > m_streak) {
        m_streak = m_run;
        m_streakEnd = session;
    }
    // m_recent holds the last m_last results, dropping the oldest first.
    m_recent.push_back(met);
    if (int(m_recent.size()) > m_last)
        m_recent.pop_front();
}

std::optional<Trend> PracticeTally::trend() const
{
    // The least-squares slope is (Sxy - Sx*Sy/n) / (Sxx - Sx*Sx/n). Averages 0.50 at week 0 and
    // 0.48 at week 1 give n = 2, Sx = 1, Sxx = 1, Sy = 0.98 and Sxy = 0.48, so (0.48 - 0.49) / 0.5
    // = -0.02 s a week.
    if (m_trendSessions < 2 || m_lastMs - m_firstMs < kShortestTrendMs)
        return std::nullopt;
    const double n = m_trendSessions;
    const double sxx = m_sumXX - m_sumX * m_sumX / n;
    // Guards the division: a zero or rounding-negative spread of dates gives no trend.
    if (sxx <= 0)
        return std::nullopt;
    return Trend{(m_sumXY - m_sumX * m_sumY / n) / sxx, m_trendSessions};
}

GoalCount PracticeTally::goalCount() const
{
    // Counts the true entries of the window, out of its size, which is at most m_last.
    return {int(std::count(m_recent.begin(), m_recent.end(), true)), int(m_recent.size())};
}

QString driverKey(const QString &name)
{
    // Composing first makes precomposed and decomposed spellings fold alike; case folding can
    // leave text uncomposed, so it is composed again.
    return name.normalized(QString::NormalizationForm_C).toCaseFolded().normalized(QString::NormalizationForm_C);
}

// Checks run in a fixed order and the first problem found is reported: length, spaces at the ends,
// control, format or line and paragraph separator characters, then mixed scripts. An empty name
// passes every check and gives an empty string.
QString driverNameProblem(const QString &name, Wording wording)
{
    const bool clause = wording == Wording::Clause;
    // Both wordings are marked with QT_TRANSLATE_NOOP for extraction; the lambda picks one and
    // translates it at run time.
    const auto text = [clause](const char *asClause, const char *asSentence) {
        return QCoreApplication::translate("Practice", clause ? asClause : asSentence);
    };
    if (name.size() > kLongestDriverName)
        return text(QT_TRANSLATE_NOOP("Practice", "a driver's name is at most %1 characters"),
                    QT_TRANSLATE_NOOP("Practice", "A driver's name is at most %1 characters."))
            .arg(kLongestDriverName);
    if (name != name.trimmed())
        return text(QT_TRANSLATE_NOOP("Practice", "a driver's name neither begins nor ends with a space"),
                    QT_TRANSLATE_NOOP("Practice", "A driver's name neither begins nor ends with a space."));
    for (const QChar ch : name)
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format
            || ch.category() == QChar::Separator_Line || ch.category() == QChar::Separator_Paragraph)
            return text(QT_TRANSLATE_NOOP("Practice", "a driver's name holds no control characters"),
                        QT_TRANSLATE_NOOP("Practice", "A driver's name holds no control characters."));
    // Letters that look alike across these scripts ("A" and Cyrillic "А") would make two names
    // that read the same: a name keeps to one of them.
    int scripts = 0;
    // Walks by code point, pairing a high surrogate with the next unit so letters beyond the Basic
    // Multilingual Plane get their own script. A high surrogate at the very end is read as the
    // unit itself.
    for (qsizetype i = 0; i < name.size();) {
        const char32_t code = name.at(i).isHighSurrogate() && i + 1 < name.size()
                                  ? QChar::surrogateToUcs4(name.at(i), name.at(i + 1)) : name.at(i).unicode();
        i += code > 0xFFFF ? 2 : 1;
        if (!QChar::isLetter(code))
            continue;
        switch (QChar::script(code)) {
        case QChar::Script_Latin: scripts |= 1; break;
        case QChar::Script_Greek: scripts |= 2; break;
        case QChar::Script_Cyrillic: scripts |= 4; break;
        default: break;
        }
    }
    // scripts is a bit set, Latin 1, Greek 2, Cyrillic 4. scripts & (scripts - 1) is nonzero just
    // when more than one bit is set, so Latin with Cyrillic (5 & 4 = 4) fails, while digits,
    // punctuation and other scripts set nothing.
    if (scripts != 0 && (scripts & (scripts - 1)) != 0)
        return text(
            QT_TRANSLATE_NOOP("Practice", "a driver's name keeps to one alphabet: Latin, Greek and Cyrillic letters that look alike are not mixed"),
            QT_TRANSLATE_NOOP("Practice", "A driver's name keeps to one alphabet: Latin, Greek and Cyrillic letters that look alike are not mixed."));
    return {};
}

std::optional<double> goalSeconds(const QString &text)
{
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression kSeconds(QStringLiteral("^[0-9]{1,2}(\\.[0-9]{0,3})?$|^\\.[0-9]{1,3}$"));
    if (!kSeconds.match(plain).hasMatch())
        return std::nullopt;
    const double value = plain.toDouble();
    if (value > 10.0)
        return std::nullopt;
    return value;
}

// A trailing % is removed and the rest trimmed again, so "12.5 %" reads as 12.5. The pattern
// allows up to three whole digits and one decimal, and a value over 100, such as 150, gives none.
std::optional<double> redLightPercent(const QString &text)
{
    QString plain = text.trimmed();
    if (plain.endsWith(QLatin1Char('%')))
        plain = plain.chopped(1).trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression kPercent(QStringLiteral("^[0-9]{1,3}(\\.[0-9]?)?$"));
    if (!kPercent.match(plain).hasMatch())
        return std::nullopt;
    const double value = plain.toDouble();
    if (value > 100.0)
        return std::nullopt;
    return value;
}

QString goalCountText(const GoalCount &count)
{
    // An empty window gets its own sentence rather than "0 of the last 0". Otherwise the plural
    // follows the window size, and %1 is the number of sessions that met the goal.
    if (count.of == 0)
        return QCoreApplication::translate("Practice", "No session to measure against the goal yet");
    //: %1 is how many of them met the goal.
    return translations::counted("Practice", QT_TRANSLATE_N_NOOP("Practice", "%1 of the last %n sessions met the goal"),
                                 "%1 of the last 1 session met the goal", count.of)
        .arg(count.met);
}

namespace {

// The goal's figures without "Goal: "; `brief` says "red" for "red lights".
QString goalFigures(const std::optional<Goal> &goal, const QLocale &locale, bool brief = false)
{
    if (!goal)
        return QCoreApplication::translate("Practice", "none", "goal");
    const auto seconds = [&locale](double value) { return locale.toString(value, 'f', 3); };
    // Without a red-light limit any share of red lights meets it.
    if (!goal->redLights)
        return QCoreApplication::translate("Practice", "average %1 s, spread %2 s").arg(seconds(goal->average), seconds(goal->spread));
    // 'g' with four significant digits shows 10 as 10 and 12.5 as 12.5, without trailing zeros.
    const QString limit = locale.toString(*goal->redLights, 'g', 4);
    return (brief ? QCoreApplication::translate("Practice", "average %1 s, spread %2 s, at most %3 % red")
                  : QCoreApplication::translate("Practice", "average %1 s, spread %2 s, at most %3 % red lights"))
        .arg(seconds(goal->average), seconds(goal->spread), limit);
}

// The trend without "Trend: ".
QString trendFigures(const std::optional<Trend> &trend, const QLocale &locale)
{
    if (!trend)
        return QCoreApplication::translate("Practice", "none (it needs two sessions a week apart)");
    // The magnitude is formatted and the sign picks "fell" or "rose", so no minus sign appears in
    // the text.
    const QString seconds = locale.toString(std::abs(trend->perWeek), 'f', 3);
    // Below half a millisecond a week the figure shows as 0.000 either way.
    if (std::abs(trend->perWeek) < 0.0005)
        return QCoreApplication::translate("Practice", "the average held steady over %1 sessions").arg(locale.toString(trend->sessions));
    return (trend->perWeek < 0 ? QCoreApplication::translate("Practice", "the average fell %1 s a week over %2 sessions")
                               : QCoreApplication::translate("Practice", "the average rose %1 s a week over %2 sessions"))
        .arg(seconds, locale.toString(trend->sessions));
}

} // namespace

QString goalFiguresText(const std::optional<Goal> &goal, const QLocale &locale)
{
    return goalFigures(goal, locale);
}

QString goalText(const std::optional<Goal> &goal, const QLocale &locale)
{
    //: %1 is the goal's figures ("average 0.500 s, spread 0.050 s") or "none".
    return QCoreApplication::translate("Practice", "Goal: %1").arg(goalFigures(goal, locale));
}

QString trendText(const std::optional<Trend> &trend, const QLocale &locale)
{
    //: %1 is how the average moved ("the average fell 0.004 s a week over 12 sessions") or "none (...)".
    return QCoreApplication::translate("Practice", "Trend: %1").arg(trendFigures(trend, locale));
}

std::vector<PracticeFact> practiceFacts(const Practice &practice, const std::optional<Goal> &goal, const QLocale &locale,
                                        Detail detail)
{
    const auto text = [](const char *source) { return QCoreApplication::translate("Practice", source); };
    const auto seconds = [&locale](double value) { return locale.toString(value, 'f', 3); };
    // Names a best's session: the day alone when brief; otherwise date, time and file name, plus
    // its red lights and runs when it had any.
    const auto where = [&locale, detail](const Session &s) {
        if (detail == Detail::Brief)
            return locale.toString(s.arrived.date(), QLocale::ShortFormat);
        const QString when = locale.toString(s.arrived, QLocale::ShortFormat);
        if (s.figures && s.figures->reds > 0)
            //: A best's session: %1 its time, %2 its file, %3 its runs.
            return translations::counted("Practice", QT_TRANSLATE_N_NOOP("Practice", "%1, %2, %n red lights in %3 runs"),
                                         "%1, %2, 1 red light in %3 runs", s.figures->reds)
                .arg(when, s.fileName(), QString::number(s.figures->runs));
        return QStringLiteral("%1, %2").arg(when, s.fileName());
    };
    const Bests &bests = practice.bests;
    std::vector<PracticeFact> facts;
    // Facts come in a fixed order: goal, best average, fastest reaction, lowest spread, then
    // streak and goal met only with a goal, then trend. bestsLines finds the goal-met fact by its
    // translated name.
    facts.push_back({text(QT_TRANSLATE_NOOP("Practice", "Goal")), {}, goalFigures(goal, locale, detail == Detail::Brief)});
    // The bests the red-light limit keeps to sessions within it say so.
    const QString limit = goal && goal->redLights
                              //: Written after a best's name or its value: the best is of the sessions within the limit.
                              ? text(QT_TRANSLATE_NOOP("Practice", ", at most %1 % red lights")).arg(locale.toString(*goal->redLights, 'g', 4))
                              : QString();
    //: No such best (or streak) yet.
    const QString none = QCoreApplication::translate("Practice", "none", "best");
    const auto best = [&](const QString &name, const QString &limited, const std::optional<Best> &b) {
        facts.push_back({name, limited, b ? QStringLiteral("%1 s (%2)").arg(seconds(b->value), where(b->session)) : none});
    };
    best(text(QT_TRANSLATE_NOOP("Practice", "Best average")), limit, bests.average);
    // The fastest reaction has no qualifier because PracticeTally keeps it whatever the red-light
    // limit.
    best(text(QT_TRANSLATE_NOOP("Practice", "Fastest reaction")), {}, bests.reaction);
    best(text(QT_TRANSLATE_NOOP("Practice", "Lowest spread")), limit, bests.spread);
    if (goal) {
        facts.push_back({detail == Detail::Brief ? text(QT_TRANSLATE_NOOP("Practice", "Longest streak"))
                                                 : text(QT_TRANSLATE_NOOP("Practice", "Longest streak meeting the goal")),
                         {},
                         //: %1 is a number of sessions, %2 the last one's day.
                         bests.streakEnd ? text(QT_TRANSLATE_NOOP("Practice", "%1 (to %2)")).arg(bests.streak).arg(where(*bests.streakEnd))
                                         : none});
        // A missing count defaults to 0 of 0, which goalCountText words as no session yet.
        facts.push_back({text(QT_TRANSLATE_NOOP("Practice", "Goal met")), {}, goalCountText(practice.goalCount.value_or(GoalCount{}))});
    }
    facts.push_back({text(QT_TRANSLATE_NOOP("Practice", "Trend")), {}, trendFigures(practice.trend, locale)});
    return facts;
}

QStringList bestsLines(const Practice &practice, const std::optional<Goal> &goal, const QLocale &locale)
{
    const QString goalMet = QCoreApplication::translate("Practice", "Goal met");
    QStringList lines;
    // The goal-met fact is given as its value alone, since goalCountText is a whole sentence;
    // every other fact becomes name, qualifier, colon and value.
    for (const PracticeFact &fact : practiceFacts(practice, goal, locale))
        lines << (fact.name == goalMet ? fact.value // a sentence of its own
                                       : QStringLiteral("%1%2: %3").arg(fact.name, fact.qualifier, fact.value));
    return lines;
}

QStringList summaryLines(const Practice &practice, const std::optional<Goal> &goal, const QLocale &locale)
{
    const auto seconds = [&locale](double value) { return locale.toString(value, 'f', 3); };
    QStringList lines = bestsLines(practice, goal, locale);
    const Distribution &distribution = practice.distribution;
    //: %1 is the number of red lights.
    lines << QCoreApplication::translate("Practice", "Reaction times: %n runs, %1 red lights", nullptr, distribution.runs)
                 .arg(distribution.reds);
    int most = 0;
    for (const auto &[bin, count] : distribution.bins)
        most = std::max(most, count);
    for (const auto &[bin, count] : distribution.bins) {
        // Bars scale to 40 characters for the fullest bin, with at least one for any bin holding a
        // time; qint64 keeps count * 40 from overflowing. With most 200, a count of 3 gives 120 /
        // 200 = 0, raised to 1.
        const int bar = most > 0 ? std::max(1, int(qint64(count) * 40 / most)) : 0;
        // Each line shows the bin's range from bin * kBinWidth, then the count right-aligned in
        // five places, then the bar: bin 51 reads 0.510-0.520 s.
        lines << QStringLiteral("%1-%2 s %3 %4")
                     .arg(seconds(bin * kBinWidth), seconds((bin + 1) * kBinWidth))
                     .arg(count, 5)
                     .arg(QString(bar, QLatin1Char('#')));
    }
    return lines;
}

} // namespace history
