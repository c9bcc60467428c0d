/*
 * Builds the text that sets the device clock, reads the firmware version as a number, and runs the
 * connect and goodbye exchanges over a SerialLink. connectDevice picks a port when none is set,
 * takes the date and time, opens the link and hands it to runHandshake. runHandshake sends each
 * command and reads a reply of fixed length, checking TimeOut and then the reply's text at every
 * step. Failure messages stay English constants until deviceMessage translates them, and
 * connectDevice closes the port whenever a message comes back.
 */
#include "device/Connection.h"

#include "device/SerialLink.h"

#include <QCoreApplication>
#include <QLocale>

QString dateTimeText(const QDateTime &moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const int years = date.year() - 1980;
    // Example: 7 March 2024, 14:05:09 gives years 44, so "044", then "03", "07", "14", "05" and
    // "04" (9/2), making "0440307140504"; a year before 1990 gets no leading "0".
    const QString year = years < 100 ? QStringLiteral("0%1").arg(years) : QString::number(years);
    return year + two(date.month()) + two(date.day()) + two(time.hour()) + two(time.minute())
           + two(time.second() / 2);
}

std::optional<double> versionNumber(const QString &version)
{
    bool ok = false;
    // Only the first four characters count, so "1.08R" reads as 1.08 and "1.1 " as 1.1 after
    // trimming.
    const double value = QLocale::c().toDouble(version.left(4).trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool hasRallycross(const QString &version)
{
    return version.contains(QLatin1Char('R'), Qt::CaseInsensitive);
}

HandshakeResult runHandshake(SerialLink &link, const QString &dateTime)
{
    HandshakeResult result;
    // The result keeps whatever arrived before the failure, so a version read before a missing
    // serial number still reaches the caller.
    const auto fail = [&](const QString &message) {
        result.message = deviceMessage(message);
        return result;
    };

    link.send_cmda(QStringLiteral("C"));
    link.vrcvstra(1);
    // The first reply must be the single byte 0x43 ('C'); a timeout or any other byte counts as a
    // failure to connect, not as a missing response.
    if (link.TimeOut || link.buf[0] != 0x43)
        return fail(kErrorConnecting);

    link.send_cmda(QStringLiteral("onnect"));
    link.vrcvstra(9);
    if (link.TimeOut)
        return fail(kNoResponse);
    if (link.text(9) != QLatin1String("Connected"))
        return fail(kInvalidResponse);

    link.send_cmda(dateTime);
    link.vrcvstra(18);
    if (link.TimeOut)
        return fail(kNoResponse);
    if (link.text(18) != QLatin1String("Date/Time Received"))
        return fail(kInvalidResponse);

    // Version and serial number arrive with no further command: six characters, then eight.
    link.vrcvstra(6);
    if (link.TimeOut)
        return fail(kNoResponse);
    result.version = link.text(6);

    link.vrcvstra(8);
    if (link.TimeOut)
        return fail(kNoResponse);
    result.serialNumber = link.text(8);
    return result;
}

HandshakeResult connectDevice(SerialLink &link, const QDateTime &moment)
{
    HandshakeResult result;
    // A comport of 0 means no port is chosen, so findComm is asked for one; if it still finds
    // none, nothing is opened.
    if (link.comport == 0)
        link.comport = link.findComm();
    if (link.comport == 0) {
        result.message = deviceMessage(kPortNotFound);
        return result;
    }
    const QString dateTime = dateTimeText(moment); // the moment before the port opens
    link.InitComa();
    if (!link.isOpen()) {
        result.message = openFailureMessage(link);
        return result;
    }
    result = runHandshake(link, dateTime);
    // A non-empty message means the handshake failed, so the port opened above is closed again
    // before returning.
    if (!result.message.isEmpty())
        link.KillComa();
    return result;
}

QString openFailureMessage(const SerialLink &link)
{
    const QString advice = link.openAdvice();
    const QString message = deviceMessage(kErrorConnecting);
    // The advice goes on its own line only when there is some; otherwise the bare message is
    // returned.
    return advice.isEmpty() ? message : message + QLatin1Char('\n') + advice;
}

QString deviceMessage(const QString &message)
{
    return QCoreApplication::translate("Connection", message.toUtf8().constData());
}

bool sayGoodbye(SerialLink &link)
{
    link.send_cmda(QStringLiteral("D"));
    link.vrcvstra(12);
    // A timed-out reply is never taken as a goodbye, whatever earlier replies left in buf.
    return !link.TimeOut && link.text(12) == QLatin1String("Disconnected");
}
