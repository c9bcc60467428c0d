// A club's server: `club init` makes its tables, `club set` remembers it for this computer,
// `club` says which it is, and `sync` meets it.

#include "tools/cli/Commands.h"

#include "base/WorkingFolders.h"
#include "history/ClubServer.h"
#include "history/FolderImport.h"
#include "history/Store.h"

#include <QLocale>

namespace cli {

namespace {

const QString kServerSetting = QStringLiteral("club server");
const QString kLaptopSetting = QStringLiteral("club laptop");

QString laptopName(history::Store &store)
{
    return store.clubLaptop();
}

} // namespace

int runClubInit(Context &c)
{
    const QString conninfo = c.positional.at(0);
    history::club::ClubServer server(conninfo);
    if (!server.isOpen())
        return c.fail(server.problem());
    if (const QString problem = server.makeTables(); !problem.isEmpty())
        return c.fail(problem);
    //: The SQL statements follow on the next lines; "member" is the role's name in them
    c.io.out << Cli::tr("The club's tables are made. To give a member's role (here \"member\") what a "
                        "member needs, run as the database's owner:")
             << Qt::endl
             << history::club::memberGrants();
    return kExitOk;
}

int runClubSet(Context &c)
{
    const QString conninfo = c.positional.at(0);
    const QString laptop = c.value(QStringLiteral("--laptop"));
    if (!conninfo.isEmpty()) {
        if (const QString problem = history::club::conninfoProblem(conninfo); !problem.isEmpty())
            throw UsageError(problem);
    }
    if (c.has(QStringLiteral("--laptop"))) {
        if (const QString problem = history::driverNameProblem(laptop); !problem.isEmpty() || laptop.isEmpty())
            throw UsageError(QStringLiteral("--laptop: %1").arg(problem.isEmpty() ? Cli::tr("it takes a name") : problem));
    }
    const std::unique_ptr<history::Store> store = openHistory(c);
    if (!store->canRecord())
        return c.fail(Cli::tr("the practice history cannot be written: %1").arg(store->problem()));
    const QString before = store->clubSetting(kServerSetting).value_or(QString());
    const bool changed = before != conninfo;
    if (!store->setClubSetting(kServerSetting, conninfo)
        || (c.has(QStringLiteral("--laptop")) && !store->setClubSetting(kLaptopSetting, laptop))
        || (changed && !store->forgetClubProgress()))
        return c.fail(Cli::tr("the practice history cannot be written: %1").arg(store->problem()));
    if (conninfo.isEmpty())
        c.io.out << Cli::tr("No club's server is set any more.") << Qt::endl;
    else
        //: %1 is the name this laptop has on the club's server
        c.io.out << Cli::tr("The club's server is set; this laptop meets it as %1.").arg(laptopName(*store)) << Qt::endl;
    return kExitOk;
}

int runClub(Context &c)
{
    const std::unique_ptr<history::Store> store = openHistory(c);
    const QString conninfo = store->clubSetting(kServerSetting).value_or(QString());
    if (conninfo.isEmpty()) {
        c.io.out << Cli::tr("No club's server is set.") << Qt::endl;
        return kExitOk;
    }
    const QDateTime met = store->clubMet();
    //: %1 is the server's connection string
    c.io.out << Cli::tr("Club's server: %1").arg(printable(conninfo)) << Qt::endl;
    //: %1 is the name this laptop has on the club's server
    c.io.out << Cli::tr("This laptop: %1").arg(printable(laptopName(*store))) << Qt::endl;
    if (met.isValid())
        //: %1 is when this laptop last met the club's server
        c.io.out << Cli::tr("Last met: %1").arg(met.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) << Qt::endl;
    else
        c.io.out << Cli::tr("Not met yet.") << Qt::endl;
    return kExitOk;
}

int runSync(Context &c)
{
    const std::unique_ptr<history::Store> store = openHistory(c);
    const QString conninfo = store->clubSetting(kServerSetting).value_or(QString());
    if (conninfo.isEmpty())
        return c.fail(Cli::tr("no club's server is set; set one with 'vantrelock club set CONNINFO'"));
    // The run files of the Statistics folder not read yet go with the rest.
    history::importStatistics(*store, workingFolders(GetSpecialFolderPath(CSIDL_PERSONAL)));
    history::club::ClubServer server(conninfo);
    const history::Store::ClubSync outcome = store->syncWithClub(server, laptopName(*store));
    if (!outcome.problem.isEmpty())
        return c.fail(outcome.problem);
    c.io.out << outcome.text() << Qt::endl;
    return kExitOk;
}

} // namespace cli
