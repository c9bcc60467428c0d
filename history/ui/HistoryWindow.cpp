#include "history/ui/HistoryWindow.h"

#include "base/Translations.h"
#include "widgets/Accessible.h"
#include "widgets/Colors.h"
#include "widgets/FocusRing.h"
#include "widgets/ScreenFit.h"

#include "history/AxisFit.h"
#include "history/FolderImport.h"
#include "history/Grouping.h"
#include "history/Practice.h"
#include "history/PracticeStore.h"
#include "history/PracticeView.h"
#include "history/ui/GoalLine.h"
#include "history/ui/SessionTableModel.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The lists' first entries, translated where they are shown.
const char *const kAllDevices = QT_TRANSLATE_NOOP("HistoryWindow", "All devices");
const char *const kDeviceNotKnown = QT_TRANSLATE_NOOP("HistoryWindow", "Device not known (found in the folder)");
const char *const kAllDrivers = QT_TRANSLATE_NOOP("HistoryWindow", "All drivers");
const char *const kNoDriver = QT_TRANSLATE_NOOP("HistoryWindow", "No driver");
const char *const kNoComparison = QT_TRANSLATE_NOOP("HistoryWindow", "Nobody");
// Shown in an empty day of the period: that end is open.
const char *const kAnyDay = QT_TRANSLATE_NOOP("HistoryWindow", "Any day");
// Bins the distribution chart shows at most: from the fastest start up, the rest counted last.
constexpr int kMostBins = 40;

// The window's designed size; smaller screens get less, larger ones a share of their room.
constexpr int kWidth = 940, kHeight = 900;
constexpr double kScreenShare = 0.85;
// From this width on the charts stand two a row.
constexpr int kTwoChartColumns = 1150;
// Small enough for a 1024 x 600 screen at 150 %: a chart (the rest scroll) and four rows of the
// table below the pickers' three rows.
constexpr int kChartMinimumHeight = 88;
// The charts' pane at its lowest (a small screen at a large scale): a few lines of it above the
// table, the rest scrolls; lower than a chart, as the summary's row takes its room.
constexpr int kChartAreaMinimumHeight = 72;
constexpr int kTableMinimumRows = 4;
// Points drawn with a marker each at most; more are drawn as a line only.
constexpr qsizetype kMarkedPoints = 200;

// The designed series colours; on a dark chart they are lightened until they stand out.
const QColor kAverage(0, 90, 180), kBest(0, 140, 60), kSpread(120, 60, 160), kRed(210, 30, 30);
// The second driver's, and the moving average's: apart from the first driver's by colour and,
// for paper in black and white, by their dashes and hatching.
const QColor kCompared(200, 110, 0), kMoving(90, 90, 90);
const QColor kShift[] = {QColor(0, 64, 128), QColor(255, 128, 0), QColor(200, 0, 0), QColor(0, 128, 128)};
// Lines and markers against the chart: the contrast asked of graphics.
constexpr double kGraphicContrast = 3.0;

// `name` is the series' object name, and marked for translation its name in the legend.
QLineSeries *addSeries(QChart *chart, const char *name, QAbstractAxis *x, QAbstractAxis *y)
{
    auto *series = new QLineSeries(chart);
    series->setObjectName(QLatin1String(name));
    series->setName(HistoryWindow::tr(name));
    series->setMarkerSize(4);
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

// No title: the chart's title says the unit, and a vertical title would not fit a low chart.
QValueAxis *valueAxis(QChart *chart, const char *format, Qt::Alignment side)
{
    auto *axis = new QValueAxis(chart);
    axis->setLabelFormat(QLatin1String(format));
    chart->addAxis(axis, side);
    return axis;
}

HistoryChart *chartView(const char *name, QWidget *parent)
{
    auto *chart = new QChart;
    QFont font = chart->titleFont();
    font.setBold(true);
    chart->setTitleFont(font);
    chart->setMargins(QMargins(4, 2, 4, 2));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignRight);
    auto *view = new HistoryChart(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setMinimumHeight(kChartMinimumHeight);
    // A stop for the keyboard, so that a screen reader reaches it and reads what it shows.
    view->setFocusPolicy(Qt::StrongFocus);
    // Markers of points a filter took away stay on screen otherwise.
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    return view;
}

// A table scrolled to its end stays there when it grows or shrinks, so the newest sessions
// stay in view as the window is fitted to the screen or resized.
void keepNewestRowsInView(QAbstractItemView *table)
{
    QScrollBar *bar = table->verticalScrollBar();
    auto atEnd = std::make_shared<bool>(true);
    QObject::connect(bar, &QScrollBar::valueChanged, table, [bar, atEnd](int value) { *atEnd = value == bar->maximum(); });
    QObject::connect(bar, &QScrollBar::rangeChanged, table, [bar, atEnd](int, int maximum) {
        if (*atEnd)
            bar->setValue(maximum);
    });
}

QDateTimeAxis *dateAxis(QChart *chart)
{
    auto *axis = new QDateTimeAxis(chart);
    chart->addAxis(axis, Qt::AlignBottom);
    return axis;
}

// How many value labels a chart's plot holds apart: crowded, the chart shows "..." for them.
// The title, the date labels and the margins take about five lines of the view, a legend above
// the plot two more.
int ticksFitting(const QChartView *view)
{
    const int line = view->fontMetrics().height();
    const int taken = (view->chart()->legend()->isVisible() && view->chart()->legend()->alignment() == Qt::AlignTop ? 7 : 5) * line;
    return std::clamp(int((view->height() - taken) / (1.6 * line)) + 1, 2, 7);
}

// The range widened to round ticks 1, 2 or 5 times a power of ten apart (never finer than
// `decimals`), at most `ticks` of them.
void niceTicks(QValueAxis *axis, double low, double high, int ticks, int decimals)
{
    const double finest = std::pow(10.0, -decimals);
    double step = finest;
    for (double scale = finest;; scale *= 10) {
        const auto fits = [&](double s) {
            return std::lround(std::ceil(high / s - 1e-9) - std::floor(low / s + 1e-9)) + 1 <= ticks;
        };
        if (fits(scale) || fits(2 * scale) || fits(5 * scale) || scale > 1e12) {
            step = fits(scale) ? scale : fits(2 * scale) ? 2 * scale : 5 * scale;
            break;
        }
    }
    const double from = std::floor(low / step + 1e-9) * step, to = std::max(std::ceil(high / step - 1e-9) * step, from + step);
    axis->setRange(from, to);
    axis->setTickCount(int(std::lround((to - from) / step)) + 1);
}

// Fits the axis to the points (history::axisRange), with as many ticks as the chart's height
// holds labels apart.
void fit(QValueAxis *axis, const std::optional<history::AxisRange> &span, double fallbackHigh, int decimals,
         const QChartView *view)
{
    const history::AxisRange range = history::axisRange(span, fallbackHigh, decimals);
    niceTicks(axis, range.low, range.high, ticksFitting(view), decimals);
}

// The designed colour, or a lighter (on a dark chart, darker on a light one) one that stands out
// from `background`.
QColor standingOut(const QColor &designed, const QColor &background)
{
    QColor color = designed;
    const bool dark = contrastRatio(background, Qt::white) > contrastRatio(background, Qt::black);
    for (int step = 0; step < 12 && contrastRatio(color, background) < kGraphicContrast; ++step)
        color = dark ? color.lighter(125) : color.darker(125);
    return color;
}

QString dateText(const QDateTime &when)
{
    return QLocale().toString(when.date(), QLocale::ShortFormat);
}

// The charts' titles and what a screen reader says a point is, whole for each grouping
// (history::Grouping's order): a session's points, or a day's, a week's ... mean.
struct GroupedTexts {
    const char *reaction, *consistency, *shifts, *each;
};
const GroupedTexts kGroupedTexts[] = {
    {QT_TRANSLATE_NOOP("HistoryWindow", "Reaction time (seconds)"),
     QT_TRANSLATE_NOOP("HistoryWindow", "Spread (seconds) and red lights (% of runs, right axis)"),
     QT_TRANSLATE_NOOP("HistoryWindow", "Shift averages (seconds)"),
     QT_TRANSLATE_NOOP("HistoryWindow", "one point per session")},
    {QT_TRANSLATE_NOOP("HistoryWindow", "Reaction time (seconds), by day"),
     QT_TRANSLATE_NOOP("HistoryWindow", "Spread (seconds) and red lights (% of runs, right axis), by day"),
     QT_TRANSLATE_NOOP("HistoryWindow", "Shift averages (seconds), by day"),
     QT_TRANSLATE_NOOP("HistoryWindow", "one point per day, the mean of its sessions")},
    {QT_TRANSLATE_NOOP("HistoryWindow", "Reaction time (seconds), by week"),
     QT_TRANSLATE_NOOP("HistoryWindow", "Spread (seconds) and red lights (% of runs, right axis), by week"),
     QT_TRANSLATE_NOOP("HistoryWindow", "Shift averages (seconds), by week"),
     QT_TRANSLATE_NOOP("HistoryWindow", "one point per week, the mean of its sessions")},
    {QT_TRANSLATE_NOOP("HistoryWindow", "Reaction time (seconds), by month"),
     QT_TRANSLATE_NOOP("HistoryWindow", "Spread (seconds) and red lights (% of runs, right axis), by month"),
     QT_TRANSLATE_NOOP("HistoryWindow", "Shift averages (seconds), by month"),
     QT_TRANSLATE_NOOP("HistoryWindow", "one point per month, the mean of its sessions")},
    {QT_TRANSLATE_NOOP("HistoryWindow", "Reaction time (seconds), by year"),
     QT_TRANSLATE_NOOP("HistoryWindow", "Spread (seconds) and red lights (% of runs, right axis), by year"),
     QT_TRANSLATE_NOOP("HistoryWindow", "Shift averages (seconds), by year"),
     QT_TRANSLATE_NOOP("HistoryWindow", "one point per year, the mean of its sessions")},
};

} // namespace

void HistoryWindow::showImportProgress(int read, int total)
{
    const QString text = history::importProgressText(read, total);
    Progress->setText(text);
    Progress->setVisible(!text.isEmpty());
}

QRect historyGeometry(const QRect &available)
{
    const QRect inside = available.marginsRemoved(kWindowFrame);
    const auto side = [](int designed, int room) { return std::min(std::max(designed, int(room * kScreenShare)), room); };
    QRect geometry(0, 0, side(kWidth, inside.width()), side(kHeight, inside.height()));
    geometry.moveCenter(inside.center());
    return geometry;
}

DateAxisPlan dateAxisPlan(const QDateTime &first, const QDateTime &last)
{
    DateAxisPlan plan;
    const qint64 span = std::max<qint64>(first.secsTo(last), 0);
    const qint64 room = std::max<qint64>(span / 30, 12 * 3600);
    plan.min = first.addSecs(-room);
    plan.max = last.addSecs(room);
    const qint64 days = span / 86400;
    // The labels' least difference: a minute, a day or a month; ticks no closer than that never
    // repeat a label.
    qint64 step = 60;
    plan.format = QStringLiteral("d MMM hh:mm");
    if (days > 300)
        plan.format = QStringLiteral("MMM yyyy"), step = 31 * 86400;
    else if (days >= 3)
        plan.format = QStringLiteral("d MMM"), step = 86400;
    const qint64 width = plan.min.secsTo(plan.max);
    plan.ticks = int(std::clamp<qint64>(width / step + 1, 2, 7));
    return plan;
}

SessionTable::SessionTable(QWidget *parent) : QTableView(parent)
{
    setTabKeyNavigation(false); // Tab goes on to the next control, arrows walk the cells
    setStyle(focusRingStyle());  // a ring around the current cell that shows
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &index) { emit chosen(index.row()); });
}

void HistoryChart::paintEvent(QPaintEvent *event)
{
    QChartView::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(viewport());
        painter.setPen(QPen(focusRingColor(palette().color(QPalette::Highlight), chart()->backgroundBrush().color()), 2));
        painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
}

void HistoryChart::focusInEvent(QFocusEvent *event)
{
    QChartView::focusInEvent(event);
    viewport()->update();
}

void HistoryChart::focusOutEvent(QFocusEvent *event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void SessionTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The table tells a screen reader that the keyboard is on its new current cell, even when the
    // keyboard is elsewhere (a refresh after a pick in a list): that only while it has the keyboard.
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void SessionTable::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentIndex().isValid()) {
        selectRow(currentIndex().row());
        emit chosen(currentIndex().row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

HistoryWindow::HistoryWindow(history::PracticeStore &store, OpenRunFile open, QWidget *parent)
    : QWidget(parent, Qt::Window), m_store(store), m_open(std::move(open))
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("Practice History"));
    resize(kWidth, kHeight);

    auto *top = m_topRow = new QHBoxLayout;
    auto *deviceLabel = new QLabel(tr("&Device:"), this);
    Device = new QComboBox(this);
    Device->setObjectName(QStringLiteral("Device"));
    // A long device name is elided, as a long driver's name is, rather than widening the window
    // past a small screen; its whole name is in the list when it opens.
    Device->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Device->setMinimumContentsLength(11);
    Device->setAccessibleName(tr("Device"));
    deviceLabel->setBuddy(Device);
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));
    // A row of its own, under the pickers: the whole width, so that a narrow screen wraps it into
    // two lines rather than a column of words beside the lists.
    Summary->setWordWrap(true);
    auto *driverLabel = new QLabel(tr("D&river:"), this);
    Driver = new QComboBox(this);
    Driver->setObjectName(QStringLiteral("Driver"));
    Driver->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Driver->setMinimumContentsLength(9);
    Driver->setAccessibleName(tr("Driver"));
    driverLabel->setBuddy(Driver);
    top->addWidget(deviceLabel);
    top->addWidget(Device);
    top->addSpacing(8);
    top->addWidget(driverLabel);
    top->addWidget(Driver);
    top->addStretch(1);

    auto *period = new QHBoxLayout;
    // A day typed as yyyy-MM-dd, as the tool takes it; empty leaves that end open.
    const auto dayEdit = [this](const char *name, const QString &spoken) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(spoken);
        edit->setPlaceholderText(tr(kAnyDay));
        edit->setMaxLength(10);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00  ")) + 12);
        edit->setToolTip(tr("Only the sessions from or up to this day, typed as yyyy-MM-dd; empty for any day"));
        return edit;
    };
    auto *fromLabel = new QLabel(tr("&From:"), this);
    From = dayEdit("From", tr("From"));
    fromLabel->setBuddy(From);
    auto *toLabel = new QLabel(tr("T&o:"), this);
    To = dayEdit("To", tr("To"));
    toLabel->setBuddy(To);
    auto *kindLabel = new QLabel(tr("&Kind:"), this);
    Kind = new QComboBox(this);
    Kind->setObjectName(QStringLiteral("Kind"));
    Kind->setAccessibleName(tr("Kind of session"));
    Kind->addItem(tr("Practice"), int(history::Kind::Practice));
    Kind->addItem(tr("Rallycross"), int(history::Kind::Rallycross));
    Kind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Kind->setMinimumContentsLength(10);
    Kind->setToolTip(tr("The charts, the bests, the goal and the distribution are of one kind of session"));
    kindLabel->setBuddy(Kind);
    auto *compareLabel = new QLabel(tr("Co&mpare:"), this);
    Compare = new QComboBox(this);
    Compare->setObjectName(QStringLiteral("Compare"));
    Compare->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Compare->setMinimumContentsLength(7);
    Compare->setAccessibleName(tr("Compare with"));
    Compare->setToolTip(tr("A second driver beside the one picked in the Driver list"));
    compareLabel->setBuddy(Compare);
    period->addWidget(fromLabel);
    period->addWidget(From);
    period->addWidget(toLabel);
    period->addWidget(To);
    period->addSpacing(4);
    period->addWidget(kindLabel);
    period->addWidget(Kind);
    period->addSpacing(4);
    period->addWidget(compareLabel);
    period->addWidget(Compare);
    period->addStretch(1);

    auto *drivers = new QHBoxLayout;
    auto *giveLabel = new QLabel(tr("&Give to:"), this);
    GiveTo = new QComboBox(this);
    GiveTo->setObjectName(QStringLiteral("GiveTo"));
    GiveTo->setEditable(true);
    GiveTo->setInsertPolicy(QComboBox::NoInsert);
    GiveTo->setMinimumContentsLength(8);
    GiveTo->setToolTip(tr("A driver's name, new or known: Give gives the sessions selected in the table to them"));
    GiveTo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    GiveTo->setAccessibleName(tr("Give the selected sessions to"));
    GiveTo->lineEdit()->setMaxLength(history::kLongestDriverName);
    giveLabel->setBuddy(GiveTo);
    GiveButton = new QPushButton(tr("Give"), this);
    GiveButton->setObjectName(QStringLiteral("GiveButton"));
    TakeBackButton = new QPushButton(tr("&Take Back"), this);
    TakeBackButton->setObjectName(QStringLiteral("TakeBackButton"));
    TakeBackButton->setToolTip(tr("Leave the selected sessions to no driver"));
    auto *downloadLabel = new QLabel(tr("&New downloads go to:"), this);
    DownloadDriver = new QComboBox(this);
    DownloadDriver->setObjectName(QStringLiteral("DownloadDriver"));
    DownloadDriver->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    DownloadDriver->setMinimumContentsLength(9);
    DownloadDriver->setAccessibleName(tr("New downloads go to"));
    downloadLabel->setBuddy(DownloadDriver);
    drivers->addWidget(giveLabel);
    drivers->addWidget(GiveTo);
    drivers->addWidget(GiveButton);
    drivers->addWidget(TakeBackButton);
    drivers->addStretch(1);
    drivers->addWidget(downloadLabel);
    drivers->addWidget(DownloadDriver);

    GoalProgress = new QLabel(this);
    GoalProgress->setObjectName(QStringLiteral("GoalProgress"));
    GoalProgress->setWordWrap(true);
    GoalProgress->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // wraps, never widens the window
    GoalButton = new QPushButton(tr("Set G&oal..."), this);
    GoalButton->setObjectName(QStringLiteral("GoalButton"));
    GoalButton->setToolTip(tr("Set or clear the goal of the driver picked in the Driver list"));
    Bests = new QLabel(this);
    Bests->setObjectName(QStringLiteral("Bests"));
    Bests->setWordWrap(true);
    Bests->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ComparedBests = new QLabel(this);
    ComparedBests->setObjectName(QStringLiteral("ComparedBests"));
    ComparedBests->setWordWrap(true);
    ComparedBests->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ComparedBests->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ComparedBests->hide();

    auto *splitter = new QSplitter(Qt::Vertical, this);
    // The charts scroll where the screen is too low for all three beside the table (a small
    // screen at a large scale); the table keeps its rows.
    auto *chartArea = new QScrollArea(splitter);
    chartArea->setObjectName(QStringLiteral("ChartArea"));
    chartArea->setFrameShape(QFrame::NoFrame);
    chartArea->setWidgetResizable(true);
    // Across only where the bests' lines are wider than a small screen.
    chartArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    chartArea->setMinimumHeight(kChartAreaMinimumHeight);
    // No stop of its own: Tab reaches every chart and button in it, and it scrolls to them.
    chartArea->setFocusPolicy(Qt::NoFocus);
    chartArea->setAccessibleName(tr("Charts"));
    auto *charts = new QWidget;
    auto *chartColumn = new QVBoxLayout(charts);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    ReactionChart = chartView("ReactionChart", charts);
    ConsistencyChart = chartView("ConsistencyChart", charts);
    // Their legends in a row above the plot: five entries beside a low chart would not show.
    for (QChartView *view : {ReactionChart, ConsistencyChart})
        view->chart()->legend()->setAlignment(Qt::AlignTop);
    ShiftChart = chartView("ShiftChart", charts);
    DistributionChart = chartView("DistributionChart", charts);
    // The goal and the bests scroll with the charts: on a small screen the table keeps its rows.
    auto *goalRow = new QHBoxLayout;
    goalRow->addWidget(GoalProgress, 1);
    goalRow->addWidget(GoalButton, 0, Qt::AlignTop);
    chartColumn->addLayout(goalRow);
    auto *bestsRow = new QHBoxLayout;
    bestsRow->addWidget(Bests, 1, Qt::AlignTop);
    bestsRow->addWidget(ComparedBests, 1, Qt::AlignTop);
    chartColumn->addLayout(bestsRow);
    // One best a line, wrapped where the window is narrower: its width is what the window
    // gives it, never what its longest line would ask (that widened the window past a small
    // screen).
    Bests->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // One chart a row, or two where the window is wide (arrangeCharts).
    m_chartGrid = new QGridLayout;
    chartColumn->addLayout(m_chartGrid, 1);
    arrangeCharts(1);
    charts->installEventFilter(this);
    // The legend beside the shift chart lists four series: room for them, each about a line and
    // its marker's padding, under the title.
    const int line = ShiftChart->fontMetrics().height();
    ShiftChart->setMinimumHeight(std::max(kChartMinimumHeight, 2 * line + 4 * (line + 9) + 12));
    // Above the plot, the title and a row of legend; below it, the dates: room for a plot of
    // about five lines of labels besides (lower, Qt Charts elides the labels, and the lines
    // crowd each other).
    for (QChartView *view : {ReactionChart, ConsistencyChart})
        view->setMinimumHeight(std::max(kChartMinimumHeight, 12 * line + 16));
    DistributionChart->setMinimumHeight(std::max(kChartMinimumHeight, 9 * line));

    QChart *chart = ReactionChart->chart();
    m_reactionDates = dateAxis(chart);
    m_reactionAxis = valueAxis(chart, "%.3f", Qt::AlignLeft);
    AverageSeries = addSeries(chart, QT_TRANSLATE_NOOP("HistoryWindow", "Average"), m_reactionDates, m_reactionAxis);
    BestSeries = addSeries(chart, QT_TRANSLATE_NOOP("HistoryWindow", "Best"), m_reactionDates, m_reactionAxis);
    MovingAverageSeries = addSeries(chart, "Moving average", m_reactionDates, m_reactionAxis);
    MovingAverageSeries->setName(tr("Average of %1").arg(history::kMovingAverageSpan));
    ComparedAverageSeries = addSeries(chart, "ComparedAverage", m_reactionDates, m_reactionAxis);
    GoalAverageSeries = history::addGoalLine(chart, m_reactionDates, m_reactionAxis);

    chart = ConsistencyChart->chart();
    m_consistencyDates = dateAxis(chart);
    m_spreadAxis = valueAxis(chart, "%.3f", Qt::AlignLeft);
    m_redAxis = valueAxis(chart, "%.0f", Qt::AlignRight);
    SpreadSeries = addSeries(chart, QT_TRANSLATE_NOOP("HistoryWindow", "Spread"), m_consistencyDates, m_spreadAxis);
    RedSeries = addSeries(chart, QT_TRANSLATE_NOOP("HistoryWindow", "Red lights"), m_consistencyDates, m_redAxis);
    ComparedSpreadSeries = addSeries(chart, "ComparedSpread", m_consistencyDates, m_spreadAxis);
    GoalSpreadSeries = history::addGoalLine(chart, m_consistencyDates, m_spreadAxis);
    GoalAverageSeries->setObjectName(QStringLiteral("GoalAverageSeries"));
    GoalSpreadSeries->setObjectName(QStringLiteral("GoalSpreadSeries"));

    chart = ShiftChart->chart();
    m_shiftDates = dateAxis(chart);
    m_shiftAxis = valueAxis(chart, "%.2f", Qt::AlignLeft);
    const char *shiftNames[] = {QT_TRANSLATE_NOOP("HistoryWindow", "Shift 1"), QT_TRANSLATE_NOOP("HistoryWindow", "Shift 2"),
                                QT_TRANSLATE_NOOP("HistoryWindow", "Shift 3"), QT_TRANSLATE_NOOP("HistoryWindow", "Shift 4")};
    for (int k = 0; k < 4; ++k)
        ShiftSeries[size_t(k)] = addSeries(chart, shiftNames[k], m_shiftDates, m_shiftAxis);

    chart = DistributionChart->chart();
    // The runs' bars and the red lights' in two series over the same categories: each category
    // holds one driver's bar (or the two drivers' pair) centred on its label, not beside an
    // empty slot of the other series. Every count is written on its bar.
    m_distribution = new QBarSeries(chart);
    m_distribution->setObjectName(QStringLiteral("Distribution"));
    m_redLights = new QBarSeries(chart);
    m_redLights->setObjectName(QStringLiteral("RedLights"));
    m_bins = new QBarCategoryAxis(chart);
    chart->addAxis(m_bins, Qt::AlignBottom);
    m_countAxis = valueAxis(chart, "%.0f", Qt::AlignLeft);
    for (QBarSeries *series : {m_distribution, m_redLights}) {
        series->setBarWidth(0.9);
        series->setLabelsVisible(true);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        series->setLabelsPrecision(9);
        chart->addSeries(series);
        series->attachAxis(m_bins);
        series->attachAxis(m_countAxis);
    }
    chart->legend()->setVisible(false);

    SessionRows = new SessionTableModel(store, this);
    Sessions = new SessionTable(splitter);
    Sessions->setObjectName(QStringLiteral("Sessions"));
    Sessions->setAccessibleName(tr("Sessions"));
    Sessions->setModel(SessionRows);
    Sessions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Sessions->setSelectionBehavior(QAbstractItemView::SelectRows);
    Sessions->setSelectionMode(QAbstractItemView::ExtendedSelection); // several given to a driver at once
    Sessions->setAlternatingRowColors(true);
    Sessions->setWordWrap(false);
    Sessions->verticalHeader()->setVisible(false);
    // Every row as high: the view does not measure rows it does not show.
    Sessions->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Sessions->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Sessions->setMinimumHeight(Sessions->horizontalHeader()->sizeHint().height()
                               + kTableMinimumRows * Sessions->verticalHeader()->defaultSectionSize() + 2 * Sessions->frameWidth());
    Sessions->setToolTip(tr("Click a session, or press Enter, to show its run file in the main window"));
    chartArea->setWidget(charts);
    splitter->addWidget(chartArea);
    splitter->addWidget(Sessions);
    keepNewestRowsInView(Sessions);
    // Tab goes from the device and driver lists to the table first, then to the driver controls.
    setTabOrder(Device, Driver);
    setTabOrder(Driver, From);
    setTabOrder(From, To);
    setTabOrder(To, Kind);
    setTabOrder(Kind, Compare);
    setTabOrder(Compare, Sessions);
    setTabOrder(Sessions, GiveTo);
    setTabOrder(GiveTo, GiveButton);
    setTabOrder(GiveButton, TakeBackButton);
    setTabOrder(TakeBackButton, DownloadDriver);
    setTabOrder(DownloadDriver, GoalButton);
    setTabOrder(GoalButton, ReactionChart);
    setTabOrder(ReactionChart, ConsistencyChart);
    setTabOrder(ConsistencyChart, ShiftChart);
    setTabOrder(ShiftChart, DistributionChart);
    Device->setFocus(); // the keyboard on the first list when the window opens
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({540, 280}); // about ten rows of the table below the three charts
    splitter->setChildrenCollapsible(false);

    Status = new StatusLine(this);
    Status->setObjectName(QStringLiteral("Status"));
    Progress = new QLabel(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->hide();
    Club = new QLabel(this);
    Club->setObjectName(QStringLiteral("Club"));
    Club->setWordWrap(true);
    Club->setTextFormat(Qt::PlainText);
    SyncButton = new QPushButton(tr("S&ync"), this);
    SyncButton->setObjectName(QStringLiteral("SyncButton"));
    SyncButton->setToolTip(tr("Send the sessions, drivers and goals new here to the club's server, and receive the other laptops'"));
    auto *clubRow = new QHBoxLayout;
    clubRow->addWidget(Club, 1);
    clubRow->addWidget(SyncButton, 0, Qt::AlignTop);
    Club->hide();
    SyncButton->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(period);
    layout->addWidget(Summary);
    layout->addLayout(drivers);
    layout->addWidget(splitter, 1);
    layout->addWidget(Progress);
    layout->addLayout(clubRow);
    layout->addWidget(Status);

    setUpActions();
    applyPalette();
    ShiftChart->installEventFilter(this);
    DistributionChart->installEventFilter(this); // beside the shift chart where two stand a row
    connect(Device, &QComboBox::activated, this, [this] { showSessions(); });
    connect(Driver, &QComboBox::activated, this, [this] { reload(); }); // the second driver's list follows
    connect(Kind, &QComboBox::activated, this, [this] { showSessions(); });
    connect(Compare, &QComboBox::activated, this, [this] { showSessions(); });
    // A day is shown when it is typed whole (Enter, or on to the next control).
    for (QLineEdit *edit : {From, To})
        connect(edit, &QLineEdit::editingFinished, this, [this] { periodEdited(); });
    connect(GiveButton, &QPushButton::clicked, this, [this] { giveSelected(GiveTo->currentText().trimmed()); });
    connect(GiveTo->lineEdit(), &QLineEdit::returnPressed, this, [this] { giveSelected(GiveTo->currentText().trimmed()); });
    connect(TakeBackButton, &QPushButton::clicked, this, [this] { giveSelected(QString()); });
    connect(GoalButton, &QPushButton::clicked, this, [this] { editGoal(); });
    connect(DownloadDriver, &QComboBox::activated, this, [this] {
        const QString driver = DownloadDriver->currentData().toString();
        Status->say(m_store.thisComputer().setDownloadDriver(driver)
                            ? (driver.isEmpty() ? tr("New downloads go to no driver.")
                                                : tr("New downloads go to %1.").arg(driver))
                            : notStored());
    });
    connect(Sessions, &SessionTable::chosen, this, [this](int row) { sessionChosen(row); });
    connect(SyncButton, &QPushButton::clicked, this, [this] {
        if (syncRequested) {
            Club->setText(tr("Club: meeting the server..."));
            syncRequested();
        }
    });
}

void HistoryWindow::showClub(const QString &text)
{
    Club->setText(text);
    Club->setVisible(!text.isEmpty());
    SyncButton->setVisible(!text.isEmpty());
}

// The window's commands, all in one place: in its context menu, with their shortcuts.
void HistoryWindow::setUpActions()
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    CloseAction = new QAction(tr("Close"), this);
    CloseAction->setObjectName(QStringLiteral("CloseAction"));
    CloseAction->setShortcut(QKeySequence(Qt::Key_Escape));
    CloseAction->setShortcutContext(Qt::WindowShortcut);
    connect(CloseAction, &QAction::triggered, this, &QWidget::close);
    addAction(CloseAction);
}

void HistoryWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyPalette();
}

// The charts in the window's colours, light or dark: the designed series colours where they stand
// out from the chart's background, lighter (or darker) where not.
void HistoryWindow::applyPalette()
{
    const QPalette &p = palette();
    const QColor background = p.color(QPalette::Base), text = p.color(QPalette::Text);
    QColor grid = p.color(QPalette::Mid);
    for (QChartView *view : {static_cast<QChartView *>(ReactionChart), static_cast<QChartView *>(ConsistencyChart),
                             static_cast<QChartView *>(ShiftChart), static_cast<QChartView *>(DistributionChart)}) {
        QChart *chart = view->chart();
        view->setBackgroundBrush(background);
        chart->setBackgroundBrush(background);
        chart->setTitleBrush(text);
        chart->legend()->setLabelColor(text);
        for (QAbstractAxis *axis : chart->axes()) {
            axis->setLabelsColor(text);
            axis->setTitleBrush(text);
            axis->setLinePenColor(grid);
            axis->setGridLineColor(grid);
        }
    }
    for (QLineSeries *goal : {GoalAverageSeries, GoalSpreadSeries})
        goal->setPen(history::goalPen(text, 1.5));
    AverageSeries->setColor(standingOut(kAverage, background));
    BestSeries->setColor(standingOut(kBest, background));
    SpreadSeries->setColor(standingOut(kSpread, background));
    RedSeries->setColor(standingOut(kRed, background));
    for (size_t k = 0; k < 4; ++k)
        ShiftSeries[k]->setColor(standingOut(kShift[k], background));
    MovingAverageSeries->setPen(QPen(standingOut(kMoving, background), 2, Qt::DotLine));
    for (QLineSeries *series : {ComparedAverageSeries, ComparedSpreadSeries})
        series->setPen(QPen(standingOut(kCompared, background), 2, Qt::DashDotLine));
    for (QBarSet *set : m_distribution->barSets() + m_redLights->barSets()) {
        const bool second = set->objectName().startsWith(QLatin1String("Compared"));
        const QColor color = standingOut(set->objectName().endsWith(QLatin1String("Red lights")) ? kRed : second ? kCompared : kAverage, background);
        set->setColor(color);
        // Hatched: apart from the first driver's bars without colour too.
        if (second)
            set->setBrush(QBrush(color, Qt::BDiagPattern));
        set->setBorderColor(color);
        set->setLabelColor(text);
    }
    SessionRows->setMutedColor(p.color(QPalette::Disabled, QPalette::Text));
}

void HistoryWindow::reload()
{
    const QVariant picked = Device->currentData();
    const QSignalBlocker blocker(Device);
    Device->clear();
    Device->addItem(tr(kAllDevices));
    const QStringList devices = m_store.devices();
    for (const QString &serial : devices) {
        if (!serial.isEmpty())
            Device->addItem(serial, serial);
    }
    if (devices.contains(QString()))
        Device->addItem(tr(kDeviceNotKnown), QString(QLatin1String(""))); // data: an empty, not a null, text
    const int again = picked.isNull() ? 0 : Device->findData(picked);
    Device->setCurrentIndex(std::max(again, 0));

    const std::vector<history::Driver> drivers = m_store.drivers();
    const QVariant driverPicked = Driver->currentData();
    const QSignalBlocker driverBlocker(Driver), downloadBlocker(DownloadDriver);
    Driver->clear();
    Driver->addItem(tr(kAllDrivers));
    DownloadDriver->clear();
    DownloadDriver->addItem(tr(kNoDriver), QString(QLatin1String("")));
    const QString typed = GiveTo->currentText();
    GiveTo->clear();
    for (const history::Driver &d : drivers) {
        Driver->addItem(d.name, d.name);
        DownloadDriver->addItem(d.name, d.name);
        GiveTo->addItem(d.name);
    }
    GiveTo->setEditText(typed);
    Driver->addItem(tr(kNoDriver), QString(QLatin1String(""))); // data: an empty, not a null, text
    const int driverAgain = driverPicked.isNull() ? 0 : Driver->findData(driverPicked);
    Driver->setCurrentIndex(std::max(driverAgain, 0));
    // A second driver beside one picked: any other driver.
    const QVariant comparedPicked = Compare->currentData();
    const QSignalBlocker compareBlocker(Compare);
    Compare->clear();
    Compare->addItem(tr(kNoComparison));
    const QString first = Driver->currentData().toString();
    for (const history::Driver &d : drivers)
        if (!first.isEmpty() && history::driverKey(d.name) != history::driverKey(first))
            Compare->addItem(d.name, d.name);
    Compare->setCurrentIndex(std::max(comparedPicked.isNull() ? 0 : Compare->findData(comparedPicked), 0));
    Compare->setEnabled(Compare->count() > 1);
    DownloadDriver->setCurrentIndex(std::max(DownloadDriver->findData(m_store.thisComputer().downloadDriver()), 0));
    showSessions();
}

QString HistoryWindow::notStored() const
{
    if (m_store.held()) // a lock that passes: the next change tries again
        return tr("Not stored: %1. Try again once the other program is done with it.").arg(m_store.problem());
    return tr("The practice history is off: %1.").arg(m_store.problem());
}

void HistoryWindow::giveSelected(const QString &driver)
{
    if (const QString problem = history::driverNameProblem(driver, history::Wording::Sentence); !problem.isEmpty()) {
        Status->say(problem);
        return;
    }
    std::vector<qint64> ids;
    for (const QModelIndex &row : Sessions->selectionModel()->selectedRows())
        if (const history::Session *s = SessionRows->session(row.row()))
            ids.push_back(s->id);
    if (ids.empty()) {
        Status->say(tr("Select the sessions in the table first (Shift or Ctrl and a click for several)."));
        return;
    }
    if (!m_store.assign(ids, driver)) {
        Status->say(notStored());
        return;
    }
    const qint64 count = qint64(ids.size());
    reload();
    Status->say(driver.isEmpty() ? translations::counted("HistoryWindow",
                                                         QT_TRANSLATE_N_NOOP("HistoryWindow", "%n sessions taken back from their driver."),
                                                         "1 session taken back from their driver.", count)
                                 : translations::counted("HistoryWindow", QT_TRANSLATE_N_NOOP("HistoryWindow", "%n sessions given to %1."),
                                                         "1 session given to %1.", count)
                                       .arg(driver));
}

void HistoryWindow::setGoal(const QString &driver, const std::optional<history::Goal> &goal)
{
    if (!m_store.setGoal(driver, goal)) {
        Status->say(notStored());
        return;
    }
    reload();
    Status->say(goal ? tr("Goal of %1 set: %2.").arg(driver, history::goalFiguresText(goal)) : tr("Goal of %1 cleared.").arg(driver));
}

// A small window over this one: the goal's two figures, set or cleared for the driver picked.
void HistoryWindow::editGoal()
{
    const QString driver = Driver->currentData().toString();
    if (driver.isEmpty())
        return;
    const std::optional<history::Goal> goal = m_store.goalOf(driver);
    delete GoalDialog;
    GoalDialog = new QDialog(this);
    GoalDialog->setObjectName(QStringLiteral("GoalDialog"));
    GoalDialog->setWindowTitle(tr("Goal of %1").arg(driver));
    GoalDialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *average = new QLineEdit(GoalDialog);
    average->setObjectName(QStringLiteral("GoalAverage"));
    auto *spread = new QLineEdit(GoalDialog);
    spread->setObjectName(QStringLiteral("GoalSpread"));
    const QLocale locale;
    for (QLineEdit *edit : {average, spread}) {
        edit->setMaxLength(8);
        edit->setPlaceholderText(locale.toString(edit == average ? 0.510 : 0.020, 'f', 3));
    }
    auto *redLights = new QLineEdit(GoalDialog);
    redLights->setObjectName(QStringLiteral("GoalRedLights"));
    redLights->setMaxLength(6);
    redLights->setPlaceholderText(tr("any"));
    redLights->setToolTip(tr("The largest share of a session's runs that may be red lights; empty: any share"));
    if (goal) {
        average->setText(locale.toString(goal->average, 'f', 3));
        spread->setText(locale.toString(goal->spread, 'f', 3));
        if (goal->redLights)
            redLights->setText(locale.toString(*goal->redLights, 'g', 4));
    }
    auto *problem = new StatusLine(GoalDialog);
    problem->setObjectName(QStringLiteral("GoalProblem"));
    auto *form = new QFormLayout;
    form->addRow(tr("&Average reaction time (s):"), average);
    form->addRow(tr("&Largest spread (s):"), spread);
    form->addRow(tr("&Red lights at most (% of runs):"), redLights);
    auto *buttons = new QDialogButtonBox(GoalDialog);
    QPushButton *set = buttons->addButton(tr("&Set Goal"), QDialogButtonBox::AcceptRole);
    set->setObjectName(QStringLiteral("SetGoalButton"));
    set->setDefault(true);
    QPushButton *clear = buttons->addButton(tr("&Clear Goal"), QDialogButtonBox::DestructiveRole);
    clear->setObjectName(QStringLiteral("ClearGoalButton"));
    clear->setEnabled(bool(goal));
    buttons->addButton(QDialogButtonBox::Cancel);
    auto *column = new QVBoxLayout(GoalDialog);
    column->addLayout(form);
    column->addWidget(problem);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, GoalDialog, &QDialog::reject);
    connect(clear, &QPushButton::clicked, GoalDialog, [this, driver] {
        GoalDialog->accept();
        setGoal(driver, std::nullopt);
    });
    connect(set, &QPushButton::clicked, GoalDialog, [this, driver, average, spread, redLights, problem] {
        const std::optional<double> a = history::goalSeconds(average->text()), s = history::goalSeconds(spread->text());
        const bool anyRedLights = redLights->text().trimmed().isEmpty();
        const std::optional<double> r = anyRedLights ? std::nullopt : history::redLightPercent(redLights->text());
        if (!a || !s || (!anyRedLights && !r)) {
            QLineEdit *wrong = !a ? average : !s ? spread : redLights;
            // The keyboard on the figure first; what is wrong with it is said after (last heard).
            wrong->setFocus();
            wrong->selectAll();
            problem->say(wrong == redLights
                                 ? tr("The red-light limit is a percentage of the runs from 0 to 100, such as 10, or empty for any share.")
                                 : (a ? tr("The largest spread is a time in seconds from 0 to 10 with at most three decimals, such as %1.")
                                      : tr("The average reaction time is a time in seconds from 0 to 10 with at most three decimals, such as %1."))
                                       .arg(wrong->placeholderText()));
            // Taller for the lines of the text, at the width the dialog has.
            GoalDialog->resize(GoalDialog->width(),
                               std::max(GoalDialog->height(), GoalDialog->layout()->totalHeightForWidth(GoalDialog->width())));
            return;
        }
        GoalDialog->accept();
        setGoal(driver, history::Goal{*a, *s, r});
    });
    GoalDialog->open(); // over this window, without a loop of its own
    average->setFocus();
    average->selectAll(); // typing replaces the goal shown
}

history::DeviceFilter HistoryWindow::deviceFilter() const
{
    const QVariant picked = Device->currentData();
    return picked.isNull() ? std::nullopt : std::optional<QString>(picked.toString());
}

history::DriverFilter HistoryWindow::driverFilter() const
{
    const QVariant picked = Driver->currentData();
    return picked.isNull() ? std::nullopt : std::optional<QString>(picked.toString());
}

history::Selection HistoryWindow::selection() const
{
    history::Selection selection{deviceFilter(), driverFilter(), {}, {}};
    // A day that is not one leaves its end open; periodEdited() says so.
    selection.period.since = history::dayOf(From->text()).value_or(QDate());
    selection.period.until = history::dayOf(To->text()).value_or(QDate());
    selection.kind = history::Kind(Kind->currentData().toInt());
    return selection;
}

std::optional<QString> HistoryWindow::comparedDriver() const
{
    const QVariant picked = Compare->currentData();
    if (picked.isNull() || !Compare->isEnabled())
        return std::nullopt;
    return picked.toString();
}

void HistoryWindow::periodEdited()
{
    for (QLineEdit *edit : {From, To}) {
        if (!edit->text().trimmed().isEmpty() && !history::dayOf(edit->text())) {
            Status->say(tr("%1 takes a day as yyyy-MM-dd, such as %2, or nothing for any day.")
                                .arg(edit->accessibleName(), QDate::currentDate().toString(Qt::ISODate)));
            return;
        }
    }
    const history::Period period = selection().period;
    if (period == m_period)
        return;
    m_period = period;
    showSessions();
}

void HistoryWindow::addTopRowButton(QPushButton *button)
{
    m_topRow->addWidget(button);
}

void HistoryWindow::showSessions()
{
    // One reading of the sessions for the summary, the charts' dates and the bests; the table
    // reads its rows as they are shown.
    const history::Selection picked = selection();
    m_period = picked.period;
    // The charts' points read with the rest; a point per session, or per day, week ... when there
    // are more sessions than a chart can show apart. The second driver's on the same grouping.
    const history::PracticeView view =
        history::viewOf(m_store, picked, history::Reading::Practice, [](const history::Overview &overview) {
            return history::groupingFor(overview.sessions, overview.first, overview.last);
        });
    std::optional<history::PracticeView> compared;
    if (const std::optional<QString> other = comparedDriver()) {
        history::Selection second = picked;
        second.driver = other;
        const history::Grouping grouping = view.practice.chartGrouping;
        compared = history::viewOf(m_store, second, history::Reading::Practice,
                                   [grouping](const history::Overview &) { return grouping; });
    }
    const history::Overview &overview = view.practice.overview; // every kind: the table's
    const bool backwards = picked.period.since.isValid() && picked.period.until.isValid()
                           && picked.period.since > picked.period.until;
    const QString state = !m_store.canRecord() || m_store.held() ? notStored()
                          : backwards ? tr("From is after To: no session is in that period.")
                                      : QString();
    // Said once, not again at each refresh; cleared when it no longer holds, but an outcome of the
    // user's last change stays.
    if (state != m_stateSaid) {
        if (!state.isEmpty() || Status->text() == m_stateSaid)
            Status->say(state);
        m_stateSaid = state;
    }

    QString when;
    if (overview.sessions > 0) {
        const QString first = dateText(overview.first), last = dateText(overview.last);
        const QString counts = history::sessionsAndRuns(overview.sessions, overview.runs);
        //: %1 is the number of sessions and runs ("3 sessions, 40 runs"), %2 a day.
        when = first == last ? tr("%1, on %2").arg(counts, first)
                             //: %1 is the number of sessions and runs ("3 sessions, 40 runs"), %2 and %3 days.
                             : tr("%1, from %2 to %3").arg(counts, first, last);
    }
    Summary->setText(!m_store.canRead() ? tr("No practice history to show.")
                     : overview.sessions == 0
                         ? (picked.period.isOpen() ? tr("No sessions yet: run files are added as they are downloaded.")
                                                   : tr("No sessions in this period."))
                         : when);

    showCharts(view, compared);
    showPractice(view, compared);
    SessionRows->reload(view.selection, view.goal);
    fitColumns();
    Sessions->scrollToBottom();
    // The keyboard starts at the latest session (where the table is scrolled), without loading it.
    if (const int rows = SessionRows->rowCount(); rows > 0)
        Sessions->selectionModel()->setCurrentIndex(SessionRows->index(rows - 1, 0), QItemSelectionModel::NoUpdate);
}

// The charts, all on the same dates, the two drivers' together.
void HistoryWindow::showCharts(const history::PracticeView &view, const std::optional<history::PracticeView> &compared)
{
    // Both drivers' sessions on the same dates, grouped alike.
    history::Overview overview = view.practice.overview;
    if (compared && compared->practice.overview.sessions > 0) {
        const history::Overview &other = compared->practice.overview;
        if (overview.sessions == 0 || other.first < overview.first)
            overview.first = other.first;
        if (overview.sessions == 0 || other.last > overview.last)
            overview.last = other.last;
        overview.sessions += other.sessions;
        overview.runs += other.runs;
    }
    const std::optional<history::Goal> &goal = view.goal;
    const history::Grouping grouping = view.practice.chartGrouping;
    const history::Plot plot = view.practice.chart.value_or(history::Plot{});
    const history::Plot comparedPlot = compared ? compared->practice.chart.value_or(history::Plot{}) : history::Plot{};
    const QList<QPointF> moving = history::movingAverage(plot.average);
    MovingAverageSeries->replace(moving);
    ComparedAverageSeries->replace(comparedPlot.average);
    ComparedSpreadSeries->replace(comparedPlot.spread);
    for (QLineSeries *series : {ComparedAverageSeries, ComparedSpreadSeries})
        series->setVisible(bool(compared));
    if (compared) {
        const QString name = compared->selection.driver.value_or(QString());
        ComparedAverageSeries->setName(tr("Average, %1").arg(name));
        ComparedSpreadSeries->setName(tr("Spread, %1").arg(name));
    }
    // Markers where points stand apart; hundreds of them only cover the line, and take long to draw.
    const bool markers = std::max({plot.average.size(), plot.best.size(), plot.spread.size(), plot.redRate.size()})
                         <= kMarkedPoints;
    for (QLineSeries *series : {AverageSeries, BestSeries, SpreadSeries, RedSeries, ComparedAverageSeries, ComparedSpreadSeries})
        series->setPointsVisible(markers);
    for (QLineSeries *series : ShiftSeries)
        series->setPointsVisible(markers);
    AverageSeries->replace(plot.average);
    BestSeries->replace(plot.best);
    SpreadSeries->replace(plot.spread);
    RedSeries->replace(plot.redRate);
    for (size_t k = 0; k < 4; ++k) {
        ShiftSeries[k]->replace(plot.shiftAverage[k]);
        ShiftSeries[k]->setVisible(!plot.shiftAverage[k].isEmpty());
    }
    QDateTime first = QDateTime::currentDateTime().addDays(-7), last = QDateTime::currentDateTime();
    if (overview.sessions > 0)
        first = overview.first, last = overview.last;
    const DateAxisPlan dates = dateAxisPlan(first, last);
    for (QDateTimeAxis *axis : {m_reactionDates, m_consistencyDates, m_shiftDates}) {
        axis->setRange(dates.min, dates.max);
        axis->setFormat(dates.format);
    }
    m_dateTicks = dates.ticks;
    // The goal as a line across the dates, inside the axes' span.
    const double from = double(dates.min.toMSecsSinceEpoch()), to = double(dates.max.toMSecsSinceEpoch());
    const QList<QPointF> goalAverage =
        history::showGoalLine(GoalAverageSeries, goal ? std::optional(goal->average) : std::nullopt, from, to);
    const QList<QPointF> goalSpread =
        history::showGoalLine(GoalSpreadSeries, goal ? std::optional(goal->spread) : std::nullopt, from, to);
    // The dashed line is named in the goal's line above the charts; a low chart's legend has no
    // room for a third entry (the legend shows a series' marker again as the series is shown).
    for (QLineSeries *line : {GoalAverageSeries, GoalSpreadSeries})
        for (QLegendMarker *marker : line->chart()->legend()->markers(line))
            marker->setVisible(false);
    m_spans = {history::spanOf({&plot.average, &plot.best, &goalAverage, &comparedPlot.average}),
               history::spanOf({&plot.spread, &goalSpread, &comparedPlot.spread}),
               history::spanOf({&plot.redRate}),
               history::spanOf({&plot.shiftAverage[0], &plot.shiftAverage[1], &plot.shiftAverage[2], &plot.shiftAverage[3]})};
    fitAxes();

    const bool noShifts = std::all_of(plot.shiftAverage.begin(), plot.shiftAverage.end(),
                                      [](const QList<QPointF> &points) { return points.isEmpty(); });
    const GroupedTexts &texts = kGroupedTexts[std::clamp(int(grouping), 0, int(std::size(kGroupedTexts)) - 1)];
    ReactionChart->chart()->setTitle(tr(texts.reaction));
    ConsistencyChart->chart()->setTitle(tr(texts.consistency));
    ShiftChart->chart()->setTitle(noShifts ? tr("Shift averages (none in these sessions)") : tr(texts.shifts));

    // What a screen reader says of each chart.
    const QString each = tr(texts.each);
    const QString of = overview.sessions == 0 ? tr("no sessions")
                                              //: %1 is the number of sessions and runs, %2 and %3 days, %4 what a point is.
                                              : tr("%1 from %2 to %3, %4")
                                                    .arg(history::sessionsAndRuns(overview.sessions, overview.runs),
                                                         dateText(overview.first), dateText(overview.last), each);
    ReactionChart->setAccessibleName(tr("Reaction time chart"));
    ReactionChart->setAccessibleDescription(
        tr("Average and best reaction time in seconds, and the average of the last %1 points: %2")
            .arg(history::kMovingAverageSpan)
            .arg(of));
    ConsistencyChart->setAccessibleName(tr("Spread and red lights chart"));
    ConsistencyChart->setAccessibleDescription(
        tr("Spread of the reaction times in seconds, and red lights in percent of the runs: %1").arg(of));
    ShiftChart->setAccessibleName(tr("Shift averages chart"));
    ShiftChart->setAccessibleDescription(noShifts ? tr("No shift times in these sessions")
                                                  : tr("Shift averages in seconds: %1").arg(of));
}

namespace {

// "Goal of Ann: average 0.500 s, spread 0.050 s, at most 10 % red lights. 7 of the last 10
// sessions met the goal."
QString goalProgressText(const QString &driver, const history::PracticeView &view)
{
    if (!view.goal)
        return HistoryWindow::tr("%1 has no goal: Set Goal sets a target average, a largest spread and a red-light limit.")
            .arg(driver);
    //: %1 is the driver, %2 the goal's figures, %3 how many of the last sessions met it.
    return HistoryWindow::tr("Goal of %1: %2. %3.")
        .arg(driver, history::goalFiguresText(view.goal), history::goalCountText(view.practice.goalCount.value_or(history::GoalCount{})));
}

// The personal bests and the trend, a line each.
QString bestsText(const history::PracticeView &view, const QString &heading)
{
    const history::Bests &bests = view.practice.bests;
    const QLocale locale;
    const auto seconds = [&locale](double value) { return locale.toString(value, 'f', 3); };
    const bool limited = view.goal && view.goal->redLights;
    const QString limit = limited ? locale.toString(*view.goal->redLights, 'g', 4) : QString();
    QStringList parts;
    const auto best = [&](const QString &name, const std::optional<history::Best> &b) {
        if (b)
            //: A personal best: %1 is its name, %2 the seconds, %3 the session's day, %4 its file.
            parts << HistoryWindow::tr("%1 %2 s (%3, %4)").arg(name, seconds(b->value), dateText(b->session.arrived), b->session.fileName());
    };
    best(limited ? HistoryWindow::tr("Best average (at most %1 % red lights)").arg(limit) : HistoryWindow::tr("Best average"),
         bests.average);
    best(HistoryWindow::tr("Fastest reaction"), bests.reaction);
    best(limited ? HistoryWindow::tr("Lowest spread (at most %1 % red lights)").arg(limit) : HistoryWindow::tr("Lowest spread"),
         bests.spread);
    if (view.goal && bests.streakEnd)
        //: %1 is a number of sessions, %2 the day of the streak's last.
        parts << HistoryWindow::tr("Longest streak meeting the goal: %1 (to %2)").arg(bests.streak).arg(dateText(bests.streakEnd->arrived));
    if (parts.isEmpty())
        return {};
    parts << history::trendText(view.practice.trend);
    return heading + QLatin1Char('\n') + parts.join(QLatin1Char('\n'));
}

} // namespace

// The goal's count, the personal bests and the reaction times' distribution of the sessions shown,
// and beside them those of the driver compared.
void HistoryWindow::showPractice(const history::PracticeView &view, const std::optional<history::PracticeView> &compared)
{
    const history::DriverFilter &driver = view.selection.driver;
    const history::Distribution &distribution = view.practice.distribution;
    const QLocale locale;
    // A goal is one driver's: set while one is picked.
    const bool oneDriver = driver && !driver->isEmpty();
    GoalProgress->setVisible(oneDriver);
    GoalButton->setVisible(oneDriver);
    QString goalLine = oneDriver ? goalProgressText(*driver, view) : QString();
    if (compared)
        goalLine += QLatin1Char(' ') + goalProgressText(compared->selection.driver.value_or(QString()), *compared);
    GoalProgress->setText(goalLine);
    const QString bests = bestsText(view, compared ? tr("Personal bests of %1").arg(*driver) : tr("Personal bests"));
    Bests->setText(bests);
    Bests->setVisible(!bests.isEmpty());
    const QString other = compared ? bestsText(*compared, tr("Personal bests of %1").arg(compared->selection.driver.value_or(QString())))
                                   : QString();
    ComparedBests->setText(other);
    ComparedBests->setVisible(!other.isEmpty());

    // Bins from the fastest start, at most kMostBins of them; slower times in the last. The
    // second driver's bars beside the first's, on the same bins.
    const history::Distribution none;
    const history::Distribution &second = compared ? compared->practice.distribution : none;
    const auto [bars, comparedBars] = history::sharedBars(distribution, second, kMostBins);
    m_distribution->clear();
    m_redLights->clear();
    m_bins->clear();
    const QString firstName = driver.value_or(QString()), secondName = compared ? compared->selection.driver.value_or(QString()) : QString();
    auto *counts = new QBarSet(compared ? tr("Runs, %1").arg(firstName) : tr("Runs"));
    counts->setObjectName(QStringLiteral("Runs"));
    auto *reds = new QBarSet(compared ? tr("Red lights, %1").arg(firstName) : tr("Red lights"));
    reds->setObjectName(QStringLiteral("Red lights"));
    QBarSet *comparedCounts = nullptr, *comparedReds = nullptr;
    if (compared) {
        comparedCounts = new QBarSet(tr("Runs, %1").arg(secondName));
        comparedCounts->setObjectName(QStringLiteral("ComparedRuns"));
        comparedReds = new QBarSet(tr("Red lights, %1").arg(secondName));
        comparedReds->setObjectName(QStringLiteral("ComparedRed lights"));
    }
    QStringList labels, spoken;
    int most = std::max(distribution.reds, second.reds);
    for (size_t i = 0; i < bars.counts.size(); ++i) {
        const int count = bars.counts[i];
        // ".50" as the main window writes times: "0.50" side by side does not fit a small plot.
        const QString time = locale.toString((bars.first + int(i)) * history::kBinWidth, 'f', 2);
        labels << (time.startsWith(locale.zeroDigit()) ? time.mid(1) : time);
        *counts << count;
        *reds << 0;
        most = std::max(most, count);
        if (compared) {
            *comparedCounts << comparedBars.counts[i];
            *comparedReds << 0;
            most = std::max(most, comparedBars.counts[i]);
        }
        if (count > 0)
            //: A bar of the distribution, for a screen reader: %1 runs from %2 seconds on.
            spoken << tr("%1 from %2 s").arg(count).arg(time);
    }
    labels << tr("Red");
    *counts << 0;
    *reds << distribution.reds;
    m_distribution->append(counts);
    m_redLights->append(reds);
    if (compared) {
        *comparedCounts << 0;
        *comparedReds << second.reds; // the second driver's red lights hatched beside the first's
        m_distribution->append(comparedCounts);
        m_redLights->append(comparedReds);
    }
    m_bins->append(labels);
    m_mostRuns = std::max(1, most);
    fitAxes();
    DistributionChart->chart()->setTitle(tr("Reaction times (runs per 0.01 s), red lights apart"));
    DistributionChart->chart()->legend()->setVisible(bool(compared));
    DistributionChart->setAccessibleName(tr("Reaction time distribution chart"));
    // What the bars show, for a screen reader: each bin's count.
    const QString counted = translations::counted("HistoryWindow", QT_TRANSLATE_N_NOOP("HistoryWindow", "%n runs, %1 red lights"),
                                                  "1 runs, %1 red lights", distribution.runs)
                                .arg(distribution.reds);
    DistributionChart->setAccessibleDescription(
        spoken.isEmpty() ? counted
                         //: %1 is the runs and red lights, %2 each bar's count.
                         : tr("%1: %2").arg(counted, spoken.join(QStringLiteral(", "))));
    applyPalette();
}

void HistoryWindow::fitAxes()
{
    fit(m_reactionAxis, m_spans[0], 0.6, 3, ReactionChart);
    fit(m_spreadAxis, m_spans[1], 0.05, 3, ConsistencyChart);
    fit(m_redAxis, m_spans[2], 10.0, 0, ConsistencyChart);
    fit(m_shiftAxis, m_spans[3], 8.0, 2, ShiftChart);
    // The runs' count from 0, in round steps: as many ticks as the chart's height holds apart.
    niceTicks(m_countAxis, 0, m_mostRuns, ticksFitting(DistributionChart), 0);
    // The bins' times upright where the plot is too narrow for them side by side (elided, they
    // would all read "0...").
    const double barsWidth = DistributionChart->width() * (DistributionChart->chart()->legend()->isVisible() ? 0.7 : 0.85);
    const int binLabel = QFontMetrics(m_bins->labelsFont()).horizontalAdvance(QLocale().toString(0.5, 'f', 2).mid(1)) + 6;
    m_bins->setLabelsAngle(m_bins->count() * binLabel > barsWidth ? -90 : 0);
    // As many date labels as the plot's width holds side by side: crowded, they show as "...".
    const std::pair<QChartView *, QDateTimeAxis *> dated[] = {
        {ReactionChart, m_reactionDates}, {ConsistencyChart, m_consistencyDates}, {ShiftChart, m_shiftDates}};
    for (const auto &[view, axis] : dated) {
        // The legend (where it is at the side) and the value labels take the rest.
        const double plot = view->width() * (view->chart()->legend()->alignment() == Qt::AlignRight ? 0.75 : 0.88);
        const int label = QFontMetrics(axis->labelsFont()).horizontalAdvance(axis->min().toString(axis->format()));
        axis->setTickCount(std::clamp(int(plot / (label * 1.2)) + 1, 2, m_dateTicks));
    }
}

void HistoryWindow::arrangeCharts(int columns)
{
    if (columns == m_chartColumns)
        return;
    m_chartColumns = columns;
    const QList<QChartView *> views{ReactionChart, ConsistencyChart, ShiftChart, DistributionChart};
    for (QChartView *view : views)
        m_chartGrid->removeWidget(view);
    for (int i = 0; i < int(views.size()); ++i)
        m_chartGrid->addWidget(views[i], i / columns, i % columns);
    for (int row = 0; row < 4; ++row)
        m_chartGrid->setRowStretch(row, row < (4 + columns - 1) / columns ? 1 : 0);
    m_chartGrid->setColumnStretch(1, columns > 1 ? 1 : 0);
    m_chartGrid->setColumnStretch(0, 1);
}

bool HistoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == m_chartGrid->parentWidget())
        arrangeCharts(static_cast<QWidget *>(watched)->width() >= kTwoChartColumns ? 2 : 1);
    if (event->type() == QEvent::Resize && (watched == ShiftChart || watched == DistributionChart))
        fitAxes(); // the charts are as high and as wide as each other
    return QWidget::eventFilter(watched, event);
}

// Each column as wide as its widest text among the rows shown at opening (the latest), or its
// header; the view elides longer texts elsewhere, which their tooltip shows whole.
void HistoryWindow::fitColumns()
{
    const QFontMetrics metrics(Sessions->font());
    const int padding = 2 * Sessions->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Sessions) + 12;
    const int rows = SessionRows->rowCount();
    for (int column = 0; column < SessionRows->columnCount(); ++column) {
        int width = Sessions->horizontalHeader()->sectionSizeHint(column);
        for (int row = std::max(0, rows - SessionTableModel::kBlockRows); row < rows; ++row)
            width = std::max(width, metrics.horizontalAdvance(SessionRows->index(row, column).data().toString()) + padding);
        Sessions->setColumnWidth(column, width);
    }
}

void HistoryWindow::sessionChosen(int row)
{
    const history::Session *session = SessionRows->session(row);
    if (!session)
        return;
    // Copied: loading the file may have the table read again.
    const QString path = session->path, name = session->fileName();
    Status->say(m_open(path) ? tr("%1 is shown in the main window.").arg(name)
                                 : tr("The run file %1 is not in the Statistics folder.").arg(name));
}
