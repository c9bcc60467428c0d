// The main window's part of the practice history: the store opened at start with the folder's
// import beside the window, the downloads recorded, and the History window on Ctrl+H.

#include "history/ui/HistoryKeeper.h"

#include "base/Translations.h"
#include "history/DownloadRecording.h"
#include "history/FolderImport.h"
#include "history/Store.h"
#include "history/ui/ClubSyncer.h"
#include "history/ui/HistoryWindow.h"
#include "widgets/Prompter.h"

#include <QAction>
#include <QLocale>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <utility>

HistoryKeeper::HistoryKeeper(QWidget *window, QObject *parent) : QObject(parent), m_window(window)
{
    historyAction = new QAction(tr("History\u2026"), this);
    historyAction->setObjectName(QStringLiteral("HistoryAction"));
    historyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    historyAction->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(historyAction); // Ctrl+H anywhere in the main window
    connect(historyAction, &QAction::triggered, this, [this] { guarded(m_window, [this] { showHistory(); }); });
}

HistoryKeeper::~HistoryKeeper()
{
    stopImport();
}

void HistoryKeeper::stopImport()
{
    stopHistoryImport = true;
    if (historyImport) {
        historyImport->wait(); // it reads and writes files of its own, nothing of the window's
        delete std::exchange(historyImport, nullptr);
    }
    if (clubSyncer)
        clubSyncer->stop();
}

void HistoryKeeper::syncWithClub()
{
    if (clubSyncer && history && !history->clubServer().isEmpty())
        clubSyncer->start();
}

QString HistoryKeeper::clubLine() const
{
    if (!history || history->clubServer().isEmpty())
        return {};
    if (!m_clubProblem.isEmpty())
        return tr("Club: not met: %1.").arg(m_clubProblem);
    const QDateTime met = history->clubMet();
    if (!met.isValid())
        return tr("Club: not met yet.");
    const auto [sessions, laptops] = history->clubCounts();
    const QLocale locale;
    const QString when = met.date() == QDate::currentDate() ? locale.toString(met.time(), QStringLiteral("HH:mm"))
                                                            : locale.toString(met, QLocale::ShortFormat);
    const QString from = translations::counted("HistoryKeeper", QT_TRANSLATE_N_NOOP("HistoryKeeper", "%n laptops"), "1 laptop", laptops);
    //: %1 is the number of laptops ("3 laptops"), %2 a time or a day and time.
    return translations::counted("HistoryKeeper", QT_TRANSLATE_N_NOOP("HistoryKeeper", "Club: %Ln sessions from %1, met at %2"),
                                 "Club: 1 session from %1, met at %2", sessions)
        .arg(from, when);
}

void HistoryKeeper::clubSynced(const history::Store::ClubSync &result, bool wantsPassword)
{
    if (wantsPassword && !clubSyncer->hasPassword() && !m_askedPassword) {
        // Asked once a run; kept for this run only, never written anywhere.
        m_askedPassword = true;
        const QString password = prompter().askPassword(m_window, tr("Club's Server"),
                                                        tr("The club's server asks for this laptop's password:"));
        if (!password.isEmpty()) {
            clubSyncer->setPassword(password);
            clubSyncer->start();
            return;
        }
    }
    m_clubProblem = result.problem;
    if (historyWindow) {
        if (result.received > 0 && historyWindow->isVisible())
            historyWindow->reload();
        historyWindow->showClub(clubLine());
    }
}

void HistoryKeeper::openHistory(const WorkingFolders &folders)
{
    // Whatever goes wrong waits, and the window goes on without it.
    history = history::openHistory(folders, [this](const QString &text) { addHistoryNotice(text); },
                                   history::Store::Opening::AtStart);
    if (!history->canRecord())
        return;
    clubSyncer = new ClubSyncer(history->path(), this);
    connect(clubSyncer, &ClubSyncer::finished, this, &HistoryKeeper::clubSynced);
    // Once the folder's sessions are in, the club meets them.
    connect(this, &HistoryKeeper::historyImported, this, &HistoryKeeper::syncWithClub);
    // Once the event loop runs, the window shown: nothing of the import holds it.
    QTimer::singleShot(0, this, [this] {
        const QString path = history->path();
        historyImport = QThread::create([this, path] {
            const auto tell = [this](const history::FolderImport &result, bool last) {
                QMetaObject::invokeMethod(this, [this, result, last] {
                    for (const QString &text : result.notices)
                        addHistoryNotice(text);
                    if (result.damaged)
                        history->startAnew();
                    if (!last) {
                        historyImportProgress->stop();
                        historyImportTotal = 0;
                        showHistoryImportProgress();
                    }
                    // After the whole file's check only a store started anew changes what it shows.
                    if (historyWindow && historyWindow->isVisible() && (!last || result.damaged))
                        historyWindow->reload();
                    if (!last)
                        emit historyImported(); // the sessions are in
                    else if (historyImport && historyImport->wait())
                        delete std::exchange(historyImport, nullptr);
                }, Qt::QueuedConnection);
            };
            const history::FolderImport rest = history::importBeside(
                path, &stopHistoryImport, [&tell](const history::FolderImport &result) { tell(result, false); },
                [this](int read, int total) {
                    historyImportRead = read;
                    historyImportTotal = total;
                });
            tell(rest, true);
        });
        // A first start with a big folder, or one after copying in another computer's run
        // files, takes a while: the History window says how far it is.
        historyImportProgress = new QTimer(this);
        historyImportProgress->setInterval(200);
        connect(historyImportProgress, &QTimer::timeout, this, [this] { showHistoryImportProgress(); });
        historyImportProgress->start();
        // Below the window's priority, but not at idle priority: on a busy computer an idle
        // thread gets almost no processor, and while it holds the store's write lock a Load's
        // recording waits for it past its patience and is lost to the history.
        historyImport->start(QThread::LowPriority);
    });
}

void HistoryKeeper::showHistoryImportProgress()
{
    if (historyWindow)
        historyWindow->showImportProgress(historyImportRead, historyImportTotal);
}

void HistoryKeeper::addHistoryNotice(const QString &text)
{
    // The import beside the window has a store of its own, which may find what the window's finds.
    if (!historyNotices.contains(text) && !historyTold.contains(text))
        historyNotices.append(text);
}

void HistoryKeeper::tellHistoryNotices()
{
    const QStringList notices = std::exchange(historyNotices, {});
    historyTold += notices;
    for (const QString &text : notices)
        showWarning(m_window, text);
    if (const QString repeated = std::exchange(repeatedDownload, {}); !repeated.isEmpty())
        showPlain(m_window, repeated);
}

void HistoryKeeper::showHistory()
{
    if (!history)
        return; // start-up did not get that far
    if (!historyWindow) {
        historyWindow = new HistoryWindow(*history, openRunFile, m_window);
        if (windowMade)
            windowMade(*historyWindow, *history);
        historyWindow->syncRequested = [this] { syncWithClub(); };
        // Fitted to the main window's screen once; a second opening keeps the size the user gave it.
        historyWindow->setGeometry(historyGeometry(m_window->screen()->availableGeometry()));
    }
    historyWindow->reload();
    historyWindow->showClub(clubLine());
    showHistoryImportProgress();
    historyWindow->show();
    historyWindow->raise();
    historyWindow->activateWindow();
    tellHistoryNotices(); // what it had to say since the start, over its window
}

DownloadResult HistoryKeeper::downloadRecorded(const QString &serial, const QString &firmware,
                                               const std::function<QDateTime()> &now, const RunFileDownload &download)
{
    history::DownloadRecording recording(history.get(), serial, firmware, now);
    DownloadObserver observer;
    observer.stored = [&recording](const StoredRunFile &file) { recording.add(file); };
    const DownloadResult result = download(observer);
    repeatedDownload = recording.finish();
    if (historyWindow && historyWindow->isVisible())
        historyWindow->reload();
    syncWithClub(); // in the background: the club sees the new sessions
    return result;
}
