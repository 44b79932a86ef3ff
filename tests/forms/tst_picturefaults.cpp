#include "readingrun.h"
#include "widgets/pictures.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

// The coin faces in pics/ damaged in every way a disk or a careless user
// can: the start form only asks that the folder exists, the tosses go on,
// and a coin whose face cannot be read keeps the picture it showed.
class TestPictureFaults : public QObject
{
    Q_OBJECT

    enum class Damage {
        NoFaces,
        HeadsMissing,
        HeadsEmpty,
        HeadsCutToHeader,
        HeadsCutShort,
        HeadsNotAPicture,
        HeadsAFolder,
        HeadsAPipe,
        HeadsALinkToAPipe
    };

    static QImage coin(const FrmMain &form, int n)
    {
        const QByteArray name = "picCoin" + QByteArray::number(n);
        return child<QLabel>(form, name.constData())->pixmap().toImage();
    }

    static void damageFaces(const QString &pics, Damage how)
    {
        const QString heads = pics + QStringLiteral("/heads.jpg");
        QFile file(heads);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray picture = file.readAll();
        file.close();
        const auto rewrite = [&](const QByteArray &bytes) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            file.close();
        };
        switch (how) {
        case Damage::NoFaces:
            QVERIFY(QFile::remove(pics + QStringLiteral("/tails.jpg")));
            Q_FALLTHROUGH();
        case Damage::HeadsMissing:
            QVERIFY(QFile::remove(heads));
            break;
        case Damage::HeadsEmpty:
            rewrite({});
            break;
        case Damage::HeadsCutToHeader:
            rewrite(picture.left(20));
            break;
        case Damage::HeadsCutShort:
            rewrite(picture.left(picture.size() - 16)); // the last of the picture data is lost
            break;
        case Damage::HeadsNotAPicture:
            rewrite("These are not the faces you are looking for.\n");
            break;
        case Damage::HeadsAFolder:
            QVERIFY(QFile::remove(heads));
            QVERIFY(QDir(pics).mkdir(QStringLiteral("heads.jpg")));
            break;
        case Damage::HeadsAPipe:
            // Reading a pipe that nobody writes to would wait for ever.
            QVERIFY(QFile::remove(heads));
            QCOMPARE(::mkfifo(QFile::encodeName(heads).constData(), 0644), 0);
            break;
        case Damage::HeadsALinkToAPipe: {
            const QString pipe = pics + QStringLiteral("/pipe");
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
            QVERIFY(QFile::remove(heads));
            QVERIFY(QFile::link(pipe, heads));
            break;
        }
        }
    }

private slots:
    void tossesGoOnWithDamagedFaces_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<bool>("headsShown"); // as far as it could be decoded
        QTest::addColumn<bool>("tailsShown");
        QTest::newRow("pics empty") << int(Damage::NoFaces) << false << false;
        QTest::newRow("heads.jpg missing") << int(Damage::HeadsMissing) << false << true;
        QTest::newRow("heads.jpg empty") << int(Damage::HeadsEmpty) << false << true;
        QTest::newRow("heads.jpg cut to its header")
            << int(Damage::HeadsCutToHeader) << false << true;
        QTest::newRow("heads.jpg cut short") << int(Damage::HeadsCutShort) << true << true;
        QTest::newRow("heads.jpg not a JPEG") << int(Damage::HeadsNotAPicture) << false << true;
        QTest::newRow("heads.jpg a folder") << int(Damage::HeadsAFolder) << false << true;
        QTest::newRow("heads.jpg a named pipe") << int(Damage::HeadsAPipe) << false << true;
        QTest::newRow("heads.jpg a link to a named pipe")
            << int(Damage::HeadsALinkToAPipe) << false << true;
    }
    void tossesGoOnWithDamagedFaces()
    {
        QFETCH(int, damage);
        QFETCH(bool, headsShown);
        QFETCH(bool, tailsShown);
        ReadingRun run;
        const QString pics = run.platform.picsFolder();
        const QImage builtIn = pictures::builtInCoin().toImage();
        const QImage tails(pics + QStringLiteral("/tails.jpg"));
        damageFaces(pics, Damage(damage));
        // Only a face that can be shown is read here: a pipe would block the test.
        const QImage heads = headsShown ? QImage(pics + QStringLiteral("/heads.jpg")) : QImage();
        QCOMPARE(!heads.isNull(), headsShown);

        run.cast({9}); // three heads
        for (int n = 0; n < 3; ++n)
            QCOMPARE(coin(run.form, n), headsShown ? heads : builtIn);
        run.cast({6}); // three tails
        const QImage afterTails = tailsShown ? tails : headsShown ? heads : builtIn;
        for (int n = 0; n < 3; ++n)
            QCOMPARE(coin(run.form, n), afterTails);
        run.cast({9, 9}); // heads again: an unreadable face keeps the tails
        for (int n = 0; n < 3; ++n)
            QCOMPARE(coin(run.form, n), headsShown ? heads : afterTails);
        run.cast({8, 7});
        QCOMPARE(textOf(run.form, "Label6"), QStringLiteral("------ o ------"));
        QCOMPARE(textOf(run.form, "Label5"), QStringLiteral("------ x ------"));
        QVERIFY(!textOf(run.form, "lblJudgement").isEmpty());
        QCOMPARE(run.platform.process.ends, 0);

        // The start form only asks that the folder exists.
        FrmStart &start = run.startAgain();
        QVERIFY(start.isVisible());
        QVERIFY(run.platform.dialogs.shown.isEmpty());
        QCOMPARE(run.platform.process.ends, 0);
    }
};

QTEST_MAIN(TestPictureFaults)
#include "tst_picturefaults.moc"
