/*
 * A modal dialog for setting the device's port number by hand. The event filter on the edit drops
 * every single-character key other than a digit, backspace or tab, and the edit holds at most
 * three characters. Each time the dialog is shown, FormShow fills the edit from the shared link
 * and adds the numbered port list to the tooltip. Save writes a nonzero number into the link's
 * comport before accepting; Cancel rejects without touching the link. Enter and Escape are
 * swallowed, so only the buttons or the title bar's close button end the dialog.
 */
#include "device/ui/SetupDialog.h"

#include "base/Errors.h"
#include "device/Ports.h"
#include "device/SerialLink.h"
#include "widgets/Fonts.h"
#include "widgets/Prompter.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString editHint()
{
    return TForm2::tr("Vantrelock COM Port");
}
} // namespace

bool portKeyAllowed(QChar key)
{
    const char16_t c = key.unicode();
    // 8 is backspace and 9 is tab; every other allowed character is a decimal digit.
    return c == 8 || c == 9 || (c >= u'0' && c <= u'9');
}

bool portKeyDiscarded(int key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    // Keys whose text is not exactly one character (arrows, function keys), Delete, and Ctrl or
    // Alt combinations such as Ctrl+V always pass; e.g. "a" is dropped and "7" kept.
    if (text.size() != 1 || key == Qt::Key_Delete || (modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    return !portKeyAllowed(text.at(0));
}

TForm2::TForm2(SerialLink &link, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_link(link)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Setup"));
    setModal(true);
    setFixedSize(291, 136);
    setFont(tahoma(11));

    Label1 = new QLabel(tr("Connection Port:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(15, true));
    Label1->move(24, 32);
    Label1->adjustSize();

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(arial(15, false));
    Edit1->setGeometry(170, 28, 97, 25);
    // Three characters cap a typed number at 999.
    Edit1->setMaxLength(3);
    Edit1->setToolTip(editHint());
    Edit1->setAccessibleName(Label1->text());
    Edit1->installEventFilter(this);

    Button1 = new QPushButton(tr("Save"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(56, 80, 75, 37);
    Button2 = new QPushButton(tr("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(160, 80, 75, 37);
    // Neither is the default or the cancel button: Enter and Escape press nothing.
    for (QPushButton *button : {Button1, Button2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, [this] { guarded(this, [this] { Button1Click(); }); });
    // Cancel goes straight to reject, unlike Save, which runs inside guarded.
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm2::FormShow()
{
    // A comport of 0 leaves the edit's text as it was.
    if (m_link.comport != 0)
        Edit1->setText(QString::number(m_link.comport));
    // On systems without COM names, tell the user which number names which device.
    const QString ports = portNumberHint();
    Edit1->setToolTip(ports.isEmpty() ? editHint() : editHint() + QLatin1Char('\n') + ports);
}

void TForm2::Button1Click()
{
    if (!Edit1->text().isEmpty()) {
        const int number = strToInt(Edit1->text()); // a pasted non-number ends here, dialog open
        // A result of 0 keeps the previous port; the dialog still closes with accept.
        if (number != 0)
            m_link.comport = number;
    }
    // An empty edit also accepts and leaves comport unchanged.
    accept();
}

void TForm2::Button2Click()
{
    reject();
}

void TForm2::showEvent(QShowEvent *event)
{
    // FormShow runs before the base handler, so the text and tooltip are already set when the
    // dialog appears.
    FormShow();
    QDialog::showEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting here keeps QDialog from rejecting on Escape or pressing a button on Enter.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Returning true drops the key before the edit sees it.
        if (portKeyDiscarded(key->key(), key->text(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
