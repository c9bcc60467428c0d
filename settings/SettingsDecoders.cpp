/*
 * Turns the fixed-width character fields of a device's settings record into text for display.
 * practicePieces and rallyPieces split a record into pieces of known length, each holding labelled
 * fields at offsets within the piece, with one decoder per field. decodePiece cuts each field out
 * of a piece's text and runs its decoder, and recordLength adds up piece lengths. Every decoder
 * first pads or cuts its field with fit, so short input still yields text; words are translated in
 * the SettingsDecoders context.
 */
#include "settings/SettingsDecoders.h"

#include <QCoreApplication>

namespace settings {

namespace {

// A value's word in the reader's language; the tables mark theirs with QT_TRANSLATE_NOOP.
QString shown(const char *text)
{
    return QCoreApplication::translate("SettingsDecoders", text);
}

// The field held to the rule's length, so that a short field never reads past its end.
QString fit(QStringView chars, int length)
{
    // For example, "7" held to 4 becomes "7   ", and "12345" becomes "1234".
    return chars.left(length).toString().leftJustified(length, QLatin1Char(' '));
}

// The first matching entry wins. A code not in the table, including the blank that fit pads with,
// gives nullopt.
std::optional<QString> pick(QChar code, std::initializer_list<std::pair<char, const char *>> table)
{
    for (const auto &[key, text] : table)
        if (code == QLatin1Char(key))
            return shown(text);
    return std::nullopt;
}

// c0 left out when it is "0", then c1, a point and the rest.
QString dropLeadingZero(const QString &f)
{
    // Needs at least two characters. "0950" gives "9.50", "1050" gives "10.50", and the
    // five-character "01234" gives "1.234".
    const QString whole = f.at(0) == QLatin1Char('0') ? QString(f.at(1)) : f.left(2);
    return whole + QLatin1Char('.') + f.mid(2);
}

} // namespace

std::optional<QString> decodeName(QStringView chars)
{
    // Eight blanks read as Off; any other name comes back with its trailing blanks kept, eight
    // characters long.
    const QString f = fit(chars, 8);
    return f == QString(8, QLatin1Char(' ')) ? shown(QT_TRANSLATE_NOOP("SettingsDecoders", "Off")) : f;
}

std::optional<QString> decodeTree(QStringView chars)
{
    return pick(fit(chars, 1).at(0), {{'1', QT_TRANSLATE_NOOP("SettingsDecoders", "Full")},
                                      {'2', QT_TRANSLATE_NOOP("SettingsDecoders", "Pro")},
                                      {'4', QT_TRANSLATE_NOOP("SettingsDecoders", "Block")}});
}

std::optional<QString> decodeMotion(QStringView chars)
{
    return pick(fit(chars, 1).at(0), {{'1', QT_TRANSLATE_NOOP("SettingsDecoders", "Release")},
                                      {'2', QT_TRANSLATE_NOOP("SettingsDecoders", "Press")},
                                      //: short for Press/Release, in a narrow column
                                      {'4', QT_TRANSLATE_NOOP("SettingsDecoders", "Prs/Rls")}});
}

std::optional<QString> decodeFlag(QStringView chars)
{
    // Only 'Y' is On; any other character, a blank included, reads as Off.
    return fit(chars, 1).at(0) == QLatin1Char('Y') ? shown(QT_TRANSLATE_NOOP("SettingsDecoders", "On"))
                                                   : shown(QT_TRANSLATE_NOOP("SettingsDecoders", "Off"));
}

std::optional<QString> decodeFraction(QStringView chars)
{
    // "500" gives "0.500".
    return QStringLiteral("0.") + fit(chars, 3);
}

std::optional<QString> decodeTime(QStringView chars)
{
    const QString f = fit(chars, 4);
    // One digit goes before the point: "1234" gives "1.234".
    return f.left(1) + QLatin1Char('.') + f.mid(1);
}

std::optional<QString> decodeDial(QStringView chars)
{
    return dropLeadingZero(fit(chars, 4));
}

std::optional<QString> decodeBump(QStringView chars)
{
    // "010U" gives "0.010 Up"; any fourth character other than 'U' means Down.
    const QString f = fit(chars, 4);
    const QString bump = QStringLiteral("0.") + f.left(3);
    if (f.at(3) == QLatin1Char('U')) {
        //: %1 is the bump added to the dial-in, as 0.010
        return QCoreApplication::translate("SettingsDecoders", "%1 Up").arg(bump);
    }
    //: %1 is the bump taken from the dial-in, as 0.010
    return QCoreApplication::translate("SettingsDecoders", "%1 Down").arg(bump);
}

std::optional<QString> decodeShiftLight(QStringView chars)
{
    const QString f = fit(chars, 2);
    // Whether the light is on, and where it shows.
    const bool on = f.at(0) == QLatin1Char('Y');
    // A second character of 'T' means the tree and anything else the display, so "YT" gives "On
    // Tree" and "ND" gives "Off Display".
    if (f.at(1) == QLatin1Char('T'))
        return on ? shown(QT_TRANSLATE_NOOP("SettingsDecoders", "On Tree"))
                  : shown(QT_TRANSLATE_NOOP("SettingsDecoders", "Off Tree"));
    return on ? shown(QT_TRANSLATE_NOOP("SettingsDecoders", "On Display"))
              : shown(QT_TRANSLATE_NOOP("SettingsDecoders", "Off Display"));
}

std::optional<QString> decodeRandomDial(QStringView chars)
{
    return pick(fit(chars, 1).at(0), {{'0', QT_TRANSLATE_NOOP("SettingsDecoders", "Off")},
                                      {'1', QT_TRANSLATE_NOOP("SettingsDecoders", "Random")},
                                      {'2', QT_TRANSLATE_NOOP("SettingsDecoders", "Left First")},
                                      {'3', QT_TRANSLATE_NOOP("SettingsDecoders", "Right First")}});
}

std::optional<QString> decodeRange(QStringView chars)
{
    const QString f = fit(chars, 8);
    // Two dials side by side: "09501050" gives "9.50-10.50". decodeDial always returns a value, so
    // both dereferences hold.
    return *decodeDial(QStringView(f).left(4)) + QLatin1Char('-') + *decodeDial(QStringView(f).mid(4));
}

std::optional<QString> decodeUserMode(QStringView chars)
{
    // 'S' is Single; any other character reads as Dual.
    return fit(chars, 1).at(0) == QLatin1Char('S') ? shown(QT_TRANSLATE_NOOP("SettingsDecoders", "Single"))
                                                   : shown(QT_TRANSLATE_NOOP("SettingsDecoders", "Dual"));
}

std::optional<QString> decodeTwoDigits(QStringView chars)
{
    const QString f = fit(chars, 2);
    // "05" gives "5", while "15" is kept whole.
    return f.at(0) == QLatin1Char('0') ? f.mid(1) : f;
}

std::optional<QString> decodeLongTime(QStringView chars)
{
    // "12345" gives "12.345", and "01234" gives "1.234".
    return dropLeadingZero(fit(chars, 5));
}

std::optional<QString> decodeMotionR(QStringView chars)
{
    // The same codes as decodeMotion, with '4' written out in full.
    return pick(fit(chars, 1).at(0), {{'1', QT_TRANSLATE_NOOP("SettingsDecoders", "Release")},
                                      {'2', QT_TRANSLATE_NOOP("SettingsDecoders", "Press")},
                                      {'4', QT_TRANSLATE_NOOP("SettingsDecoders", "Press/Release")}});
}

const std::vector<Piece> &practicePieces()
{
    // Pieces are listed in the order the record is read, and each piece's fields cover its length
    // exactly; the 10-character piece, for example, splits 1+3+1+1+4. The labels are the ones
    // captionOf matches. The table is built once, on the first call.
    static const std::vector<Piece> pieces{
        {8, {{"LLog", 0, 8, decodeName}}},
        {8, {{"RLog", 0, 8, decodeName}}},
        {2, {{"LTType", 0, 1, decodeTree}, {"RTType", 1, 1, decodeTree}}},
        {6, {{"LTSpd", 0, 3, decodeFraction}, {"RTSpd", 3, 3, decodeFraction}}},
        {8, {{"LRoll", 0, 4, decodeTime}, {"RRoll", 4, 4, decodeTime}}},
        {8, {{"LDial", 0, 4, decodeDial}, {"RDial", 4, 4, decodeDial}}},
        {2, {{"LButton", 0, 1, decodeMotion}, {"RButton", 1, 1, decodeMotion}}},
        {8, {{"LDelay", 0, 4, decodeTime}, {"RDelay", 4, 4, decodeTime}}},
        {8, {{"LBump", 0, 4, decodeBump}, {"RBump", 4, 4, decodeBump}}},
        {2, {{"LCross", 0, 1, decodeFlag}, {"RCross", 1, 1, decodeFlag}}},
        {2, {{"LMulti", 0, 1, decodeFlag}, {"RMult", 1, 1, decodeFlag}}},
        {4, {{"LShift", 0, 2, decodeShiftLight}, {"RShift", 2, 2, decodeShiftLight}}},
        {8, {{"LShift1", 0, 4, decodeTime}, {"RShift1", 4, 4, decodeTime}}},
        {8, {{"LShift2", 0, 4, decodeTime}, {"RShift2", 4, 4, decodeTime}}},
        {8, {{"LShift3", 0, 4, decodeTime}, {"RShift3", 4, 4, decodeTime}}},
        {8, {{"LShift4", 0, 4, decodeTime}, {"RShift4", 4, 4, decodeTime}}},
        {9, {{"RdmDial", 0, 1, decodeRandomDial}, {"RdmRange", 1, 8, decodeRange}}},
        {7,
         {{"Dmode", 0, 1, decodeFlag},
          {"AutoStart", 1, 1, decodeFlag},
          {"AutoReset", 2, 1, decodeFlag},
          {"PerfectTree", 3, 1, decodeFlag},
          {"TBL", 4, 1, decodeFlag},
          {"WinLgt", 5, 1, decodeFlag},
          {"RRed", 6, 1, decodeFlag}}},
        {10,
         {{"UMode", 0, 1, decodeUserMode},
          {"SURT", 1, 3, decodeFraction},
          {"RdmStg", 4, 1, decodeFlag},
          {"MultHit", 5, 1, decodeFlag},
          {"MHTime", 6, 4, decodeDial}}},
        {2, {{"AutoStartTime", 0, 2, decodeTwoDigits}}},
        {4, {{"StgOn", 0, 4, decodeTime}}},
        {4, {{"StageToStart", 0, 4, decodeTime}}},
        {3, {{"RdmStart", 0, 3, decodeFraction}}},
    };
    return pieces;
}

const std::vector<Piece> &rallyPieces()
{
    // The rally record is laid out the same way, with fields covering each piece exactly, such as
    // 1+4+1 in the six-character piece.
    static const std::vector<Piece> pieces{
        {8, {{"LRollR", 0, 4, decodeTime}, {"RRollR", 4, 4, decodeTime}}},
        {5, {{"StlTimeR", 0, 5, decodeLongTime}}},
        {5, {{"RdyRaceR", 0, 5, decodeLongTime}}},
        {5, {{"LgtOffR", 0, 5, decodeLongTime}}},
        {5, {{"RdmDelayR", 0, 5, decodeLongTime}}},
        {6, {{"UModeR", 0, 1, decodeUserMode}, {"SURTR", 1, 4, decodeTime}, {"RdmStgR", 5, 1, decodeFlag}}},
        {3, {{"BtnMtnR", 0, 1, decodeMotionR}, {"WinLgtR", 1, 1, decodeFlag}, {"AutoRstR", 2, 1, decodeFlag}}},
    };
    return pieces;
}

int recordLength(const std::vector<Piece> &pieces, int count)
{
    int length = 0;
    // count is held to the number of pieces, and zero or less gives 0. The first three practice
    // pieces give 8+8+2=18.
    for (int i = 0; i < count && i < int(pieces.size()); ++i)
        length += pieces[size_t(i)].length;
    return length;
}

std::vector<DecodedField> decodePiece(const Piece &piece, QStringView pieceText)
{
    std::vector<DecodedField> decoded;
    decoded.reserve(piece.fields.size());
    for (const Field &field : piece.fields)
        decoded.push_back({QString::fromLatin1(field.label), field.rule(pieceText.mid(field.offset, field.length))});
    return decoded;
}

} // namespace settings
