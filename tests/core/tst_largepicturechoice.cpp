/*
 * Checks how the program names and vets the large drawings of its pictures.
 * largepictures::fileName is expected to put "@2x" into a file name, and
 * largepictures::isTwiceAsLarge should accept a pair only when the second image is the first at
 * double size. Pictures are loaded from the build's asset folder by shipped. It sends raw-pixel
 * files through rawpixels::decode and gives every other file to QImage. The last test applies the
 * program's own naming to the built-in coin and every card, so each shipped pair must pass the
 * comparison the program itself skips.
 */
#include "tarot/cardnames.h"
#include "widgets/largepictures.h"
#include "widgets/rawpixels.h"

#include <QFile>
#include <QTest>

// Which file holds a picture's large drawing, and which large pictures are
// the ordinary ones drawn twice as large.
class TestLargePictureChoice : public QObject
{
    Q_OBJECT

    static QImage shipped(const QString &file)
    {
        // Each name in the rows below is relative to the asset folder fixed at build time, with a
        // slash added between the two.
        const QString path = QStringLiteral(VORLIN_ASSETS_DIR "/") + file;
        // Only files ending in ".argb" need the program's own decoder; QImage chooses the reader
        // for every other file itself.
        if (!file.endsWith(QLatin1String(".argb")))
            return QImage(path);
        QFile raw(path);
        // A file that cannot be opened yields a null QImage, which each caller rejects before
        // comparing.
        return raw.open(QIODevice::ReadOnly) ? rawpixels::decode(raw.readAll()) : QImage();
    }

private slots:
    void theLargeFileCarriesTwoTimesInItsName_data()
    {
        QTest::addColumn<QString>("ordinary");
        QTest::addColumn<QString>("large");
        QTest::newRow("a coin face") << "pics/heads.jpg"
                                     << "pics/heads@2x.jpg";
        QTest::newRow("a card in the resources") << ":/cards/r0.jpg"
                                                 << ":/cards/r0@2x.jpg";
        QTest::newRow("raw pixels") << "coin.argb"
                                    << "coin@2x.argb";
        QTest::newRow("no extension") << "pics/heads"
                                      << "pics/heads@2x";
        QTest::newRow("a dot only in the folder") << "my.pics/heads"
                                                  << "my.pics/heads@2x";
        QTest::newRow("a hidden file") << "pics/.heads"
                                       << "pics/.heads@2x";
        QTest::newRow("two extensions") << "pics/heads.old.jpg"
                                        << "pics/heads.old@2x.jpg";
    }
    void theLargeFileCarriesTwoTimesInItsName()
    {
        QFETCH(QString, ordinary);
        QFETCH(QString, large);
        // Only the text is compared and no file is opened, so the resource and folder names need
        // not exist.
        QCOMPARE(largepictures::fileName(ordinary), large);
    }

    // Which large pictures count as the ordinary one drawn twice as large.
    void theLargePictureMustBeTheOrdinaryOneTwiceAsLarge_data()
    {
        QTest::addColumn<QString>("ordinary");
        QTest::addColumn<QString>("large");
        QTest::addColumn<bool>("twiceAsLarge");
        // The large path is given directly here rather than built by fileName, so that mismatched
        // pairs can be tried.
        QTest::newRow("heads") << "pics/heads.jpg"
                               << "pics/heads@2x.jpg" << true;
        QTest::newRow("tails") << "pics/tails.jpg"
                               << "pics/tails@2x.jpg" << true;
        QTest::newRow("the built-in coin") << "coin.argb"
                                           << "coin@2x.argb" << true;
        QTest::newRow("The Magician") << "cards/r15.jpg"
                                      << "cards/r15@2x.jpg" << true;
        QTest::newRow("the Ace of Cups") << "cards/r31.jpg"
                                         << "cards/r31@2x.jpg" << true;
        QTest::newRow("heads with the large tails") << "pics/heads.jpg"
                                                    << "pics/tails@2x.jpg" << false;
        QTest::newRow("tails with the large heads") << "pics/tails.jpg"
                                                    << "pics/heads@2x.jpg" << false;
        QTest::newRow("a card with the next card") << "cards/r15.jpg"
                                                   << "cards/r16@2x.jpg" << false;
        // The same file twice has the same size, so it cannot be twice as large.
        QTest::newRow("a large file of the ordinary size") << "pics/heads.jpg"
                                                           << "pics/heads.jpg" << false;
        QTest::newRow("a large card in place of a coin") << "pics/heads.jpg"
                                                         << "cards/r15@2x.jpg" << false;
    }
    void theLargePictureMustBeTheOrdinaryOneTwiceAsLarge()
    {
        QFETCH(QString, ordinary);
        QFETCH(QString, large);
        QFETCH(bool, twiceAsLarge);
        const QImage a = shipped(ordinary), b = shipped(large);
        // A missing asset fails the row here instead of handing a null image to isTwiceAsLarge.
        QVERIFY(!a.isNull() && !b.isNull());
        QCOMPARE(largepictures::isTwiceAsLarge(a, b), twiceAsLarge);
    }

    // The program shows the large drawing of a built-in picture without
    // comparing it with the ordinary one: every pair it is built with must
    // pass the comparison here.
    void everyBuiltInPairIsOnePictureAtTwoSizes_data()
    {
        QTest::addColumn<QString>("ordinary");
        QTest::newRow("the built-in coin") << "coin.argb";
        // One row per card, from r0 up to the last index below tarot::kCardCount.
        for (int card = 0; card < tarot::kCardCount; ++card)
            QTest::addRow("card r%d", card) << QStringLiteral("cards/r%1.jpg").arg(card);
    }
    void everyBuiltInPairIsOnePictureAtTwoSizes()
    {
        QFETCH(QString, ordinary);
        const QImage a = shipped(ordinary);
        // The large name is derived exactly as the program derives it, so a misnamed or missing
        // large file fails here.
        const QImage b = shipped(largepictures::fileName(ordinary));
        QVERIFY(!a.isNull() && !b.isNull());
        QVERIFY(largepictures::isTwiceAsLarge(a, b));
    }
};

// QImage needs no windowing system, so a core application is enough.
QTEST_GUILESS_MAIN(TestLargePictureChoice)
#include "tst_largepicturechoice.moc"
