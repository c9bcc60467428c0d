// The Connect group: Connect runs the handshake and fills in the readouts, Disconnect says
// goodbye and closes the port; the device buttons follow the link state.

#include "device/ui/ConnectGroup.h"

#include "device/Connection.h"
#include "widgets/Busy.h"
#include "widgets/ColorPanel.h"
#include "widgets/Fonts.h"
#include "widgets/FormControls.h"
#include "widgets/LabelText.h"
#include "widgets/Prompter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

namespace {
const QColor kConnectedGreen(0, 128, 0);

// What the readouts show without a device.
QString notConnected()
{
    //: Short for "not connected", in place of the version, serial number, date and time
    return ConnectGroup::tr("N/C");
}
} // namespace

QString longTimeText(const QTime &time)
{
    // The regular expression drops each run of "t" with the spaces around it, e.g. "HH:mm:ss t"
    // becomes "HH:mm:ss".
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // Windows' long time format has no time zone; Qt's has.
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    format = format.trimmed();
    return QLocale().toString(time, format);
}

ConnectGroup::ConnectGroup(QWidget *content, QObject *parent) : QObject(parent)
{
    GroupBox1 = makeGroupBox(content, "GroupBox1", tr("Connect", "group title"), {24, 8, 305, 241});

    const QFont regular = arial(16);
    Panel1 = new ColorPanel(tr("Not Connected"), GroupBox1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFont(regular);
    Panel1->setGeometry(12, 28, 185, 34);

    // Captions sit at x 12 and their values at x 150, one row every 26 pixels.
    const int labelX = 12, valueX = 150;
    Label1 = makeLabel(GroupBox1, "Label1", tr("Version:"), labelX, 76);
    Version = makeLabel(GroupBox1, "Version", notConnected(), valueX, 76, &regular);
    Label2 = makeLabel(GroupBox1, "Label2", tr("Serial Number:"), labelX, 102);
    SerialNumber = makeLabel(GroupBox1, "SerialNumber", notConnected(), valueX, 102, &regular);
    Label3 = makeLabel(GroupBox1, "Label3", tr("Connect Date:"), labelX, 128);
    Date = makeLabel(GroupBox1, "Date", notConnected(), valueX, 128, &regular);
    Label4 = makeLabel(GroupBox1, "Label4", tr("Connect Time:"), labelX, 154);
    Time = makeLabel(GroupBox1, "Time", notConnected(), valueX, 154, &regular);

    Button1 = makeButton(GroupBox1, "Button1", tr("Connect"), {8, 188, 89, 42});
    Button2 = makeButton(GroupBox1, "Button2", tr("Setup"), {108, 188, 89, 42});
    Button10 = makeButton(GroupBox1, "Button10", tr("Settings"), {208, 188, 89, 42});
    // Settings stays disabled until a connection succeeds and VantrelockConnect enables it.
    Button10->setEnabled(false);

    // The windows stay painted while the link waits for the tree.
    link.setWaitHook([] { keepWindowsPainted(); });

    connect(Button1, &QPushButton::clicked, this, [this] { guarded(window(), [this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded(window(), [this] { Button2Click(); }); });
    connect(Button10, &QPushButton::clicked, this, [this] { guarded(window(), [this] { Button10Click(); }); });
}

QWidget *ConnectGroup::window() const
{
    return GroupBox1->window();
}

void ConnectGroup::FormCreate()
{
    // A comport of 0 makes the next Connect search for a port.
    link.comport = 0;
    link.hCommFile = -1;
}

void ConnectGroup::Button1Click()
{
    // The one button toggles: it disconnects an open link and connects a closed one.
    if (link.isOpen())
        Disconnect();
    else
        Connect();
}

void ConnectGroup::Button2Click()
{
    // The callbacks are set from outside and may be empty, in which case the press does nothing.
    if (openSetup)
        openSetup();
}

void ConnectGroup::Button10Click()
{
    if (openSettings)
        openSettings();
}

void ConnectGroup::Connect()
{
    // The version is applied even when the handshake failed after it arrived, so the readout and
    // rallycross reflect the device that answered.
    const HandshakeResult result = connectDevice(link, now());
    if (result.version)
        applyVersion(*result.version);
    if (!result.message.isEmpty()) {
        showError(window(), result.message);
        return;
    }
    setLabelText(SerialNumber, result.serialNumber);
    // The shown date and time come from a second now() call after the handshake, not from the
    // moment sent to the device.
    const QDateTime moment = now();
    setLabelText(Date, QLocale().toString(moment.date(), QLocale::ShortFormat));
    setLabelText(Time, longTimeText(moment.time()));
    Button1->setText(tr("Disconnect"));
    fitCaption(Button1);
    Panel1->setColor(kConnectedGreen);
    Panel1->setCaption(tr("Connected"));
    // Runs last, so the device buttons see the link already open.
    VantrelockConnect();
}

void ConnectGroup::applyVersion(const QString &version)
{
    // Example: "1.08R" sets rallycross and, as 1.08 is below 1.09, hides Settings; "1.10" reads as
    // 1.1 and leaves it shown.
    rallycross = hasRallycross(version);
    setLabelText(Version, version);
    const std::optional<double> number = versionNumber(version);
    // Devices below 1.09 have no settings to show; a version that is not a number changes nothing.
    if (number && *number < 1.09)
        Button10->setVisible(false);
}

void ConnectGroup::Disconnect()
{
    // A missing goodbye only warns: the readouts are reset and the port is closed all the same.
    if (!sayGoodbye(link))
        showWarning(window(), deviceMessage(kErrorDisconnecting));
    showDisconnected();
    // The port must be closed before VantrelockConnect, which reads the link state to set the
    // buttons.
    link.KillComa();
    VantrelockConnect();
}

void ConnectGroup::showDisconnected()
{
    Button1->setText(tr("Connect"));
    fitCaption(Button1);
    Panel1->setButtonFace();
    Panel1->setCaption(tr("Not Connected"));
    for (QLabel *readout : {Version, SerialNumber, Date, Time})
        setLabelText(readout, notConnected());
}

void ConnectGroup::VantrelockConnect()
{
    // Setup is usable only while closed and Settings only while open; the other groups follow
    // through the signal.
    const bool open = link.isOpen();
    Button2->setEnabled(!open);
    Button10->setEnabled(open);
    emit deviceButtonsEnabled(open);
}

void ConnectGroup::dropLink(const QString &message)
{
    showError(window(), deviceMessage(message)); // kNoResponse and the like come in English
    // Closing before VantrelockConnect makes the buttons switch to their closed state.
    link.KillComa();
    VantrelockConnect();
}
