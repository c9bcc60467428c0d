// The folder's import: the run files of the Statistics folder that the store has not read, at
// start beside the window.

#include "history/FolderImport.h"
#include "history/StoreSql.h"

#include "base/Files.h"
#include "base/Translations.h"
#include "base/FolderListing.h"
#include "base/WorkingFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <unordered_map>

namespace history {

using namespace sql;

namespace {

// The connection's page cache at `kibibytes` while this lives (none: as it is), then as it was.
class CacheWhile {
public:
    CacheWhile(const QSqlDatabase &db, int kibibytes) : m_db(db)
    {
        QSqlQuery query(m_db);
        if (kibibytes > 0 && query.exec(QStringLiteral("PRAGMA cache_size")) && query.next()) {
            m_was = query.value(0).toString();
            query.finish();
            if (!query.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kibibytes)))
                m_was.clear();
        }
    }
    ~CacheWhile()
    {
        if (!m_was.isEmpty())
            QSqlQuery(m_db).exec(QStringLiteral("PRAGMA cache_size = ") + m_was);
    }
    CacheWhile(const CacheWhile &) = delete;
    CacheWhile &operator=(const CacheWhile &) = delete;

private:
    QSqlDatabase m_db;
    QString m_was; // what the connection had
};

} // namespace

Store::Imported Store::importFolder(const QString &folder, const std::atomic<bool> *stop, const Progress &progress)
{
    Imported imported;
    if (!m_file.canWrite())
        return imported;
    struct Seen {
        files::Stamp stamp;
        bool listed = false;
    };
    // file -> as it was read. A standard map: Qt's hash grows several times slower, and a start
    // with nothing new is mostly this lookup (bench/README.md).
    struct NameHash {
        size_t operator()(const QString &name) const noexcept { return qHash(name); }
    };
    std::unordered_map<QString, Seen, NameHash> seen;
    {
        QSqlQuery query(m_file.database());
        query.setForwardOnly(true);
        if (!m_file.run(query, QStringLiteral("SELECT file, size, modified FROM seen"))) {
            m_file.failed(query.lastError());
            return imported;
        }
        while (query.next())
            seen.emplace(query.value(0).toString(), Seen{{query.value(1).toLongLong(), query.value(2).toLongLong()}});
    }
    // A file seen as it is now is not read again.
    struct Changed {
        QString name, path;
        files::Stamp stamp;
    };
    std::vector<Changed> changed;
    const QString cleanFolder = QDir::cleanPath(folder);
    const bool ownFolder = cleanFolder == QDir::cleanPath(m_file.folder());
    const QDir dir(folder);
    for (const files::FolderEntry &entry : files::listFolder(folder, u".txt", true)) {
        if (stop && *stop)
            return imported;
        const std::optional<files::Stamp> &stamp = entry.stamp;
        if (!stamp) // a pipe is no file
            continue;
        // The path only where it is needed: most files are known by name.
        const auto it = seen.find(ownFolder ? entry.name : fileOf(dir.filePath(entry.name)));
        if (it != seen.end()) {
            it->second.listed = true;
            if (it->second.stamp == *stamp)
                continue;
        }
        if (stamp->size <= runfile::kFullSize) // longer: never a run file
            changed.push_back({entry.name, dir.filePath(entry.name), *stamp});
    }
    // By name: of two copies the first name is the session's file.
    std::sort(changed.begin(), changed.end(), [](const Changed &a, const Changed &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });

    // Files gone since are no longer seen, and a session whose file went follows a copy left.
    QStringList gone;
    for (const auto &[file, was] : seen)
        if (!was.listed && QDir::cleanPath(QFileInfo(pathOf(file)).absolutePath()) == cleanFolder)
            gone.append(file);
    seen.clear();
    if (!gone.isEmpty()) {
        const bool forgotten = m_file.write([&] {
            QSqlQuery query(m_file.database());
            for (const QString &file : std::as_const(gone)) {
                query.prepare(QStringLiteral("DELETE FROM seen WHERE file = ?"));
                query.addBindValue(file);
                if (!m_file.run(query))
                    break;
                query.prepare(QStringLiteral("UPDATE sessions SET file = (SELECT file FROM seen WHERE seen.hash = sessions.hash"
                                             " ORDER BY file LIMIT 1) WHERE file = ? AND hash IN (SELECT hash FROM seen)"));
                query.addBindValue(file);
                if (!m_file.run(query))
                    break;
            }
            if (!query.lastError().isValid())
                return true;
            m_file.failed(query.lastError());
            return false;
        });
        if (!forgotten)
            return imported;
    }

    // Read outside the transactions (the lock is held only for the writes), and recorded a
    // couple of thousand at a time: each transaction waits for the disk once at its end, and a
    // download of the window's waits for the store no longer than one batch's writes.
    constexpr size_t kBatch = 2048;
    if (progress)
        progress(0, int(changed.size()));
    // A batch's pages kept in memory until its end: in SQLite's usual 2 MB, a batch of full run
    // files (about 5 MB of new pages) spills to the file and its journal before it is done. Only
    // for the import: the cache is given back after it.
    const CacheWhile larger(m_file.database(), changed.empty() ? 0 : 8 * 1024);
    for (size_t first = 0; first < changed.size(); first += kBatch) {
        std::vector<Arrival> found;
        for (size_t i = first; i < std::min(changed.size(), first + kBatch); ++i) {
            if (stop && *stop)
                return imported;
            Arrival arrival;
            arrival.path = changed[i].path;
            bool longer = false;
            try {
                arrival.bytes = files::readFile(arrival.path, runfile::kFullSize, &longer);
            } catch (const AppError &) {
                continue;
            }
            ++imported.read;
            if (progress)
                progress(int(i + 1), int(changed.size()));
            if (longer)
                continue;
            arrival.when = QDateTime::fromMSecsSinceEpoch(changed[i].stamp.modifiedMs, Qt::UTC); // no time zone to look up
            arrival.stamp = changed[i].stamp;
            arrival.rallycross = arrival.bytes.size() == runfile::kRallycrossSize;
            arrival.imported = true;
            found.push_back(std::move(arrival));
        }
        const std::vector<Recorded> recorded = record(found);
        if (!m_file.canWrite())
            return imported;
        imported.added += int(std::count(recorded.begin(), recorded.end(), Recorded::New));
    }
    return imported;
}

FolderImport importBeside(const QString &storePath, const std::atomic<bool> *stop,
                          const std::function<void(const FolderImport &)> &imported, const Store::Progress &progress)
{
    FolderImport result;
    Store store(storePath, [&result](const QString &text) { result.notices.append(text); }, Store::Opening::Import);
    result.damaged = store.damaged();
    if (store.canRecord())
        result.imported = store.thisComputer().importFolder(store.folder(), stop, progress);
    if (imported)
        imported(std::exchange(result, FolderImport()));
    if (store.canRead() && !(stop && *stop))
        result.damaged = !store.checkWhole();
    return result;
}

QString importProgressText(int read, int total)
{
    if (total <= 0 || read >= total)
        return {};
    //: %1 is how many of them were read.
    return translations::counted("FolderImport", QT_TRANSLATE_N_NOOP("FolderImport", "Reading %1 of %Ln run files"),
                                 "Reading %1 of 1 run file", total)
        .arg(QLocale().toString(read));
}

ThisComputer::Imported importStatistics(PracticeStore &store, const WorkingFolders &folders)
{
    return store.thisComputer().importFolder(folders.statistics);
}

} // namespace history
