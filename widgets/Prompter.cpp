/*
 * Runs the real modal message box, file, print and password dialogs and turns each outcome into a
 * plain value. prompter() returns the replacement stored by setPrompter when there is one,
 * otherwise a function-local Prompter that shows real windows. setPrompter keeps only the pointer,
 * so a replacement must stay alive while installed.
 */
#include "widgets/Prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>

QMessageBox::StandardButton Prompter::message(QWidget *parent, BoxKind kind, const QString &text,
                                              QMessageBox::StandardButtons buttons)
{
    QMessageBox box(parent);
    switch (kind) {
    case BoxKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QCoreApplication::translate("Prompter", "Error"));
        break;
    case BoxKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QCoreApplication::translate("Prompter", "Warning"));
        break;
    case BoxKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(QApplication::applicationDisplayName());
        break;
    }
    box.setText(text);
    box.setStandardButtons(buttons);
    // Every Yes/No question asks before something is deleted: a habitual Enter answers No.
    if (buttons.testFlag(QMessageBox::No))
        box.setDefaultButton(QMessageBox::No);
    // exec() returns the value of the standard button that closed the box, so the cast recovers
    // it.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString Prompter::chooseFile(QFileDialog &dialog)
{
    // An accepted dialog with nothing selected counts as cancelled; with several files chosen,
    // only the first is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool Prompter::choosePrinter(QPrintDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

namespace {
Prompter &windowPrompter()
{
    // Created on first use, and only when no replacement is installed.
    static Prompter real;
    return real;
}
Prompter *current = nullptr;
} // namespace

QString Prompter::askPassword(QWidget *parent, const QString &title, const QString &label)
{
    bool given = false;
    const QString password = QInputDialog::getText(parent, title, label, QLineEdit::Password, QString(), &given);
    // Cancelling yields empty text even after typing, so a caller cannot tell a cancel from an
    // empty password.
    return given ? password : QString();
}

Prompter &prompter()
{
    return current ? *current : windowPrompter();
}

void setPrompter(Prompter *replacement)
{
    current = replacement;
}
