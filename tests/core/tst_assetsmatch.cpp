#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "picturecompare.h"
#include "widgets/rawpixels.h"

// The committed pictures are what the picture generator draws from the
// program's own card names: a card renamed, reordered or redrawn without
// running the generator again leaves a picture behind that this test finds.
class TestAssetsMatch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_drawn;

    static QString committed(const QString &file)
    {
        return QStringLiteral(VORLIN_ASSETS_DIR "/") + file;
    }

    // Each pixel the average of a 2 x 2 block: what the small picture would
    // be if it were the large one shrunk.
    static QImage halved(const QImage &picture)
    {
        const QImage large = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage small(large.width() / 2, large.height() / 2, QImage::Format_ARGB32_Premultiplied);
        for (int row = 0; row < small.height(); ++row) {
            const auto *above = reinterpret_cast<const QRgb *>(large.constScanLine(2 * row));
            const auto *below = reinterpret_cast<const QRgb *>(large.constScanLine(2 * row + 1));
            auto *out = reinterpret_cast<QRgb *>(small.scanLine(row));
            for (int column = 0; column < small.width(); ++column) {
                const QRgb block[] = {above[2 * column], above[2 * column + 1], below[2 * column],
                                      below[2 * column + 1]};
                int r = 0, g = 0, b = 0, a = 0;
                for (const QRgb pixel : block) {
                    r += qRed(pixel);
                    g += qGreen(pixel);
                    b += qBlue(pixel);
                    a += qAlpha(pixel);
                }
                out[column] = qRgba((r + 2) / 4, (g + 2) / 4, (b + 2) / 4, (a + 2) / 4);
            }
        }
        return small;
    }

    static QImage loadCommitted(const QString &file)
    {
        if (!file.endsWith(QLatin1String(".argb")))
            return QImage(committed(file));
        QFile raw(committed(file));
        return raw.open(QIODevice::ReadOnly) ? rawpixels::decode(raw.readAll()) : QImage();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_drawn.isValid());
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        generator.setProcessEnvironment(environment);
        generator.start(QStringLiteral(VORLIN_DRAWASSETS), {m_drawn.path()});
        QVERIFY(generator.waitForFinished(240000));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);
    }

    void everyPictureIsCommitted()
    {
        QStringList drawn;
        QDirIterator it(m_drawn.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            drawn.append(QDir(m_drawn.path()).relativeFilePath(it.next()));
        QVERIFY(drawn.contains(QStringLiteral("cards/r0.jpg")));
        QVERIFY(drawn.contains(QStringLiteral("cards/r77.jpg")));
        for (const QString &file : drawn)
            QVERIFY2(QFile::exists(committed(file)), qPrintable(file + " is not committed"));
    }

    // Every shipped picture file, the large ones for a device pixel ratio of
    // 2 ("@2x") beside the ordinary ones.
    static QStringList shippedPictures()
    {
        QStringList files;
        for (int card = 0; card < 78; ++card) {
            files << QStringLiteral("cards/r%1.jpg").arg(card)
                  << QStringLiteral("cards/r%1@2x.jpg").arg(card);
        }
        files << QStringLiteral("pics/heads.jpg") << QStringLiteral("pics/heads@2x.jpg")
              << QStringLiteral("pics/tails.jpg") << QStringLiteral("pics/tails@2x.jpg");
        return files;
    }

    void committedPicturesAreWhatTheGeneratorDraws_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : shippedPictures())
            QTest::newRow(qPrintable(file)) << file;
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString file = QStringLiteral("icon/vorlin-%1.png").arg(size);
            QTest::newRow(qPrintable(file)) << file;
        }
    }
    void committedPicturesAreWhatTheGeneratorDraws()
    {
        QFETCH(QString, file);
        const QImage drawn(m_drawn.filePath(file));
        const QImage shipped(committed(file));
        QVERIFY2(!drawn.isNull(), "the generator drew no such picture");
        const int largest = pictureDifference(drawn, shipped).largest;
        QVERIFY2(largest >= 0 && largest <= kJpegTolerance,
                 qPrintable(QStringLiteral("differs by %1").arg(largest)));
    }

    // The raw pictures built into the program: exactly what the generator
    // writes, and the window icon the same picture as the installed one.
    void committedRawPicturesAreWhatTheGeneratorDraws_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("coin") << "coin.argb";
        QTest::newRow("coin, twice as large") << "coin@2x.argb";
        QTest::newRow("window icon") << "icon/vorlin-64.argb";
    }
    void committedRawPicturesAreWhatTheGeneratorDraws()
    {
        QFETCH(QString, file);
        QFile drawn(m_drawn.filePath(file));
        QFile shipped(committed(file));
        QVERIFY(drawn.open(QIODevice::ReadOnly));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = shipped.readAll();
        QCOMPARE(drawn.readAll(), bytes);
        QVERIFY(!rawpixels::decode(bytes).isNull());
    }

    // The large pictures are the same drawing as the small ones: a part of a
    // drawing that ignores the scale lands at the wrong size or place in the
    // large picture, which shrunk then differs from the small one far more
    // than the two sizes' different edges make it differ.
    void largePicturesAreTheSmallOnesTwiceAsLarge_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("large");
        const QString twiceAsLarge = QStringLiteral("@2x");
        const QStringList files = shippedPictures() << QStringLiteral("coin.argb");
        for (const QString &file : files) {
            if (file.contains(twiceAsLarge))
                continue;
            const int dot = file.lastIndexOf(QLatin1Char('.'));
            QTest::newRow(qPrintable(file))
                << file << file.left(dot) + twiceAsLarge + file.mid(dot);
        }
    }
    void largePicturesAreTheSmallOnesTwiceAsLarge()
    {
        QFETCH(QString, file);
        QFETCH(QString, large);
        const QImage smallPicture = loadCommitted(file);
        const QImage largePicture = loadCommitted(large);
        QVERIFY(!smallPicture.isNull());
        QCOMPARE(largePicture.size(), smallPicture.size() * 2);
        const PictureDifference shrunk = pictureDifference(halved(largePicture), smallPicture);
        QVERIFY2(shrunk.mean <= 6,
                 qPrintable(QStringLiteral("differs by %1 on average").arg(shrunk.mean)));
    }

    void windowIconIsTheInstalledIcon()
    {
        QFile raw(committed(QStringLiteral("icon/vorlin-64.argb")));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QImage icon = rawpixels::decode(raw.readAll());
        QCOMPARE(icon, QImage(committed(QStringLiteral("icon/vorlin-64.png")))
                           .convertToFormat(QImage::Format_ARGB32));
    }

    void committedSvgIconIsWhatTheGeneratorDraws()
    {
        QFile drawn(m_drawn.filePath(QStringLiteral("icon/vorlin.svg")));
        QFile shipped(committed(QStringLiteral("icon/vorlin.svg")));
        QVERIFY(drawn.open(QIODevice::ReadOnly));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QCOMPARE(drawn.readAll(), shipped.readAll());
    }
};

QTEST_GUILESS_MAIN(TestAssetsMatch)
#include "tst_assetsmatch.moc"
