/*
 * Checks the tables of trigrams and hexagram parts, both against rows written out by hand and
 * against each other. Data-driven slots feed QTest rows into findTrigram, findHexagramParts,
 * hexagramParts and hexagramPartsLines. Whole-table slots loop over every trigram or every number
 * up to kHexagramCount and cross-check the six-character key from hexagramByNumber against the
 * parts' lower and upper lines, nuclear numbers and titles. In a line string, index 0 is the
 * bottom line, '1' is solid and '0' is broken, so heaven is "111" and earth is "000".
 */
#include "catalogue/hexagramcatalogue.h"
#include "catalogue/hexagramparts.h"
#include "catalogue/hexagrampartstext.h"

#include <QSet>
#include <QTest>

// Registering the enum lets it be a QTest data column, which QFETCH in thePartsInWords needs.
Q_DECLARE_METATYPE(ChineseNameForm)

namespace {

// Symbols and names such as Chên are not ASCII, so both the expected rows and the table fields are
// decoded as UTF-8 before being compared as QStrings.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// The hexagram's six-line key, read as Latin-1. Its first three characters are the lower trigram
// and its last three the upper trigram.
QString keyOf(int number)
{
    return QLatin1String(hexagramByNumber(number).key);
}

} // namespace

// The parts of a hexagram are worked out from its lines; these tests hold
// them against rows known by heart and the 64 against each other.
class TestHexagramParts : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a line string, bottom line first, with the symbol, name and image expected
    // from findTrigram.
    void theEightTrigrams_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("image");
        QTest::newRow("heaven") << "111" << utf8(u8"☰") << "Ch'ien"
                                << "heaven";
        QTest::newRow("lake") << "110" << utf8(u8"☱") << "Tui"
                              << "lake";
        QTest::newRow("fire") << "101" << utf8(u8"☲") << "Li"
                              << "fire";
        QTest::newRow("thunder") << "100" << utf8(u8"☳") << utf8(u8"Chên") << "thunder";
        QTest::newRow("wind") << "011" << utf8(u8"☴") << "Sun"
                              << "wind";
        QTest::newRow("water") << "010" << utf8(u8"☵") << "K'an"
                               << "water";
        QTest::newRow("mountain") << "001" << utf8(u8"☶") << utf8(u8"Kên") << "mountain";
        QTest::newRow("earth") << "000" << utf8(u8"☷") << "K'un"
                               << "earth";
    }
    void theEightTrigrams()
    {
        QFETCH(QString, lines);
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QFETCH(QString, image);
        // A failing QVERIFY returns from the slot, so an empty optional never reaches the
        // dereferences below.
        const std::optional<Trigram> trigram = findTrigram(lines);
        QVERIFY(trigram);
        QCOMPARE(QLatin1String(trigram->lines), lines);
        QCOMPARE(utf8(trigram->symbol), symbol);
        QCOMPARE(utf8(trigram->name), name);
        QCOMPARE(utf8(trigram->image), image);
    }

    // Unicode numbers its trigram signs from U+2630 with the broken lines as
    // bits: 1 for the top line, 2 for the middle, 4 for the bottom.
    void eachSymbolIsTheUnicodeSignOfItsLines()
    {
        QSet<QString> seen;
        for (const Trigram &trigram : allTrigrams()) {
            const QString lines = QLatin1String(trigram.lines);
            QCOMPARE(lines.size(), 3);
            // Worked example for thunder, "100": the bottom line is solid and adds 0, the middle
            // line is broken and adds 2, and the top line is broken and adds 1. That gives 3,
            // which is U+2633, the ☳ of the thunder row.
            const int broken = (lines[2] == u'0' ? 1 : 0) + (lines[1] == u'0' ? 2 : 0) +
                               (lines[0] == u'0' ? 4 : 0);
            QCOMPARE(utf8(trigram.symbol), QString(QChar(0x2630 + broken)));
            seen.insert(lines);
        }
        // Eight distinct line strings mean no two trigrams share their lines.
        QCOMPARE(seen.size(), kTrigramCount);
    }

    void notATrigram_data()
    {
        QTest::addColumn<QString>("lines");
        // Only exactly three characters, each '0' or '1', make a trigram. A leading blank is not
        // trimmed away, so " 11" fails.
        QTest::newRow("empty") << "";
        QTest::newRow("two lines") << "11";
        QTest::newRow("four lines") << "1111";
        QTest::newRow("not a line") << "1x1";
        QTest::newRow("a blank") << " 11";
    }
    void notATrigram()
    {
        QFETCH(QString, lines);
        QVERIFY(!findTrigram(lines));
    }

    void knownHexagrams_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<int>("nuclear");
        QTest::addColumn<QString>("nuclearTitle");
        // The nuclear number and its full title come from the table of parts, and the title text
        // must match the catalogue's title byte for byte.
        QTest::newRow("1") << 1 << "Ch'ien"
                           << "Ch'ien" << 1 << "1 Ch'ien The Creative";
        QTest::newRow("2") << 2 << "K'un"
                           << "K'un" << 2 << "2 K'un The Receptive";
        QTest::newRow("3") << 3 << utf8(u8"Chên") << "K'an" << 23 << "23 Po Splitting Apart";
        QTest::newRow("11") << 11 << "Ch'ien"
                            << "K'un" << 54 << "54 Kuei Mei The Marrying Maiden";
        QTest::newRow("12") << 12 << "K'un"
                            << "Ch'ien" << 53 << "53 Chien Development (Gradual Progress)";
        QTest::newRow("29") << 29 << "K'an"
                            << "K'an" << 27
                            << "27 I The Corners of the Mouth (Providing Nourishment)";
        QTest::newRow("30") << 30 << "Li"
                            << "Li" << 28 << "28 Ta Kuo Preponderance of the Great";
        QTest::newRow("51") << 51 << utf8(u8"Chên") << utf8(u8"Chên") << 39
                            << "39 Chien Obstruction";
        QTest::newRow("55") << 55 << "Li" << utf8(u8"Chên") << 28
                            << "28 Ta Kuo Preponderance of the Great";
        QTest::newRow("63") << 63 << "Li"
                            << "K'an" << 64 << "64 Wei Chi Before Completion";
        QTest::newRow("64") << 64 << "K'an"
                            << "Li" << 63 << "63 Chi Chi After Completion";
    }
    void knownHexagrams()
    {
        QFETCH(int, number);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(int, nuclear);
        QFETCH(QString, nuclearTitle);
        // findHexagramParts looks the parts up by line key, while hexagramParts takes the number,
        // so this row exercises the key path.
        const std::optional<HexagramParts> parts = findHexagramParts(keyOf(number));
        QVERIFY(parts);
        QCOMPARE(parts->number, number);
        QCOMPARE(utf8(parts->lower.name), lower);
        QCOMPARE(utf8(parts->upper.name), upper);
        QCOMPARE(parts->nuclearNumber, nuclear);
        QCOMPARE(QLatin1String(parts->nuclearTitle), nuclearTitle);
    }

    // Each trigram doubled is the hexagram named after it.
    void theDoubledTrigrams_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("trigram");
        QTest::newRow("1") << 1 << "Ch'ien";
        QTest::newRow("2") << 2 << "K'un";
        QTest::newRow("29") << 29 << "K'an";
        QTest::newRow("30") << 30 << "Li";
        QTest::newRow("51") << 51 << utf8(u8"Chên");
        QTest::newRow("52") << 52 << utf8(u8"Kên");
        QTest::newRow("57") << 57 << "Sun";
        QTest::newRow("58") << 58 << "Tui";
    }
    void theDoubledTrigrams()
    {
        QFETCH(int, number);
        QFETCH(QString, trigram);
        const HexagramParts parts = hexagramParts(number);
        QCOMPARE(utf8(parts.lower.name), trigram);
        QCOMPARE(utf8(parts.upper.name), trigram);
    }

    void the64AgreeWithEachOther()
    {
        QSet<QString> pairs;
        for (int number = 1; number <= kHexagramCount; ++number) {
            const QString key = keyOf(number);
            // Labels each QVERIFY2 failure with the hexagram that broke, since one slot covers all
            // of them.
            const QByteArray where = "hexagram " + QByteArray::number(number);
            const HexagramParts parts = hexagramParts(number);
            QVERIFY2(parts.number == number, where);
            // Checking for the number followed by a space keeps "1" from matching a title that
            // starts with "10".
            QVERIFY2(QLatin1String(hexagramByNumber(number).title)
                         .startsWith(QString::number(number) + u' '),
                     where);
            QVERIFY2(hexagramNumber(key) == number, where);
            // The key is the lower trigram's lines followed by the upper trigram's lines, bottom
            // line first.
            QVERIFY2(QLatin1String(parts.lower.lines) + QLatin1String(parts.upper.lines) == key,
                     where);
            // The '/' keeps each pair unambiguous. Because there are 64 distinct pairs, every
            // lower and upper combination belongs to exactly one hexagram.
            pairs.insert(QLatin1String(parts.lower.lines) + u'/' +
                         QLatin1String(parts.upper.lines));

            // Lines 2 to 4 below, 3 to 5 above.
            const QString hidden = key.mid(1, 3) + key.mid(2, 3);
            QVERIFY2(keyOf(parts.nuclearNumber) == hidden, where);
            QVERIFY2(QLatin1String(parts.nuclearTitle) ==
                         QLatin1String(hexagramByNumber(parts.nuclearNumber).title),
                     where);
            QVERIFY2(QLatin1String(parts.nuclearTitle)
                         .startsWith(QString::number(parts.nuclearNumber) + u' '),
                     where);
        }
        QCOMPARE(pairs.size(), kHexagramCount);
    }

    // Only sixteen hexagrams are ever nuclear, and taking the nuclear
    // hexagram again and again ends in 1, 2, 63 or 64.
    void nuclearHexagramsCloseOnFour()
    {
        QSet<int> nuclear;
        for (int number = 1; number <= kHexagramCount; ++number) {
            nuclear.insert(hexagramParts(number).nuclearNumber);
            int inner = number;
            // The rows above give 1 and 2 as their own nuclear hexagrams, and 63 and 64 as each
            // other's. So once a chain reaches one of these four, it stays among them, and three
            // steps are enough for every chain to get there.
            for (int step = 0; step < 3; ++step)
                inner = hexagramParts(inner).nuclearNumber;
            QVERIFY2((QSet<int>{1, 2, 63, 64}.contains(inner)),
                     qPrintable(QStringLiteral("hexagram %1 ends in %2").arg(number).arg(inner)));
        }
        QCOMPARE(nuclear.size(), 16);
    }

    void notAHexagram_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << "";
        QTest::newRow("five lines") << "10110";
        QTest::newRow("seven lines") << "1011001";
        QTest::newRow("not a line") << "10110x";
        // Six characters, but they are toss values and not '0'/'1'. Both lookups must refuse this
        // key, not just keys of the wrong length.
        QTest::newRow("digits of a toss") << "787968";
    }
    void notAHexagram()
    {
        QFETCH(QString, key);
        // The number lookup and the parts lookup must agree in rejecting every malformed key.
        QVERIFY(!hexagramNumber(key));
        QVERIFY(!findHexagramParts(key));
    }

    void thePartsInWords_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<ChineseNameForm>("form");
        QTest::addColumn<QStringList>("lines");
        // The expected output is four lines in a fixed order: lower trigram, upper trigram,
        // Chinese name, nuclear hexagram. Only the Chinese name line changes with the form.
        QTest::newRow("55") << 55 << ChineseNameForm::CharactersAndPinyin
                            << QStringList{
                                   utf8(u8"Lower trigram: ☲ Li, fire"),
                                   utf8(u8"Upper trigram: ☳ Chên, thunder"),
                                   utf8(u8"Chinese name: 豐 fēng"),
                                   "Nuclear hexagram: 28 Ta Kuo Preponderance of the Great"};
        QTest::newRow("55 in pinyin alone")
            << 55 << ChineseNameForm::PinyinOnly
            << QStringList{utf8(u8"Lower trigram: ☲ Li, fire"),
                           utf8(u8"Upper trigram: ☳ Chên, thunder"), utf8(u8"Chinese name: fēng"),
                           "Nuclear hexagram: 28 Ta Kuo Preponderance of the Great"};
        QTest::newRow("63") << 63 << ChineseNameForm::CharactersAndPinyin
                            << QStringList{utf8(u8"Lower trigram: ☲ Li, fire"),
                                           utf8(u8"Upper trigram: ☵ K'an, water"),
                                           utf8(u8"Chinese name: 既濟 jì jì"),
                                           "Nuclear hexagram: 64 Wei Chi Before Completion"};
        QTest::newRow("52 in pinyin alone")
            << 52 << ChineseNameForm::PinyinOnly
            << QStringList{utf8(u8"Lower trigram: ☶ Kên, mountain"),
                           utf8(u8"Upper trigram: ☶ Kên, mountain"), utf8(u8"Chinese name: gèn"),
                           "Nuclear hexagram: 40 Hsieh Deliverance"};
    }
    void thePartsInWords()
    {
        QFETCH(int, number);
        QFETCH(ChineseNameForm, form);
        QFETCH(QStringList, lines);
        // Comparing the whole list also checks how many lines there are and their order, not only
        // their text.
        QCOMPARE(hexagramPartsLines(hexagramParts(number), form), lines);
    }

    // Where the characters cannot be shown, none of them is written.
    void pinyinAloneHasNoChineseCharacter()
    {
        for (int number = 1; number <= kHexagramCount; ++number) {
            // Joining all four lines lets a single scan cover every part of the text for this
            // hexagram.
            const QString text =
                hexagramPartsLines(hexagramParts(number), ChineseNameForm::PinyinOnly).join(u'\n');
            // toUcs4 yields whole code points, so a character that QString holds as a surrogate
            // pair is still checked as one character.
            for (const char32_t character : text.toUcs4()) {
                QVERIFY2(QChar::script(character) != QChar::Script_Han,
                         qPrintable(QStringLiteral("hexagram %1: %2").arg(number).arg(text)));
            }
        }
    }
};

// The parts are plain data and text, so a QCoreApplication without a GUI is enough to run these
// tests.
QTEST_GUILESS_MAIN(TestHexagramParts)
#include "tst_hexagramparts.moc"
