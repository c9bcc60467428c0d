#include "report/ReportData.h"

#include "base/Translations.h"
#include "stats/CsvExport.h"
#include "stats/Readout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace report {

QPageSize::PageSizeId paperFor(const QLocale &locale)
{
    static const QLocale::Territory letter[] = {
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,      QLocale::Chile,
        QLocale::Colombia,     QLocale::CostaRica,  QLocale::DominicanRepublic, QLocale::ElSalvador,
        QLocale::Guatemala,    QLocale::Nicaragua,  QLocale::Panama,      QLocale::Philippines,
        QLocale::PuertoRico,   QLocale::Venezuela,
    };
    return std::find(std::begin(letter), std::end(letter), locale.territory()) != std::end(letter)
               ? QPageSize::Letter
               : QPageSize::A4;
}

QPageSize::PageSizeId paperHere()
{
#ifndef Q_OS_WIN
    if (const QString value = translations::environmentLocale("LC_PAPER"); !value.isEmpty()) {
        // "de_DE.UTF-8", "sv_SE@euro": the locale's name before its encoding and modifier.
        const QString locale = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        // The C locale has no territory: A4, as for any territory of A4.
        return paperFor(locale == QLatin1String("C") || locale == QLatin1String("POSIX") ? QLocale::c() : QLocale(locale));
    }
#endif
    return paperFor(QLocale::system());
}

std::optional<Device> deviceOf(const std::vector<history::Session> &sessions, const QString &fileName)
{
    // Sessions come oldest first; the latest one under that name is the file now in the folder.
    for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) {
        if (it->fileName() == fileName && !it->serial.isEmpty())
            return Device{it->serial, it->firmware};
    }
    return std::nullopt;
}

QString localFigure(const QString &shown, const QLocale &locale)
{
    // Digits, an optional sign and one separator: the window's ".531" (always a point) or its
    // shift averages' "1,23" (the locale's). Counts and "N/A" stay as they are.
    static const QRegularExpression decimal(QStringLiteral("^(-?)(\\d*)[.,](\\d+)$"));
    const QRegularExpressionMatch match = decimal.match(shown);
    if (!match.hasMatch())
        return shown;
    const QString whole = match.captured(2).isEmpty() ? QStringLiteral("0") : match.captured(2);
    return match.captured(1) + whole + locale.decimalPoint() + match.captured(3);
}

RunFileFacts runFileFacts(const runfile::RunFile &file, const QLocale &locale)
{
    RunFileFacts facts;
    const QStringList shown = runfile::shownFigures(file);
    // The captions of the main window's figures.
    const char *captions[] = {QT_TRANSLATE_NOOP("Report", "Runs"),        QT_TRANSLATE_NOOP("Report", "Reds"),
                              QT_TRANSLATE_NOOP("Report", "Wins"),        QT_TRANSLATE_NOOP("Report", "Average"),
                              QT_TRANSLATE_NOOP("Report", "Spread"),      QT_TRANSLATE_NOOP("Report", "Shift 1 Avg"),
                              QT_TRANSLATE_NOOP("Report", "Shift 2 Avg"), QT_TRANSLATE_NOOP("Report", "Shift 3 Avg"),
                              QT_TRANSLATE_NOOP("Report", "Shift 4 Avg")};
    // The figures the window shows, in the page's one decimal separator.
    for (int i = 0; i < shown.size(); ++i)
        facts.figures.push_back({QCoreApplication::translate("Report", captions[i]), localFigure(shown.at(i), locale)});

    const runfile::Runs runs = runfile::runsOf(file);
    //: The runs table's columns: the run's number, its reaction time, its bump count.
    facts.columns = {QCoreApplication::translate("Report", "Run"), QCoreApplication::translate("Report", "RT", "reaction time")};
    if (file.full) // shorter files hold no bump counts
        facts.columns.append(QCoreApplication::translate("Report", "Bump"));
    QList<int> shifts; // the columns in use
    for (int k = 0; k < 4; ++k) {
        if (runs.shift[size_t(k)][1] != runfile::kAbsentShift) {
            shifts.append(k);
            //: A column of the runs' table, as narrow as its times: the time of shift %1.
            facts.columns.append(QCoreApplication::translate("Report", "Shift %1", "column").arg(k + 1));
        }
    }
    const int n = file.runs.runs();
    for (int r = 1; r <= n; ++r) {
        QStringList row{locale.toString(r), readout::timeText(runs.rt[size_t(r)], locale)};
        if (file.full)
            row.append(runs.bump[size_t(r)] == runfile::kNoBump ? QStringLiteral("N/A")
                                                                : locale.toString(runs.bump[size_t(r)]));
        for (int k : shifts)
            row.append(readout::timeText(runs.shift[size_t(k)][size_t(r)], locale));
        facts.rows.push_back(row);
    }
    return facts;
}

QString fileDateText(const QDateTime &modified, const QLocale &locale)
{
    return QCoreApplication::translate("Report", "File date: %1").arg(locale.toString(modified, QLocale::ShortFormat));
}

QString deviceText(const std::optional<Device> &device)
{
    if (!device)
        return QCoreApplication::translate("Report", "Device: not known");
    //: %1 is the device's serial number.
    if (device->firmware.isEmpty())
        return QCoreApplication::translate("Report", "Device: %1").arg(device->serial);
    //: %1 is the device's serial number, %2 its firmware's version.
    return QCoreApplication::translate("Report", "Device: %1, firmware %2").arg(device->serial, device->firmware);
}

QString devicesText(const std::optional<QString> &serial)
{
    if (!serial)
        return QCoreApplication::translate("Report", "All devices");
    if (serial->isEmpty())
        return QCoreApplication::translate("Report", "Device not known (found in the folder)");
    return QCoreApplication::translate("Report", "Device: %1").arg(*serial);
}

QString pageText(int page, int pages)
{
    return QCoreApplication::translate("Report", "Page %1 of %2").arg(page).arg(pages);
}

std::optional<Format> formatOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.completeBaseName().isEmpty()) // ".pdf" alone would be a hidden file
        return std::nullopt;
    const QString suffix = info.suffix();
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return Format::Pdf;
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return Format::Png;
    return std::nullopt;
}

RunFileReport readRunFileReport(const QString &path, const std::optional<QString> &overlayPath,
                                const QString &statisticsFolder, const std::vector<history::Session> &sessions)
{
    const auto decoded = [](const QString &file) {
        return DecodedRunFile{file, QFileInfo(file).lastModified(), runfile::decode(runfile::readRunFile(file))};
    };
    return runFileReport(decoded(path), overlayPath ? std::optional(decoded(*overlayPath)) : std::nullopt,
                         statisticsFolder, sessions);
}

RunFileReport runFileReport(const DecodedRunFile &shown, const std::optional<DecodedRunFile> &overlay,
                            const QString &statisticsFolder, const std::vector<history::Session> &sessions)
{
    RunFileReport report;
    report.facts = runFileFacts(shown.file);
    const QFileInfo info(shown.path);
    report.facts.fileName = info.fileName();
    report.facts.modified = shown.modified;
    // The history names the files of the Statistics folder only.
    if (!statisticsFolder.isEmpty() && QDir(info.absolutePath()) == QDir(statisticsFolder))
        report.facts.device = deviceOf(sessions, info.fileName());
    report.rt = shown.file.rt;
    report.runs = shown.file.runs.runs();
    if (overlay)
        report.overlay = RunFileReport::Overlay{QFileInfo(overlay->path).fileName(), overlay->file.rt, overlay->file.runs.runs()};
    return report;
}

} // namespace report
