#include "widgets/largepictures.h"

#include <QTest>

// Which file holds a picture's large drawing.
class TestLargePictureChoice : public QObject
{
    Q_OBJECT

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
        QCOMPARE(largepictures::fileName(ordinary), large);
    }
};

QTEST_GUILESS_MAIN(TestLargePictureChoice)
#include "tst_largepicturechoice.moc"
