#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

    // The largest difference of any colour channel of any pixel; -1 when
    // the sizes differ or a picture cannot be read.
    static int largestDifference(const QImage &a, const QImage &b)
    {
        if (a.isNull() || b.isNull() || a.size() != b.size())
            return -1;
        const QImage x = a.convertToFormat(QImage::Format_ARGB32);
        const QImage y = b.convertToFormat(QImage::Format_ARGB32);
        int largest = 0;
        for (int row = 0; row < x.height(); ++row) {
            const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
            const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
            for (int column = 0; column < x.width(); ++column) {
                largest = std::max({largest, std::abs(qRed(p[column]) - qRed(q[column])),
                                    std::abs(qGreen(p[column]) - qGreen(q[column])),
                                    std::abs(qBlue(p[column]) - qBlue(q[column])),
                                    std::abs(qAlpha(p[column]) - qAlpha(q[column]))});
            }
        }
        return largest;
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

    void committedPicturesAreWhatTheGeneratorDraws_data()
    {
        QTest::addColumn<QString>("file");
        for (int card = 0; card < 78; ++card) {
            const QString file = QStringLiteral("cards/r%1.jpg").arg(card);
            QTest::newRow(qPrintable(file)) << file;
        }
        for (const char *file : {"pics/heads.jpg", "pics/tails.jpg"})
            QTest::newRow(file) << QString::fromLatin1(file);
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
        // JPEG encoders may round a little differently from one machine to
        // the next; a wrong or stale picture differs by far more.
        const int difference = largestDifference(drawn, shipped);
        QVERIFY2(difference >= 0 && difference <= 8,
                 qPrintable(QStringLiteral("differs by %1").arg(difference)));
    }

    // The raw pictures built into the program: exactly what the generator
    // writes, and the window icon the same picture as the installed one.
    void committedRawPicturesAreWhatTheGeneratorDraws_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("coin") << "coin.argb";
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
