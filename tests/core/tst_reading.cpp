/*
 * Checks workOutReading, which turns a full set of six line marks and an Occasion into a Reading.
 * The Reading holds the cast and changed hexagrams with their keys, titles and parts, a text for
 * each changing line, two card indexes and the occasion; an incomplete cast gives no reading.
 * transcriptParagraphs then renders a Reading as paragraphs tagged by topic, for a given locale
 * and font. Several tests share the one Feng reading that fengIntoHsien builds.
 */
#include "casting/reading.h"
#include "casting/readingtranscript.h"
#include "marksof.h"

#include <QFont>
#include <QLocale>
#include <QTest>

namespace {

const Occasion kByHand{CastMethod::ByHand, QDateTime(QDate(2026, 12, 15), QTime(21, 5)),
                       QStringLiteral("Ann"), QStringLiteral("Shall I move?")};

// 55 Feng with lines 1 and 5 changing, into 31 Hsien.
Reading fengIntoHsien()
{
    // The marks 9, 8, 7, 7, 6, 8 give the key 101100, and turning the 9 and the 6 over gives
    // 001110.
    const std::optional<Reading> reading = workOutReading(marksOf({9, 8, 7, 7, 6, 8}), kByHand);
    // Without this reading every test built on it is void, so the whole run stops.
    if (!reading)
        qFatal("no reading of 55");
    return *reading;
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// DejaVu Sans alone, as on a machine without a font for Chinese.
QFont latinFontAlone()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Without font merging, Qt cannot borrow characters from other fonts, so the Chinese
    // characters count as missing.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Returns the first paragraph on the topic, or null. The pointer points into the list and is valid
// only while that list lives.
const TranscriptParagraph *paragraphOn(const QList<TranscriptParagraph> &paragraphs,
                                       TranscriptParagraph::Topic topic)
{
    for (const TranscriptParagraph &paragraph : paragraphs) {
        if (paragraph.topic == topic)
            return &paragraph;
    }
    return nullptr;
}

} // namespace

// A reading is worked out once from its six lines; everything that tells it
// reads that one value.
class TestReading : public QObject
{
    Q_OBJECT

    using Topic = TranscriptParagraph::Topic;

private slots:
    // The date heading and other texts depend on the default locale, so it is fixed for the whole
    // run.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void aCompleteCastIsWorkedOutWhole()
    {
        const Reading reading = fengIntoHsien();
        QCOMPARE(reading.cast.key, QStringLiteral("101100"));
        QCOMPARE(QLatin1String(reading.cast.entry.title),
                 QLatin1String("55 Fo'^e'ng Abundance [Fullness]"));
        QCOMPARE(reading.cast.parts.number, 55);
        QCOMPARE(utf8(reading.cast.parts.lower.name), QStringLiteral("Li"));
        QCOMPARE(utf8(reading.cast.parts.upper.name), utf8(u8"Chên"));
        QCOMPARE(reading.cast.parts.nuclearNumber, 28);

        QVERIFY(reading.hasChangingLines());
        QCOMPARE(reading.changed.key, QStringLiteral("001110"));
        QCOMPARE(QLatin1String(reading.changed.entry.title),
                 QLatin1String("31 Hsien Influence (Wooing)"));
        QCOMPARE(reading.changed.parts.nuclearNumber, 44);

        QVERIFY(reading.changes.rows[0].startsWith(QLatin1String("Line 1: ")));
        QVERIFY(reading.changes.rows[4].startsWith(QLatin1String("Line 5: ")));
        for (int slot : {1, 2, 3, 5})
            QVERIFY(reading.changes.rows[slot].isEmpty());
        QCOMPARE(reading.cards, (QList<CardIndex>{3, 49}));
        QCOMPARE(reading.occasion.method, CastMethod::ByHand);
        QCOMPARE(reading.occasion.userName, QStringLiteral("Ann"));
    }

    void withoutChangingLinesBothHexagramsAreOne()
    {
        // A default Occasion is enough for working out the hexagrams.
        const std::optional<Reading> reading =
            workOutReading(marksOf({7, 7, 7, 8, 8, 8}), Occasion{});
        QVERIFY(reading);
        QVERIFY(!reading->hasChangingLines());
        // Three sevens then three eights give hexagram 11, and with nothing changing the changed
        // figure is the same one.
        QCOMPARE(reading->cast.parts.number, 11);
        QCOMPARE(reading->changed.parts.number, 11);
        QVERIFY(reading->changes.changingLines.isEmpty());
    }

    void anIncompleteCastIsNoReading_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("nothing cast") << QList<int>{};
        QTest::newRow("five lines") << QList<int>{7, 8, 7, 9, 6};
        // A 0 in a slot counts as a missing line even when all six slots are filled.
        QTest::newRow("a line missing in between") << QList<int>{7, 8, 0, 9, 6, 8};
    }
    void anIncompleteCastIsNoReading()
    {
        QFETCH(QList<int>, lines);
        QVERIFY(!workOutReading(marksFrom(lines), kByHand));
    }

    void theTranscriptTellsItInJournalOrder()
    {
        const QList<TranscriptParagraph> paragraphs =
            transcriptParagraphs(fengIntoHsien(), QLocale(), QFont());
        QList<Topic> topics;
        for (const TranscriptParagraph &paragraph : paragraphs)
            topics.append(paragraph.topic);
        // There is one Card paragraph for each of the two cards, in the reading's order.
        QCOMPARE(topics, (QList<Topic>{Topic::Occasion, Topic::Asker, Topic::Lines, Topic::Hexagram,
                                       Topic::Judgement, Topic::Image, Topic::ChangingLines,
                                       Topic::Card, Topic::Card}));
        // The weekday and month names come from the locale set in initTestCase.
        QCOMPARE(paragraphs[0].heading, QStringLiteral("Tuesday, 15 December 2026 21:05"));
        QCOMPARE(paragraphs[0].lines, QStringList{"Cast by hand"});
        QCOMPARE(paragraphs[7].card, CardIndex(3));
        QCOMPARE(paragraphs[8].card, CardIndex(49));
    }

    // The parts follow each hexagram's title; the Chinese name is written in
    // its characters where a font has them, else in pinyin alone.
    void thePartsFollowEachTitle_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("castName");
        QTest::addColumn<QString>("changedName");
        // The default font relies on the machine having a font with the Chinese characters.
        QTest::newRow("installed fonts") << QFont() << utf8(u8"豐 fēng") << utf8(u8"咸 xián");
        QTest::newRow("no font for the characters")
            << latinFontAlone() << utf8(u8"fēng") << utf8(u8"xián");
    }
    void thePartsFollowEachTitle()
    {
        QFETCH(QFont, font);
        QFETCH(QString, castName);
        QFETCH(QString, changedName);
        const QList<TranscriptParagraph> paragraphs =
            transcriptParagraphs(fengIntoHsien(), QLocale(), font);

        const TranscriptParagraph *hexagram = paragraphOn(paragraphs, Topic::Hexagram);
        QVERIFY(hexagram);
        QCOMPARE(hexagram->heading, QStringLiteral("Hexagram 55 Fo'^e'ng Abundance [Fullness]"));
        QCOMPARE(hexagram->lines, (QStringList{utf8(u8"Lower trigram: ☲ Li, fire"),
                                               utf8(u8"Upper trigram: ☳ Chên, thunder"),
                                               QStringLiteral("Chinese name: ") + castName,
                                               QStringLiteral("Nuclear hexagram: 28 Ta Kuo "
                                                              "Preponderance of the Great")}));

        const TranscriptParagraph *changes = paragraphOn(paragraphs, Topic::ChangingLines);
        QVERIFY(changes);
        const qsizetype into =
            changes->lines.indexOf(QStringLiteral("Changes into 31 Hsien Influence (Wooing)"));
        QCOMPARE(into, 2);               // after the texts of lines 1 and 5
        QCOMPARE(changes->changedAt, 2); // a page layout sets it apart by this
        // The changed hexagram's four part lines follow the "Changes into" line, in the same order
        // as the cast hexagram's.
        QCOMPARE(changes->lines.mid(into + 1, 4),
                 (QStringList{utf8(u8"Lower trigram: ☶ Kên, mountain"),
                              utf8(u8"Upper trigram: ☱ Tui, lake"),
                              QStringLiteral("Chinese name: ") + changedName,
                              QStringLiteral("Nuclear hexagram: 44 Kou Coming to Meet")}));
        // Then the judgement of the hexagram changed into.
        QCOMPARE(changes->lines.size(), into + 6);
        // Only the judgement text up to its first carriage return is matched against the start of
        // the last line.
        QVERIFY(changes->lines.last().startsWith(
            QString::fromLatin1(hexagramByNumber(31).judgement).section(u'\r', 0, 0)));
    }
};

// When the GUI module is linked, QTEST_MAIN builds a GUI application, which QFont needs for font
// matching.
QTEST_MAIN(TestReading)
#include "tst_reading.moc"
