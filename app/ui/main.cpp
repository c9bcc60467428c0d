/*
 * Starts the program. With the single argument --version or --help it prints to standard output
 * under a bare core application and needs no display. When the arguments ask for a report, that
 * command runs without windows. Otherwise the windows are made, the main one is shown and the
 * event loop runs until it returns.
 */
#include "app/Desktop.h"
#include "app/ui/Forms.h"
#include "app/ui/MainWindow.h"
#include "base/Files.h"
#include "base/Translations.h"
#include "base/Version.h"
#include "report/ui/ReportCommand.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before Qt looks for a display, so it works from any shell.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        // An application of its own, for the translation; no display is needed.
        QCoreApplication version(argc, argv);
        translations::installTranslations();
        std::fputs(versionText(QStringLiteral("vantrelock-mirelon")).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        QCoreApplication help(argc, argv);
        translations::installTranslations();
        std::fputs(report::programHelp().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Ignoring the file-size signal makes a write past the limit fail with an error that the file
    // code reports, instead of ending the process.
    files::failWritesPastSizeLimit();
    const bool reporting = report::reportRequested(argc, argv);
    QApplication app(argc, argv);
    translations::installTranslations();
    setProgramIdentity();
    addTahoma();
    if (reporting)
        return report::runReportCommand(QApplication::arguments());
    createWindows();
    Form1->show();
    const int result = app.exec();
    destroyWindows();
    return result;
}
