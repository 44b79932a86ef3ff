#include "app/application.h"
#include "app/frmstart.h"
#include "casting/frmmain.h"
#include "catalogue/hexagramcatalogue.h"
#include "fakeplatform.h"
#include "formprobe.h"

class TestJudgementDisplay : public QObject
{
    Q_OBJECT

    struct Run
    {
        fake::Platform platform;
        Application app{platform.services};
        FrmMain &form = app.readingForm();
        Run() { app.StartApplication(); }
        void cast(std::initializer_list<int> values)
        {
            for (int value : values) {
                fake::queueLine(platform.random, value);
                click(form, "cmdToss");
            }
        }
        void startAgainAndProceed()
        {
            click(form, "cmdStartAgain");
            FrmStart &start = app.startForm();
            child<QLineEdit>(start, "txtName")->setText(QStringLiteral("Ann"));
            child<QPlainTextEdit>(start, "txtQuestion")->setPlainText(QStringLiteral("Why"));
            click(start, "cmdProceed");
        }
    };

private slots:
    void sixthTossShowsTheCastHexagram()
    {
        Run run;
        run.cast({7, 7, 7, 7, 7, 7});
        const HexagramEntry first = hexagramByNumber(1);
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("1 Ch'ien The Creative"));
        QCOMPARE(textOf(run.form, "txtJudgement"),
                 QString::fromLatin1(first.judgement).replace("\r\n", "\n"));
        QCOMPARE(textOf(run.form, "txtImage"),
                 QString::fromLatin1(first.image).replace("\r\n", "\n"));
        QCOMPARE(textOf(run.form, "txtJudgement").count(u'\n'), 1);
        QCOMPARE(textOf(run.form, "txtImage").count(u'\n'), 1);
        QCOMPARE(run.app.TarotCardList, (QList<CardIndex>{15, 59, 67}));
    }

    void changingLinesCountAsCast()
    {
        Run run;
        run.cast({9, 9, 9, 9, 9, 9});
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("1 Ch'ien The Creative"));
        run.startAgainAndProceed();
        run.cast({6, 7, 7, 7, 7, 7});
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("44 Kou Coming to Meet"));
        QCOMPARE(run.app.TarotCardList, (QList<CardIndex>{39, 8}));
    }

    void aNewReadingReplacesTheCards()
    {
        Run run;
        run.cast({7, 7, 7, 7, 7, 7});
        run.startAgainAndProceed();
        QVERIFY(textOf(run.form, "lblJudgement").isEmpty());
        QVERIFY(textOf(run.form, "txtJudgement").isEmpty());
        QCOMPARE(run.app.TarotCardList, (QList<CardIndex>{15, 59, 67})); // kept through Start Again
        run.cast({8, 8, 8, 8, 8, 8});
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("2 K'un The Receptive"));
        QCOMPARE(run.app.TarotCardList, QList<CardIndex>{10});
    }

    void hexagramNineHasACardOfItsOwn()
    {
        Run run;
        run.cast({7, 7, 7, 7, 7, 7});
        run.startAgainAndProceed();
        run.cast({7, 7, 7, 8, 7, 7});
        QCOMPARE(textOf(run.form, "lblJudgement"),
                 QStringLiteral("9 Hsiao Ch'u The Taming Power of the Small"));
        QCOMPARE(run.app.TarotCardList, QList<CardIndex>{50});
    }

    void partialKeysChangeNothing()
    {
        Run run;
        run.cast({7, 7, 7, 7, 7, 7});
        run.startAgainAndProceed();
        for (int toss = 0; toss < 5; ++toss) {
            run.cast({8});
            QVERIFY(textOf(run.form, "lblJudgement").isEmpty());
            QVERIFY(textOf(run.form, "txtImage").isEmpty());
            QCOMPARE(run.app.TarotCardList, (QList<CardIndex>{15, 59, 67}));
        }
        for (const QString &key : {QStringLiteral("1"), QStringLiteral("10101"),
                                   QStringLiteral("1111111"), QStringLiteral(" 00000")})
            run.form.Display_Judgement(key);
        QVERIFY(textOf(run.form, "lblJudgement").isEmpty());
        QCOMPARE(run.app.TarotCardList, (QList<CardIndex>{15, 59, 67}));
    }

    void theSameKeyTwiceGivesTheSameList()
    {
        Run run;
        run.form.Display_Judgement(QStringLiteral("110010"));
        run.form.Display_Judgement(QStringLiteral("110010"));
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("60 Chieh Limitation"));
        QCOMPARE(run.app.TarotCardList, (QList<CardIndex>{41, 77}));
    }
};

QTEST_MAIN(TestJudgementDisplay)
#include "tst_judgementdisplay.moc"
