/*
 * Checks the tarot tables that LoadTarotCards fills (card names, upright and reversed meanings)
 * and the card pictures, as a Qt Test case run without a GUI. Slots run in declaration order, so
 * the emptiness check sees the tables before any test loads them. Every later test calls
 * LoadTarotCards itself, and the reload test shows that doing so leaves the tables unchanged.
 * meaningFault checks each meaning's length and characters, and clausesOf splits it into clauses
 * so repeated phrases can be found. The pictures are read from their resources and walked marker
 * by marker by isBaselineJpeg.
 */
#include "tarot/cardpictures.h"
#include "tarot/modtarotiching.h"

#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace modTarotIChing;

namespace {

// Lengths inclusive; one paragraph of printable ASCII, no double blanks.
QString meaningFault(const QString &text, int shortest, int longest)
{
    // Checks run in order and the first fault found is the one returned. With shortest 122, a
    // 120-character text reports "120 characters" before its characters are looked at.
    if (text.size() < shortest || text.size() > longest)
        return QStringLiteral("%1 characters").arg(text.size());
    for (QChar c : text) {
        // Any character outside space to tilde fails, which also refuses tabs, line breaks and
        // every non-ASCII letter.
        if (c.unicode() < 32 || c.unicode() > 126)
            return QStringLiteral("character %1").arg(c.unicode());
    }
    // Control characters are already refused above, so trimmed() can only differ here through a
    // leading or trailing space.
    if (text.contains(QLatin1String("  ")) || text.trimmed() != text)
        return QStringLiteral("stray blanks");
    // An empty string means the text passed every check.
    return {};
}

// Runs of lower-case words between punctuation marks: a phrase is a run of
// words inside one of them.
QList<QStringList> clausesOf(const QString &text)
{
    QList<QStringList> clauses;
    static const QRegularExpression punctuation(QStringLiteral("[.,;:!?]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Lower-casing first makes "Joy" and "joy" the same word, and SkipEmptyParts drops the empty
    // pieces left by ", " or a final full stop. For example, "Calm, then joy." gives [[calm],
    // [then, joy]]. Hyphens and apostrophes are not in the class, so they stay inside words.
    for (const QString &clause : text.toLower().split(punctuation, Qt::SkipEmptyParts))
        clauses.append(clause.split(blanks, Qt::SkipEmptyParts));
    return clauses;
}

// True when the JPEG data carries a baseline frame header (SOF0) and no
// progressive one.
bool isBaselineJpeg(const QByteArray &data)
{
    // FF D8 is the JPEG start-of-image marker; anything else is refused at once.
    if (!data.startsWith("\xFF\xD8"))
        return false;
    bool baseline = false;
    // Each step reads a marker and its two-byte big-endian length, so the loop needs four bytes
    // left from i. Data that ends before a start-of-scan marker gives false.
    for (qsizetype i = 2; i + 3 < data.size();) {
        // Segments are expected back to back, so a byte other than FF where a marker should start
        // ends the walk as not baseline.
        if (uchar(data[i]) != 0xFF)
            return false;
        const uchar marker = uchar(data[i + 1]);
        if (marker == 0xC0)
            baseline = true;
        // C2 is the progressive frame header and DA the start of scan. The answer is true only
        // when the scan begins after a C0 header was seen, so meeting C2 first always gives false.
        if (marker == 0xC2 || marker == 0xDA) // progressive, or the image data begins
            return baseline && marker == 0xDA;
        // The length counts its own two bytes but not the marker, hence the step of 2 + length: at
        // i = 2 with FF E0 00 10, the next marker is read at 20.
        const int length = (uchar(data[i + 2]) << 8) | uchar(data[i + 3]);
        i += 2 + length;
    }
    return false;
}

} // namespace

class TestTarotCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void tablesAreEmptyUntilLoaded()
    {
        // The first test of the run sees the tables as the program starts them.
        for (int card = 0; card < kCardCount; ++card) {
            // Moving this slot below any test that calls LoadTarotCards makes it fail, since the
            // tables stay filled for the rest of the run.
            QVERIFY(!TarotCardName[card]);
            QVERIFY(!TarotCardDesc[card]);
            QVERIFY(!TarotCardReverseDesc[card]);
        }
    }

    void majorCards_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // The expected names are listed by index, so a name's position in this array is the table
        // slot it must occupy; the row tag is the card name.
        const char *names[] = {
            "Death",          "The Hermit",         "Judgement",   "Justice",
            "Strength",       "Temperance",         "The Fool",    "The Chariot",
            "The Devil",      "The Emperor",        "The Empress", "The Hanged Man",
            "The Hierophant", "The High Priestess", "The Lovers",  "The Magician",
            "The Moon",       "The Star",           "The Sun",     "The Tower",
            "The World",      "Wheel Fortune"};
        // Rows cover indices 0 to 21; the minor cards fill 22 to 77.
        for (int index = 0; index < 22; ++index)
            QTest::newRow(names[index]) << index << QString::fromLatin1(names[index]);
    }
    void majorCards()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        // Each row loads for itself, so any single row can run on its own.
        LoadTarotCards();
        QCOMPARE(QLatin1String(TarotCardName[index]), name);
    }

    void minorCardsFollowRankAndSuit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        const char *suits[] = {"Cups", "Pentacles", "Swords", "Wands"};
        // Each entry gives the table slot of that rank in each suit. Two of Pentacles sits at 77,
        // the last slot, while Two of Cups, Swords and Wands take 22 to 24, and every later rank
        // takes four slots in a row.
        const struct
        {
            const char *rank;
            int cups, pentacles, swords, wands;
        } ranks[] = {
            {"Two", 22, 77, 23, 24},   {"Three", 25, 26, 27, 28}, {"Four", 29, 30, 31, 32},
            {"Five", 33, 34, 35, 36},  {"Six", 37, 38, 39, 40},   {"Seven", 41, 42, 43, 44},
            {"Eight", 45, 46, 47, 48}, {"Nine", 49, 50, 51, 52},  {"Ten", 53, 54, 55, 56},
            {"Ace", 57, 58, 59, 60},   {"King", 61, 62, 63, 64},  {"Knight", 65, 66, 67, 68},
            {"Page", 69, 70, 71, 72},  {"Queen", 73, 74, 75, 76}};
        // Fourteen ranks in four suits give 56 rows, for instance "Queen of Wands" expecting slot
        // 76.
        for (const auto &rank : ranks) {
            const int indices[] = {rank.cups, rank.pentacles, rank.swords, rank.wands};
            for (int suit = 0; suit < 4; ++suit) {
                const QString name = QStringLiteral("%1 of %2")
                                         .arg(QLatin1String(rank.rank), QLatin1String(suits[suit]));
                QTest::newRow(qPrintable(name)) << name << indices[suit];
            }
        }
    }
    void minorCardsFollowRankAndSuit()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        LoadTarotCards();
        QCOMPARE(QLatin1String(TarotCardName[index]), name);
    }

    void meaningsKeepTheirForm()
    {
        LoadTarotCards();
        QSet<QString> seen;
        for (int card = 0; card < kCardCount; ++card) {
            const QString name = QLatin1String(TarotCardName[card]);
            // Names run from 5 to 19 characters inclusive.
            QVERIFY(name.size() >= 5 && name.size() <= 19);
            // Upright meanings may run 138 to 344 characters, reversed ones 122 to 310.
            const QString upright = meaningFault(QLatin1String(TarotCardDesc[card]), 138, 344);
            QVERIFY2(upright.isEmpty(), qPrintable(name + QLatin1String(" upright: ") + upright));
            const QString reversed =
                meaningFault(QLatin1String(TarotCardReverseDesc[card]), 122, 310);
            QVERIFY2(reversed.isEmpty(),
                     qPrintable(name + QLatin1String(" reversed: ") + reversed));
            seen.insert(QLatin1String(TarotCardDesc[card]));
            seen.insert(QLatin1String(TarotCardReverseDesc[card]));
        }
        // The set only reaches twice the card count when no meaning text is repeated, whether
        // between cards or between a card's two sides.
        QCOMPARE(seen.size(), 2 * kCardCount);
    }

    // A phrase met in many meanings reads as a formula; the longer the
    // phrase, the fewer meanings may share it.
    void noPhraseRecursAcrossManyMeanings_data()
    {
        // words is the phrase length, and most is the largest number of meanings allowed to
        // contain any one phrase of that length.
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("most");
        QTest::newRow("three words, at most three meanings") << 3 << 3;
        QTest::newRow("four words, at most two meanings") << 4 << 2;
        QTest::newRow("five words, one meaning") << 5 << 1;
    }
    void noPhraseRecursAcrossManyMeanings()
    {
        QFETCH(int, words);
        QFETCH(int, most);
        LoadTarotCards();
        QMap<QString, QStringList> meaningsWith;
        for (int card = 0; card < kCardCount; ++card) {
            const QString name = QLatin1String(TarotCardName[card]);
            for (auto [text, side] : {std::pair{TarotCardDesc[card], " upright"},
                                      std::pair{TarotCardReverseDesc[card], " reversed"}}) {
                // Phrases are collected per meaning in a set, so a phrase repeated within one
                // meaning counts that meaning only once.
                QSet<QString> phrases;
                for (const QStringList &clause : clausesOf(QLatin1String(text))) {
                    // This takes every run of exactly words consecutive words inside one clause.
                    // Runs never reach across punctuation, and a clause shorter than words adds
                    // nothing.
                    for (qsizetype first = 0; first + words <= clause.size(); ++first)
                        phrases.insert(clause.mid(first, words).join(QLatin1Char(' ')));
                }
                // Each meaning is recorded as the card name plus its side, e.g. "Death upright".
                for (const QString &phrase : phrases)
                    meaningsWith[phrase].append(name + QLatin1String(side));
            }
        }
        // The test log cuts long messages short: each phrase's meanings go
        // to a line of their own, the failure names the phrases.
        QStringList repeated;
        // QMap iterates in key order, so the warnings come out sorted by phrase.
        for (auto it = meaningsWith.cbegin(); it != meaningsWith.cend(); ++it) {
            if (it.value().size() > most) {
                repeated.append(QStringLiteral("\"%1\" (%2)").arg(it.key()).arg(it.value().size()));
                qWarning("\"%s\" in %s", qPrintable(it.key()),
                         qPrintable(it.value().join(QLatin1String(", "))));
            }
        }
        QVERIFY2(repeated.isEmpty(), qPrintable(QStringLiteral("shared by too many meanings: ") +
                                                repeated.join(QLatin1String(", "))));
    }

    void loadingAgainLeavesTheSameTables()
    {
        LoadTarotCards();
        // Copies of all three tables are taken after a first load and compared with the tables
        // after a second one, so a second load must leave every entry as it was.
        const auto names = TarotCardName;
        const auto upright = TarotCardDesc;
        const auto reversed = TarotCardReverseDesc;
        LoadTarotCards();
        QCOMPARE(TarotCardName, names);
        QCOMPARE(TarotCardDesc, upright);
        QCOMPARE(TarotCardReverseDesc, reversed);
    }

    void picturesArePlacedByPosition()
    {
        // Picture positions count from 1, and each key is one below the position: position 1 has
        // r0.jpg and position 78 has r77.jpg.
        QCOMPARE(cardpictures::keyAt(1), QStringLiteral("r0.jpg"));
        QCOMPARE(cardpictures::keyAt(78), QStringLiteral("r77.jpg"));
        // Positions outside 1 to 78 give an empty key and a null picture rather than failing.
        QVERIFY(cardpictures::keyAt(0).isEmpty());
        QVERIFY(cardpictures::keyAt(79).isEmpty());
        QVERIFY(cardpictures::pictureAt(0, 1).isNull());
        QVERIFY(cardpictures::pictureAt(79, 1).isNull());
    }

    void everyPictureIsADistinctBaselineJpeg()
    {
        QSet<QByteArray> contents;
        // Positions run from 1 to tarot::kCardCount, the same 1-based numbering as keyAt.
        for (int position = 1; position <= tarot::kCardCount; ++position) {
            const QString path = cardpictures::resourceAt(position);
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QByteArray data = file.readAll();
            // Both the byte-level marker walk and QImageReader must accept each file, and every
            // picture must be exactly 142 by 250 pixels.
            QVERIFY2(isBaselineJpeg(data), qPrintable(path));
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            QCOMPARE(reader.size(), QSize(142, 250));
            contents.insert(data);
        }
        // The set of file contents only matches the card count when no two pictures have identical
        // bytes.
        QCOMPARE(contents.size(), tarot::kCardCount);
    }
};

QTEST_GUILESS_MAIN(TestTarotCatalogue)
#include "tst_tarotcatalogue.moc"
