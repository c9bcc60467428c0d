// The table of commands: names, arguments, options and help lines (English; the help
// translates them).

#include "tools/cli/Commands.h"

namespace cli {

namespace {

// Gives back the literal unchanged, decoded as UTF-8. QT_TRANSLATE_NOOP only marks the text for
// the "Cli" context so a translation tool can collect it, so every summary and option help stored
// in the table is the English text.
QString english(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Each entry fills Command in field order: name, positional-argument placeholder, summary,
// options, least and most positional arguments, whether it uses the device, and the function that
// runs it. An option with an empty value placeholder, such as --yes or --force, is a switch. A
// non-empty one, such as DIR or NAME, takes a value.
const std::vector<Command> &commands()
{
    // The table is a function-local static, so it is built once on the first call, and C++ makes
    // that first build safe if two threads call at once. Worked cases: show and export take
    // exactly one RUNFILE (1, 1). assign takes from 1 up to 100000 FILE arguments. Only info,
    // download, delete-device-files, settings, image send, image show and image delete set
    // usesDevice to true. Some names hold a space, such as "club init" or "image fit". The plain
    // "club" is listed after its two longer forms.
    static const std::vector<Command> list = {
        {QStringLiteral("ports"), {},
         english(QT_TRANSLATE_NOOP("Cli", "list the serial ports with the number the Setup dialog uses for each")),
         {}, 0, 0, false, runPorts},
        {QStringLiteral("info"), {},
         english(QT_TRANSLATE_NOOP("Cli", "connect, print version, serial number and rallycross, disconnect")),
         {}, 0, 0, true, runInfo},
        {QStringLiteral("download"), {},
         english(QT_TRANSLATE_NOOP("Cli", "download every run file into a folder and print each stored path")),
         {{QStringLiteral("--dir"), {}, QStringLiteral("DIR"),
           english(QT_TRANSLATE_NOOP("Cli", "where to store them (default: the program's Statistics folder)"))},
          {QStringLiteral("--driver"), {}, QStringLiteral("NAME"),
           english(QT_TRANSLATE_NOOP("Cli", "the driver the sessions go to (default: the one new downloads go to; \"\" for none)"))}},
         0, 0, true, runDownload},
        {QStringLiteral("delete-device-files"), {},
         english(QT_TRANSLATE_NOOP("Cli", "delete the run files on the device, asking first")),
         {{QStringLiteral("--yes"), QStringLiteral("-y"), {}, english(QT_TRANSLATE_NOOP("Cli", "do not ask"))}},
         0, 0, true, runDeleteDeviceFiles},
        {QStringLiteral("show"), QStringLiteral("RUNFILE"),
         english(QT_TRANSLATE_NOOP("Cli", "print a run file's figures and a table of its runs")),
         {}, 1, 1, false, runShow},
        {QStringLiteral("export"), QStringLiteral("RUNFILE"),
         english(QT_TRANSLATE_NOOP("Cli", "write a run file's runs and figures as CSV")),
         {{QStringLiteral("--output"), QStringLiteral("-o"), QStringLiteral("CSV"),
           english(QT_TRANSLATE_NOOP("Cli", "the CSV file (default: the run file's name with .csv; - for standard output)"))},
          {QStringLiteral("--force"), QStringLiteral("-f"), {},
           english(QT_TRANSLATE_NOOP("Cli", "replace the CSV file if it exists"))}},
         1, 1, false, runExport},
        {QStringLiteral("history"), {},
         english(QT_TRANSLATE_NOOP("Cli", "print the practice history: one line per run file brought home, oldest first")),
         {{QStringLiteral("--device"), {}, QStringLiteral("SERIAL"),
           english(QT_TRANSLATE_NOOP("Cli", "only the sessions of the device with this serial number"))},
          {QStringLiteral("--driver"), {}, QStringLiteral("NAME"),
           english(QT_TRANSLATE_NOOP("Cli", "only the sessions of this driver (\"\" for those of none)"))},
          {QStringLiteral("--csv"), {}, {},
           english(QT_TRANSLATE_NOOP("Cli", "CSV as Export writes it (dates as yyyy-MM-dd HH:mm:ss)"))},
          {QStringLiteral("--since"), {}, QStringLiteral("DATE"),
           english(QT_TRANSLATE_NOOP("Cli", "only the sessions from this day on (yyyy-MM-dd)"))},
          {QStringLiteral("--until"), {}, QStringLiteral("DATE"),
           english(QT_TRANSLATE_NOOP("Cli", "only the sessions up to this day (yyyy-MM-dd)"))},
          {QStringLiteral("--rallycross"), {}, {},
           english(QT_TRANSLATE_NOOP("Cli", "the summary of the rallycross sessions (default: drag practice)"))},
          {QStringLiteral("--summary"), {}, {},
           english(QT_TRANSLATE_NOOP("Cli", "print the personal bests, the trend and the reaction times' distribution"))},
          {QStringLiteral("--compare"), {}, QStringLiteral("NAME"),
           english(QT_TRANSLATE_NOOP("Cli", "with --summary --driver: a second driver side by side"))}},
         0, 0, false, runHistory},
        {QStringLiteral("assign"), QStringLiteral("FILE..."),
         english(QT_TRANSLATE_NOOP("Cli", "give the sessions of these run files (found by their content) to a driver")),
         {{QStringLiteral("--driver"), {}, QStringLiteral("NAME"),
           english(QT_TRANSLATE_NOOP("Cli", "the driver, made when new (\"\" takes the sessions back)"))}},
         1, 100000, false, runAssign},
        {QStringLiteral("goal"), {},
         english(QT_TRANSLATE_NOOP("Cli", "set a driver's goal: a target average and a largest spread")),
         {{QStringLiteral("--driver"), {}, QStringLiteral("NAME"),
           english(QT_TRANSLATE_NOOP("Cli", "the driver, made when new"))},
          {QStringLiteral("--average"), {}, QStringLiteral("SECONDS"),
           english(QT_TRANSLATE_NOOP("Cli", "the target average reaction time, such as 0.510"))},
          {QStringLiteral("--spread"), {}, QStringLiteral("SECONDS"),
           english(QT_TRANSLATE_NOOP("Cli", "the largest spread, such as 0.020"))},
          {QStringLiteral("--red-lights"), {}, QStringLiteral("PERCENT"),
           english(QT_TRANSLATE_NOOP("Cli", "the largest share of a session's runs that may be red lights (default: any)"))},
          {QStringLiteral("--clear"), {}, {}, english(QT_TRANSLATE_NOOP("Cli", "remove the driver's goal"))}},
         0, 0, false, runGoal},
        {QStringLiteral("club init"), QStringLiteral("CONNINFO"),
         english(QT_TRANSLATE_NOOP("Cli", "make a club's tables on its PostgreSQL server and print what a member's role needs")),
         {}, 1, 1, false, runClubInit},
        {QStringLiteral("club set"), QStringLiteral("CONNINFO"),
         english(QT_TRANSLATE_NOOP("Cli", "remember the club's server for this computer (\"\" forgets it)")),
         {{QStringLiteral("--laptop"), {}, QStringLiteral("NAME"),
           english(QT_TRANSLATE_NOOP("Cli", "this laptop's name there (default: the computer's)"))}},
         1, 1, false, runClubSet},
        {QStringLiteral("club"), {},
         english(QT_TRANSLATE_NOOP("Cli", "say which club's server is set and when this laptop last met it")),
         {}, 0, 0, false, runClub},
        {QStringLiteral("sync"), {},
         english(QT_TRANSLATE_NOOP("Cli", "send the sessions, drivers and goals new here to the club's server, and receive the others'")),
         {}, 0, 0, false, runSync},
        {QStringLiteral("settings"), {}, english(QT_TRANSLATE_NOOP("Cli", "connect and print the practice settings")),
         {{QStringLiteral("--rallycross"), {}, {},
           english(QT_TRANSLATE_NOOP("Cli", "print the rallycross settings too"))}},
         0, 0, true, runSettings},
        {QStringLiteral("image fit"), QStringLiteral("PICTURE"),
         english(QT_TRANSLATE_NOOP("Cli", "write the working bitmap, user.txt and user.raw for a picture, fitted to 480 x 272")),
         {{QStringLiteral("--output"), QStringLiteral("-o"), QStringLiteral("DIR"),
           english(QT_TRANSLATE_NOOP("Cli", "where to write them (default: the program folder)"))}},
         1, 1, false, runImageFit},
        {QStringLiteral("image send"), QStringLiteral("PICTURE"),
         english(QT_TRANSLATE_NOOP("Cli", "fit a picture and upload it to the device's display")),
         {}, 1, 1, true, runImageSend},
        {QStringLiteral("image show"), {},
         english(QT_TRANSLATE_NOOP("Cli", "show the device's stored picture on its display")),
         {}, 0, 0, true, runImageShow},
        {QStringLiteral("image delete"), {}, english(QT_TRANSLATE_NOOP("Cli", "delete the device's stored picture")),
         {}, 0, 0, true, runImageDelete},
    };
    // Every call returns a reference to the same vector, valid until the program ends.
    return list;
}

} // namespace cli
