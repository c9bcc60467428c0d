#include "widgets/Accessible.h"

#include "widgets/ClickLabel.h"
#include "widgets/ColorPanel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace {

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(ColorPanel *panel) : QAccessibleWidget(panel) {}
    ColorPanel *panel() const { return static_cast<ColorPanel *>(widget()); }

    QAccessible::Role role() const override
    {
        // A toggle is a check box, as Qt reports its own checkable buttons: that is how a
        // screen reader on Linux hears that it can be on or off.
        if (panel()->isClickable())
            return panel()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
        // A panel with a caption shows a status ("Connected"); one without holds other widgets.
        return panel()->caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = panel()->isCheckable();
        s.checked = panel()->isCheckable() && panel()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty() ? panel()->caption() : text;
    }
    QStringList actionNames() const override
    {
        if (!panel()->isClickable())
            return {};
        return {panel()->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (panel()->isClickable() && (name == pressAction() || name == toggleAction()))
            emit panel()->clicked();
    }
};

class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel *label) : QAccessibleWidget(label) {}
    ClickLabel *label() const { return static_cast<ClickLabel *>(widget()); }

    QAccessible::Role role() const override
    {
        return label()->isClickable() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty() ? label()->text() : text;
    }
    QStringList actionNames() const override
    {
        return label()->isClickable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (label()->isClickable() && name == pressAction())
            emit label()->clicked();
    }
};

class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine *line) : QAccessibleWidget(line, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty() ? static_cast<QLabel *>(widget())->text() : text;
    }
};

// A list that cannot be typed in. Qt reports its value as its name on Linux, where a screen
// reader reads the label instead, and finds the value nowhere else: here the value is also the
// list's text, which is where a screen reader looks for a list's value when its popup does not
// tell (Qt 6.4's does not). Otherwise it is what Qt reports: its popup's list as its child, open
// and closed, and the press that opens it.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListAccessible(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("activated(int)"));
    }
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
    QString value() const { return combo()->currentText(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return combo()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && combo()->view() ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && combo()->view() && child->object() == combo()->view() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return value();
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty() ? value() : text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.hasPopup = true;
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (combo()->view() && combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

    // The text: the value, read only.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        const QString v = value();
        start = std::clamp(start, 0, int(v.size()));
        end = end < 0 ? int(v.size()) : std::clamp(end, start, int(v.size()));
        return v.mid(start, end - start);
    }
    int characterCount() const override { return int(value().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }
};

QAccessibleInterface *programWidgets(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("ColorPanel"))
        return new PanelAccessible(static_cast<ColorPanel *>(widget));
    if (className == QLatin1String("ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel *>(widget));
    if (className == QLatin1String("ImageView"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("QChartView"))
        return new QAccessibleWidget(widget, QAccessible::Chart);
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox *>(widget)->isEditable())
        return new ListAccessible(static_cast<QComboBox *>(widget));
    if (className == QLatin1String("StatusLine"))
        return new StatusLineAccessible(static_cast<StatusLine *>(widget));
    return nullptr;
}

// A screen reader reads a list's value from the item selected in its popup, which Qt selects
// only while the popup is open. While the list has the keyboard, a new value's item is also made
// current there, which a screen reader hears as the keyboard moving to it: the value is spoken as
// the arrows change it. Done once the list has settled (a refresh fills it anew), so a change is
// told once; and as the list takes the keyboard, before its value is read.
void selectCurrentItem(QComboBox *combo, bool tell)
{
    combo->setProperty("selectionPending", false);
    QItemSelectionModel *selection = combo->view() ? combo->view()->selectionModel() : nullptr;
    if (!selection)
        return;
    const QModelIndex current = combo->model()->index(combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex());
    if (!current.isValid())
        selection->clear();
    else if (tell && combo->hasFocus() && !combo->view()->isVisible())
        selection->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    else if (!selection->isSelected(current) || selection->selectedIndexes().size() != 1)
        selection->select(current, QItemSelectionModel::ClearAndSelect);
}

void selectCurrentItemSoon(QComboBox *combo)
{
    if (combo->property("selectionPending").toBool())
        return;
    combo->setProperty("selectionPending", true);
    QMetaObject::invokeMethod(combo, [combo] { selectCurrentItem(combo, true); }, Qt::QueuedConnection);
}

// Every list's popup selection follows its value: hooked as the list is readied for its first
// showing, on its value and on its items (which a refresh may change with the list's signals
// blocked).
void followValue(QComboBox *combo)
{
    combo->setProperty("selectsCurrentItem", true);
    const auto soon = [combo] { selectCurrentItemSoon(combo); };
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, soon);
    QAbstractItemModel *model = combo->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, combo, soon);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, combo, soon);
    QObject::connect(model, &QAbstractItemModel::modelReset, combo, soon);
    selectCurrentItem(combo, false);
}

class ProgramWideHelp : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish && event->type() != QEvent::FocusIn)
            return false;
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (!combo)
            return false;
        if (!combo->property("selectsCurrentItem").toBool())
            followValue(combo);
        else if (event->type() == QEvent::FocusIn)
            selectCurrentItem(combo, false);
        return false;
    }
};

// Tab from outside a scroll area onto a control inside it: the area scrolls to it, as it does for
// Tab within it.
void scrollFocusIntoView(QWidget *, QWidget *now)
{
    for (QWidget *inside = now; inside; inside = inside->parentWidget()) {
        if (inside->isWindow())
            return;
        QWidget *parent = inside->parentWidget();
        auto *area = parent ? qobject_cast<QScrollArea *>(parent->parentWidget()) : nullptr;
        if (area && area->widget() == inside) {
            area->ensureWidgetVisible(now);
            return;
        }
    }
}

} // namespace

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    // Hidden while it has nothing to say (shown with its window, an empty notification would be
    // spoken as one), in the room it keeps.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void StatusLine::say(const QString &text)
{
    setText(text);
    if (text.isEmpty()) {
        hide();
        return;
    }
    if (!m_telling) {
        m_telling = true;
        QTimer::singleShot(0, this, &StatusLine::tell);
    }
}

void StatusLine::tell()
{
    constexpr int kWaitMs = 50, kLongestWaits = 10; // half a second at most
    if (!window()->isActiveWindow() && window()->isVisible() && m_waits < kLongestWaits) {
        ++m_waits;
        QTimer::singleShot(kWaitMs, this, &StatusLine::tell);
        return;
    }
    m_telling = false;
    m_waits = 0;
    if (text().isEmpty())
        return;
    if (isHidden()) {
        show(); // which a screen reader hears
    } else if (isVisible() && QAccessible::isActive()) {
        // Shown anew: what a screen reader on Linux speaks of a notification.
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(programWidgets);
    qApp->installEventFilter(new ProgramWideHelp(qApp));
    QObject::connect(qApp, &QApplication::focusChanged, qApp, scrollFocusIntoView);
}
