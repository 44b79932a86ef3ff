/*
 * Checks what the reading form shows once a hexagram is complete: `lblJudgement` shows the number
 * and name, the text boxes show the catalogue's judgement and image, and the app's tarot list
 * holds that hexagram's cards. A complete reading comes either from six tosses through
 * `ReadingRun::cast` or from a six-character key given to `Display_Judgement`. Start Again clears
 * the texts, while the cards stay until the next complete hexagram.
 */
#include "catalogue/hexagramcatalogue.h"
#include "readingrun.h"

class TestJudgementDisplay : public QObject
{
    Q_OBJECT

private slots:
    void sixthTossShowsTheCastHexagram()
    {
        ReadingRun run;
        // Six 7s are six unchanging yang lines, so the result is hexagram 1 with its three cards.
        run.cast({7, 7, 7, 7, 7, 7});
        const HexagramEntry first = hexagramByNumber(1);
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("1 Ch'ien The Creative"));
        // The catalogue holds CRLF line ends and the box holds LF, so the expected text is
        // converted first.
        QCOMPARE(textOf(run.form, "txtJudgement"),
                 QString::fromLatin1(first.judgement).replace("\r\n", "\n"));
        QCOMPARE(textOf(run.form, "txtImage"),
                 QString::fromLatin1(first.image).replace("\r\n", "\n"));
        QCOMPARE(textOf(run.form, "txtJudgement").count(u'\n'), 1);
        QCOMPARE(textOf(run.form, "txtImage").count(u'\n'), 1);
        QCOMPARE(run.app.readingCards.TarotCardList, (QList<CardIndex>{15, 59, 67}));
    }

    void changingLinesCountAsCast()
    {
        ReadingRun run;
        // A changing yang line (9) counts as yang, so six 9s still give hexagram 1.
        run.cast({9, 9, 9, 9, 9, 9});
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("1 Ch'ien The Creative"));
        run.startAgainAndProceed();
        // The first toss is the bottom line: one yin line under five yang lines gives 44.
        run.cast({6, 7, 7, 7, 7, 7});
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("44 Kou Coming to Meet"));
        QCOMPARE(run.app.readingCards.TarotCardList, (QList<CardIndex>{39, 8}));
    }

    void aNewReadingReplacesTheCards()
    {
        ReadingRun run;
        run.cast({7, 7, 7, 7, 7, 7});
        run.startAgainAndProceed();
        QVERIFY(textOf(run.form, "lblJudgement").isEmpty());
        QVERIFY(textOf(run.form, "txtJudgement").isEmpty());
        // Start Again empties the texts but leaves the cards of the last reading.
        QCOMPARE(run.app.readingCards.TarotCardList,
                 (QList<CardIndex>{15, 59, 67})); // kept through Start Again
        run.cast({8, 8, 8, 8, 8, 8});
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("2 K'un The Receptive"));
        QCOMPARE(run.app.readingCards.TarotCardList, QList<CardIndex>{10});
    }

    void hexagramNineHasACardOfItsOwn()
    {
        ReadingRun run;
        run.cast({7, 7, 7, 7, 7, 7});
        run.startAgainAndProceed();
        // The 8 at the fourth toss makes the upper trigram's bottom line yin, so the result is 9.
        run.cast({7, 7, 7, 8, 7, 7});
        QCOMPARE(textOf(run.form, "lblJudgement"),
                 QStringLiteral("9 Hsiao Ch'u The Taming Power of the Small"));
        QCOMPARE(run.app.readingCards.TarotCardList, QList<CardIndex>{50});
    }

    void partialKeysChangeNothing()
    {
        ReadingRun run;
        run.cast({7, 7, 7, 7, 7, 7});
        run.startAgainAndProceed();
        // Five tosses leave the hexagram unfinished, so nothing is shown and the earlier cards
        // stay.
        for (int toss = 0; toss < 5; ++toss) {
            run.cast({8});
            QVERIFY(textOf(run.form, "lblJudgement").isEmpty());
            QVERIFY(textOf(run.form, "txtImage").isEmpty());
            QCOMPARE(run.app.readingCards.TarotCardList, (QList<CardIndex>{15, 59, 67}));
        }
        // None of these keys is taken as a hexagram: one, five or seven characters, or six with a
        // space.
        for (const QString &key : {QStringLiteral("1"), QStringLiteral("10101"),
                                   QStringLiteral("1111111"), QStringLiteral(" 00000")})
            run.form.Display_Judgement(key);
        QVERIFY(textOf(run.form, "lblJudgement").isEmpty());
        QCOMPARE(run.app.readingCards.TarotCardList, (QList<CardIndex>{15, 59, 67}));
    }

    void theSameKeyTwiceGivesTheSameList()
    {
        ReadingRun run;
        // The key runs from the bottom line up, with 1 for yang: 110 is the lower trigram and 010
        // the upper, giving 60; after the second call the list holds each card once.
        run.form.Display_Judgement(QStringLiteral("110010"));
        run.form.Display_Judgement(QStringLiteral("110010"));
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("60 Chieh Limitation"));
        QCOMPARE(run.app.readingCards.TarotCardList, (QList<CardIndex>{41, 77}));
    }
};

QTEST_MAIN(TestJudgementDisplay)
#include "tst_judgementdisplay.moc"
