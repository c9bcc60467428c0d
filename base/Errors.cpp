/*
 * Turns failures into translated AppError messages for the user. System error codes map to short
 * file-error texts, and text that is not a decimal integer becomes a conversion error. printable
 * escapes control and layout characters so that text from files or the user is shown as it is.
 */
#include "base/Errors.h"

#include <QCoreApplication>

#include <cerrno>

AppError conversionError(const QString &text)
{
    //: %1 is the text as typed or read
    return AppError(QCoreApplication::translate("Errors", "'%1' is not a valid integer value").arg(text));
}

QString fileErrorText(std::error_code ec)
{
    if (ec == std::errc::no_such_file_or_directory)
        return QCoreApplication::translate("Errors", "File not found");
    // A permission refusal, a refused operation and a read-only disk all read as access denied.
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted
        || ec == std::errc::read_only_file_system)
        return QCoreApplication::translate("Errors", "File access denied");
    if (ec == std::errc::too_many_files_open)
        return QCoreApplication::translate("Errors", "Too many open files");
    if (ec == std::errc::no_space_on_device)
        return QCoreApplication::translate("Errors", "Disk full");
    //: %1 is the system's error number
    return QCoreApplication::translate("Errors", "I/O error %1").arg(ec.value());
}

AppError fileError(std::error_code ec)
{
    return AppError(fileErrorText(ec));
}

AppError fileErrorFromErrno(int err)
{
    // The errno value is put in the generic category, so it compares equal to the std::errc cases
    // in fileErrorText.
    return fileError(std::error_code(err, std::generic_category()));
}

int strToInt(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    // toInt accepts a leading sign and nothing else but digits.
    if (!ok || trimmed.isEmpty())
        throw conversionError(text);
    return value;
}

QString printable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Control codes below 0x20 and from 0x7F to 0x9F become \xHH: a tab (0x09) shows as \x09.
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            out += QStringLiteral("\\x") + QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        // Characters that reorder or break the line shown (U+202E, U+2028 ...): seen, not obeyed.
        else if (c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line
                 || c.category() == QChar::Separator_Paragraph)
            out += QStringLiteral("\\u") + QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}
