/*
 * Checks the notes the reading form gives once six lines are cast. The line rows of changing lines
 * get their own text, the changing-lines box gets all of those texts plus the hexagram changed
 * into, and the second frame gets the changed hexagram's title, parts and judgement. Each note is
 * given both as an accessible description and as a tooltip. The expected text is built from the
 * hexagram catalogue, and the tests check that the notes leave the visible text alone and are
 * cleared by Start Again.
 */
#include "casting/changingnotes.h"
#include "catalogue/hexagramcatalogue.h"
#include "readingrun.h"

#include <QFrame>

// Beyond its rows, a complete cast tells each changing line's own text and
// the hexagram it changes into, as tooltips and accessible descriptions.
class TestChangingNotes : public QObject
{
    Q_OBJECT

    static QString description(const FrmMain &form, const char *name)
    {
        return child<QWidget>(form, name)->accessibleDescription();
    }
    static QString tooltip(const FrmMain &form, const char *name)
    {
        return child<QWidget>(form, name)->toolTip();
    }
    static QString title(const char *key)
    {
        return QLatin1String(findHexagram(QLatin1String(key))->title);
    }
    static QString lineNote(int number, int line)
    {
        return QStringLiteral("Line %1: ").arg(line) +
               QLatin1String(hexagramByNumber(number).lines[line - 1]);
    }
    // Every control that can carry a note, with the one it carries.
    static QStringList allNotes(const FrmMain &form)
    {
        QStringList found;
        // Names are returned in the order listed here, which the expected lists follow: Label1
        // comes before Label6.
        for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                 "txtChangeLines", "fraHaxagram2"}) {
            if (!description(form, name).isEmpty() || !tooltip(form, name).isEmpty())
                found.append(QLatin1String(name));
        }
        return found;
    }

private slots:
    // The key of the hexagram changed into is the figure the second frame
    // draws: solid rows "1", broken rows "0", line 1 first.
    void changedKeyIsTheSecondFigure_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QString>("changedKey");
        // A 7 stays solid and an 8 stays broken, while a 6 turns solid and a 9 broken; for
        // "mixed", 9 7 6 8 9 7 gives 0 1 1 0 0 1, or "011001".
        QTest::newRow("no changing line") << QList<int>{7, 8, 7, 8, 7, 8} << "101010";
        QTest::newRow("all six old yin") << QList<int>{6, 6, 6, 6, 6, 6} << "111111";
        QTest::newRow("all six old yang") << QList<int>{9, 9, 9, 9, 9, 9} << "000000";
        QTest::newRow("mixed") << QList<int>{9, 7, 6, 8, 9, 7} << "011001";
        QTest::newRow("changing at both ends") << QList<int>{6, 7, 7, 7, 7, 9} << "111110";
    }
    void changedKeyIsTheSecondFigure()
    {
        QFETCH(QList<int>, lines);
        QFETCH(QString, changedKey);
        ReadingRun run;
        for (int value : lines)
            run.cast({value});
        QString drawn;
        for (int row = 7; row <= 12; ++row) { // Label7 is line 1
            const QString text = textOf(run.form, ("Label" + QByteArray::number(row)).constData());
            drawn += text == QLatin1String(glyph::Solid) ? u'1' : u'0';
        }
        QCOMPARE(drawn, changedKey);
        QCOMPARE(changedHexagramKey(run.form.cast().marks), changedKey);
        // The frame's description starts with the title of the hexagram found under that key, then
        // a newline.
        QVERIFY(description(run.form, "fraHaxagram2")
                    .startsWith(title(changedKey.toLatin1().constData()) + u'\n'));
    }

    void notesComeWithTheSixthTossAndGoWithStartAgain()
    {
        ReadingRun run;
        // Five lines give no notes at all; they appear only with the sixth toss.
        run.cast({9, 7, 7, 7, 7});
        QCOMPARE(allNotes(run.form), QStringList());
        run.cast({6}); // 43 Kuai, changing into 44 Kou

        QCOMPARE(description(run.form, "Label6"), lineNote(43, 1));
        QCOMPARE(description(run.form, "Label1"), lineNote(43, 6));
        QCOMPARE(allNotes(run.form),
                 QStringList({"Label1", "Label6", "txtChangeLines", "fraHaxagram2"}));
        QCOMPARE(description(run.form, "txtChangeLines"),
                 lineNote(43, 1) + u'\n' + lineNote(43, 6) +
                     QStringLiteral("\nChanges into 44 Kou Coming to Meet"));
        const HexagramEntry kou = hexagramByNumber(44);
        // Its parts come between the title and the judgement, as in Copy
        // Reading.
        QCOMPARE(description(run.form, "fraHaxagram2"),
                 QLatin1String(kou.title) +
                     QString::fromUtf8(u8"\nLower trigram: ☴ Sun, wind"
                                       u8"\nUpper trigram: ☰ Ch'ien, heaven"
                                       u8"\nChinese name: 姤 gòu"
                                       u8"\nNuclear hexagram: 1 Ch'ien The Creative\n") +
                     QString::fromLatin1(kou.judgement).replace(QLatin1String("\r\n"), "\n"));
        // The tooltips say the same, wrapped at a readable width.
        const QString boxTip = tooltip(run.form, "txtChangeLines");
        // The tooltip is wrapped in a table of fixed width, which is what keeps long text at a
        // readable width.
        QVERIFY(boxTip.startsWith(QLatin1String("<table width=")));
        QVERIFY(boxTip.contains(QLatin1String("Changes into 44 Kou Coming to Meet")));
        QVERIFY(tooltip(run.form, "Label6").contains(QLatin1String(hexagramByNumber(43).lines[0])));
        // What the form shows stays as it was.
        QCOMPARE(textOf(run.form, "txtChangeLines"),
                 QStringLiteral("Line 1 Changed\nLine 6 Changed\n"));
        QVERIFY(child<QWidget>(run.form, "Label6")
                    ->accessibleName()
                    .startsWith(QLatin1String("Cast hexagram, line 1")));

        // After Start Again and a new start, no control carries a note.
        run.startAgainAndProceed();
        QCOMPARE(allNotes(run.form), QStringList());
    }

    void aCastWithoutChangesNotesOnlyTheSecondFrame()
    {
        ReadingRun run;
        run.cast({7, 7, 7, 8, 8, 8}); // 11 T'ai
        // With no changing line, only the frame describes the hexagram, and the box stays empty.
        QCOMPARE(allNotes(run.form), QStringList{"fraHaxagram2"});
        QVERIFY(description(run.form, "fraHaxagram2").startsWith(QLatin1String("11 T'ai Peace\n")));
        QVERIFY(textOf(run.form, "txtChangeLines").isEmpty());
    }

    void allSixLinesChanging_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("changesInto");
        QTest::newRow("1 into 2") << QList<int>{9, 9, 9, 9, 9, 9} << 1
                                  << "Changes into 2 K'un The Receptive";
        QTest::newRow("2 into 1") << QList<int>{6, 6, 6, 6, 6, 6} << 2
                                  << "Changes into 1 Ch'ien The Creative";
        QTest::newRow("63 into 64")
            << QList<int>{9, 6, 9, 6, 9, 6} << 63 << "Changes into 64 Wei Chi Before Completion";
    }
    void allSixLinesChanging()
    {
        QFETCH(QList<int>, lines);
        QFETCH(int, number);
        QFETCH(QString, changesInto);
        ReadingRun run;
        for (int value : lines)
            run.cast({value});
        QStringList expected;
        for (int line = 1; line <= 6; ++line)
            expected.append(lineNote(number, line));
        expected.append(changesInto);
        // Some hexagrams have a text for all six lines changing; when it is there it becomes an
        // eighth line.
        if (const char *all = hexagramByNumber(number).allLinesChanging)
            expected.append(QStringLiteral("All six lines: ") + QLatin1String(all));
        QCOMPARE(description(run.form, "txtChangeLines").split(u'\n'), expected);
        // Hexagrams 1 and 2 carry the all-six text and 63 does not, which gives six line notes,
        // plus the "Changes into" line, plus that text where it exists.
        QCOMPARE(expected.size(), number <= 2 ? 8 : 7);
    }
};

QTEST_MAIN(TestChangingNotes)
#include "tst_changingnotes.moc"
