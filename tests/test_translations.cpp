// The program's translations: which language the desktop's list picks, Qt's own beside it, and
// texts with a count in English and in a translation's forms.

#include "base/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

class TranslationsTest : public QObject {
    Q_OBJECT

    static void removeTranslations()
    {
        // Deleting a translator also takes it out of the application's lookup, and the tests
        // expect installTranslations to leave its translators as children of the application
        // object, so this undoes every install.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }

private slots:
    void cleanup()
    {
        removeTranslations();
        // cleanup runs after each test row, so every row starts with no translators and the
        // untranslated C locale.
        QLocale::setDefault(QLocale::c());
    }

    void languageOfTheDesktop_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("give");   // a text of the program
        QTest::addColumn<QString>("cancel"); // one of Qt's own
        QTest::addColumn<QString>("no");     // a message box's button, which Swedish has only in Qt's older file
        QTest::newRow("German") << "de_DE" << "Zuweisen" << "Abbrechen" << "&Nein";
        QTest::newRow("Swedish") << "sv_SE" << "Ge" << "Avbryt" << "&Nej";
        QTest::newRow("English") << "en_GB" << "Give" << "Cancel" << "&No";
        QTest::newRow("C") << "C" << "Give" << "Cancel" << "&No";
        // A language with no translation installs nothing, so all three lookups return the English
        // source texts.
        QTest::newRow("no translation") << "fr_FR" << "Give" << "Cancel" << "&No";
    }

    void languageOfTheDesktop()
    {
        QFETCH(QString, locale);
        QFETCH(QString, give);
        QFETCH(QString, cancel);
        QFETCH(QString, no);
        // setDefault changes what a default QLocale reports, including its uiLanguages list, which
        // englishFirst reads.
        QLocale::setDefault(QLocale(locale));
        translations::installTranslations();
        QCOMPARE(QCoreApplication::translate("HistoryWindow", "Give"), give);
        QCOMPARE(QCoreApplication::translate("QProgressDialog", "Cancel"), cancel);
        // For Swedish this row passes only if Qt's older translation file is installed alongside
        // Qt's current one.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), no);
    }

    // English comes first in the list: a later language is not taken.
    void englishFirst()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // This checks the premise of the test: an en_US default puts an English tag first in
        // uiLanguages.
        QVERIFY(QLocale().uiLanguages().first().startsWith(QLatin1String("en")));
        translations::installTranslations();
        // With English first, installTranslations installs no translator at all, not even Qt's
        // own.
        QVERIFY(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
    }

    void counts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("English 1") << "C" << 1 << "1 session given to Ana.";
        QTest::newRow("English 2") << "C" << 2 << "2 sessions given to Ana.";
        QTest::newRow("English 0") << "C" << 0 << "0 sessions given to Ana.";
        QTest::newRow("German 1") << "de_DE" << 1 << "1 Session an Ana zugewiesen.";
        QTest::newRow("German 3") << "de_DE" << 3 << "3 Sessions an Ana zugewiesen.";
        QTest::newRow("Swedish 1") << "sv_SE" << 1 << "1 pass givet till Ana.";
        QTest::newRow("Swedish 2") << "sv_SE" << 2 << "2 pass givna till Ana.";
    }

    void counts()
    {
        QFETCH(QString, locale);
        QFETCH(int, n);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        translations::installTranslations();
        // The plural text comes first and the singular second; n picks the form and fills %n, e.g.
        // 0 gives "0 sessions" in English, and Swedish 2 takes "givna". The name is filled into %1
        // afterwards.
        QCOMPARE(translations::counted("HistoryWindow", "%n sessions given to %1.", "1 session given to %1.", n)
                     .arg(QStringLiteral("Ana")),
                 text);
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "test_translations.moc"
