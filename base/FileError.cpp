#include "base/FileError.h"

#include <QCoreApplication>
#include <QDir>

namespace files {

namespace {

// The reasons are clauses that end a sentence of their own: "cannot read FILE: REASON".
QString reasonFor(std::error_code ec, Access access)
{
    if (ec == std::errc::no_such_file_or_directory)
        return access == Access::Read ? QCoreApplication::translate("FileError", "there is no such file")
                                      : QCoreApplication::translate("FileError", "its folder does not exist");
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        return QCoreApplication::translate("FileError", "permission denied");
    if (ec == std::errc::read_only_file_system)
        return QCoreApplication::translate("FileError", "the disk is read-only");
    if (ec == std::errc::no_space_on_device)
        return QCoreApplication::translate("FileError", "the disk is full");
    if (ec == std::errc::file_too_large)
        return QCoreApplication::translate("FileError", "the file would pass the size limit for files");
    if (ec == std::errc::file_exists)
        return QCoreApplication::translate("FileError", "a file of that name already exists");
    if (ec == std::errc::is_a_directory)
        return QCoreApplication::translate("FileError", "it is a folder");
    if (ec == std::errc::not_a_directory)
        return QCoreApplication::translate("FileError", "part of the path is not a folder");
    if (ec == std::errc::filename_too_long)
        return QCoreApplication::translate("FileError", "the name is too long");
    return QString::fromStdString(ec.message()).toLower();
}

QString notConfirmed()
{
    //: %1 is the file's path, %2 why the disk did not confirm it
    return QCoreApplication::translate("FileError", "%1 was written, but the disk did not confirm it: %2");
}

} // namespace

FileError::FileError(const QString &path, Access access, std::error_code ec)
    : FileError(path, access, ec, reasonFor(ec, access))
{
}

FileError::FileError(const QString &path, Access access, std::error_code ec, QString reason)
    : AppError(fileErrorText(ec)), m_path(path), m_access(access), m_reason(std::move(reason)), m_code(ec)
{
}

FileError FileError::unconfirmed(const QString &path, std::error_code ec)
{
    FileError error(path, Access::Write, ec);
    // The windows' text too: the file is there, and the message must not say otherwise.
    static_cast<AppError &>(error) = AppError(notConfirmed().arg(QDir::toNativeSeparators(path), fileErrorText(ec)));
    error.m_placed = true;
    return error;
}

FileError FileError::notRegular(const QString &path, Access access, bool folder)
{
    // The windows say what the runtime says of a folder opened as a file.
    const QString reason = folder ? QCoreApplication::translate("FileError", "it is a folder")
                                  : QCoreApplication::translate("FileError",
                                                                "it is not a regular file (a pipe, socket or device)");
    return FileError(path, access, std::make_error_code(std::errc::permission_denied), reason);
}

QString FileError::description() const
{
    if (m_placed)
        return notConfirmed().arg(QDir::toNativeSeparators(m_path), m_reason);
    const QString path = QDir::toNativeSeparators(m_path);
    if (m_access == Access::Read)
        //: %1 is the file's path, %2 the reason, such as "permission denied"
        return QCoreApplication::translate("FileError", "cannot read %1: %2").arg(path, m_reason);
    //: %1 is the file's path, %2 the reason, such as "permission denied"
    return QCoreApplication::translate("FileError", "cannot write %1: %2").arg(path, m_reason);
}

} // namespace files
