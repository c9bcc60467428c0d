#include "base/ProcessLimits.h"
#include "image/PictureHelper.h"
#include "tests/support/PictureFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Pictures decoded in the helper process: what it hands back, what it refuses, and the limits
// that end it whatever a file makes it do.
class PictureHelperTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString save(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

private slots:
    // A drawing's text is drawn (the helper has the fonts a drawing needs), a photo comes back
    // pixel for pixel as the decoder fitted it, and a refusal keeps its words.
    void picturesComeBackAsDecoded()
    {
        const picture::LoadedPicture text = picture::loadPicture(save(QStringLiteral("text.svg"), svgText()));
        QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
        QCOMPARE(text.working.size(), QSize(200, 100));
        int white = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                white += qGray(text.working.pixel(x, y)) > 200;
        QVERIFY2(white > 200, "the text is drawn");

        const QString photo = save(QStringLiteral("photo.jpg"), jpegFile(noisyPicture(1000, 700)));
        const picture::LoadedPicture helped = picture::loadPicture(photo);
        const picture::LoadedPicture direct = picture::loadWorkingPicture(photo);
        QVERIFY2(helped.error.isEmpty(), qPrintable(helped.error));
        QCOMPARE(helped.working.convertToFormat(QImage::Format_RGB888), direct.working.convertToFormat(QImage::Format_RGB888));

        const picture::LoadedPicture bomb = picture::loadPicture(save(QStringLiteral("bomb.png"), pngDeclaring(100000, 100000)));
        QVERIFY(bomb.working.isNull());
        QCOMPARE(bomb.error, picture::loadWorkingPicture(dir.filePath(QStringLiteral("bomb.png"))).error);
    }

    // A drawing whose cost does not follow its size (a dashed stroke 300 wide over 1,000 curves:
    // minutes and gigabytes) ends at a limit, said in the sentence; the caller's thread is called
    // back all the while.
    void costlyDrawingEndsAtALimit()
    {
        const QString dashed = save(QStringLiteral("dashed.svg"), svgDashedCurves(1000));
        int calls = 0;
        const picture::LoadedPicture loaded = picture::loadPicture(dashed, {200, 2}, [&calls] { ++calls; });
        QVERIFY(loaded.working.isNull());
        QVERIFY2(loaded.error == QStringLiteral("Image Too Complex: preparing it took longer than 2 seconds")
                     || loaded.error == QStringLiteral("Image Too Large: preparing it needs more than 200 MB of memory")
                     || loaded.error.startsWith(QStringLiteral("Unable to read image data: decoding it stopped")),
                 qPrintable(loaded.error));
        QVERIFY(calls > 5);
    }

    // A picture within the decoders' own bounds whose decoding needs more than the memory limit.
    void memoryLimitIsSaid()
    {
        if (process::kSanitizingAddresses)
            QSKIP("the address sanitizer's shadow memory leaves no room for a memory limit");
        const QString gif = save(QStringLiteral("large.gif"), gifDeclaring(6000, 4000));
        const picture::LoadedPicture loaded = picture::loadPicture(gif, {48, 20});
        QVERIFY(loaded.working.isNull());
        QVERIFY2(loaded.error == QStringLiteral("Image Too Large: preparing it needs more than 48 MB of memory")
                     || loaded.error.startsWith(QStringLiteral("Unable to read image data: decoding it stopped")),
                 qPrintable(loaded.error));
    }

    // The helper's output is read as hostile as a file: only a picture of the display's size
    // with exactly its pixels is one.
    void repliesAreChecked_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("error");
        const QByteArray magic = "MIRELON-PICTURE 1\n";
        const QString damaged = QStringLiteral("Unable to read image data: the picture helper's answer is damaged");
        QTest::newRow("nothing") << QByteArray() << damaged;
        QTest::newRow("pixels short") << magic + "PICTURE 2 2\n" + QByteArray(11, 'x') << damaged;
        QTest::newRow("pixels over") << magic + "PICTURE 2 2\n" + QByteArray(13, 'x') << damaged;
        QTest::newRow("wider than the display") << magic + "PICTURE 481 1\n" + QByteArray(1443, 'x') << damaged;
        QTest::newRow("no size") << magic + "PICTURE -1 0\n" << damaged;
        QTest::newRow("refusal on one line") << magic + "REFUSED\nbad\nfile\x1b[2J" << QStringLiteral("bad file [2J");
        QTest::newRow("refusal empty") << magic + "REFUSED\n" << damaged;
    }

    void repliesAreChecked()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, error);
        const picture::LoadedPicture read = picture::readHelperReply(reply);
        QVERIFY(read.working.isNull());
        QCOMPARE(read.error, error);
    }

    void missingHelperIsSaid()
    {
        const QByteArray kept = qgetenv("MIRELON_PICTURE_HELPER");
        qputenv("MIRELON_PICTURE_HELPER", dir.filePath(QStringLiteral("no-such-helper")).toLocal8Bit());
        const picture::LoadedPicture loaded = picture::loadPicture(save(QStringLiteral("text2.svg"), svgText()));
        qputenv("MIRELON_PICTURE_HELPER", kept);
        QVERIFY(loaded.working.isNull());
        QVERIFY2(loaded.error.startsWith(QStringLiteral("Unable to read image data: the picture helper ")), qPrintable(loaded.error));
        QVERIFY(loaded.error.contains(QStringLiteral("cannot be started")));
    }
};

QTEST_GUILESS_MAIN(PictureHelperTest)
#include "test_picture_helper.moc"
