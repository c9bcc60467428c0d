#pragma once

#include "history/Store.h"

#include <QObject>
#include <QString>

class QThread;

// The window's syncs with a club's server, each in a thread of its own with its own connections
// to the store and the server, so that nothing of a sync holds a window. A password the server
// asks for is kept here, for this run of the program only.
class ClubSyncer : public QObject {
    Q_OBJECT
public:
    explicit ClubSyncer(const QString &storePath, QObject *parent = nullptr);
    ~ClubSyncer() override;

    // Starts a sync when a server is set and none runs; a request meanwhile runs once it ends.
    void start();
    bool running() const { return m_thread != nullptr; }
    void setPassword(const QString &password) { m_password = password; }
    bool hasPassword() const { return !m_password.isEmpty(); }
    // Waits for a sync under way (the program's end).
    void stop();

signals:
    // A sync ended: what it did, or its problem; `wantsPassword` when the server asked for one.
    void finished(const history::Store::ClubSync &result, bool wantsPassword);

private:
    QString m_storePath;
    QString m_password;
    QThread *m_thread = nullptr;
    bool m_again = false;
};
