/*
 * Tests the typedlines helpers, which turn typed characters into cast lines and back, refuse input
 * that cannot be a line, and name the lines still missing. Position in the text is the line,
 * bottom first: a digit from 6 to 9 sets that line, and a blank leaves it at 0, unchosen.
 */
#include "casting/typedlines.h"

#include <QTest>

// Registers CastLines with Qt's meta-type system, which QTest needs in order to use it as a data
// column and with QFETCH.
Q_DECLARE_METATYPE(CastLines)

// Six lines typed at once, bottom line first: what is taken, what is
// refused and why, and what is still missing.
class TestTypedLines : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatCannotBeALine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        // An empty reason means the text is accepted, even when it leaves lines unchosen or holds
        // blanks.
        QTest::newRow("nothing yet") << ""
                                     << "";
        QTest::newRow("a whole cast") << "787968"
                                      << "";
        QTest::newRow("a line not chosen yet") << "78 9"
                                               << "";
        // Digits outside 6 to 9 get the message listing the four line values; any other character
        // gets one that quotes it.
        QTest::newRow("a digit below 6")
            << "7875"
            << "5 is not a line: each line is 6 (old yin), 7 (young yang), "
               "8 (young yin) or 9 (old yang).";
        QTest::newRow("nought") << "0"
                                << "0 is not a line: each line is 6 (old yin), 7 (young yang), "
                                   "8 (young yin) or 9 (old yang).";
        QTest::newRow("a letter")
            << "78a"
            << "\"a\" is not a line: type only the digits 6, 7, 8 and 9, one for each line.";
        QTest::newRow("a comma between lines")
            << "7,8"
            << "\",\" is not a line: type only the digits 6, 7, 8 and 9, one for each line.";
        // Only a seventh character is refused for length; six acceptable characters are a whole
        // cast.
        QTest::newRow("a seventh digit") << "7879687"
                                         << "A hexagram has six lines: a seventh is not taken.";
        // The first thing wrong is what the user hears about.
        QTest::newRow("a letter and too many")
            << "78796x8"
            << "\"x\" is not a line: type only the digits 6, 7, 8 and 9, one for each line.";
    }
    void refusesWhatCannotBeALine()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        // refusal is compared as an exact string, so any change in wording breaks these rows.
        QCOMPARE(typedlines::refusal(typed), reason);
    }

    void linesAndTextFollowEachOther_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CastLines>("lines");
        QTest::newRow("nothing") << "" << CastLines{};
        QTest::newRow("bottom line first") << "787968" << CastLines{7, 8, 7, 9, 6, 8};
        QTest::newRow("the first three") << "966" << CastLines{9, 6, 6, 0, 0, 0};
        QTest::newRow("a gap") << "78 9" << CastLines{7, 8, 0, 9, 0, 0};
        QTest::newRow("only the top line") << "     6" << CastLines{0, 0, 0, 0, 0, 6};
    }
    void linesAndTextFollowEachOther()
    {
        QFETCH(QString, typed);
        QFETCH(CastLines, lines);
        QCOMPARE(typedlines::linesOf(typed), lines);
        // textOf must give back exactly the typed text, so leading and inner blanks survive the
        // round trip, as in "     6".
        QCOMPARE(typedlines::textOf(lines), typed);
    }

    void aTrailingBlankChoosesNothing()
    {
        // A trailing blank parses like nothing typed, and textOf drops unchosen lines at the end,
        // so "78  " comes back as "78" rather than round-tripping.
        QCOMPARE(typedlines::linesOf(QStringLiteral("78  ")), (CastLines{7, 8, 0, 0, 0, 0}));
        QCOMPARE(typedlines::textOf(CastLines{7, 8, 0, 0, 0, 0}), QStringLiteral("78"));
    }

    void saysWhichLinesAreMissing_data()
    {
        QTest::addColumn<CastLines>("lines");
        QTest::addColumn<QString>("missing");
        QTest::newRow("complete") << CastLines{6, 7, 8, 9, 6, 7} << "";
        QTest::newRow("none") << CastLines{}
                              << "No line is chosen yet: type the six lines or choose each one.";
        QTest::newRow("one") << CastLines{6, 7, 8, 0, 6, 7} << "Line 4 is not chosen yet.";
        QTest::newRow("two") << CastLines{6, 7, 8, 9, 0, 0} << "Lines 5 and 6 are not chosen yet.";
        // Several missing lines are joined with commas and a final "and"; all six missing gets its
        // own wording instead.
        QTest::newRow("three apart")
            << CastLines{0, 7, 0, 9, 6, 0} << "Lines 1, 3 and 6 are not chosen yet.";
    }
    void saysWhichLinesAreMissing()
    {
        QFETCH(CastLines, lines);
        QFETCH(QString, missing);
        QCOMPARE(typedlines::missing(lines), missing);
    }
};

QTEST_GUILESS_MAIN(TestTypedLines)
#include "tst_typedlines.moc"
