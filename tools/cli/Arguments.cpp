// Reading the command line and the help texts.

#include "tools/cli/Arguments.h"

namespace cli {

namespace {

// A text of the table of commands or of an option, in the reader's language.
QString translated(const QString &english)
{
    // Cli::tr takes a char pointer, so the text goes through UTF-8 to match the source text in the
    // translation files; an untranslated text comes back unchanged.
    return Cli::tr(english.toUtf8().constData());
}

QString translatedOptionLine(const OptionSpec &o)
{
    // Only the copy's help is translated, so shared specs such as kHelpOption stay in English.
    OptionSpec shown = o;
    shown.help = translated(o.help);
    return cmdline::optionLine(shown);
}

} // namespace

QString commandHelp(const Command &c)
{
    // The help capitalizes the first letter and adds a full stop, so a summary "show a run" prints
    // as "Show a run.", while the command table shows it as stored.
    const QString summary = translated(c.summary);
    const QString usage = c.arguments.isEmpty() ? c.name : c.name + QLatin1Char(' ') + c.arguments;
    //: %1 is a command and its arguments, such as "export RUNFILE"; they stay as written
    QString text = Cli::tr("Usage: vantrelock %1 [options]").arg(usage) + QStringLiteral("\n\n")
                   + summary.left(1).toUpper() + summary.mid(1) + QStringLiteral(".\n\n") + Cli::tr("Options:")
                   + QLatin1Char('\n');
    // Order of the list: the command's own options, then --port only for device commands, then
    // --help last.
    for (const OptionSpec &o : c.options)
        text += translatedOptionLine(o);
    if (c.usesDevice)
        text += translatedOptionLine(kPortOption);
    text += translatedOptionLine(kHelpOption);
    return text;
}

QString toolHelp()
{
    QString text = Cli::tr("Usage: vantrelock %1 [options]").arg(QStringLiteral("COMMAND")) + QStringLiteral("\n\n")
                   + Cli::tr("The Vantrelock practice tree from the command line: the same exchanges, files and\n"
                             "conversions as the Vantrelock Mirelon window.\n")
                   + QLatin1Char('\n') + Cli::tr("Commands:") + QLatin1Char('\n');
    for (const Command &c : commands()) {
        const QString usage = c.arguments.isEmpty() ? c.name : c.name + QLatin1Char(' ') + c.arguments;
        // A width of -28 left-aligns the usage and pads it to 28 characters so the summaries line
        // up; a longer usage is not cut.
        text += QStringLiteral("  %1  %2\n").arg(usage, -28).arg(translated(c.summary));
    }
    text += QLatin1Char('\n') + Cli::tr("Options:") + QLatin1Char('\n') + translatedOptionLine(kHelpOption)
            + translatedOptionLine(kVersionOption);
    text += QLatin1Char('\n')
            + Cli::tr("Exit status: 0 done, 1 the device or a file failed, 2 bad arguments.\n"
                      "'vantrelock COMMAND --help' describes a command.\n");
    return text;
}

const Command *findCommand(const QStringList &words)
{
    for (const Command &c : commands()) {
        const QStringList name = c.name.split(QLatin1Char(' '));
        // A multi-word name such as "club set" matches its leading words. Fewer words than the
        // name, or none at all, never match, and the first match in commands() order is returned.
        if (words.mid(0, name.size()) == name)
            return &c;
    }
    return nullptr;
}

} // namespace cli
