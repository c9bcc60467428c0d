// The commands on run files: show and export.

#include "tools/cli/Commands.h"

#include "base/Files.h"
#include "stats/CsvExport.h"
#include "stats/Readout.h"
#include "stats/RunFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace cli {

int runShow(Context &c)
{
    const QString path = c.positional.at(0);
    const runfile::RunFile file = runfile::decode(runfile::readRunFile(path));
    QTextStream &out = c.io.out;
    QStringList figures = runfile::shownFigures(file);
    for (QString &figure : figures)
        figure = printable(figure); // count fields are the file's own bytes
    out << Cli::tr("File: %1").arg(printable(QFileInfo(path).fileName())) << Qt::endl;
    const QString names[] = {Cli::tr("Runs: %1"), Cli::tr("Reds: %1"), Cli::tr("Wins: %1"), Cli::tr("Average: %1"),
                             Cli::tr("Spread: %1")};
    for (int i = 0; i < 5; ++i)
        out << names[i].arg(figures.at(i)) << Qt::endl;
    out << Cli::tr("Shift averages: %1").arg(figures.mid(5).join(QStringLiteral("  "))) << Qt::endl;

    const runfile::Runs runs = runfile::runsOf(file);
    QList<int> columns; // shift columns in use
    for (int k = 0; k < 4; ++k) {
        if (runs.shift[k][1] != runfile::kAbsentShift)
            columns.append(k);
    }
    const bool bumps = file.full;
    // Each column as wide as its heading, in whatever language, and at least as its figures.
    //: The heading of the table's column of run numbers
    const QString runHeading = Cli::tr("Run");
    //: The heading of the table's column of reaction times
    const QString rtHeading = Cli::tr("RT");
    //: The heading of the table's column of bump counts
    const QString bumpHeading = Cli::tr("Bump");
    const int runWidth = std::max<int>(3, runHeading.size()), bumpWidth = std::max<int>(4, bumpHeading.size());
    const int rtWidth = std::max<int>(6, rtHeading.size());
    QStringList shiftHeadings;
    for (int k : columns)
        //: The heading of the table's column of the times of shift %1 (1 to 4)
        shiftHeadings << Cli::tr("S%1").arg(k + 1);
    const auto shiftWidth = [&shiftHeadings](qsizetype i) { return std::max<int>(6, shiftHeadings.at(i).size()); };
    out << Qt::endl << QStringLiteral("%1  %2").arg(runHeading, runWidth).arg(rtHeading, rtWidth);
    if (bumps)
        out << QStringLiteral(" %1").arg(bumpHeading, bumpWidth);
    for (qsizetype i = 0; i < shiftHeadings.size(); ++i)
        out << QStringLiteral("  %1").arg(shiftHeadings.at(i), shiftWidth(i));
    out << Qt::endl;
    const int n = file.runs.runs();
    for (int r = 1; r <= n; ++r) {
        out << QStringLiteral("%1  %2").arg(r, runWidth).arg(readout::timeText(runs.rt[r]), rtWidth);
        if (bumps)
            out << QStringLiteral(" %1").arg(
                runs.bump[r] == runfile::kNoBump ? QStringLiteral("-") : QString::number(runs.bump[r]), bumpWidth);
        for (qsizetype i = 0; i < columns.size(); ++i)
            out << QStringLiteral("  %1").arg(readout::timeText(runs.shift[columns.at(i)][r]), shiftWidth(i));
        out << Qt::endl;
    }
    return kExitOk;
}

int runExport(Context &c)
{
    const QString path = c.positional.at(0);
    const runfile::RunFile file = runfile::decode(runfile::readRunFile(path));
    const QByteArray text = csv::exportText(runfile::runsOf(file), runfile::shownFigures(file));
    QString target = c.value(QStringLiteral("--output"));
    if (target == QLatin1String("-")) {
        c.io.out << QString::fromUtf8(text) << Qt::flush;
        return kExitOk;
    }
    if (target.isEmpty()) {
        const QFileInfo info(path);
        target = info.dir().filePath(info.completeBaseName() + QStringLiteral(".csv"));
    }
    const QString shown = QDir::toNativeSeparators(target);
    if (files::sameFile(path, target))
        return c.fail(Cli::tr("%1 is the run file itself; name another CSV file with -o").arg(shown));
    const Finishing writing(c.io);
    if (c.has(QStringLiteral("--force")))
        files::writeFile(target, text);
    else if (!files::writeNewFile(target, text))
        return c.fail(Cli::tr("%1 already exists; --force replaces it").arg(shown));
    c.io.out << printable(shown) << Qt::endl;
    return kExitOk;
}

} // namespace cli
