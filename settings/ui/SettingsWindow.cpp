/*
 * Builds and runs the modal settings window, which shows the device's practice settings and, on
 * rallycross devices, a second page of rallycross settings. Each value label is made from the
 * settings tables and registered in m_values under its object name, and showFields later fills it
 * as decoded fields arrive piece by piece. exec first runs FormActivate, which reads both records
 * over the link; a timed-out read drops the link and makes exec return Rejected without showing
 * the window. Clicking the heading swaps the two pages, and a custom accessible interface for the
 * content lets screen readers see only the page that is shown.
 */
#include "settings/ui/SettingsWindow.h"

#include "device/Connection.h"
#include "device/ui/ConnectGroup.h"
#include "settings/SettingsExchange.h"
#include "widgets/ClickLabel.h"
#include "widgets/ColorPanel.h"
#include "widgets/Fonts.h"
#include "widgets/ImageView.h"
#include "widgets/LabelText.h"
#include "widgets/Prompter.h"
#include "widgets/ScreenFit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

QString practiceHeading()
{
    return TForm3::tr("Current Practice Settings");
}
QString rallyHeading()
{
    return TForm3::tr("Current Rallycross Settings");
}
// The design-time texts of the value labels, shown until a read fills them.
const QString kLanePlaceholder = QStringLiteral("LLog");
const QString kGeneralPlaceholder = QStringLiteral("RdmDial");
const QString kRallyPlaceholder = QStringLiteral("LRollR");

// The content's size in pixels; every coordinate below is in the content's own frame, not the
// window's.
constexpr int kClientWidth = 402;
constexpr int kClientHeight = 515;
constexpr int kHeadingRowHeight = 36;
// Column centres of the value labels.
constexpr int kLeftLaneCentre = 77;
constexpr int kRightLaneCentre = 322;
constexpr int kLaneCaptionCentre = 200;
constexpr int kGeneralLeftCentre = 158;
constexpr int kGeneralRightCentre = 249;
constexpr int kRowSpacing = 17;
constexpr int kLaneTop = 64;
// The general section starts below the fifteen lane rows: its heading at 64 + 15 × 17 + 8 = 327
// and its first row at 353, so the ninth row sits at 489, inside the 515-pixel content.
constexpr int kGeneralHeadingTop = kLaneTop + 15 * kRowSpacing + 8;
constexpr int kGeneralTop = kGeneralHeadingTop + 26;
constexpr int kEdgeMargin = 4;
// The rallycross page.
constexpr int kRallyTop = 20;
// Twelve rally rows 25 pixels apart run from 20 down to 295.
constexpr int kRallySpacing = 25;
constexpr int kRallyCaptionRight = 196;
constexpr int kRallyValueLeft = 212;

const QFont &valueFont()
{
    // Built on first use and shared by every value label afterwards.
    static const QFont font = arial(13);
    return font;
}
const QFont &captionFont()
{
    static const QFont font = arial(13, false, true);
    return font;
}

// adjustSize fits the label to its first text, so the width that centreAt and the right-aligned
// captions rely on is that text's width.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->adjustSize();
    return label;
}

// A 40-pixel-wide label centred at 77 goes to x = 57; the label's current width is used, so call
// this after its text is set.
void centreAt(QLabel *label, int centre, int y)
{
    label->move(centre - label->width() / 2, y);
}

const QString kContentName = QStringLiteral("Form3Content");

// The window's content as screen readers see it: the page that is covered is left out of its
// children, not merely marked hidden, so that nothing reads the two pages mixed.
class SettingsContentAccessible : public QAccessibleWidget {
public:
    explicit SettingsContentAccessible(QWidget *content) : QAccessibleWidget(content, QAccessible::Client) {}

    // childCount, child and indexOfChild each rebuild the list, so they agree with one another at
    // the moment they are asked.
    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shownChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Anything that is not a widget, or is not among the shown children, gives -1.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    // Only direct widget children that are neither windows nor hidden count; since showRallyPage
    // hides one page whenever it shows the other, only the visible page appears, beside the
    // heading and the close panel.
    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !child->isHidden())
                shown.append(child);
        }
        return shown;
    }
};

// Qt asks this factory for each object that needs an interface; returning nullptr for everything
// except the content widget leaves those objects to Qt's default interfaces.
QAccessibleInterface *settingsContentAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget") && object && object->isWidgetType() && object->objectName() == kContentName)
        return new SettingsContentAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

// Paints the close button's picture on white, 25 × 25 to match Image2's geometry.
QImage returnArrowPicture()
{
    QImage picture(25, 25, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor dark(32, 32, 48);
    // A hook bending back to the left, with its head pointing left at the top.
    QPainterPath shaft;
    shaft.moveTo(9, 7);
    shaft.lineTo(15, 7);
    shaft.cubicTo(22, 7, 22, 19, 15, 19);
    shaft.lineTo(6, 19);
    painter.setPen(QPen(dark, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shaft);
    QPainterPath head;
    head.moveTo(3, 7);
    head.lineTo(10, 2);
    head.lineTo(10, 12);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawPath(head);
    return picture;
}

TForm3::TForm3(ConnectGroup &device, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_device(device)
{
    // The comma expression initialises a function-local static, so the factory is installed only
    // once, however many windows are built.
    static const bool accessible = (QAccessible::installFactory(settingsContentAccessible), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Settings"));
    setModal(true);
    // Every control is placed by hand on the content, which scrolls where the window does not fit.
    Content = new QWidget;
    Content->setObjectName(kContentName);
    Content->resize(kClientWidth, kClientHeight);
    fitToScreen(this, Content);

    Panel1 = new ColorPanel(QString(), Content);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A 30 × 30 panel at the top-left margin; Image2 sits inside it at 2, 2. Clicking either one
    // closes the window.
    Panel1->setGeometry(kEdgeMargin, kEdgeMargin, 30, 30);
    Panel1->setClickable(true);
    Panel1->setAccessibleName(tr("Close"));
    Image2 = new ImageView(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(2, 2, 25, 25);
    Image2->setPicture(returnArrowPicture());
    Image2->setToolTip(tr("Close"));
    Image2->setAccessibleName(tr("Return arrow"));

    Label1 = new ClickLabel(practiceHeading(), Content);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(20, true));
    centreHeading();
    connect(Label1, &ClickLabel::clicked, this, [this] { guarded(this, [this] { Label1Click(); }); });
    connect(Panel1, &ColorPanel::clicked, this, [this] { guarded(this, [this] { Panel1Click(); }); });
    connect(Image2, &ImageView::clicked, this, [this] { guarded(this, [this] { Image1Click(); }); });

    buildPracticePage();
    buildRallyPage();
}

void TForm3::buildPracticePage()
{
    // The page spans the window in its coordinates, below the heading and the close panel.
    QWidget *const page = PracticePage = new QWidget(Content);
    page->setObjectName(QStringLiteral("PracticePage"));
    page->setGeometry(0, 0, kClientWidth, kClientHeight);
    // Created after the heading and the close panel, this full-size page would otherwise cover
    // them; lowering it keeps their clicks reaching them.
    page->lower();
    const QFont sectionFont = arial(16);
    Label2 = makeLabel(page, "Label2", tr("Left Lane"), sectionFont);
    centreAt(Label2, kLeftLaneCentre, 40);
    Label3 = makeLabel(page, "Label3", tr("Right Lane"), sectionFont);
    centreAt(Label3, kRightLaneCentre, 40);
    Label4 = makeLabel(page, "Label4", tr("General Settings"), sectionFont);
    centreAt(Label4, kClientWidth / 2, kGeneralHeadingTop);

    // The members in the order of the rows' table.
    QLabel **lanes[][3] = {
        {&Label21, &LLog, &RLog},       {&Label6, &LTType, &RTType},   {&Label7, &LTSpd, &RTSpd},
        {&Label5, &LRoll, &RRoll},      {&Label8, &LDial, &RDial},     {&Label19, &LButton, &RButton},
        {&Label13, &LDelay, &RDelay},   {&Label12, &LBump, &RBump},    {&Label10, &LCross, &RCross},
        {&Label20, &LMulti, &RMult},    {&Label9, &LShift, &RShift},   {&Label15, &LShift1, &RShift1},
        {&Label16, &LShift2, &RShift2}, {&Label17, &LShift3, &RShift3}, {&Label18, &LShift4, &RShift4},
    };
    // Each entry holds the caption member, the left value and the right value, in laneRows order;
    // the table's names and captions fill them, and this assertion checks only the count, and only
    // in debug builds.
    Q_ASSERT(std::size(lanes) == settings::laneRows().size());
    int y = kLaneTop;
    for (std::size_t i = 0; i < std::size(lanes); ++i) {
        const settings::LaneRow &row = settings::laneRows()[i];
        // Translated once and reused for the caption and both spoken names.
        const QString shownCaption = settings::captionText(row.caption);
        QLabel *caption = makeLabel(page, row.captionLabel, shownCaption, captionFont());
        *lanes[i][0] = caption;
        centreAt(caption, kLaneCaptionCentre, y);
        //: what a screen reader says before a value; %1 is the row's caption, as Tree Speed
        const QString left = tr("Left lane, %1").arg(shownCaption);
        //: what a screen reader says before a value; %1 is the row's caption, as Tree Speed
        const QString right = tr("Right lane, %1").arg(shownCaption);
        *lanes[i][1] = valueLabel(row.left, kLanePlaceholder, page, valueFont(), kLeftLaneCentre, y, left);
        *lanes[i][2] = valueLabel(row.right, kLanePlaceholder, page, valueFont(), kRightLaneCentre, y, right);
        y += kRowSpacing;
    }

    QLabel **general[][4] = {
        {&Label22, &RdmDial, &AutoStartTime, &Label11}, {&Label23, &RdmRange, &StageToStart, &Label31},
        {&Label24, &Dmode, &StgOn, &Label32},          {&Label25, &UMode, &RdmStart, &Label33},
        {&Label27, &SURT, &AutoReset, &Label34},       {&Label26, &RdmStg, &PerfectTree, &Label35},
        {&Label28, &MultHit, &TBL, &Label36},          {&Label37, &MHTime, &WinLgt, &Label38},
        {&Label29, &AutoStart, &RRed, &Label39},
    };
    // Entries hold the left caption, left value, right value and right caption, in generalRows
    // order.
    Q_ASSERT(std::size(general) == settings::generalRows().size());
    y = kGeneralTop;
    for (std::size_t i = 0; i < std::size(general); ++i) {
        const settings::GeneralRow &row = settings::generalRows()[i];
        const QString leftText = settings::captionText(row.leftCaption);
        const QString rightText = settings::captionText(row.rightCaption);
        QLabel *leftCaption = makeLabel(page, row.leftCaptionLabel, leftText, captionFont());
        *general[i][0] = leftCaption;
        leftCaption->move(kEdgeMargin, y);
        *general[i][1] = valueLabel(row.left, kGeneralPlaceholder, page, valueFont(), kGeneralLeftCentre, y, leftText);
        *general[i][2] =
            valueLabel(row.right, kGeneralPlaceholder, page, valueFont(), kGeneralRightCentre, y, rightText);
        QLabel *rightCaption = makeLabel(page, row.rightCaptionLabel, rightText, captionFont());
        *general[i][3] = rightCaption;
        // Right-aligned to the margin: an 80-pixel caption goes to x = 402 − 4 − 80 = 318.
        rightCaption->move(kClientWidth - kEdgeMargin - rightCaption->width(), y);
        y += kRowSpacing;
    }
}

void TForm3::buildRallyPage()
{
    // Opaque and borderless, below the heading row, so the heading and the close panel stay usable.
    Panel2 = new QWidget(Content);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    // Starts at y 36 with a height of 479, so it covers everything below the heading row; it stays
    // hidden until the rally page is chosen.
    Panel2->setGeometry(0, kHeadingRowHeight, kClientWidth, kClientHeight - kHeadingRowHeight);
    Panel2->hide();

    const QFont rallyValue = arial(15);
    const QFont rallyCaption = arial(15, false, true);
    QLabel **rows[][2] = {
        {&Label14, &LRollR},   {&Label30, &RRollR},    {&Label40, &StlTimeR}, {&Label41, &RdyRaceR},
        {&Label42, &LgtOffR},  {&Label43, &RdmDelayR}, {&Label44, &UModeR},   {&Label45, &SURTR},
        {&Label46, &RdmStgR},  {&Label47, &BtnMtnR},   {&Label48, &WinLgtR},  {&Label49, &AutoRstR},
    };
    Q_ASSERT(std::size(rows) == settings::rallyRows().size());
    int y = kRallyTop;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const settings::RallyRow &row = settings::rallyRows()[i];
        const QString shownCaption = settings::captionText(row.caption);
        QLabel *caption = makeLabel(Panel2, row.captionLabel, shownCaption, rallyCaption);
        *rows[i][0] = caption;
        // Captions end at x 196 and values start at 212, leaving a 16-pixel gap.
        caption->move(kRallyCaptionRight - caption->width(), y);
        *rows[i][1] = valueLabel(row.value, kRallyPlaceholder, Panel2, rallyValue, -1, y, shownCaption);
        (*rows[i][1])->move(kRallyValueLeft, y);
        y += kRallySpacing;
    }
}

// Registers the label in m_values under its object name, which is the key decoded fields carry;
// `what` is the row and lane spoken before the value.
QLabel *TForm3::valueLabel(const char *name, const QString &placeholder, QWidget *parent, const QFont &font,
                           int centre, int y, const QString &what)
{
    QLabel *label = makeLabel(parent, name, placeholder, font);
    // The device's characters are shown as they are, never taken for markup.
    label->setTextFormat(Qt::PlainText);
    if (centre >= 0)
        centreAt(label, centre, y);
    const ValueLabel value{label, centre, what};
    m_values.insert(QLatin1String(name), value);
    // Set through showValue so the spoken name is correct even before any read.
    showValue(value, placeholder);
    return label;
}

void TForm3::showValue(const ValueLabel &value, const QString &text)
{
    setLabelText(value.label, text);
    // Read out with its row and lane: a bare "Off" could be any of thirty.
    value.label->setAccessibleName(value.what + QStringLiteral(", ") + text);
}

void TForm3::centreHeading()
{
    // Resized before moving because the two headings differ in width; y 6 keeps it inside the
    // 36-pixel heading row.
    Label1->adjustSize();
    Label1->move((kClientWidth - Label1->width()) / 2, 6);
}

int TForm3::exec()
{
    // Both reads finish before the window is shown; if one timed out, close() has already run and
    // the window is never shown.
    FormActivate();
    if (m_closedWhileOpening)
        return QDialog::Rejected;
    return QDialog::exec();
}

void TForm3::FormActivate()
{
    // Cleared on each opening so that an earlier timeout does not reject this one.
    m_closedWhileOpening = false;
    // Each opening starts on the practice page, whichever page was showing before.
    rally = false;
    LoadPracSettings();
    // The rallycross read runs even after a failed practice read.
    rcTest = LoadRallySettings();
    // The heading acts as a button (pointer, Tab, Space) only when it switches pages.
    Label1->setClickable(rcTest);
    showRallyPage(false);
    Label1->setText(practiceHeading());
    centreHeading();
}

void TForm3::LoadPracSettings()
{
    // Each piece's fields go to showFields as they arrive, so values from pieces read before a
    // timeout stay on screen.
    if (!settings::readPracticeSettings(m_device.link, [this](const auto &fields) { showFields(fields); }))
        closeAfterTimeout();
}

bool TForm3::LoadRallySettings()
{
    // Devices that are not rallycross are not asked, so the heading stays unclickable for them.
    if (!m_device.rallycross)
        return false;
    switch (settings::readRallySettings(m_device.link, [this](const auto &fields) { showFields(fields); })) {
    case settings::RallyRead::Read:
        return true;
    // The device declined; the window stays open with only the practice page.
    case settings::RallyRead::Refused:
        return false;
    case settings::RallyRead::TimedOut:
        closeAfterTimeout();
        return false;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

void TForm3::showFields(const std::vector<settings::DecodedField> &fields)
{
    for (const settings::DecodedField &field : fields) {
        // An unknown label name yields a default ValueLabel whose null label makes the field be
        // skipped.
        const ValueLabel value = m_values.value(field.label);
        if (!value.label)
            continue;
        // A field with no text leaves the label's current text in place.
        if (field.text)
            showValue(value, *field.text);
        // Re-centred even when the text stayed.
        if (value.centre >= 0)
            centreAt(value.label, value.centre, value.label->y());
    }
}

void TForm3::closeAfterTimeout()
{
    m_device.dropLink(kNoResponse);
    // Set after the link is dropped so that exec, on seeing it, returns Rejected; a close() during
    // FormActivate runs before the window has been shown.
    m_closedWhileOpening = true;
    close();
}

void TForm3::Label1Click()
{
    // The rally page opens only when the last rally read succeeded; going back works whenever the
    // rally page is up; any other click changes nothing, not even the heading's position.
    if (m_device.rallycross && !rally && rcTest) {
        rally = true;
        Label1->setText(rallyHeading());
        showRallyPage(true);
    } else if (m_device.rallycross && rally) {
        rally = false;
        Label1->setText(practiceHeading());
        showRallyPage(false);
    } else {
        return;
    }
    // The new heading text has a different width, so it is centred again.
    centreHeading();
}

void TForm3::Panel1Click()
{
    close();
}

void TForm3::Image1Click()
{
    close();
}

void TForm3::showRallyPage(bool shown)
{
    Panel2->setVisible(shown);
    PracticePage->setVisible(!shown);
    // ObjectReorder tells screen readers that the content's children changed, because
    // shownChildren now returns a different list.
    QAccessibleEvent changed(Content, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}
