#include "history/DownloadRecording.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace history {

DownloadRecording::DownloadRecording(PracticeStore *store, QString serial, QString firmware, std::function<QDateTime()> now)
    : m_store(store), m_serial(std::move(serial)), m_firmware(std::move(firmware)), m_now(std::move(now))
{
}

void DownloadRecording::add(const StoredRunFile &file)
{
    if (!m_store)
        return;
    Arrival arrival;
    arrival.path = file.path;
    arrival.bytes = file.data;
    arrival.rallycross = file.rallycross;
    arrival.when = m_now();
    arrival.serial = m_serial;
    arrival.firmware = m_firmware;
    m_arrivals.push_back(std::move(arrival));
}

namespace {

// "Ann's session of 2026-03-01 18:05"
QString whoseText(const Session &session)
{
    const QString when = session.arrived.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    //: Whose a run file is, after "it stays": %1 is the session's day and time.
    return session.driver.isEmpty() ? QCoreApplication::translate("DownloadRecording", "a session of no driver, of %1").arg(when)
                                    //: Whose a run file is, after "it stays": %1 is the driver, %2 the session's day and time.
                                    : QCoreApplication::translate("DownloadRecording", "%1's session of %2").arg(session.driver, when);
}

} // namespace

QString DownloadRecording::finish()
{
    QStringList repeated;
    QString onlyFile, onlyWhose; // the one repeat, told in a sentence of its own
    int repeats = 0;
    if (m_store && !m_arrivals.empty()) {
        const QString driver = m_driver ? *m_driver : m_store->thisComputer().downloadDriver();
        for (Arrival &arrival : m_arrivals)
            arrival.driver = driver;
        const std::vector<PracticeStore::Recorded> recorded = m_store->record(m_arrivals);
        constexpr int kMostNamed = 5; // a whole tree downloaded again is told in one line
        for (size_t i = 0; i < recorded.size(); ++i) {
            if (recorded[i] != PracticeStore::Recorded::Known)
                continue;
            // Only where the download meant another driver: the same driver's again changes nothing.
            const std::optional<Session> session = m_store->sessionWithContent(m_arrivals[i].bytes);
            if (!session || driverKey(session->driver) == driverKey(driver))
                continue;
            const QString file = QFileInfo(m_arrivals[i].path).fileName();
            if (++repeats == 1)
                onlyFile = file, onlyWhose = whoseText(*session);
            if (repeats <= kMostNamed)
                repeated << QStringLiteral("%1, %2").arg(file, whoseText(*session));
        }
    }
    m_arrivals.clear();
    if (repeats == 0)
        return {};
    if (repeats == 1)
        //: %2 is whose it is ("Ann's session of 2026-03-01 18:05").
        return QCoreApplication::translate("DownloadRecording", "The run file %1 was already in the practice history: it stays %2.")
            .arg(onlyFile, onlyWhose);
    if (repeats > repeated.size())
        repeated << QCoreApplication::translate("DownloadRecording", "and %n more", nullptr, int(repeats - repeated.size()));
    //: %1 is the run files, each with whose it is.
    return QCoreApplication::translate("DownloadRecording",
                                       "%n of the run files were already in the practice history and stay as they were: %1.",
                                       nullptr, repeats)
        .arg(repeated.join(QStringLiteral("; ")));
}

} // namespace history
