/*
 * Lays out and paints the printed reports: one page for a run file, and for a practice history a
 * first page of heading, bests, distribution bars and three charts followed by pages of the
 * session table. Each report is a Pages subclass made for a given paper by a Layout factory, so
 * the printer's own paper can be used. pdfBytes, pngBytes and printReport open a painter on their
 * device and call paintPage for each index below count(), which scales the painter so all drawing
 * is in points. HistoryPages works out its rows, column widths and page breaks in its constructor,
 * so that count() and draw() agree.
 */
#include "report/ui/Report.h"

#include "history/Practice.h"

#include "base/Errors.h"
#include "base/Translations.h"
#include "history/AxisFit.h"
#include "history/ui/GoalLine.h"
#include "stats/ui/RunChart.h"
#include "widgets/Fonts.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace report {

namespace {

// Page geometry, in points.
constexpr double kMargin = 40;
// Height kept for the footer below the bottom margin line; the history page's room calculations
// take it off as well.
constexpr double kFooter = 16;
// Height of one table row. Table heights, the run file's block split and the history's page breaks
// are all counted in these rows.
constexpr double kRowHeight = 13;
constexpr double kLegendHeight = 16;
// Resolution of a saved PNG. A4 at 150 dpi gives about 1240 x 1754 pixels.
constexpr int kPngDpi = 150;
const QColor kGrey(90, 90, 90);
const QColor kRule(150, 150, 150);

// Sizes are in points: the painter is scaled to them, so pixel sizes are what is wanted (a
// point size would be scaled twice on a printer). No hinting: glyphs keep their outline widths
// at every resolution, so text measured here fits there.
QFont font(int size, bool bold = false)
{
    QFont f = arial(size, bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Always draws a single line, elided in the middle to the box's width so it never runs into the
// next cell. Eliding in the middle keeps both the start and the end of a long file name, including
// its extension.
void text(QPainter &p, const QRectF &box, const QString &s, const QFont &f, int flags = Qt::AlignLeft | Qt::AlignVCenter,
          const QColor &color = Qt::black)
{
    p.setFont(f);
    p.setPen(color);
    const QString shown = QFontMetricsF(f).elidedText(s, Qt::ElideMiddle, box.width());
    p.drawText(box, flags | Qt::TextSingleLine, shown);
}

// A legend entry's look: the series' line and marker.
struct Key {
    QString label;
    QPen pen;
    QImage marker;
};

// Lays entries out from left to right. Each gets a 26-point line sample with its marker centred at
// x + 13, then its label from x + 30, then 16 points of space. A label 60 points wide therefore
// takes 30 + 62 + 16 = 108 points. A label is cut to whatever width remains in the box.
void legend(QPainter &p, const QRectF &box, const std::vector<Key> &keys)
{
    const QFont f = font(9);
    const QFontMetricsF metrics(f);
    double x = box.left();
    const double mid = box.center().y();
    for (const Key &key : keys) {
        p.setPen(key.pen);
        p.drawLine(QPointF(x, mid), QPointF(x + 26, mid));
        if (!key.marker.isNull())
            p.drawImage(QRectF(x + 10, mid - 3, 6, 6), key.marker);
        x += 30;
        // The +2 keeps a label that fits exactly from being elided by rounding in the measurement.
        const double width = std::min(metrics.horizontalAdvance(key.label) + 2, box.right() - x);
        text(p, QRectF(x, box.top(), width, box.height()), key.label, f);
        x += width + 16;
    }
}

// Chart texts in pixel sizes, for the reason given at font(), and numbers in the locale's form,
// as the rest of the page writes them.
void reportFonts(QChart *chart)
{
    // Takes the locale at the time of the call, so charts use the same separators as localFigure
    // and the tables.
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    const auto axes = chart->axes();
    for (QAbstractAxis *axis : axes) {
        axis->setLabelsFont(font(8));
        axis->setTitleFont(font(9, true));
        // A low chart's value labels whole: cut, each reads "..." (the chart leaves out those that
        // would overlap).
        axis->setTruncateLabels(false);
    }
    chart->setTitleFont(font(10, true));
}

// Draws the chart, which it takes, into `target`, laid out at that size in points.
void drawChart(QPainter &p, QChart *chart, const QRectF &target)
{
    // The scene is local. Once the chart is added it belongs to the scene and is deleted on
    // return, so callers must not touch the chart after this call.
    QGraphicsScene scene; // owns the chart from here
    scene.addItem(chart);
    // The chart is laid out at the target's size in points, from the origin, and its layout is
    // activated before rendering so the axes and plot area are placed. Rendering the same-sized
    // source rect then maps it 1:1 onto the target.
    chart->setGeometry(QRectF(QPointF(0, 0), target.size()));
    chart->layout()->activate();
    // Save and restore keep antialiasing from carrying over to the text and tables drawn after the
    // chart.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    scene.render(&p, target, QRectF(QPointF(0, 0), target.size()));
    p.restore();
}

// The footer box starts 4 points below the bottom margin line and is 12 points high. The rule sits
// on the margin line itself. `index` is zero-based, so the first page reads "Page 1 of n".
void footer(QPainter &p, const QSizeF &page, int index, int pages)
{
    const QRectF box(kMargin, page.height() - kMargin + 4, page.width() - 2 * kMargin, kFooter - 4);
    p.setPen(QPen(kRule, 0.5));
    p.drawLine(box.topLeft() - QPointF(0, 4), box.topRight() - QPointF(0, 4));
    text(p, box, QStringLiteral("Vantrelock Mirelon"), font(8), Qt::AlignLeft | Qt::AlignVCenter, kGrey);
    text(p, box, pageText(index + 1, pages), font(8), Qt::AlignRight | Qt::AlignVCenter, kGrey);
}

// Title and the lines under it; returns the height used.
double heading(QPainter &p, const QSizeF &page, const QString &title, const QStringList &lines)
{
    // The title row is 24 points and each line under it 14. The returned height adds 6 points of
    // space, so two lines give 24 + 28 + 6 = 58. HistoryPages::headingHeight repeats this sum.
    const double width = page.width() - 2 * kMargin;
    double y = kMargin;
    text(p, QRectF(kMargin, y, width, 22), title, font(16, true));
    y += 24;
    for (const QString &line : lines) {
        text(p, QRectF(kMargin, y, width, 13), line, font(10), Qt::AlignLeft | Qt::AlignVCenter, kGrey);
        y += 14;
    }
    return y - kMargin + 6;
}

// A table: header and rows in equal-width or given-width columns; numbers to the right.
void table(QPainter &p, const QRectF &box, const QStringList &header, const std::vector<QStringList> &rows,
           const std::vector<double> &widths, const std::vector<bool> &dim = {})
{
    // A column's x is the sum of the widths before it. The cell is inset 3 points on each side, so
    // `widths` needs an entry for every header column.
    const auto cellBox = [&](int column, double y) {
        double x = box.left();
        for (int c = 0; c < column; ++c)
            x += widths[size_t(c)];
        return QRectF(x + 3, y, widths[size_t(column)] - 6, kRowHeight);
    };
    // Numbers (and "N/A" in their place) to the right, text to the left.
    const auto alignment = [](int, const QString &value) {
        bool number = false;
        QString(value).remove(QLatin1Char(',')).remove(QLatin1Char('.')).remove(QLatin1Char('-')).toLongLong(&number);
        return number || value == QLatin1String("N/A") ? Qt::AlignRight : Qt::AlignLeft;
    };
    double y = box.top();
    // Each header cell follows the alignment of the first row's cell in its column, so a numeric
    // column's title sits over its numbers. A first row shorter than the header gives an empty
    // value, which aligns left.
    for (int c = 0; c < header.size(); ++c)
        text(p, cellBox(c, y), header.at(c), font(9, true),
             (rows.empty() ? Qt::AlignLeft : alignment(c, rows.front().value(c))) | Qt::AlignVCenter);
    y += kRowHeight;
    p.setPen(QPen(Qt::black, 0.6));
    p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    for (size_t r = 0; r < rows.size(); ++r) {
        // Every second row (r = 1, 3, ...) gets a light background to help the eye follow it
        // across.
        if (r % 2 == 1)
            p.fillRect(QRectF(box.left(), y, box.width(), kRowHeight), QColor(238, 238, 238));
        // Rows beyond the end of `dim` are drawn in black. Cells beyond the header's count are not
        // drawn.
        const bool grey = r < dim.size() && dim[r];
        for (int c = 0; c < rows[r].size() && c < header.size(); ++c)
            text(p, cellBox(c, y), rows[r].at(c), font(9), alignment(c, rows[r].at(c)) | Qt::AlignVCenter,
                 grey ? kGrey : Qt::black);
        y += kRowHeight;
    }
    // A thin rule closes the table under its last row, or under the header when there are no rows.
    p.setPen(QPen(kRule, 0.5));
    p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
}

// ---- The run file's page

class RunFilePages : public Pages {
public:
    // Always one page. The title, the file's name, becomes the PDF's title and the printer's
    // document name.
    RunFilePages(RunFileReport report, const QPageSize &paper) : Pages(paper), m_report(std::move(report)) {}
    int count() const override { return 1; }
    QString title() const override { return m_report.facts.fileName; }
    void draw(QPainter &p, int page) const override;

private:
    RunFileReport m_report;
};

// Works top down, advancing `y`: heading, figures box, legend and chart, then the runs tables
// placed from chartBottom. The page index is ignored because there is only one page.
void RunFilePages::draw(QPainter &p, int) const
{
    const RunFileFacts &facts = m_report.facts;
    const QSizeF page = size();
    const double width = page.width() - 2 * kMargin;
    QStringList lines{fileDateText(facts.modified), deviceText(facts.device)};
    double y = kMargin + heading(p, page, facts.fileName, lines);

    // The figures, caption over value, as the Statistics group shows them.
    const int cells = int(facts.figures.size());
    // The figures share the width equally; max(cells, 1) avoids dividing by zero when there are
    // none. On A4 (515 points inside the margins), nine figures get about 57 points each.
    const double cell = width / std::max(cells, 1);
    p.setPen(QPen(kRule, 0.5));
    // Each cell is 34 points high: the caption fills 3 to 15 and the value 15 to 31, both centred.
    p.drawRect(QRectF(kMargin, y, width, 34));
    for (int i = 0; i < cells; ++i) {
        const QRectF box(kMargin + i * cell, y, cell, 34);
        if (i > 0) {
            p.setPen(QPen(kRule, 0.5));
            p.drawLine(box.topLeft(), box.bottomLeft());
        }
        text(p, box.adjusted(3, 3, -3, -19), facts.figures[size_t(i)].caption, font(8), Qt::AlignHCenter | Qt::AlignVCenter,
             kGrey);
        text(p, box.adjusted(3, 15, -3, -3), facts.figures[size_t(i)].value, font(12, true),
             Qt::AlignHCenter | Qt::AlignVCenter);
    }
    y += 34 + 10;

    // The runs in one block, or two side by side from 26 runs on.
    const int runs = int(facts.rows.size());
    // Up to 25 runs fit one block. With more, rows are split into two blocks of ceil(runs / 2): 31
    // runs give 16 and 15. With no runs, perBlock stays 1 so the table keeps a header and one row
    // of height.
    const int blocks = runs > 25 ? 2 : 1;
    const int perBlock = std::max(1, (runs + blocks - 1) / blocks);
    // One row more than perBlock for the header, plus 2 points for the rules. For 16 rows per
    // block: 17 x 13 + 2 = 223 points.
    const double tableHeight = (perBlock + 1) * kRowHeight + 2;
    // The chart fills whatever lies between the legend and this line. On A4 with a 223-point table
    // it ends at about 842 - 40 - 223 - 20 = 559.
    const double chartBottom = page.height() - kMargin - tableHeight - 20; // clear of the footer

    // The chart, as the main window draws it, with the overlay file laid over it.
    std::vector<Key> keys;
    RunChart chart = buildRunChart();
    fillRunSeries(chart.series[0], m_report.rt, m_report.runs);
    // Restyles the chart's series `number` (counted from 1) and records a legend key with the same
    // pen and marker, so the key drawn above the chart matches the lines in it.
    const auto key = [&](int number, const QString &label, Qt::PenStyle style) {
        QLineSeries *s = chart.series[size_t(number - 1)];
        // Larger markers than on screen, and the overlay dashed: told apart in black and white too.
        QPen pen = s->pen();
        pen.setStyle(style);
        pen.setWidthF(1.2);
        s->setPen(pen);
        // The marker is drawn at 30 pixels and shown at 6 points, so it stays sharp at print
        // resolution.
        const QImage marker = runMarker(runMarkerIsTriangle(number), runMarkerColor(number), 30);
        s->setLightMarker(marker);
        s->setMarkerSize(6);
        keys.push_back({label, pen, marker});
    };
    key(1, QCoreApplication::translate("Report", "Reaction time, %1").arg(facts.fileName), Qt::SolidLine);
    // The second series is shown only with an overlay. It is filled before fitRunAxes so the axes
    // also span the overlay's runs and times.
    if (m_report.overlay) {
        chart.series[1]->setVisible(true);
        fillRunSeries(chart.series[1], m_report.overlay->rt, m_report.overlay->runs);
        key(2, QCoreApplication::translate("Report", "Reaction time, %1 (overlay)").arg(m_report.overlay->fileName), Qt::DashLine);
    }
    fitRunAxes(chart);
    chart.axisX->setTitleText(QCoreApplication::translate("Report", "Run"));
    // Called after the axes are fitted and titled, because it restyles every axis the chart has at
    // that point.
    reportFonts(chart.chart);
    legend(p, QRectF(kMargin, y, width, kLegendHeight), keys);
    y += kLegendHeight;
    // drawChart takes ownership of chart.chart; the chart is not used after this call.
    drawChart(p, chart.chart, QRectF(kMargin, y, width, chartBottom - y));

    const double gap = 18;
    // With two blocks on A4: (515 - 18) / 2 = about 249 points each.
    const double blockWidth = (width - (blocks - 1) * gap) / blocks;
    const int columns = int(facts.columns.size());
    // Columns no wider than a time needs: a short file's two do not stretch across the page.
    const double column = std::min(blockWidth / std::max(columns, 1), 70.0);
    const std::vector<double> widths(size_t(columns), column);
    for (int b = 0; b < blocks; ++b) {
        // Both ends are clamped to the run count, so the last block stops at the last run. With 31
        // runs, block 0 takes rows 0 to 16 and block 1 rows 16 to 31.
        const auto first = facts.rows.begin() + std::min(runs, b * perBlock);
        const auto last = facts.rows.begin() + std::min(runs, (b + 1) * perBlock);
        table(p, QRectF(kMargin + b * (blockWidth + gap), chartBottom + 12, column * columns, tableHeight), facts.columns,
              std::vector<QStringList>(first, last), widths);
    }
    footer(p, page, 0, 1);
}

// ---- The history's pages

constexpr double kHistoryChart = 168;
// The second driver's lines and bars.
const QColor kComparedColor(200, 110, 0);

// The first page holds the heading, the bests and distribution, three charts, and as many table
// rows as still fit; later pages carry on the table. The height helpers must match what draw and
// drawPractice actually advance by, or the page breaks will not match the drawing.
class HistoryPages : public Pages {
public:
    HistoryPages(history::PracticeView report, std::optional<history::PracticeView> compared, const QPageSize &paper);
    // m_breaks always holds at least the 0 pushed by the constructor, so there is always at least
    // one page.
    int count() const override { return int(m_breaks.size()); }
    QString title() const override { return QCoreApplication::translate("Report", "Practice history"); }
    void draw(QPainter &p, int page) const override;

private:
    // Mirrors heading(): the first page passes two lines (devices, and session count with print
    // time) plus m_about.
    double headingHeight() const { return 24 + 14 * double(2 + m_about.size()) + 6; }
    // The personal bests' lines (two drivers' side by side, each under their name) and the
    // distribution's bars, above the charts.
    // A count above each bar, the bars, the times below.
    static constexpr double kCountRoom = 14, kBarHeight = 44, kBars = kCountRoom + kBarHeight + 16;
    // With a compared driver: 12 points per fact row plus the row of driver names. Otherwise 14
    // per bests line. Then the bars, the 14-point distribution caption and 8 points of space.
    // Three bests lines give 42 + 74 + 14 + 8 = 138.
    double practiceHeight() const
    {
        const double lines = m_compared ? 12 * double(m_facts.size() + 1) : 14 * double(m_bests.size());
        return lines + kBars + 14 + 8;
    }
    // The three charts' height: lower than usual where the bests and the distribution take their
    // room, so that all three stay clear of the footer.
    double chartHeight() const
    {
        // Example on A4 with a four-line heading (86) and a 138-point practice block: room is 842
        // - 80 - 16 - 86 - 138 - 8 = 514. Then 514 / 3 - 16 - 6 gives charts about 149 points
        // high. The height never drops below 80 or exceeds 168.
        const double room = size().height() - 2 * kMargin - kFooter - headingHeight() - practiceHeight() - 8;
        return std::clamp(room / 3 - kLegendHeight - 6, 80.0, kHistoryChart);
    }
    void drawPractice(QPainter &p, double y, double width) const;
    QStringList m_about; // the driver, the period and the kind, under the title
    QStringList m_bests;
    // Two drivers' facts side by side: a row each, a column for each driver.
    std::vector<std::pair<QString, std::array<QString, 2>>> m_facts;
    history::PracticeView m_report;
    std::optional<history::PracticeView> m_compared;
    // The sessions of the figures' kind, for the charts (the table lists every kind).
    std::vector<history::Session> m_charted, m_comparedCharted;
    QStringList m_header; // the table's, and "Goal met" where there is a goal
    std::vector<QStringList> m_rows;
    std::vector<double> m_widths; // of the table's columns, in points
    // One entry per row, true for a session without figures; its table row is drawn grey.
    std::vector<bool> m_dim;
    std::vector<int> m_breaks; // the first row of each page
};

namespace {

// No filter gives an empty text; a filter on the empty name gives "no driver".
QString driverText(const history::DriverFilter &driver)
{
    return !driver ? QString() : driver->isEmpty() ? QCoreApplication::translate("Report", "no driver") : *driver;
}

// Keeps the sessions of `kind`, in their original order.
std::vector<history::Session> ofKind(const std::vector<history::Session> &sessions, history::Kind kind)
{
    std::vector<history::Session> kept;
    for (const history::Session &session : sessions)
        if (session.rallycross == (kind == history::Kind::Rallycross))
            kept.push_back(session);
    return kept;
}

// Each column as wide as its widest text, so that no date is cut; the file's name takes the rest
// of the width (elided where it is longer). A column of a long device name takes a share at most.
std::vector<double> columnWidths(const QStringList &header, const std::vector<QStringList> &rows, double width)
{
    // The file name's column index. It takes the width the other columns leave, so it needs at
    // least three header columns.
    constexpr int kFile = 2;
    const QFontMetricsF bold(font(9, true)), plain(font(9));
    std::vector<double> widths;
    for (const QString &title : header)
        widths.push_back(bold.horizontalAdvance(title) + 10);
    for (const QStringList &row : rows)
        for (int c = 0; c < row.size() && c < header.size(); ++c)
            widths[size_t(c)] = std::max(widths[size_t(c)], plain.horizontalAdvance(row.at(c)) + 10);
    double others = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        if (int(c) == kFile)
            continue;
        // The first column is capped at 30% of the width and every other column at 15%. The file
        // column's natural width is only a placeholder, overwritten below.
        widths[c] = std::min(widths[c], width * (c == 0 ? 0.3 : 0.15));
        others += widths[c];
    }
    // The file column gets at least 12% of the width, even if the others then overflow. Scaling
    // afterwards makes the total exactly `width`. If the others sum to 480 of 515, the file column
    // gets 62, and all columns are scaled by 515 / 542 = 0.95.
    widths[kFile] = std::max(width - others, width * 0.12);
    const double total = others + widths[kFile];
    for (double &w : widths)
        w *= width / total;
    return widths;
}

} // namespace

// Everything that decides the page count is built here, before count() is called. The order
// matters: m_about and m_bests or m_facts must be filled before headingHeight, practiceHeight and
// chartHeight are used for the breaks.
HistoryPages::HistoryPages(history::PracticeView report, std::optional<history::PracticeView> compared, const QPageSize &paper)
    : Pages(paper), m_report(std::move(report)), m_compared(std::move(compared))
{
    const history::Kind kind = m_report.selection.kind;
    m_header = history::tableHeader();
    if (m_report.goal)
        m_header << QCoreApplication::translate("Report", "Goal met");
    for (const history::Session &session : m_report.sessions) {
        m_rows.push_back(history::tableRow(session));
        // The goal column ticks only sessions of the report's kind that meet the goal; sessions of
        // the other kind always get an empty cell.
        if (m_report.goal)
            m_rows.back() << (session.rallycross == (kind == history::Kind::Rallycross) && history::metGoal(session, *m_report.goal)
                                  ? QStringLiteral("\u2713")
                                  : QString());
        m_dim.push_back(!session.figures);
    }
    m_widths = columnWidths(m_header, m_rows, size().width() - 2 * kMargin);
    m_charted = ofKind(m_report.sessions, kind);
    const history::DriverFilter &driver = m_report.selection.driver;
    if (m_compared) {
        //: %1 and %2 are the two drivers; the table below lists the first's sessions.
        m_about << QCoreApplication::translate("Report", "Driver: %1, compared with %2 (the table: %1's sessions)")
                       .arg(driverText(driver), driverText(m_compared->selection.driver));
        m_comparedCharted = ofKind(m_compared->sessions, kind);
        // Merges both drivers' facts into rows keyed by the fact's name, filling column `side`. A
        // fact only one driver has leaves the other column empty; drawPractice shows it as "-".
        // Rows keep the first driver's order, and facts only the second driver has are appended.
        const auto put = [this](const history::PracticeView &view, size_t side) {
            for (const history::PracticeFact &fact : history::practiceFacts(view.practice, view.goal, QLocale(), history::Detail::Brief)) {
                const auto at = std::find_if(m_facts.begin(), m_facts.end(), [&fact](const auto &row) { return row.first == fact.name; });
                (at != m_facts.end() ? at->second : m_facts.emplace_back(fact.name, std::array<QString, 2>{}).second)[side] =
                    fact.value + fact.qualifier;
            }
        };
        put(m_report, 0);
        put(*m_compared, 1);
    } else if (driver) {
        m_about << (driver->isEmpty() ? QCoreApplication::translate("Report", "Sessions of no driver") : QCoreApplication::translate("Report", "Driver: %1").arg(*driver));
    }
    // An open period puts no period line under the title.
    if (!m_report.selection.period.isOpen())
        m_about << QCoreApplication::translate("Report", "Period: %1").arg(history::periodText(m_report.selection.period));
    m_about << (kind == history::Kind::Rallycross ? QCoreApplication::translate("Report", "Figures and charts of the rallycross sessions")
                                                  : QCoreApplication::translate("Report", "Figures and charts of the drag practice sessions"));
    m_bests = m_report.bestsLines(); // the bars draw the distribution
    const double height = size().height();
    // The first page's room for table rows is what is left after the heading, the practice block,
    // three charts with their legends and gaps, and 8 points. One row is then subtracted for the
    // header.
    const double firstSpace = height - 2 * kMargin - kFooter - headingHeight() - practiceHeight()
                              - 3 * (chartHeight() + kLegendHeight + 6) - 8;
    const double laterSpace = height - 2 * kMargin - kFooter - 8;
    // This can be 0. The breaks then start {0, 0, ...}, so the first page draws no table rows and
    // the table begins on page two.
    const int firstRows = std::max(0, int(firstSpace / kRowHeight) - 1);
    const int laterRows = std::max(1, int(laterSpace / kRowHeight) - 1);
    m_breaks.push_back(0);
    // On A4, later pages fit 737 / 13 - 1 = 55 rows. With firstRows 10 and 70 rows, the breaks are
    // {0, 10, 65}: three pages of 10, 55 and 5 rows. With no rows the breaks are just {0}, one
    // page.
    for (int row = firstRows; row < int(m_rows.size()); row += laterRows)
        m_breaks.push_back(row);
}

// The series is parented to the chart. The axes must already be added to the chart, which the
// chart and valueAxis helpers in draw do, before attachAxis. The returned key lets the legend
// drawn above the chart match its pen and marker.
QLineSeries *historySeries(QChart *chart, const QList<QPointF> &points, const QColor &color, Qt::PenStyle style,
                           int shape, QAbstractAxis *x, QAbstractAxis *y, std::vector<Key> &keys, const QString &label)
{
    auto *series = new QLineSeries(chart);
    QPen pen(color);
    pen.setWidthF(1.2);
    pen.setStyle(style);
    series->setPen(pen);
    // A shape of its own per series: circle, square, triangle, diamond.
    QImage marker(30, 30, QImage::Format_ARGB32);
    marker.fill(Qt::transparent);
    {
        QPainter m(&marker);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(color);
        const QPolygonF triangle{QPointF(15, 2), QPointF(28, 27), QPointF(2, 27)};
        const QPolygonF diamond{QPointF(15, 1), QPointF(29, 15), QPointF(15, 29), QPointF(1, 15)};
        // Shapes repeat every four: 0 circle, 1 square, 2 triangle, 3 diamond, so shape 5 is a
        // square again.
        switch (shape % 4) {
        case 0: m.drawEllipse(QRectF(3, 3, 24, 24)); break;
        case 1: m.drawRect(QRectF(4, 4, 22, 22)); break;
        case 2: m.drawPolygon(triangle); break;
        default: m.drawPolygon(diamond); break;
        }
    }
    series->setLightMarker(marker);
    series->setMarkerSize(6);
    series->setPointsVisible(true);
    series->replace(points);
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    keys.push_back({label, pen, marker});
    return series;
}

// Room around the points and round ticks, as the History window's axes; `floor` bounds the low end.
void fitAxis(QValueAxis *axis, std::initializer_list<const QList<QPointF> *> lists, double fallbackHigh, int decimals,
             std::optional<double> floor = std::nullopt)
{
    // One range covers the span of all the given lists together. The second driver's line and the
    // goal line therefore share the axis and stay inside it.
    const history::AxisRange range = history::axisRange(history::spanOf(lists), fallbackHigh, decimals, floor);
    axis->setRange(range.low, range.high);
    axis->applyNiceNumbers();
}

void HistoryPages::draw(QPainter &p, int index) const
{
    const QSizeF page = size();
    const double width = page.width() - 2 * kMargin;
    double y = kMargin;
    // Only the first page has the heading, practice block and charts; later pages start their
    // table at the top margin.
    if (index == 0) {
        const int sessions = int(m_report.sessions.size());
        QStringList lines{devicesText(m_report.selection.device),
                          //: %1 is the day and time the report was made.
                          translations::counted("Report", QT_TRANSLATE_N_NOOP("Report", "%Ln sessions, printed %1"),
                                                "1 session, printed %1", sessions)
                              .arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat))};
        y += heading(p, page, title(), lines + m_about);
        drawPractice(p, y, width);
        // drawPractice takes `y` by value, so the advance comes from practiceHeight, the same
        // figure the constructor used for the page breaks.
        y += practiceHeight();

        const history::Plot plot = history::plotOf(m_charted);
        const history::Plot comparedPlot = history::plotOf(m_comparedCharted);
        const QList<QPointF> moving = history::movingAverage(plot.average);
        // The date span covers both drivers' charted sessions, so all three charts share one date
        // axis. With no sessions, both ends become now and the half-day minimum below gives a
        // one-day range.
        double first = std::numeric_limits<double>::max(), last = std::numeric_limits<double>::lowest();
        for (const auto *sessions : {&m_charted, &m_comparedCharted}) {
            for (const history::Session &session : *sessions) {
                const double ms = double(session.arrived.toMSecsSinceEpoch());
                first = std::min(first, ms), last = std::max(last, ms);
            }
        }
        if (first > last)
            first = last = double(QDateTime::currentMSecsSinceEpoch());
        const double day = 24 * 3600 * 1000.0;
        // 3% of the span on each side, but at least half a day. A 30-day span gets 0.9 days each
        // side.
        const double room = std::max((last - first) * 0.03, day / 2);
        // Each call makes a fresh chart with the shared date axis and clears `keys`, so each
        // chart's legend lists only its own series.
        const auto chart = [&](const QString &title, std::vector<Key> &keys) {
            auto *c = new QChart;
            c->setTitle(title);
            c->legend()->hide();
            c->setBackgroundRoundness(0);
            c->setMargins(QMargins(2, 2, 2, 2));
            auto *dates = new QDateTimeAxis(c);
            dates->setFormat(QLocale().dateFormat(QLocale::ShortFormat));
            dates->setRange(QDateTime::fromMSecsSinceEpoch(qint64(first - room)),
                            QDateTime::fromMSecsSinceEpoch(qint64(last + room)));
            dates->setTickCount(6);
            c->addAxis(dates, Qt::AlignBottom);
            keys.clear();
            return std::make_pair(c, dates);
        };
        const auto valueAxis = [](QChart *c, const QString &title, const char *format, Qt::Alignment side) {
            auto *axis = new QValueAxis(c);
            axis->setTitleText(title);
            axis->setLabelFormat(QLatin1String(format));
            c->addAxis(axis, side);
            return axis;
        };
        // Advances `y` by the legend, the chart and 6 points, the same amount the constructor
        // counted three times for the first page.
        const auto place = [&](QChart *c, const std::vector<Key> &keys) {
            reportFonts(c);
            legend(p, QRectF(kMargin, y, width, kLegendHeight), keys);
            y += kLegendHeight;
            drawChart(p, c, QRectF(kMargin, y, width, chartHeight()));
            y += chartHeight() + 6;
        };

        // The driver's goal as a dashed line across the dates, "Goal" in the legend.
        const auto goalLine = [&](QChart *c, double value, QAbstractAxis *x, QAbstractAxis *y, std::vector<Key> &keys) {
            QLineSeries *line = history::addGoalLine(c, x, y);
            line->setPen(history::goalPen(Qt::black, 1.2));
            keys.push_back({QCoreApplication::translate("Report", "Goal"), line->pen(), QImage()});
            return history::showGoalLine(line, value, first - room, last + room);
        };
        const std::optional<history::Goal> &goal = m_report.goal;

        std::vector<Key> keys;
        auto [reaction, dates1] = chart(QCoreApplication::translate("Report", "Reaction time"), keys);
        QValueAxis *seconds = valueAxis(reaction, QCoreApplication::translate("Report", "Seconds"), "%.3f", Qt::AlignLeft);
        // Driver names go into labels only when two drivers are compared.
        const QString own = m_compared ? driverText(m_report.selection.driver) : QString();
        historySeries(reaction, plot.average, QColor(0, 90, 180), Qt::SolidLine, 0, dates1, seconds, keys,
                      m_compared ? QCoreApplication::translate("Report", "Average, %1").arg(own) : QCoreApplication::translate("Report", "Average"));
        historySeries(reaction, plot.best, QColor(0, 140, 60), Qt::DashLine, 1, dates1, seconds, keys,
                      QCoreApplication::translate("Report", "Best"));
        if (!moving.isEmpty())
            historySeries(reaction, moving, QColor(90, 90, 90), Qt::DotLine, 3, dates1, seconds, keys,
                          QCoreApplication::translate("Report", "Average of %1").arg(history::kMovingAverageSpan));
        const QString other = m_compared ? driverText(m_compared->selection.driver) : QString();
        if (m_compared)
            historySeries(reaction, comparedPlot.average, kComparedColor, Qt::DashDotLine, 2, dates1, seconds, keys,
                          QCoreApplication::translate("Report", "Average, %1").arg(other));
        const QList<QPointF> goalAverage = goal ? goalLine(reaction, goal->average, dates1, seconds, keys) : QList<QPointF>();
        fitAxis(seconds, {&plot.average, &plot.best, &goalAverage, &comparedPlot.average}, 1.0, 3);
        place(reaction, keys);

        auto [consistency, dates2] = chart(QCoreApplication::translate("Report", "Spread and red lights"), keys);
        QValueAxis *spread = valueAxis(consistency, QCoreApplication::translate("Report", "Seconds"), "%.3f", Qt::AlignLeft);
        // Red lights are a percentage of runs, on their own axis at the right; fitAxis falls back
        // to 100 and keeps a floor of 0.
        QValueAxis *reds = valueAxis(consistency, QCoreApplication::translate("Report", "% of runs"), "%.0f", Qt::AlignRight);
        historySeries(consistency, plot.spread, QColor(120, 60, 160), Qt::SolidLine, 0, dates2, spread, keys,
                      m_compared ? QCoreApplication::translate("Report", "Spread (s), %1").arg(own) : QCoreApplication::translate("Report", "Spread (s)"));
        historySeries(consistency, plot.redRate, QColor(210, 30, 30), Qt::DashLine, 2, dates2, reds, keys,
                      QCoreApplication::translate("Report", "Red lights (% of runs, right)"));
        if (m_compared)
            historySeries(consistency, comparedPlot.spread, kComparedColor, Qt::DashDotLine, 3, dates2, spread, keys,
                          QCoreApplication::translate("Report", "Spread, %1").arg(other));
        const QList<QPointF> goalSpread = goal ? goalLine(consistency, goal->spread, dates2, spread, keys) : QList<QPointF>();
        fitAxis(spread, {&plot.spread, &goalSpread, &comparedPlot.spread}, 1.0, 3, 0.0);
        fitAxis(reds, {&plot.redRate}, 100.0, 0, 0.0);
        place(consistency, keys);

        auto [shifts, dates3] = chart(QCoreApplication::translate("Report", "Shift averages"), keys);
        QValueAxis *shiftSeconds = valueAxis(shifts, QCoreApplication::translate("Report", "Seconds"), "%.2f", Qt::AlignLeft);
        const QColor colors[] = {QColor(0, 64, 128), QColor(255, 128, 0), QColor(200, 0, 0), QColor(0, 128, 128)};
        const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
        // Only shifts with points get a series, but each keeps the colour, dash and marker of its
        // index k, so "Shift 3" looks the same whichever shifts are present.
        for (int k = 0; k < 4; ++k)
            if (!plot.shiftAverage[size_t(k)].isEmpty()) // the columns the files have
                historySeries(shifts, plot.shiftAverage[size_t(k)], colors[k], styles[k], k, dates3, shiftSeconds, keys,
                          QCoreApplication::translate("Report", "Shift %1").arg(k + 1));
        const auto &s = plot.shiftAverage;
        fitAxis(shiftSeconds, {&s[0], &s[1], &s[2], &s[3]}, 1.0, 2);
        place(shifts, keys);
        y += 2;
    }

    // The page's rows run from its break to the next one; the last page ends at the last row.
    const int first = m_breaks[size_t(index)];
    const int last = index + 1 < count() ? m_breaks[size_t(index) + 1] : int(m_rows.size());
    // With no sessions there is only one page, so the message appears under the charts.
    if (m_rows.empty()) {
        text(p, QRectF(kMargin, y, width, kRowHeight), QCoreApplication::translate("Report", "No sessions."), font(10));
    } else if (first < last) {
        // The table's height includes one row for the header.
        table(p, QRectF(kMargin, y, width, (last - first + 1) * kRowHeight), m_header,
              std::vector<QStringList>(m_rows.begin() + first, m_rows.begin() + last), m_widths,
              std::vector<bool>(m_dim.begin() + first, m_dim.begin() + last));
    }
    footer(p, page, index, count());
}

// The bests, one a line (two drivers' side by side), then every run's reaction time in 0.010 s
// bins as bars (at most 60, the slower times in the last) with the red lights' bars apart at the
// right: the second driver's hatched beside the first's, apart on paper in black and white too.
void HistoryPages::drawPractice(QPainter &p, double y, double width) const
{
    // Two layouts: a fact table for two drivers, or the plain bests lines. Both are followed by
    // the caption, the bars and the red lights, which use the same heights that practiceHeight
    // counts.
    if (m_compared) {
        // A row for each fact, its name at the left, then a column for each driver.
        const double label = 90, column = (width - label - 12) / 2;
        const auto row = [&](const QString &name, const QString &one, const QString &two, bool bold) {
            text(p, QRectF(kMargin, y, label, 11), name, font(8, true));
            text(p, QRectF(kMargin + label, y, column, 11), one, font(8, bold));
            text(p, QRectF(kMargin + label + column + 12, y, column, 11), two, font(8, bold));
            y += 12;
        };
        row(QString(), driverText(m_report.selection.driver), driverText(m_compared->selection.driver), true);
        for (const auto &[name, values] : m_facts)
            row(name, values[0].isEmpty() ? QStringLiteral("-") : values[0], values[1].isEmpty() ? QStringLiteral("-") : values[1], false);
    } else {
        for (const QString &line : m_bests) {
            text(p, QRectF(kMargin, y, width, 13), line, font(10));
            y += 14;
        }
    }
    const history::Distribution &d = m_report.practice.distribution;
    const history::Distribution none;
    // Without a compared driver, an empty distribution stands in, so the shared binning, the
    // tallest-bar search and the caption code work unchanged for one driver.
    const history::Distribution &e = m_compared ? m_compared->practice.distribution : none;
    text(p, QRectF(kMargin, y, width, 13),
         m_compared
             //: %1 and %4 are the two drivers, each followed by their runs and red lights; the second's bars are hatched.
             ? QCoreApplication::translate("Report", "Reaction times, runs per 0.01 s: %1 %2 runs, %3 red lights; %4 %5 runs, %6 red lights (hatched)")
                   .arg(driverText(m_report.selection.driver), QString::number(d.runs), QString::number(d.reds),
                        driverText(m_compared->selection.driver), QString::number(e.runs), QString::number(e.reds))
             //: %1 is the number of red lights.
             : QCoreApplication::translate("Report", "Reaction times, runs per 0.01 s: %n runs, %1 red lights", nullptr, d.runs).arg(d.reds),
         font(10, true));
    y += 14;
    // Both drivers are binned onto the same bars, at most 60, so their bars line up bin for bin.
    const auto [binned, comparedBinned] = history::sharedBars(d, e, 60);
    const std::vector<int> &bars = binned.counts;
    const int first = binned.first;
    const int lastBin = first + int(bars.size()) - 1;
    // The last bar gathers the times past the bars (the slow starts): its label says so.
    const bool gathers = (!d.bins.empty() && d.bins.rbegin()->first > lastBin) || (!e.bins.empty() && e.bins.rbegin()->first > lastBin);
    // Every bar, red lights included, shares one scale set by the tallest bar.
    int most = std::max(d.reds, e.reds);
    for (size_t i = 0; i < bars.size(); ++i)
        most = std::max({most, bars[i], comparedBinned.counts[i]});
    // The times' bars, then a gap, then the red lights' at the right under their own label.
    const double redRoom = 60, gap = 12;
    // The bars fill the width left of the red lights' 60 points and the 12-point gap. With 60 bars
    // on A4 each slot is (515 - 72) / 60 = about 7.4 points; two drivers get bars of about 3.1
    // points each.
    const double slot = (width - redRoom - gap) / double(std::max<size_t>(bars.size(), 1));
    const double base = y + kCountRoom + kBarHeight;
    const int sets = m_compared ? 2 : 1;
    const double barWidth = std::min(slot * 0.85, 24.0) / sets;
    const QLocale locale;
    const QFont countFont = font(6);
    const QFontMetricsF countMetrics(countFont);
    // A bar centred on `middle` (the pair of them, the second driver's right of the first's),
    // its count above it: across where it fits the bar's width, else upright.
    const auto bar = [&](double middle, int set, int count, const QColor &color) {
        // Empty bars are not drawn, and a `most` of 0 never reaches the division.
        if (most <= 0 || count <= 0)
            return;
        // With count 5 and most 20, the bar is 44 x 5 / 20 = 11 points high.
        const double h = kBarHeight * count / most;
        const QRectF box(middle - sets * barWidth / 2 + set * barWidth, base - h, barWidth, h);
        // The first driver's bar is solid. The second's is white, hatched and outlined, so it
        // stays distinct in black and white.
        if (set == 0) {
            p.fillRect(box, color);
        } else {
            p.fillRect(box, Qt::white);
            p.fillRect(box, QBrush(color, Qt::BDiagPattern));
            p.setPen(QPen(color, 0.5));
            p.drawRect(box);
        }
        const QString number = locale.toString(count);
        const double advance = countMetrics.horizontalAdvance(number);
        p.setFont(countFont);
        p.setPen(Qt::black);
        // A count that fits the bar's width plus 2 is written across above it; a wider one is
        // turned to read upward from the bar's top.
        if (advance <= box.width() + 2) {
            p.drawText(QRectF(box.center().x() - advance / 2 - 1, box.top() - 9, advance + 2, 8), Qt::AlignCenter, number);
        } else {
            p.save();
            p.translate(box.center().x(), box.top() - 1);
            p.rotate(-90);
            p.drawText(QRectF(0, -4, advance + 2, 8), Qt::AlignLeft | Qt::AlignVCenter, number);
            p.restore();
        }
    };
    for (size_t i = 0; i < bars.size(); ++i) {
        const double middle = kMargin + (double(i) + 0.5) * slot;
        bar(middle, 0, bars[i], QColor(0, 90, 180));
        if (m_compared)
            bar(middle, 1, comparedBinned.counts[i], kComparedColor);
    }
    // The red lights' bars sit centred in the last 60 points of the width.
    const double redLeft = kMargin + width - redRoom, redMiddle = redLeft + redRoom / 2;
    bar(redMiddle, 0, d.reds, QColor(210, 30, 30));
    if (m_compared)
        bar(redMiddle, 1, e.reds, QColor(210, 30, 30));
    p.setPen(kGrey);
    p.drawLine(QPointF(kMargin, base), QPointF(kMargin + double(bars.size()) * slot, base));
    p.drawLine(QPointF(redLeft, base), QPointF(redLeft + redRoom, base));
    if (!bars.empty()) {
        // A bin index times the bin width, to two decimals. With 0.01 s bins, bin 45 reads "0.45
        // s".
        const auto seconds = [&locale](int bin) { return locale.toString(bin * history::kBinWidth, 'f', 2) + QStringLiteral(" s"); };
        const double half = double(bars.size()) * slot / 2;
        text(p, QRectF(kMargin, base + 1, half, 12), seconds(first), font(8), Qt::AlignLeft | Qt::AlignVCenter, kGrey);
        // The right label gives the last bar's upper edge. With bars for bins 20 to 79 it reads
        // "0.80 s", or "over 0.79 s" when the last bar gathers slower times.
        text(p, QRectF(kMargin + half, base + 1, half, 12),
             //: Under the last bar, which gathers the slower times: %1 is a time ("0.70 s").
             gathers ? QCoreApplication::translate("Report", "over %1").arg(seconds(lastBin)) : seconds(lastBin + 1), font(8),
             Qt::AlignRight | Qt::AlignVCenter, kGrey);
    }
    text(p, QRectF(redLeft, base + 1, redRoom, 12), QCoreApplication::translate("Report", "Red lights"), font(8), Qt::AlignHCenter | Qt::AlignVCenter, kGrey);
}

// Scaling by dpi / 72 lets every page draw in points: 300 dpi gives a factor of about 4.17. Save
// and restore keep the scale from building up across pages that share one painter.
void paintPage(QPainter &painter, const Pages &pages, int index, double dpi)
{
    painter.save();
    painter.scale(dpi / 72.0, dpi / 72.0);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    pages.draw(painter, index);
    painter.restore();
}

} // namespace

// The report is captured by value, and each call builds fresh pages for the paper it is given,
// such as the printer's.
Layout runFileLayout(RunFileReport report)
{
    return [report](const QPageSize &paper) { return std::make_unique<RunFilePages>(report, paper); };
}

Layout historyLayout(history::PracticeView view, std::optional<history::PracticeView> compared)
{
    return [view, compared](const QPageSize &paper) { return std::make_unique<HistoryPages>(view, compared, paper); };
}

QByteArray pdfBytes(const Pages &pages)
{
    // The writer and painter live in an inner scope, so the painter is destroyed and the PDF
    // finished before the buffer is read.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(pages.paper());
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setTitle(pages.title());
        writer.setCreator(QStringLiteral("Vantrelock Mirelon"));
        QPainter painter(&writer);
        for (int i = 0; i < pages.count(); ++i) {
            // Every page after the first starts with newPage; the painter's first page needs none.
            if (i > 0)
                writer.newPage();
            paintPage(painter, pages, i, writer.resolution());
        }
    }
    return buffer.data();
}

QByteArray pngBytes(const Pages &pages)
{
    // A PNG holds only one page, so a longer report fails with an error that tells the user to
    // choose PDF.
    if (pages.count() != 1)
        throw AppError(QCoreApplication::translate("Report", "The report has %n pages, and a PNG picture holds one: save it as a PDF file",
                                                   nullptr, pages.count()));
    const QSize pixels = pages.paper().sizePixels(kPngDpi);
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The file records its resolution as 150 / 0.0254 = 5906 dots per metre, so viewers show it at
    // paper size.
    const int dotsPerMeter = int(std::lround(kPngDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        // The painter's scope ends before saving, so the image is fully painted when it is
        // written.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintPage(painter, pages, 0, kPngDpi);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray fileBytes(const Pages &pages, Format format)
{
    return format == Format::Png ? pngBytes(pages) : pdfBytes(pages);
}

void printReport(const Layout &layout, QPrinter &printer)
{
    // With full-page mode the painter's origin is the paper's corner, so the report's own 40-point
    // margins are the only ones applied.
    printer.setFullPage(true); // the report keeps its own margins
    // The pages are built for the printer's paper, which may differ from the one used for a saved
    // file.
    const std::unique_ptr<Pages> pages = layout(printer.pageLayout().pageSize());
    printer.setDocName(pages->title());
    QPainter painter;
    // A printer that cannot start raises an error before any page is drawn.
    if (!painter.begin(&printer))
        throw AppError(QCoreApplication::translate("Report", "The printer could not be started"));
    for (int i = 0; i < pages->count(); ++i) {
        if (i > 0)
            printer.newPage();
        paintPage(painter, *pages, i, printer.resolution());
    }
    painter.end();
}

} // namespace report
