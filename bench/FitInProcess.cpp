// mirelon-fit-in-process PICTURE FOLDER: what `vantrelock image fit` does, with the picture
// decoded in this process rather than in the picture helper. bench/run times the two side by
// side, whole processes, to give the helper's cost.

#include "base/Files.h"
#include "image/Picture.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: mirelon-fit-in-process PICTURE FOLDER\n", stderr);
        return 2;
    }
    const picture::LoadedPicture loaded = picture::loadWorkingPicture(arguments.at(1));
    if (loaded.working.isNull()) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
        return 1;
    }
    const QByteArray bitmap = picture::bmpFile(loaded.working);
    const std::optional<picture::RawPicture> raw = picture::convertBitmap(bitmap);
    if (!raw)
        return 1;
    const QDir folder(arguments.at(2));
    files::writeFiles({{folder.filePath(QStringLiteral("user.raw")), raw->raw},
                       {folder.filePath(QStringLiteral("user.txt")), raw->header},
                       {folder.filePath(QStringLiteral("test.bmp")), bitmap}});
    return 0;
}
