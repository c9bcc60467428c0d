#include "widgets/Accessible.h"

#include "widgets/ClickLabel.h"
#include "widgets/ColorPanel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QScrollArea>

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
    if (className == QLatin1String("StatusLine"))
        return new StatusLineAccessible(static_cast<StatusLine *>(widget));
    return nullptr;
}

// A screen reader reads a list's value from the item selected in its popup, which Qt selects
// only while the popup is open.
void selectCurrentItem(QComboBox *combo)
{
    QItemSelectionModel *selection = combo->view() ? combo->view()->selectionModel() : nullptr;
    if (!selection)
        return;
    const QModelIndex current = combo->model()->index(combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex());
    if (current.isValid())
        selection->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

// Every list, as it is readied for its first showing: its popup's selection follows its value.
class ProgramWideHelp : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *combo = qobject_cast<QComboBox *>(watched); combo && !combo->property("selectsCurrentItem").toBool()) {
                combo->setProperty("selectsCurrentItem", true);
                connect(combo, &QComboBox::currentIndexChanged, combo, [combo] { selectCurrentItem(combo); });
                selectCurrentItem(combo);
            }
        }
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
}

void StatusLine::say(const QString &text)
{
    setText(text);
    // Shown anew: what a screen reader on Linux speaks of a notification, whatever has the keyboard.
    if (!text.isEmpty() && isVisible() && QAccessible::isActive()) {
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
