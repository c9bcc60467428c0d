#include "app/ui/Forms.h"
#include "app/ui/MainWindow.h"
#include "image/PictureHelper.h"
#include "stats/ui/StatisticsGroup.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/RunFiles.h"
#include "tests/support/TestSupport.h"
#include "widgets/FileListBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <optional>

// The Statistics group and the picture helper in another language: what a person reads follows
// the program's translation, what a spreadsheet reads stays as written.
class OtherLanguageTest : public QObject {
    Q_OBJECT

    // A translation without a translation file: the Statistics group's texts in brackets, and
    // "de" as the language it names for the picture helper.
    class Marking : public QTranslator {
    public:
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (qstrcmp(context, "PictureHelper") == 0 && qstrcmp(source, "en") == 0)
                return QStringLiteral("de");
            if (qstrcmp(context, "StatisticsGroup") == 0)
                return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
            return {};
        }
        bool isEmpty() const override { return false; }
    };

    std::unique_ptr<RecordingPrompter> prompter;
    std::unique_ptr<Marking> marking;

    void translate()
    {
        marking = std::make_unique<Marking>();
        QVERIFY(QCoreApplication::installTranslator(marking.get()));
    }

private slots:
    void cleanup()
    {
        if (Form1)
            destroyWindows();
        prompter.reset();
        if (marking)
            QCoreApplication::removeTranslator(marking.get());
        marking.reset();
    }

    // The window says "N/A" in its language; Export writes the file's figures as before.
    void exportWritesFiguresAsTheFileHasThem()
    {
        translate();
        prompter = std::make_unique<RecordingPrompter>();
        createWindows();
        RunFileBytes f;
        f.runs(3).wins(1).reds(2).average(10000).spread(40).shiftAverage(1, 1230).shiftAverage(2, 10000);
        f.rt(1, 512).rt(2, 500).rt(3, 0).bump(1, 2).bump(2, 255).noShift(3).noShift(4);
        f.shift(1, 1, 1234).shift(1, 2, 1987).shift(2, 1, 1500).shift(2, 2, 2000);
        QVERIFY(f.save(Form1->folders.statistics + QStringLiteral("/a.txt")));
        Form1->statistics->FileListBox1->refresh();
        QVERIFY(Form1->statistics->pickRunFile(Form1->folders.statistics + QStringLiteral("/a.txt")));
        QCOMPARE(Form1->statistics->Avg->text(), QStringLiteral("[N/A]"));
        QCOMPARE(Form1->statistics->ShftAvg2->text(), QStringLiteral("[N/A]"));

        const QString path = testHome() + QStringLiteral("/translated.csv");
        prompter->files.push_back(path);
        Form1->statistics->Button11->click();
        QFile out(path);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), QByteArray("RT, Bump Cnt, Shift 1, Shift 2, Shift 3, Shift 4\r\n"
                                           "0.512,2,1.234,1.987,N/A,N/A\r\n"
                                           "0.5,N/A,1.5,2,N/A,N/A\r\n"
                                           "0,0,0,0,N/A,N/A\r\n"
                                           "Run Count, Red Count, Win Count, Average, Spread, Shift 1 Avg, "
                                           "Shift 2 Avg, Shift 3 Avg, Shift 4 Avg\r\n"
                                           "3,2,1,N/A,.040,1.23,N/A,0,0\r\n"));
        QFile::remove(path);
    }

    // The helper refuses in the language the program's texts are in: English while they are,
    // whatever the environment's language, and the program's other language once it has one.
    void pictureRefusalsInTheProgramsLanguage()
    {
        const QString path = testHome() + QStringLiteral("/cut.png");
        QFile file(path);
        const QByteArray png = pngFile(noisyPicture(60, 40), {});
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png.left(png.size() / 2)) == png.size() / 2);
        file.close();
        const QString english = picture::loadWorkingPicture(path).error;
        QVERIFY(english.startsWith(QStringLiteral("Unable to read image data: ")));

        // The helper takes the program's environment.
        const auto restore = [](const char *name, const std::optional<QByteArray> &value) {
            value ? qputenv(name, *value) : qunsetenv(name);
        };
        const auto was = [](const char *name) {
            return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        };
        const std::optional<QByteArray> language = was("LANGUAGE"), lang = was("LANG");
        qputenv("LANGUAGE", "de");
        qputenv("LANG", "de_DE.UTF-8");
        const QString untranslated = picture::loadPicture(path).error;
        translate();
        const QString translated = picture::loadPicture(path).error;
        restore("LANGUAGE", language);
        restore("LANG", lang);
        QFile::remove(path);

        QCOMPARE(untranslated, english);
        QVERIFY2(!translated.isEmpty() && !translated.startsWith(QStringLiteral("Unable to read image data")),
                 qPrintable(translated));
    }
};

MIRELON_TEST_MAIN(OtherLanguageTest)
#include "test_other_language.moc"
