/*
 * Adds Save Report and Print actions to the main window's run file list and to the History window.
 * Each action builds its report only when triggered, as a report::Layout, and hands it either to a
 * save dialog that writes a PDF or PNG, or to a print dialog. A layout is a function of the paper.
 * Saving lays the report out for paperHere(), while printing uses whatever paper the print dialog
 * leaves set on the printer. Both dialogs are run through prompter(), and every trigger runs its
 * work inside guarded() with the window as parent.
 */
#include "report/ui/ReportActions.h"

#include "base/Files.h"
#include "history/Store.h"
#include "history/ui/HistoryWindow.h"
#include "report/ReportData.h"
#include "report/ui/Report.h"
#include "stats/ui/StatisticsGroup.h"
#include "widgets/EventHook.h"
#include "widgets/FileListBox.h"
#include "widgets/Prompter.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// The save dialog's file types, in the reader's language (the dialog tells them apart by text).
QString pdfFilter()
{
    return QCoreApplication::translate("ReportActions", "PDF (*.pdf)");
}

QString pngFilter()
{
    return QCoreApplication::translate("ReportActions", "PNG picture (*.png)");
}

// The file the report was written to; none when the user did not choose one.
QString saveReport(QWidget *parent, const report::Layout &layout, const QString &folder, const QString &name)
{
    QFileDialog dialog(parent, QCoreApplication::translate("ReportActions", "Save Report"));
    dialog.setObjectName(QStringLiteral("ReportSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString pngFilter = ::pngFilter();
    dialog.setNameFilters({pdfFilter(), pngFilter});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The default suffix follows the chosen file type, so a name typed without a suffix gets .png
    // under the PNG filter and .pdf under any other filter.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, pngFilter](const QString &filter) {
        dialog.setDefaultSuffix(filter == pngFilter ? QStringLiteral("png") : QStringLiteral("pdf"));
    });
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.selectFile(name + QStringLiteral(".pdf"));
    QString path;
    // Repeats until the name has a suffix that formatOf accepts; an empty choice means the user
    // cancelled. For example, "lap" typed under the PNG filter becomes "lap.png" and the dialog is
    // shown again with that name.
    while (path.isEmpty()) {
        const QString chosen = prompter().chooseFile(dialog);
        if (chosen.isEmpty())
            return {};
        if (report::formatOf(chosen)) {
            path = chosen;
        } else if (QFileInfo(chosen).suffix().isEmpty()) {
            // Back to the dialog, which asks before replacing a file of the name it now holds.
            dialog.selectFile(chosen + (dialog.selectedNameFilter() == pngFilter ? QStringLiteral(".png")
                                                                                   : QStringLiteral(".pdf")));
        } else {
            showWarning(parent, QCoreApplication::translate("ReportActions", "%1 is not a PDF or PNG file: a report is saved as .pdf or .png.")
                                    .arg(QFileInfo(chosen).fileName()));
        }
    }
    // The layout is only built after a name is accepted, so a cancelled dialog costs no layout. A
    // PNG of a report longer than one page throws inside fileBytes, before writeFile is called, so
    // no file is written.
    const std::unique_ptr<report::Pages> pages = layout(QPageSize(report::paperHere()));
    files::writeFile(path, report::fileBytes(*pages, *report::formatOf(path)));
    return path;
}

void print(QWidget *parent, const report::Layout &layout)
{
    // Presets the locale's paper, which the dialog may change. printReport then lays the report
    // out for the paper the printer ends up with.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(report::paperHere()));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ReportPrintDialog"));
    // Prints only when choosePrinter returns true; otherwise nothing happens.
    if (prompter().choosePrinter(dialog))
        report::printReport(layout, printer);
}

struct Actions {
    QAction *save, *print;
};

// The prefix keeps object names apart: "History" gives HistorySaveReportAction, while an empty
// prefix gives SaveReportAction.
Actions makeActions(QWidget *window, const char *prefix)
{
    auto *save = new QAction(QCoreApplication::translate("ReportActions", "Save Report\u2026"), window);
    save->setObjectName(QLatin1String(prefix) + QStringLiteral("SaveReportAction"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    auto *printing = new QAction(QCoreApplication::translate("ReportActions", "Print\u2026"), window);
    printing->setObjectName(QLatin1String(prefix) + QStringLiteral("PrintAction"));
    printing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction *action : {save, printing}) {
        // Not a window shortcut: the History window, a window of the main one, would share it.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        window->addAction(action); // Ctrl+S and Ctrl+P anywhere in the window
    }
    return {save, printing};
}

// Shift+F10 opens a list's context menu at its current item, as the Menu key does (a laptop
// often has no Menu key).
void openMenuOnShiftF10(QAbstractItemView *list)
{
    new EventHook(list, [list](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is masked out. Any modifier other than Shift alone, such as
        // Ctrl+Shift+F10, lets the key pass on to the list.
        if (key->key() != Qt::Key_F10 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        const QRect item = list->visualRect(list->currentIndex());
        // visualRect is in viewport coordinates, so it is mapped into the list's own coordinates,
        // where the event is sent. With no current item the rect is invalid and the menu opens at
        // the viewport's corner.
        const QPoint at = list->viewport()->mapTo(list, item.isValid() ? item.center() : QPoint(0, 0));
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, list->mapToGlobal(at), key->modifiers());
        QCoreApplication::sendEvent(list, &menu);
        // Returning true consumes the key, so the list does not also handle F10.
        return true;
    });
}

QString nothingShown()
{
    return QCoreApplication::translate("ReportActions", "No run file is shown: pick one in the list first.");
}

// The run file the main window shows, with the file laid over it in overlay mode; nothing
// before a file was loaded.
std::optional<report::Layout> shownRunFile(const StatisticsGroup &statistics, history::Store *store)
{
    // This is empty until a run file has been loaded, and the callers then show nothingShown()
    // instead.
    const std::optional<StatisticsGroup::ShownRunFiles> shown = statistics.shownRunFiles();
    if (!shown)
        return std::nullopt;
    // The files as the window decoded them: one deleted or changed since still prints what is shown.
    const auto decoded = [](const StatisticsGroup::ShownRunFile &file) {
        return report::DecodedRunFile{file.path, file.modified, file.file};
    };
    std::optional<report::DecodedRunFile> overlay;
    if (shown->overlay)
        overlay = decoded(*shown->overlay);
    // Without a store the report is built with an empty session list.
    const std::vector<history::Session> sessions = store ? store->sessions() : std::vector<history::Session>{};
    return report::runFileLayout(
        report::runFileReport(decoded(shown->file), overlay, statistics.FileListBox1->directory(), sessions));
}

} // namespace

void addRunFileReportActions(StatisticsGroup &statistics, const std::function<history::Store *()> &store,
                             const WorkingFolders &folders)
{
    QWidget *window = statistics.window();
    const Actions actions = makeActions(window, "");
    statistics.FileListBox1->addAction(actions.save);
    statistics.FileListBox1->addAction(actions.print);
    // Right-clicking the list shows exactly the actions added to it, here Save and Print.
    statistics.FileListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    openMenuOnShiftF10(statistics.FileListBox1);
    // With no run file shown, the keys say so rather than doing nothing.
    QObject::connect(actions.save, &QAction::triggered, &statistics, [window, &statistics, store, &folders] {
        guarded(window, [&] {
            if (const std::optional<report::Layout> layout = shownRunFile(statistics, store()))
                saveReport(window, *layout, folders.documents, QFileInfo(statistics.Label11->text()).completeBaseName());
            else
                showPlain(window, nothingShown());
        });
    });
    QObject::connect(actions.print, &QAction::triggered, &statistics, [window, &statistics, store] {
        guarded(window, [&] {
            if (const std::optional<report::Layout> layout = shownRunFile(statistics, store()))
                print(window, *layout);
            else
                showPlain(window, nothingShown());
        });
    });
}

void addHistoryReportActions(HistoryWindow &window, history::Store &store)
{
    const Actions actions = makeActions(&window, "History");
    // Re-reads the selection and the compared driver on every trigger. The second view uses the
    // same selection with only the driver swapped.
    const auto layout = [&window, &store] {
        const history::Selection selection = window.selection();
        std::optional<history::PracticeView> compared;
        if (const std::optional<QString> other = window.comparedDriver()) {
            history::Selection second = selection;
            second.driver = other;
            compared = history::viewOf(store, second, history::Reading::Both);
        }
        return report::historyLayout(history::viewOf(store, selection, history::Reading::Both), std::move(compared));
    };
    QObject::connect(actions.save, &QAction::triggered, &window, [&window, layout] {
        guarded(&window, [&] {
            // An empty folder leaves the dialog in its own starting directory. The status line
            // only speaks when a file was actually written.
            if (const QString saved = saveReport(&window, layout(), QString(), QStringLiteral("History")); !saved.isEmpty())
                window.Status->say(QCoreApplication::translate("ReportActions", "The report is saved as %1.").arg(QDir::toNativeSeparators(saved)));
        });
    });
    QObject::connect(actions.print, &QAction::triggered, &window, [&window, layout] {
        guarded(&window, [&] { print(&window, layout()); });
    });

    // Two buttons at the right of the window's top row, where they stay in sight however tall the
    // window is.
    for (QAction *action : {actions.save, actions.print}) {
        auto *button = new QPushButton(action->text(), &window);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        // The tooltip shows the action's shortcut in the platform's own form, such as Ctrl+S.
        if (!action->shortcut().isEmpty())
            button->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
        // A click triggers the action itself, so the button, the shortcut and the menu all take
        // the same path.
        QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
        window.addTopRowButton(button);
    }
}
