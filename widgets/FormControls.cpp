/*
 * Builds the main window's hand-placed controls: a titled bold group box and a push button, each
 * named and set at a fixed geometry. makeButton gives the button the shared focus-ring style and
 * then passes it to fitCaption, which shrinks the face until the caption fits. fitCaption keeps
 * the first pixel size it sees in the "designedPixels" property, so a later call after a caption
 * change starts again from the designed size, not an already shrunk one.
 */
#include "widgets/FormControls.h"

#include "widgets/FocusRing.h"
#include "widgets/Fonts.h"

#include <QGroupBox>
#include <QPushButton>

QGroupBox *makeGroupBox(QWidget *content, const char *name, const QString &title, const QRect &geometry)
{
    auto *group = new QGroupBox(title, content);
    group->setObjectName(QLatin1String(name));
    group->setFont(arial(16, true));
    group->setGeometry(geometry);
    return group;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                        const QString &hint)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(arial(15));
    button->setStyle(focusRingStyle()); // a focus ring that shows on the aqua
    button->setGeometry(geometry);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    fitCaption(button);
    return button;
}

void fitCaption(QPushButton *button)
{
    constexpr int kSmallestPixels = 10, kSideRoom = 4; // clear of the frame and the focus ring
    QFont font = button->font();
    // A font sized in points reports no pixel size and is left as it is.
    if (font.pixelSize() <= 0)
        return;
    QVariant designed = button->property("designedPixels");
    if (!designed.isValid()) {
        designed = font.pixelSize();
        button->setProperty("designedPixels", designed);
    }
    const QString caption = button->text();
    int pixels = designed.toInt();
    // With a designed 15 pixels, it tries 15, 14 and so on, stopping at the first size whose
    // caption plus 8 pixels of side room fits the width; if none above 10 fits, 10 is used even
    // when the caption still overflows.
    for (; pixels > kSmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(caption) + 2 * kSideRoom <= button->width())
            break;
    }
    font.setPixelSize(pixels);
    if (font != button->font())
        button->setFont(font);
}
