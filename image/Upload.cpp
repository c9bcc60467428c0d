/*
 * Runs the device's picture exchanges over the serial link as a strict command-and-reply sequence.
 * upload() sends each step with send_cmda and lets check() read the reply before the next step,
 * stopping at the first reply other than OK. Only the raw pixels go out back to back, with a
 * single verdict after the last piece. pictureCommand() sends a two-command request and sorts its
 * status into a reply kind. Each progress callback is optional and runs only where the caller set
 * it.
 */
#include "image/Upload.h"

#include "device/SerialLink.h"
#include "device/StatusReply.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace picture {

namespace {

// ER and any other pair both count as Refused, because an upload step may go on only after OK.
Outcome check(SerialLink &link)
{
    switch (readStatus(link, AfterRefusal::OneMoreByte)) {
    case Status::Ok:
        return Outcome::Ok;
    case Status::ER:
    case Status::Other:
        return Outcome::Refused;
    case Status::TimedOut:
        break;
    }
    return Outcome::TimedOut;
}

void call(const std::function<void()> &fn)
{
    if (fn)
        fn();
}

} // namespace

// The lookup key is the English text's UTF-8 bytes in the PictureExchange context, the pair the
// header marks with QT_TRANSLATE_NOOP. Qt returns a text that has no translation unchanged.
QString pictureMessage(const QString &message)
{
    return QCoreApplication::translate("PictureExchange", message.toUtf8().constData());
}

Outcome upload(SerialLink &link, const QByteArray &header, const QByteArray &raw,
               const UploadProgress &progress)
{
    link.send_cmda(QByteArray("I"));
    link.send_cmda(QByteArray("S"));
    if (const Outcome o = check(link); o != Outcome::Ok)
        return o;
    call(progress.accepted);

    link.send_cmda(QByteArray::number(header.size()));
    if (const Outcome o = check(link); o != Outcome::Ok)
        return o;
    link.send_cmda(header);
    if (const Outcome o = check(link); o != Outcome::Ok)
        return o;
    link.send_cmda(QByteArray::number(raw.size()).rightJustified(6, '0'));
    if (const Outcome o = check(link); o != Outcome::Ok)
        return o;

    // The maximum is rounded down. 1300 bytes give 2, yet the loop sends three pieces (512, 512
    // and 276), so piece() runs once more than the maximum.
    if (progress.started)
        progress.started(int(raw.size() / kPieceSize));
    // One write per piece, with no pause or reply in between: the device takes one stream.
    for (qsizetype at = 0; at < raw.size(); at += kPieceSize) {
        const QByteArray piece = raw.mid(at, std::min<qsizetype>(kPieceSize, raw.size() - at));
        if (progress.piece)
            progress.piece(int(piece.size()));
        link.send_cmda(piece);
    }
    call(progress.finished);
    // The device gives its verdict only once the whole stream is in.
    return check(link);
}

CommandReply pictureCommand(SerialLink &link, char command)
{
    link.send_cmda(QByteArray("I"));
    link.send_cmda(QByteArray(1, command));
    // Here, unlike the upload steps, only ER carries the extra byte, and a pair other than OK or
    // ER is read as a distinct answer.
    switch (readStatus(link, AfterRefusal::OneMoreByteAfterER)) {
    case Status::Ok:
        return CommandReply::Ok;
    case Status::ER:
        return CommandReply::Error;
    case Status::Other:
        return CommandReply::NoPicture;
    case Status::TimedOut:
        break;
    }
    return CommandReply::TimedOut;
}

} // namespace picture
