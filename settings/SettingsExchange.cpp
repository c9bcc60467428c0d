/*
 * Reads the practice or rally settings from a device over SerialLink and names their fields for
 * display. Each read sends a one-letter command, then receives the record piece by piece. Each
 * piece is decoded with decodePiece and its fields go to the caller's sink as they arrive. The row
 * tables pair translated captions with the value labels from the piece tables, and captionOf uses
 * them to turn a value label back into its caption.
 */
#include "settings/SettingsExchange.h"

#include "device/SerialLink.h"
#include "device/StatusReply.h"

#include <QCoreApplication>

namespace settings {

bool readRecord(SerialLink &link, const std::vector<Piece> &pieces, const PieceSink &sink)
{
    // Pieces are received in the table's order, and the sink gets each piece's fields before the
    // next piece is asked for.
    for (const Piece &piece : pieces) {
        link.vrcvstra(piece.length);
        // A timeout stops the record at once. Pieces already handed to the sink stay there, so a
        // false return can follow partial output.
        if (link.TimeOut)
            return false;
        sink(decodePiece(piece, link.text(piece.length)));
    }
    return true;
}

bool readPracticeSettings(SerialLink &link, const PieceSink &sink)
{
    // The practice command goes straight to the record, with no status reply read first.
    link.send_cmda(QStringLiteral("P"));
    return readRecord(link, practicePieces(), sink);
}

RallyRead readRallySettings(SerialLink &link, const PieceSink &sink)
{
    link.send_cmda(QStringLiteral("R"));
    // A rally read first waits for a status reply: ER or any other reply counts as refused, and
    // only Ok lets the record be read.
    switch (readStatus(link, AfterRefusal::Nothing)) {
    case Status::TimedOut:
        return RallyRead::TimedOut;
    case Status::ER:
    case Status::Other:
        return RallyRead::Refused;
    case Status::Ok:
        break;
    }
    // A timeout inside the record is reported as TimedOut, just like one while waiting for the
    // status.
    return readRecord(link, rallyPieces(), sink) ? RallyRead::Read : RallyRead::TimedOut;
}

const std::vector<LaneRow> &laneRows()
{
    // Each row gives a caption, a label name, then the left and right lanes' value labels as
    // spelled in practicePieces, "RMult" included.
    static const std::vector<LaneRow> rows = {
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Log On"), "Label21", "LLog", "RLog"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Tree Type"), "Label6", "LTType", "RTType"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Tree Speed"), "Label7", "LTSpd", "RTSpd"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Roll Out"), "Label5", "LRoll", "RRoll"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Dial-In"), "Label8", "LDial", "RDial"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Button Motion"), "Label19", "LButton", "RButton"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Delay Box"), "Label13", "LDelay", "RDelay"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Bump Value"), "Label12", "LBump", "RBump"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Cross Over"), "Label10", "LCross", "RCross"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Multi-Hit"), "Label20", "LMulti", "RMult"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Shift Light"), "Label9", "LShift", "RShift"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Shift Time 1"), "Label15", "LShift1", "RShift1"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Shift Time 2"), "Label16", "LShift2", "RShift2"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Shift Time 3"), "Label17", "LShift3", "RShift3"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Shift Time 4"), "Label18", "LShift4", "RShift4"},
    };
    return rows;
}

const std::vector<GeneralRow> &generalRows()
{
    // Two settings share each row: the left value's label and caption come first, then the right
    // value's label and its caption.
    static const std::vector<GeneralRow> rows = {
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Random Dial"), "Label22", "RdmDial", "AutoStartTime",
         QT_TRANSLATE_NOOP("SettingsCaptions", "Autostart Time"), "Label11"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Random Range"), "Label23", "RdmRange", "StageToStart",
         QT_TRANSLATE_NOOP("SettingsCaptions", "Stage to Start"), "Label31"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Distraction Mode"), "Label24", "Dmode", "StgOn",
         QT_TRANSLATE_NOOP("SettingsCaptions", "Stage On Time"), "Label32"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "User Mode"), "Label25", "UMode", "RdmStart",
         QT_TRANSLATE_NOOP("SettingsCaptions", "Start Delay"), "Label33"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Single User RT"), "Label27", "SURT", "AutoReset",
         QT_TRANSLATE_NOOP("SettingsCaptions", "Auto Reset"), "Label34"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Random Stage"), "Label26", "RdmStg", "PerfectTree",
         QT_TRANSLATE_NOOP("SettingsCaptions", "Perfect Tree"), "Label35"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Hit Both Lanes"), "Label28", "MultHit", "TBL",
         QT_TRANSLATE_NOOP("SettingsCaptions", "Top Bulb Lock"), "Label36"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Multi-Hit Time"), "Label37", "MHTime", "WinLgt",
         QT_TRANSLATE_NOOP("SettingsCaptions", "Win Lights"), "Label38"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Autostart"), "Label29", "AutoStart", "RRed",
         QT_TRANSLATE_NOOP("SettingsCaptions", "Real Red"), "Label39"},
    };
    return rows;
}

const std::vector<RallyRow> &rallyRows()
{
    // Each rally row holds a single value, labelled as in rallyPieces.
    static const std::vector<RallyRow> rows = {
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Left Roll"), "Label14", "LRollR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Right Roll"), "Label30", "RRollR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Settle Time"), "Label40", "StlTimeR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Ready to Race"), "Label41", "RdyRaceR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Lights Off"), "Label42", "LgtOffR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Random Delay"), "Label43", "RdmDelayR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "User Mode"), "Label44", "UModeR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Single Lane RT"), "Label45", "SURTR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Random Stage"), "Label46", "RdmStgR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Button Motion"), "Label47", "BtnMtnR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Win Lights"), "Label48", "WinLgtR"},
        {QT_TRANSLATE_NOOP("SettingsCaptions", "Auto Reset"), "Label49", "AutoRstR"},
    };
    return rows;
}

QString captionText(const char *caption)
{
    // Uses the same context as the QT_TRANSLATE_NOOP marks, so each marked caption finds its
    // translation.
    return QCoreApplication::translate("SettingsCaptions", caption);
}

QString captionOf(const QString &valueLabel)
{
    // Searches the lane, general and rally tables in that order, and the first match wins. Lane
    // values get their lane named, so "LTType" gives "Tree Type (left lane)".
    for (const LaneRow &row : laneRows()) {
        if (valueLabel == QLatin1String(row.left)) {
            //: %1 is a setting's caption, as Tree Type
            return QCoreApplication::translate("SettingsCaptions", "%1 (left lane)").arg(captionText(row.caption));
        }
        if (valueLabel == QLatin1String(row.right)) {
            //: %1 is a setting's caption, as Tree Type
            return QCoreApplication::translate("SettingsCaptions", "%1 (right lane)").arg(captionText(row.caption));
        }
    }
    for (const GeneralRow &row : generalRows()) {
        if (valueLabel == QLatin1String(row.left))
            return captionText(row.leftCaption);
        if (valueLabel == QLatin1String(row.right))
            return captionText(row.rightCaption);
    }
    for (const RallyRow &row : rallyRows()) {
        if (valueLabel == QLatin1String(row.value))
            return captionText(row.caption);
    }
    // A label found in no table gives an empty string.
    return {};
}

} // namespace settings
