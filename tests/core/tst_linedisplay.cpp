/*
 * Checks describeLines, which turns the marks of a cast into display data. The marks are the line
 * values 6 to 9, read from the bottom line up. For each line it gives a text row for the cast
 * figure and one for the changed figure. It also gives the bottom and top parts, which hexagramKey
 * joins into a key of ones and zeros, and a list of the changing lines. A 6 or a 9 is an old line
 * that changes: it is drawn with its mark in the cast row and as its opposite in the changed row,
 * and it adds one "Line N Changed" entry. The last test covers trimBlanks.
 */
#include "casting/linedisplay.h"
#include "marksof.h"
#include "platform/trimblanks.h"

#include <QTest>

class TestLineDisplay : public QObject
{
    Q_OBJECT

private slots:
    // The four glyphs are fixed texts, and the rows below are compared against them.
    void glyphsAreSpelledOut()
    {
        QCOMPARE(QLatin1String(glyph::OldYin), QLatin1String("------ x ------"));
        QCOMPARE(QLatin1String(glyph::Broken), QLatin1String("------    ------"));
        QCOMPARE(QLatin1String(glyph::OldYang), QLatin1String("------ o ------"));
        QCOMPARE(QLatin1String(glyph::Solid), QLatin1String("----------------"));
    }

    // The yang values 7 and 9 give a key of 1 and the yin values 6 and 8 give 0; only 6 and 9
    // change.
    void rowsForEachValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("cast");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("list");
        QTest::newRow("6 old yin") << 6 << "------ x ------"
                                   << "----------------"
                                   << "0"
                                   << "Line 1 Changed\r\n";
        QTest::newRow("7 young yang") << 7 << "----------------"
                                      << "----------------"
                                      << "1"
                                      << "";
        QTest::newRow("8 young yin") << 8 << "------    ------"
                                     << "------    ------"
                                     << "0"
                                     << "";
        QTest::newRow("9 old yang") << 9 << "------ o ------"
                                    << "------    ------"
                                    << "1"
                                    << "Line 1 Changed\r\n";
    }
    void rowsForEachValue()
    {
        QFETCH(int, value);
        QFETCH(QString, cast);
        QFETCH(QString, changed);
        QFETCH(QString, key);
        QFETCH(QString, list);
        // Marking a single value fills only the bottom line, so each row array carries one line.
        const LineDisplay display = describeLines(marksOf({value}));
        QCOMPARE(QLatin1String(display.castRow[0]), cast);
        QCOMPARE(QLatin1String(display.changedRow[0]), changed);
        QCOMPARE(hexagramKey(display.bottom, display.top), key);
        QCOMPARE(display.changingLines, list);
        // Lines that were never cast have null rows, not empty texts.
        for (int line = 1; line < 6; ++line) {
            QVERIFY(!display.castRow[line]);
            QVERIFY(!display.changedRow[line]);
        }
    }

    void keysAndChangingLines_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("list");
        QTest::newRow("one line") << QList<int>{7} << "1"
                                  << "";
        // The key is as long as the number of lines cast and is not padded to six.
        QTest::newRow("five lines") << QList<int>{7, 8, 7, 8, 7} << "10101"
                                    << "";
        QTest::newRow("bottom line first") << QList<int>{7, 8, 8, 9, 6, 7} << "100101"
                                           << "Line 4 Changed\r\nLine 5 Changed\r\n";
        QTest::newRow("six sevens") << QList<int>{7, 7, 7, 7, 7, 7} << "111111"
                                    << "";
        QTest::newRow("six eights") << QList<int>{8, 8, 8, 8, 8, 8} << "000000"
                                    << "";
        QTest::newRow("six nines") << QList<int>{9, 9, 9, 9, 9, 9} << "111111"
                                   << "Line 1 Changed\r\nLine 2 Changed\r\nLine 3 Changed\r\n"
                                      "Line 4 Changed\r\nLine 5 Changed\r\nLine 6 Changed\r\n";
        QTest::newRow("six sixes") << QList<int>{6, 6, 6, 6, 6, 6} << "000000"
                                   << "Line 1 Changed\r\nLine 2 Changed\r\nLine 3 Changed\r\n"
                                      "Line 4 Changed\r\nLine 5 Changed\r\nLine 6 Changed\r\n";
        // The key reads from the bottom line, so an old yin at the bottom leads with 0.
        QTest::newRow("old yin at the bottom") << QList<int>{6, 7, 7, 7, 7, 7} << "011111"
                                               << "Line 1 Changed\r\n";
        QTest::newRow("lines 2 and 5") << QList<int>{7, 9, 8, 7, 6, 8} << "110100"
                                       << "Line 2 Changed\r\nLine 5 Changed\r\n";
        QTest::newRow("third line 6") << QList<int>{7, 7, 6} << "110"
                                      << "Line 3 Changed\r\n";
    }
    void keysAndChangingLines()
    {
        QFETCH(QList<int>, values);
        QFETCH(QString, key);
        QFETCH(QString, list);
        const LineDisplay display = describeLines(marksFrom(values));
        QCOMPARE(hexagramKey(display.bottom, display.top), key);
        QCOMPARE(display.changingLines, list);
    }

    void lastSlotAndStrayValuesAreIgnored()
    {
        // Marks has a seventh slot beyond the six lines of the figure.
        Marks marks = marksOf({7, 7, 7, 7, 7, 7});
        marks[6] = 9; // never a line of the figure
        marks[2] = 5; // not a line value: its rows are kept and it adds no key
        const LineDisplay display = describeLines(marks);
        // The stray 5 adds nothing to the key, so the five remaining sevens give a key of five
        // characters.
        QCOMPARE(hexagramKey(display.bottom, display.top), QStringLiteral("11111"));
        QVERIFY(!display.castRow[2]);
        // The 9 in the seventh slot is not counted as a changing line.
        QVERIFY(display.changingLines.isEmpty());
    }

    // Only space characters are cut, and only at the two ends. Tabs and line breaks at the ends
    // are kept, as are breaks inside the text, and a text of spaces alone becomes empty.
    void trimBlanksRemovesOnlySpaces()
    {
        QCOMPARE(trimBlanks(QStringLiteral("  Ann  ")), QStringLiteral("Ann"));
        QCOMPARE(trimBlanks(QStringLiteral("   ")), QString());
        QCOMPARE(trimBlanks(QStringLiteral("\tAnn \r\n")), QStringLiteral("\tAnn \r\n"));
        QCOMPARE(trimBlanks(QStringLiteral(" two\r\nlines ")), QStringLiteral("two\r\nlines"));
    }
};

// These are text checks only, so a core application is enough.
QTEST_GUILESS_MAIN(TestLineDisplay)
#include "tst_linedisplay.moc"
