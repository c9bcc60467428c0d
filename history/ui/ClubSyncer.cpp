/*
 * Runs syncs with the club's server on a new thread each time, which opens its own Store from the
 * saved path and writes its outcome into shared values that the finished handler reads back on
 * this object's thread. A start while a sync runs only sets m_again, so any number of requests
 * meanwhile make one more sync afterwards.
 */
#include "history/ui/ClubSyncer.h"

#include "history/ClubServer.h"

#include <QThread>

#include <memory>
#include <utility>

ClubSyncer::ClubSyncer(const QString &storePath, QObject *parent) : QObject(parent), m_storePath(storePath) {}

ClubSyncer::~ClubSyncer()
{
    stop();
}

void ClubSyncer::start()
{
    if (m_thread) {
        m_again = true;
        return;
    }
    auto result = std::make_shared<history::Store::ClubSync>();
    auto wantsPassword = std::make_shared<bool>(false);
    const QString path = m_storePath, password = m_password;
    // The copies keep the thread's work apart from later changes to the path or the password.
    m_thread = QThread::create([path, password, result, wantsPassword] {
        history::Store store(path);
        const QString conninfo = store.clubServer();
        // The thread ends with the default result and false, and finished is still emitted.
        if (conninfo.isEmpty())
            return; // none set: nothing to say
        history::club::ClubServer server(conninfo, password);
        *result = store.syncWithClub(server, store.clubLaptop());
        *wantsPassword = server.wantsPassword();
    });
    connect(m_thread, &QThread::finished, this, [this, result, wantsPassword] {
        // Cleared before the restart below, which would otherwise only set m_again.
        delete std::exchange(m_thread, nullptr);
        emit finished(*result, *wantsPassword);
        if (std::exchange(m_again, false))
            start();
    });
    m_thread->start();
}

void ClubSyncer::stop()
{
    if (m_thread) {
        m_thread->wait();
        delete std::exchange(m_thread, nullptr);
    }
}
