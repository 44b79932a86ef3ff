#include "picturecompare.h"
#include "readingrun.h"
#include "tarot/frmtarotiching.h"
#include "widgets/rawpixels.h"

#include <QAction>
#include <QFile>
#include <QPainter>

// Every window at a device pixel ratio of 2, as on a HiDPI screen: what the
// picture boxes put on screen is the picture drawn twice as large, pixel for
// pixel, not the ordinary one enlarged, and every box keeps its logical size.
class TestLargePictures : public QObject
{
    Q_OBJECT

    static QString shipped(const QString &file)
    {
        return QStringLiteral(VORLIN_ASSETS_DIR "/") + file;
    }

    static QImage largeCoin()
    {
        QFile raw(shipped(QStringLiteral("coin@2x.argb")));
        return raw.open(QIODevice::ReadOnly) ? rawpixels::decode(raw.readAll()) : QImage();
    }

    // The picture box as it is painted on screen, at the window's ratio.
    static QImage onScreen(QWidget &box) { return box.grab().toImage(); }

    // The picture should fill the box's painted pixels exactly; what shows
    // through a transparent picture is the box's background.
    static void expectShows(QWidget &box, const QImage &picture, QSize logicalSize)
    {
        QVERIFY(!picture.isNull());
        QCOMPARE(box.size(), logicalSize);
        const QImage painted = onScreen(box);
        QCOMPARE(painted.size(), picture.size());
        QImage expected(picture.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(painted.pixel(0, 0));
        expected.setDevicePixelRatio(picture.devicePixelRatio()); // pixel for pixel
        QPainter(&expected).drawImage(0, 0, picture);
        const int largest = pictureDifference(painted, expected).largest;
        QVERIFY2(largest >= 0 && largest <= kJpegTolerance,
                 qPrintable(QStringLiteral("%1 differs by %2 from the large picture")
                                .arg(box.objectName())
                                .arg(largest)));
    }

    static void expectCoins(const QWidget &form, const QStringList &names, const QImage &picture)
    {
        for (const QString &name : names)
            expectShows(*child<QLabel>(form, qPrintable(name)), picture, QSize(60, 60));
    }

    static const QStringList &readingCoins()
    {
        static const QStringList names{"picCoin0", "picCoin1", "picCoin2"};
        return names;
    }

    // The fake platform's plain faces replaced by the shipped ones, both sizes.
    static void useShippedFaces(const fake::Platform &platform)
    {
        for (const char *face : {"heads.jpg", "heads@2x.jpg", "tails.jpg", "tails@2x.jpg"}) {
            const QString target = platform.picsFolder() + QLatin1Char('/') + face;
            QFile::remove(target);
            QVERIFY(QFile::copy(shipped(QStringLiteral("pics/") + face), target));
        }
    }

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void coinsShowTheLargeFaces()
    {
        ReadingRun run;
        useShippedFaces(run.platform);
        expectCoins(run.form, readingCoins(), largeCoin());
        run.cast({9});
        expectCoins(run.form, readingCoins(), QImage(shipped(QStringLiteral("pics/heads@2x.jpg"))));
        run.cast({6});
        expectCoins(run.form, readingCoins(), QImage(shipped(QStringLiteral("pics/tails@2x.jpg"))));
    }

    void viewerShowsTheLargeCard()
    {
        ReadingRun run;
        run.cast({7, 7, 7, 7, 7, 7}); // hexagram 1: cards 15, 59 and 67
        bool stepped = false;
        whileModal(&run.form, [&](QDialog &viewer) {
            for (const int card : {15, 59, 67}) {
                const QImage large(shipped(QStringLiteral("cards/r%1@2x.jpg").arg(card)));
                expectShows(*child<QLabel>(viewer, "picCard"), large, QSize(142, 250));
                click(viewer, "cmdNext");
            }
            stepped = true;
        });
        click(run.form, "cmdTarotIChing");
        QVERIFY(stepped);
    }

    void decorationsShowTheLargeCoin()
    {
        ReadingRun run;
        bool seen = false;
        whileModal(&run.form, [&](QDialog &about) {
            expectCoins(about, {"Picture1", "picIcon", "Picture2"}, largeCoin());
            seen = true;
        });
        run.form.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        QVERIFY(seen);
        FrmStart &start = run.startAgain();
        expectCoins(start, {"picDecoration0", "picDecoration1", "picDecoration2"}, largeCoin());
    }
};

int main(int argc, char *argv[])
{
    // Set before the application starts, as a HiDPI desktop does.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestLargePictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_largepictures.moc"
