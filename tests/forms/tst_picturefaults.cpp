#include "readingrun.h"
#include "widgets/pictures.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

// The coin faces in pics/ damaged in every way a disk or a careless user
// can: the start form only asks that the folder exists, the tosses go on,
// and a coin whose face cannot be read keeps the picture it showed. Run at
// device pixel ratios 1 and 2: at 2 the large face (heads@2x.jpg) is read
// first and the ordinary one only when the large one cannot be read.
class TestPictureFaults : public QObject
{
    Q_OBJECT

    enum class Damage {
        Missing,
        Empty,
        CutToHeader,
        CutShort, // still decodes, as far as it goes
        NotAPicture,
        AFolder,
        APipe,
        ALinkToAPipe
    };

    static qreal ratio() { return qApp->devicePixelRatio(); }

    static QImage coin(const FrmMain &form, int n)
    {
        const QByteArray name = "picCoin" + QByteArray::number(n);
        return child<QLabel>(form, name.constData())->pixmap().toImage();
    }

    // Plain faces twice the size of the fake platform's, in colours of their own.
    static void writeLargeFaces(const QString &pics)
    {
        for (const auto &[name, colour] :
             {std::pair{"/heads@2x.jpg", Qt::darkYellow}, std::pair{"/tails@2x.jpg", Qt::red}}) {
            QImage face(120, 120, QImage::Format_RGB32);
            face.fill(colour);
            QVERIFY(face.save(pics + QLatin1String(name), "JPG"));
        }
    }

    static void damageFile(const QString &path, Damage how)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray picture = file.readAll();
        file.close();
        const auto rewrite = [&](const QByteArray &bytes) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            file.close();
        };
        switch (how) {
        case Damage::Missing:
            QVERIFY(QFile::remove(path));
            break;
        case Damage::Empty:
            rewrite({});
            break;
        case Damage::CutToHeader:
            rewrite(picture.left(20));
            break;
        case Damage::CutShort:
            rewrite(picture.left(picture.size() - 16)); // the last of the picture data is lost
            break;
        case Damage::NotAPicture:
            rewrite("These are not the faces you are looking for.\n");
            break;
        case Damage::AFolder:
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
            break;
        case Damage::APipe:
            // Reading a pipe that nobody writes to would wait for ever.
            QVERIFY(QFile::remove(path));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            break;
        case Damage::ALinkToAPipe: {
            const QString pipe = path + QStringLiteral(".pipe");
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(pipe, path));
            break;
        }
        }
    }

    // The picture a toss shows for a face ("heads"): the large one where the
    // ratio asks for it and it can be read, else the ordinary one where it
    // can be read; null when neither can, and the coin keeps its picture.
    static QImage shownFace(const QString &pics, const QString &face, const QStringList &damaged,
                            Damage how)
    {
        QStringList candidates{face + QStringLiteral(".jpg")};
        if (ratio() > 1)
            candidates.prepend(face + QStringLiteral("@2x.jpg"));
        for (const QString &file : candidates) {
            // Only a face that can be shown is read here: a pipe would block the test.
            if (!damaged.contains(file) || how == Damage::CutShort)
                return QImage(pics + QLatin1Char('/') + file);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
            QCOMPARE(ratio(), 2.0);
    }

    void tossesGoOnWithDamagedFaces_data()
    {
        QTest::addColumn<QStringList>("damaged");
        QTest::addColumn<int>("damage");
        QTest::newRow("pics empty")
            << QStringList{"heads.jpg", "heads@2x.jpg", "tails.jpg", "tails@2x.jpg"}
            << int(Damage::Missing);
        const std::pair<const char *, Damage> damages[] = {
            {"missing", Damage::Missing},
            {"empty", Damage::Empty},
            {"cut to its header", Damage::CutToHeader},
            {"cut short", Damage::CutShort},
            {"not a JPEG", Damage::NotAPicture},
            {"a folder", Damage::AFolder},
            {"a named pipe", Damage::APipe},
            {"a link to a named pipe", Damage::ALinkToAPipe}};
        for (const char *file : {"heads.jpg", "heads@2x.jpg"}) {
            for (const auto &[what, damage] : damages) {
                QTest::addRow("%s %s", file, what) << QStringList{file} << int(damage);
            }
        }
        QTest::newRow("heads.jpg and heads@2x.jpg named pipes")
            << QStringList{"heads.jpg", "heads@2x.jpg"} << int(Damage::APipe);
    }
    void tossesGoOnWithDamagedFaces()
    {
        QFETCH(QStringList, damaged);
        QFETCH(int, damage);
        ReadingRun run;
        const QString pics = run.platform.picsFolder();
        writeLargeFaces(pics);
        const QImage builtIn = pictures::builtInCoin(ratio()).toImage();
        for (const QString &file : damaged)
            damageFile(pics + QLatin1Char('/') + file, Damage(damage));
        const QImage heads = shownFace(pics, QStringLiteral("heads"), damaged, Damage(damage));
        const QImage tails = shownFace(pics, QStringLiteral("tails"), damaged, Damage(damage));

        run.cast({9}); // three heads
        const QImage afterHeads = heads.isNull() ? builtIn : heads;
        for (int n = 0; n < 3; ++n)
            QCOMPARE(coin(run.form, n), afterHeads);
        run.cast({6}); // three tails
        const QImage afterTails = tails.isNull() ? afterHeads : tails;
        for (int n = 0; n < 3; ++n)
            QCOMPARE(coin(run.form, n), afterTails);
        run.cast({9, 9}); // heads again: an unreadable face keeps the tails
        for (int n = 0; n < 3; ++n)
            QCOMPARE(coin(run.form, n), heads.isNull() ? afterTails : heads);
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
