#include "base/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <limits>

namespace translations {

namespace {

// Qt 6 asks for its dialogs' standard buttons (Yes, No, Cancel) under QPlatformTheme; a language
// that has only the older whole qt_xx.qm holds them under QDialogButtonBox. This asks there.
class OlderButtonTexts : public QTranslator
{
public:
    explicit OlderButtonTexts(const QTranslator *older) : QTranslator(QCoreApplication::instance()), m_older(older) {}

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return {};
        return m_older->translate("QDialogButtonBox", sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator *m_older;
};

QTranslator *install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// As gettext has it, LANGUAGE counts only where messages have a locale: LC_ALL=C (a script's way
// to read a program's English) is English even under LANGUAGE=de, which Qt's list would take.
bool messagesInTheCLocale()
{
    const QString messages = environmentLocale("LC_MESSAGES");
    return messages.isEmpty() || messages == QLatin1String("C") || messages == QLatin1String("POSIX");
}
#else
bool messagesInTheCLocale()
{
    return false;
}
#endif

} // namespace

void installTranslations()
{
    // The system's locale, not one a test or the program chose with QLocale::setDefault.
    if (QLocale() == QLocale::system() && messagesInTheCLocale())
        return;
    for (const QString &name : QLocale().uiLanguages()) {
        const QLocale language(name);
        // English is what the program is written in: a later language is a second choice.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        if (!install(language, QStringLiteral("mirelon"), QStringLiteral(":/i18n")))
            continue;
        // Qt's own in the same language: qtbase_xx.qm, or the older whole qt_xx.qm that some
        // languages still have alone.
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (install(language, QStringLiteral("qtbase"), folder))
            return;
        if (const QTranslator *older = install(language, QStringLiteral("qt"), folder))
            QCoreApplication::installTranslator(new OlderButtonTexts(older));
        return;
    }
}

QString counted(const char *context, const char *many, const char *one, qint64 n)
{
    const int count = int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    QString text = QCoreApplication::translate(context, many, nullptr, count);
    // Untranslated, Qt writes the count into the source as it is (%Ln in the locale's digits).
    if (n == 1
        && text == QString::fromUtf8(many).replace(QLatin1String("%Ln"), QLocale().toString(1)).replace(QLatin1String("%n"), QStringLiteral("1")))
        return QString::fromUtf8(one);
    return text;
}

QString environmentLocale(const char *category)
{
    for (const char *name : {"LC_ALL", category, "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace translations
