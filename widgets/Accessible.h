#pragma once

#include <QLabel>

// Tells screen readers what the program's own widgets are: a colour panel used as a button (or
// toggle button, with its state) or as a status text, a label used as a button, a picture, a
// chart and a status line. For the whole program besides: every list (combo box) keeps its
// current item selected in its popup, where a screen reader finds the list's value; and a
// control that takes the keyboard inside a scroll area is scrolled into view, wherever the
// keyboard came from. Installed once; later calls do nothing.
void installAccessibility();

// A line that tells the outcome of what the user did ("2 sessions given to Dan."). A screen
// reader speaks each sentence it says, wherever the keyboard is: it is a notification that shows
// itself anew with each one, which is what screen readers on Linux speak. Hidden while empty.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget *parent = nullptr);
    // Shows `text` and has it spoken; an empty text clears the line silently.
    void say(const QString &text);

private:
    // Has the line spoken once its window has the keyboard again: a dialog that just closed gives
    // it back a moment later, and what a screen reader says of that (or drops while it catches up)
    // would cut the sentence short.
    void tell();
    bool m_telling = false;
    int m_waits = 0;
};
