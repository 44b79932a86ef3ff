#include "loggedwarnings.h"
#include "picturecompare.h"
#include "readingrun.h"
#include "widgets/rawpixels.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QResource>

#include <sys/stat.h>

// The coin faces in pics/ damaged in every way a disk or a careless user
// can: the start form only asks that the folder exists, the tosses go on,
// and a coin whose face cannot be read keeps the picture it showed. Run at
// device pixel ratios 1 and 2: at 2 the large face (heads@2x.jpg) shows
// where it is the ordinary one drawn twice as large, and the ordinary one
// everywhere else. Whatever the files hold, each coin keeps 60 x 60 logical
// pixels.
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

    // The fake platform's plain faces, drawn twice as large.
    static void writeLargeFaces(const QString &pics)
    {
        for (const auto &[name, colour] :
             {std::pair{"/heads@2x.jpg", Qt::yellow}, std::pair{"/tails@2x.jpg", Qt::darkRed}}) {
            QImage face(120, 120, QImage::Format_RGB32);
            face.fill(colour);
            QVERIFY(face.save(pics + QLatin1String(name), "JPG"));
        }
    }

    // A face in one colour with a mark in its top left corner, so that two
    // faces of one colour can still be two pictures.
    static QImage face(int size, const QColor &colour, const QColor &mark = Qt::black)
    {
        QImage picture(size, size, QImage::Format_RGB32);
        picture.fill(colour);
        QPainter(&picture).fillRect(0, 0, size / 3, size / 3, mark);
        return picture;
    }

    static void writeFace(const QString &path, const QImage &picture)
    {
        QFile::remove(path);
        QVERIFY(picture.save(path, "JPG", 95));
    }

    // The coin built into the program, as its resource holds it.
    static QImage builtInCoin()
    {
        const QResource raw(ratio() > 1 ? QStringLiteral(":/vorlin/coin@2x.argb")
                                        : QStringLiteral(":/vorlin/coin.argb"));
        return rawpixels::decode(raw.uncompressedData());
    }

    // Pixel for pixel, whatever the pixel format.
    static bool samePicture(const QImage &a, const QImage &b)
    {
        const auto format = QImage::Format_ARGB32_Premultiplied;
        return !a.isNull() && a.convertToFormat(format) == b.convertToFormat(format);
    }

    static void expectCoins(const FrmMain &form, const QImage &picture, const char *what)
    {
        for (int n = 0; n < 3; ++n) {
            const QByteArray name = "picCoin" + QByteArray::number(n);
            const QLabel *box = child<QLabel>(form, name.constData());
            QCOMPARE(box->size(), QSize(60, 60));
            QVERIFY2(samePicture(box->pixmap().toImage(), picture),
                     qPrintable(QStringLiteral("%1 does not show %2").arg(name, what)));
        }
    }

    // What pics/ holds besides the fake platform's faces.
    enum class Faces {
        TwiceAsLarge,       // heads@2x.jpg is heads.jpg drawn at 120 x 120
        LargeOfTheSameSize, // heads@2x.jpg is 60 x 60
        LargeHuge,          // heads@2x.jpg is 5000 x 5000
        OwnOrdinary,        // the user's own picture in heads.jpg, the old large one beside it
        OtherLarge,         // heads@2x.jpg is another picture at 120 x 120
        OrdinaryTooLarge,   // heads.jpg is 300 x 300, with no large one
    };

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
        // The file each coin shows after a toss of three heads, of three
        // tails, at a ratio of 1 and of 2; empty where it keeps its picture.
        QTest::addColumn<QStringList>("shownAt1");
        QTest::addColumn<QStringList>("shownAt2");
        const QStringList both{"heads.jpg", "tails.jpg"};
        const QStringList bothLarge{"heads@2x.jpg", "tails@2x.jpg"};
        const QStringList noHeads{"", "tails.jpg"};
        const QStringList noHeadsLarge{"", "tails@2x.jpg"};
        const QStringList ordinaryHeads{"heads.jpg", "tails@2x.jpg"};
        QTest::newRow("pics empty")
            << QStringList{"heads.jpg", "heads@2x.jpg", "tails.jpg", "tails@2x.jpg"}
            << int(Damage::Missing) << QStringList{"", ""} << QStringList{"", ""};
        const std::pair<const char *, Damage> damages[] = {
            {"missing", Damage::Missing},
            {"empty", Damage::Empty},
            {"cut to its header", Damage::CutToHeader},
            {"not a JPEG", Damage::NotAPicture},
            {"a folder", Damage::AFolder},
            {"a named pipe", Damage::APipe},
            {"a link to a named pipe", Damage::ALinkToAPipe}};
        for (const auto &[what, damage] : damages) {
            // Without the ordinary face nothing vouches for the large one.
            QTest::addRow("heads.jpg %s", what)
                << QStringList{"heads.jpg"} << int(damage) << noHeads << noHeadsLarge;
            QTest::addRow("heads@2x.jpg %s", what)
                << QStringList{"heads@2x.jpg"} << int(damage) << both << ordinaryHeads;
        }
        // A face cut short still decodes, as far as it goes, in grey.
        QTest::newRow("heads.jpg cut short")
            << QStringList{"heads.jpg"} << int(Damage::CutShort) << both << ordinaryHeads;
        QTest::newRow("heads@2x.jpg cut short")
            << QStringList{"heads@2x.jpg"} << int(Damage::CutShort) << both << ordinaryHeads;
        QTest::newRow("heads.jpg and heads@2x.jpg named pipes")
            << QStringList{"heads.jpg", "heads@2x.jpg"} << int(Damage::APipe) << noHeads
            << noHeadsLarge;
        QTest::newRow("nothing damaged")
            << QStringList{} << int(Damage::Missing) << both << bothLarge;
    }
    void tossesGoOnWithDamagedFaces()
    {
        QFETCH(QStringList, damaged);
        QFETCH(int, damage);
        QFETCH(QStringList, shownAt1);
        QFETCH(QStringList, shownAt2);
        ReadingRun run;
        const QString pics = run.platform.picsFolder() + QLatin1Char('/');
        writeLargeFaces(pics);
        for (const QString &file : damaged)
            damageFile(pics + file, Damage(damage));
        const QStringList shown = ratio() > 1 ? shownAt2 : shownAt1;
        // Only a face that is shown is read here: a pipe would block the test.
        const QImage heads = shown[0].isEmpty() ? QImage() : QImage(pics + shown[0]);
        const QImage tails = shown[1].isEmpty() ? QImage() : QImage(pics + shown[1]);
        const LoggedWarnings warnings("vorlin.pictures");

        run.cast({9}); // three heads
        const QImage afterHeads = heads.isNull() ? builtInCoin() : heads;
        expectCoins(run.form, afterHeads, "the face after heads");
        run.cast({6}); // three tails
        const QImage afterTails = tails.isNull() ? afterHeads : tails;
        expectCoins(run.form, afterTails, "the face after tails");
        run.cast({9, 9}); // heads again: an unreadable face keeps the tails
        expectCoins(run.form, heads.isNull() ? afterTails : heads, "the face after heads again");
        run.cast({8, 7});
        QCOMPARE(textOf(run.form, "Label6"), QStringLiteral("------ o ------"));
        QCOMPARE(textOf(run.form, "Label5"), QStringLiteral("------ x ------"));
        QVERIFY(!textOf(run.form, "lblJudgement").isEmpty());
        QCOMPARE(run.platform.process.ends, 0);
        // An ordinary face that cannot be read is worth a warning.
        if (damaged.contains(QLatin1String("heads.jpg")) && Damage(damage) != Damage::CutShort)
            QVERIFY(!warnings.messages().isEmpty());

        // The start form only asks that the folder exists.
        FrmStart &start = run.startAgain();
        QVERIFY(start.isVisible());
        QVERIFY(run.platform.dialogs.shown.isEmpty());
        QCOMPARE(run.platform.process.ends, 0);
    }

    void coinsKeepTheirSizeWhateverTheFilesHold_data()
    {
        QTest::addColumn<int>("faces");
        QTest::addColumn<QString>("shownAt1"); // the file the coins show after heads
        QTest::addColumn<QString>("shownAt2");
        const auto row = [](const char *name, Faces faces, const char *at1, const char *at2) {
            QTest::newRow(name) << int(faces) << QString::fromLatin1(at1)
                                << QString::fromLatin1(at2);
        };
        row("large face twice as large", Faces::TwiceAsLarge, "heads.jpg", "heads@2x.jpg");
        row("large face 60 x 60", Faces::LargeOfTheSameSize, "heads.jpg", "heads.jpg");
        row("large face 5000 x 5000", Faces::LargeHuge, "heads.jpg", "heads.jpg");
        row("own picture in heads.jpg", Faces::OwnOrdinary, "heads.jpg", "heads.jpg");
        row("another picture in heads@2x.jpg", Faces::OtherLarge, "heads.jpg", "heads.jpg");
        row("heads.jpg 300 x 300", Faces::OrdinaryTooLarge, "heads.jpg", "heads.jpg");
    }
    void coinsKeepTheirSizeWhateverTheFilesHold()
    {
        QFETCH(int, faces);
        QFETCH(QString, shownAt1);
        QFETCH(QString, shownAt2);
        ReadingRun run;
        const QString pics = run.platform.picsFolder() + QLatin1Char('/');
        const QColor gold(230, 190, 40);
        writeFace(pics + "heads.jpg", face(60, gold));
        switch (Faces(faces)) {
        case Faces::TwiceAsLarge:
            writeFace(pics + "heads@2x.jpg", face(120, gold));
            break;
        case Faces::LargeOfTheSameSize:
            writeFace(pics + "heads@2x.jpg", face(60, gold));
            break;
        case Faces::LargeHuge:
            writeFace(pics + "heads@2x.jpg", face(5000, gold));
            break;
        case Faces::OwnOrdinary:
            writeFace(pics + "heads@2x.jpg", face(120, gold));
            writeFace(pics + "heads.jpg", face(60, Qt::darkCyan, Qt::white));
            break;
        case Faces::OtherLarge: {
            // The same gold, the mark in the other corner: another face.
            QImage other = face(120, gold, gold);
            QPainter(&other).fillRect(80, 80, 40, 40, Qt::black);
            writeFace(pics + "heads@2x.jpg", other);
            break;
        }
        case Faces::OrdinaryTooLarge:
            writeFace(pics + "heads.jpg", face(300, gold));
            break;
        }
        const QString file = ratio() > 1 ? shownAt2 : shownAt1;
        QImage expected(pics + file);
        QVERIFY(!expected.isNull());
        // A picture of neither size is shown scaled into the box.
        const bool large = file.endsWith(QLatin1String("@2x.jpg"));
        if (expected.size() != (large ? QSize(120, 120) : QSize(60, 60)))
            expected = expected.scaled(QSize(60, 60) * ratio(), Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);

        run.cast({9}); // three heads
        for (int n = 0; n < 3; ++n) {
            const QByteArray name = "picCoin" + QByteArray::number(n);
            const QLabel *box = child<QLabel>(run.form, name.constData());
            QCOMPARE(box->size(), QSize(60, 60));
            QCOMPARE(box->pixmap().deviceIndependentSize(), QSizeF(60, 60));
            const int largest = pictureDifference(box->pixmap().toImage(), expected).largest;
            QVERIFY2(largest >= 0 && largest <= kJpegTolerance,
                     qPrintable(QStringLiteral("%1 differs from %2 by %3")
                                    .arg(QLatin1String(name), file)
                                    .arg(largest)));
        }
    }
};

QTEST_MAIN(TestPictureFaults)
#include "tst_picturefaults.moc"
