// The Image group's handlers: load, clear, send, show and delete the display picture.

#include "image/ui/ImageGroup.h"

#include "base/Files.h"
#include "device/Connection.h"
#include "device/ui/ConnectGroup.h"
#include "image/Picture.h"
#include "image/PictureHelper.h"
#include "image/Upload.h"
#include "image/ui/PicturePreview.h"
#include "widgets/Busy.h"
#include "widgets/ColorPanel.h"
#include "widgets/Fonts.h"
#include "widgets/FormControls.h"
#include "widgets/ImageView.h"
#include "widgets/LabelText.h"
#include "widgets/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using picture::kErrorCommunicating;
using picture::kFormatIncorrect;
using picture::pictureMessage;

namespace {
QString selectImage()
{
    return ImageGroup::tr("Select Image");
}

// Every handler uses this same path for the bitmap it loads, writes or removes, so the picture on
// disk is always the one in the program's working folder.
QString workingBitmapPath(const WorkingFolders &folders)
{
    return folders.inProgram(kWorkingBitmapName);
}

// The status line's text. Beside a picture shown here, "No Image to Display" could be read as
// speaking of that picture: `about` (pointer hint and screen readers) says what it speaks of.
void showStatus(QLabel *status, const QString &text, const QString &about = {})
{
    setLabelText(status, text);
    // These are set even when `about` is empty, so a plain status clears a hint left by an earlier
    // "no picture" reply.
    status->setToolTip(about);
    status->setAccessibleDescription(about);
}

// The usual colour of an active window's title bar.
const QColor kActiveCaption(153, 180, 209);

// Qt takes the patterns from the parentheses of a filter's description, so each description is
// shown with the patterns that its mask really accepts.
QStringList nameFilters()
{
    // The two JPEG masks are separate entries under one description. Each filter then offers
    // exactly the one extension it names, and "All" covers them both.
    const std::pair<QString, const char *> kinds[] = {
        {ImageGroup::tr("All"), "*.gif *.png *.jpg *.jpeg *.bmp"},
        {ImageGroup::tr("GIF Image"), "*.gif"},
        {ImageGroup::tr("Portable Network Graphics"), "*.png"},
        {ImageGroup::tr("JPEG Image File"), "*.jpg"},
        {ImageGroup::tr("JPEG Image File"), "*.jpeg"},
        {ImageGroup::tr("Bitmaps"), "*.bmp"},
    };
    QStringList filters;
    // For example, "GIF Image" with "*.gif" becomes "GIF Image (*.gif)".
    for (const auto &[description, masks] : kinds)
        filters.append(description + QStringLiteral(" (") + QLatin1String(masks) + QLatin1Char(')'));
    return filters;
}
} // namespace

// Builds the group's widgets at fixed positions inside `content`. The preview starts hidden, with
// the panel's caption showing instead, and the progress bar appears only during an upload.
ImageGroup::ImageGroup(QWidget *content, ConnectGroup &device, const WorkingFolders &folders, QObject *parent)
    : QObject(parent), m_device(device), m_folders(folders)
{
    GroupBox2 = makeGroupBox(content, "GroupBox2", tr("Image"), {352, 8, 415, 241});

    Panel2 = new ColorPanel(tr("No Image Loaded"), GroupBox2);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFont(arial(16));
    Panel2->setColor(kActiveCaption);
    Panel2->setGeometry(8, 24, 315, 188);

    Image1 = new ImageView(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 315, 188);
    Image1->setVisible(false);
    Panel2->setCaptionCover(Image1); // "No Image Loaded" only while no picture shows

    ImageStatus = makeLabel(GroupBox2, "ImageStatus", selectImage(), 8, 216);
    ImageStatus->setFont(arial(15, false, true));
    ImageStatus->adjustSize();

    ProgressBar1 = new QProgressBar(GroupBox2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(173, 218, 150, 17);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setVisible(false);

    Button3 = makeButton(GroupBox2, "Button3", tr("Load"), {332, 24, 75, 35}, tr("Load Image from File"));
    Button6 = makeButton(GroupBox2, "Button6", tr("Clear"), {332, 66, 75, 35}, tr("Clear Image on Screen"));
    Button7 = makeButton(GroupBox2, "Button7", tr("Show"), {332, 108, 75, 35}, tr("Show Image on Vantrelock"));
    Button4 = makeButton(GroupBox2, "Button4", tr("Send"), {332, 150, 75, 35}, tr("Send Image to Vantrelock"));
    Button5 = makeButton(GroupBox2, "Button5", tr("Delete"), {332, 192, 75, 35}, tr("Delete Image from Vantrelock"));
    // Send, Show and Delete stay disabled until enableDeviceButtons(true) is called, so none of
    // them can talk to the link before that.
    enableDeviceButtons(false);

    Image1->setAccessibleName(tr("Picture"));
    ProgressBar1->setAccessibleName(tr("Sending progress"));
    connect(Button3, &QPushButton::clicked, this, [this] { guarded(window(), [this] { Button3Click(); }); });
    connect(Button6, &QPushButton::clicked, this, [this] { guarded(window(), [this] { Button6Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { guarded(window(), [this] { Button4Click(); }); });
    connect(Button7, &QPushButton::clicked, this, [this] { guarded(window(), [this] { Button7Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { guarded(window(), [this] { Button5Click(); }); });
}

// The top-level window holding the group. Dialogs and error messages are parented to it.
QWidget *ImageGroup::window() const
{
    return GroupBox2->window();
}

void ImageGroup::enableDeviceButtons(bool enabled)
{
    for (QPushButton *button : {Button4, Button5, Button7})
        button->setEnabled(enabled);
}

void ImageGroup::rememberPictureFolder()
{
    // The process's current folder at the time of the call. The dialog reads it only when it is
    // first built, so a later call does not move an existing dialog.
    m_pictureFolder = QDir::currentPath();
}

void ImageGroup::FormCreate()
{
    // A bitmap left in the working folder is shown at start. Without one, the group stays as the
    // constructor left it.
    const QString picture = workingBitmapPath(m_folders);
    // Only a regular file: a pipe of that name would block the start for good.
    if (!files::isRegularFile(picture))
        return;
    fileName = picture;
    Image1->setVisible(true);
    bool tooLarge = false;
    const QByteArray bytes = files::readFile(fileName, picture::kBitmapFileLimit, &tooLarge);
    // A file over kBitmapFileLimit is never decoded. It gives a null image, and so the same error
    // as undecodable data.
    const QImage image = tooLarge ? QImage() : QImage::fromData(bytes);
    if (image.isNull())
        throw AppError(tr("Bitmap image is not valid"));
    Image1->setPicture(image);
}

QFileDialog &ImageGroup::openPictureDialog()
{
    // The dialog is built once and kept, so later openings reuse its filters, preview and last
    // folder.
    if (!OpenPictureDialog1) {
        OpenPictureDialog1 = new QFileDialog(window(), QString(), m_pictureFolder);
        OpenPictureDialog1->setObjectName(QStringLiteral("OpenPictureDialog1"));
        OpenPictureDialog1->setFileMode(QFileDialog::ExistingFile);
        OpenPictureDialog1->setAcceptMode(QFileDialog::AcceptOpen);
        OpenPictureDialog1->setNameFilters(nameFilters());
        addPicturePreview(*OpenPictureDialog1);
    }
    return *OpenPictureDialog1;
}

void ImageGroup::Button3Click()
{
    const QString chosen = prompter().chooseFile(openPictureDialog());
    // A cancelled choice only resets the status. The picture already shown and its file stay.
    if (chosen.isEmpty()) {
        showStatus(ImageStatus, selectImage());
        return;
    }
    // The picture is decoded by the helper, within its limits; the windows stay painted meanwhile.
    const picture::LoadedPicture loaded = picture::loadPicture(chosen, {}, [] { keepWindowsPainted(); });
    // On failure, the helper's refusal text is what the user sees.
    if (loaded.working.isNull()) {
        showError(window(), loaded.error);
        return;
    }
    const QImage &working = loaded.working;
    // fileName is the working bitmap, not the chosen file, so Send reads the fitted picture
    // written next.
    fileName = workingBitmapPath(m_folders);
    files::writeFile(fileName, picture::bmpFile(working));
    Image1->setPicture(working);
    Image1->setVisible(true);
    showStatus(ImageStatus, tr("Ready to Send"));
}

void ImageGroup::Button6Click()
{
    Image1->setVisible(false);
    showStatus(ImageStatus, selectImage());
    // fileName is left as it was. Send is refused anyway, because it checks whether the preview is
    // hidden.
    QFile::remove(workingBitmapPath(m_folders));
}

void ImageGroup::Button4Click()
{
    // The hidden preview stands for "nothing loaded": Clear and a failed conversion both hide it.
    if (Image1->isHidden()) {
        showPlain(window(), tr("No Image Selected!"));
        return;
    }
    // The file on disk is what gets sent, whatever the preview shows: its own header decides.
    bool tooLarge = false;
    const QByteArray bitmap = files::readFile(fileName, picture::kBitmapFileLimit, &tooLarge);
    const std::optional<picture::RawPicture> converted =
        tooLarge ? std::nullopt : picture::convertBitmap(bitmap);
    if (!converted) {
        showError(window(), pictureMessage(kFormatIncorrect));
        Image1->setVisible(false);
        return;
    }
    // When the bitmap on disk has a different size from the preview, the preview is reloaded from
    // the same bytes, so it shows what is about to be sent.
    if (Image1->picture().size() != QSize(converted->width, converted->height))
        Image1->setPicture(QImage::fromData(bitmap, "BMP"));
    // Both or neither: a header beside pixels of another size would mislead.
    files::writeFiles({{m_folders.inProgram(kRawImageName), converted->raw},
                       {m_folders.inProgram(kImageHeaderName), converted->header}});

    picture::UploadProgress progress;
    // Runs only after the device accepts "I" "S". A device that refuses at once leaves the status
    // untouched.
    progress.accepted = [this] {
        showStatus(ImageStatus, pictureMessage(picture::kSendingImage));
        // Once, so the text is painted; input made during the upload is dropped.
        keepWindowsPainted(true);
    };
    progress.started = [this](int maximum) {
        ProgressBar1->setRange(0, maximum);
        ProgressBar1->setValue(0);
        ProgressBar1->setVisible(true);
    };
    progress.piece = [this](int) {
        // The clamp takes up the extra piece that the rounded-down maximum leaves out. With 1300
        // bytes, the bar stops at 2 of 2 rather than going past it.
        ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum()));
    };
    progress.finished = [this] { ProgressBar1->setVisible(false); };

    switch (picture::upload(m_device.link, converted->header, converted->raw, progress)) {
    case picture::Outcome::Ok:
        showStatus(ImageStatus, pictureMessage(picture::kSendSuccessful));
        break;
    case picture::Outcome::Refused:
        showError(window(), pictureMessage(picture::kErrorSending));
        break;
    case picture::Outcome::TimedOut:
        // No reply means the link is no longer trusted to be in step, so it is dropped rather than
        // merely reported.
        m_device.dropLink(kNoResponse);
        break;
    }
}

void ImageGroup::Button7Click()
{
    // The result only sets status text. Nothing here changes the preview or the working file.
    switch (picture::pictureCommand(m_device.link, 'V')) {
    case picture::CommandReply::Ok:
        showStatus(ImageStatus, pictureMessage(picture::kShowTexts.done));
        break;
    case picture::CommandReply::Error:
        // For Show, ER is a status-line message. For Delete, it is a dialog.
        showStatus(ImageStatus, pictureMessage(picture::kShowTexts.error));
        break;
    case picture::CommandReply::NoPicture:
        showStatus(ImageStatus, pictureMessage(picture::kShowTexts.noPicture),
                   tr("The Vantrelock holds no picture to display: Send stores the one shown here."));
        break;
    case picture::CommandReply::TimedOut:
        m_device.dropLink(pictureMessage(kErrorCommunicating));
        break;
    }
}

void ImageGroup::Button5Click()
{
    switch (picture::pictureCommand(m_device.link, 'D')) {
    case picture::CommandReply::Ok:
        showStatus(ImageStatus, pictureMessage(picture::kDeleteTexts.done));
        break;
    case picture::CommandReply::Error:
        // A failed delete interrupts with a dialog, while the other replies only set the status
        // line.
        showError(window(), pictureMessage(picture::kDeleteTexts.error));
        break;
    case picture::CommandReply::NoPicture:
        showStatus(ImageStatus, pictureMessage(picture::kDeleteTexts.noPicture),
                   tr("The Vantrelock held no picture to delete."));
        break;
    case picture::CommandReply::TimedOut:
        // As with Show, silence drops the link, with the communication error as the reason.
        m_device.dropLink(pictureMessage(kErrorCommunicating));
        break;
    }
}
