/*
 * Tests the reading form through ReadingRun and a fake platform. Tossing coins fills the figure
 * two rows per toss, the coin pictures follow each toss, and changing lines are marked and listed.
 * The sixth toss completes the figure and enlarges the form, while Start Again, Exit and a second
 * running copy each reset or end things in their own way. Most tests build a fresh ReadingRun, so
 * nothing carries between them; the last builds a bare fake platform and Application. Checks read
 * form children by object name, along with the fake platform's records of dialogs, process ends,
 * settings and random reseeds.
 */
#include "app/application.h"
#include "app/frmstart.h"
#include "casting/frmmain.h"
#include "loggedwarnings.h"
#include "readingrun.h"
#include "widgets/pictures.h"
#include "widgets/rawpixels.h"

#include <QResource>

#include <QSignalSpy>

class TestReadingForm : public QObject
{
    Q_OBJECT

    // The coin built into the program, as its resource holds it, in the
    // pixel format a shown picture hands back.
    static QImage shippedCoin()
    {
        // Passing the decoded pixels through QPixmap gives them the same format that
        // QLabel::pixmap().toImage() returns, so a QCOMPARE against a shown coin compares pixels
        // rather than failing on format alone.
        const QResource raw(QStringLiteral(":/vorlin/coin.argb"));
        return QPixmap::fromImage(rawpixels::decode(raw.uncompressedData())).toImage();
    }

    // Reads the text of the label named Label1 to Label12. The tests show toss k filling rows 7-k
    // and 6+k: rows 1 to 6 hold the cast figure and rows 7 to 12 the figure it changes into, so
    // the first toss fills rows 6 and 7.
    static QString row(const FrmMain &form, int labelNumber)
    {
        const QByteArray name = "Label" + QByteArray::number(labelNumber);
        return textOf(form, name.constData());
    }

private slots:
    void firstReadingOpensEmpty()
    {
        ReadingRun run;
        QVERIFY(run.form.isVisible());
        QCOMPARE(run.form.windowTitle(), QStringLiteral("Vorlin v1.15"));
        QCOMPARE(textOf(run.form, "txtUserInfo"), QStringLiteral("Name: \n\nQuestion: "));
        for (int n = 1; n <= 12; ++n)
            QVERIFY(row(run.form, n).isEmpty());
        QVERIFY(child<QPushButton>(run.form, "cmdToss")->isEnabled());
        // Before the figure is complete the form asks for 693 by 253 at 67, 67;
        // sixthTossCompletesTheFigure checks that it grows once all six lines are in.
        QCOMPARE(run.form.requestedOuterGeometry(), QRect(67, 67, 693, 253));
        QCOMPARE(run.platform.dialogs.shown.size(), 0);
    }

    void firstTossDrawsTheBottomRows()
    {
        ReadingRun run;
        run.cast({7});
        QCOMPARE(row(run.form, 6), QStringLiteral("----------------"));
        QCOMPARE(row(run.form, 7), QStringLiteral("----------------"));
        for (int n : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12})
            QVERIFY2(row(run.form, n).isEmpty(), qPrintable(QString::number(n)));
        QVERIFY(textOf(run.form, "txtChangeLines").isEmpty());
        QVERIFY(textOf(run.form, "lblJudgement").isEmpty());
        // marks holds each toss's value in order. After one toss tossIndex is 1, but after six it
        // is 5 and marks[6] is still 0.
        QCOMPARE(run.form.cast().marks[0], 7);
        QCOMPARE(run.form.cast().tossIndex, 1);
    }

    void coinsShowTheFacesOfTheToss()
    {
        ReadingRun run;
        const QImage builtIn = shippedCoin();
        const QImage heads(run.platform.picsFolder() + "/heads.jpg");
        const QImage tails(run.platform.picsFolder() + "/tails.jpg");
        QVERIFY(!heads.isNull() && heads != tails);
        QCOMPARE(child<QLabel>(run.form, "picCoin0")->pixmap().toImage(), builtIn);
        // These three draws give tails, heads and heads on the three coins, which the form reads
        // as a line of 8.
        run.platform.random.push({0.2, 0.7, 0.9});
        click(run.form, "cmdToss");
        QCOMPARE(child<QLabel>(run.form, "picCoin0")->pixmap().toImage(), tails);
        QCOMPARE(child<QLabel>(run.form, "picCoin1")->pixmap().toImage(), heads);
        QCOMPARE(child<QLabel>(run.form, "picCoin2")->pixmap().toImage(), heads);
        QCOMPARE(run.form.cast().marks[0], 8);
    }

    void changingLinesAreMarkedAndListed()
    {
        ReadingRun run;
        for (int value : {7, 9, 6})
            run.cast({value});
        // A 9 is drawn solid with an o on the cast side and broken on the changed side. A 6 is
        // drawn with an x on the cast side and solid on the changed side.
        QCOMPARE(row(run.form, 5), QStringLiteral("------ o ------"));
        QCOMPARE(row(run.form, 8), QStringLiteral("------    ------"));
        QCOMPARE(row(run.form, 4), QStringLiteral("------ x ------"));
        QCOMPARE(row(run.form, 9), QStringLiteral("----------------"));
        QCOMPARE(textOf(run.form, "txtChangeLines"),
                 QStringLiteral("Line 2 Changed\nLine 3 Changed\n"));
    }

    void everyTossHandsOnTheKeySoFar()
    {
        ReadingRun run;
        QSignalSpy keys(&run.form, &FrmMain::hexagramKeyBuilt);
        for (int value : {7, 8, 8, 9, 6, 7})
            run.cast({value});
        QStringList handed;
        for (const QList<QVariant> &call : keys)
            handed.append(call.at(0).toString());
        // Each toss appends one digit to the key: 1 for 7 or 9 and 0 for 8 or 6. So 7, 8, 8, 9, 6,
        // 7 builds 1, 10, 100, 1001, 10010 and finally 100101, with one signal per toss.
        QCOMPARE(handed, (QStringList{"1", "10", "100", "1001", "10010", "100101"}));
    }

    void sixthTossCompletesTheFigure()
    {
        ReadingRun run;
        for (int toss = 0; toss < 5; ++toss) {
            run.cast({7});
            // The height stays at 253 through the first five tosses, so only the sixth toss
            // resizes the form.
            QCOMPARE(run.form.requestedOuterGeometry().height(), 253);
        }
        run.cast({7});
        QVERIFY(!child<QPushButton>(run.form, "cmdToss")->isEnabled());
        // With Toss Coins disabled, focus moves on to the Tarot I Ching button.
        QCOMPARE(run.form.focusWidget()->objectName(), QStringLiteral("cmdTarotIChing"));
        QCOMPARE(run.form.requestedOuterGeometry(), QRect(167, 133, 693, 483));
        QCOMPARE(run.form.cast().tossIndex, 5);
        QCOMPARE(run.form.cast().marks[6], 0);
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(row(run.form, n), QStringLiteral("----------------"));
        // Six young yang lines give hexagram 1 in both halves, so all twelve rows are solid.
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("1 Ch'ien The Creative"));
    }

    // Alt+T presses Toss Coins and lets it go a tenth of a second later, as
    // a mouse press would. A form closed in that moment (Exit, Start Again)
    // has cleared its lines: the press let go then must not cast a line on it.
    void anAccessKeyPressLetGoAfterTheFormClosedCastsNothing()
    {
        ReadingRun run;
        run.cast({7, 7, 7, 7, 7});
        auto *toss = child<QPushButton>(run.form, "cmdToss");
        run.form.activateWindow(); // access keys work in the active window
        QVERIFY(QTest::qWaitForWindowActive(&run.form));
        QSignalSpy letGo(toss, &QPushButton::clicked);
        QTest::keyClick(&run.form, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(letGo.count(), 0); // pressed by its access key, not yet let go
        run.form.cmdExit_Click();
        // The queued 9 is what a late toss would draw. Because marks stay empty and there is no
        // reading, the delayed release cast nothing. QTRY_COMPARE waits out the tenth of a second
        // before the release arrives.
        fake::queueLine(run.platform.random, 9); // what a late toss would draw
        QTRY_COMPARE(letGo.count(), 1);
        QCOMPARE(run.form.cast().marks, Marks{});
        QVERIFY(!run.form.reading().has_value());
    }

    void missingFacesKeepTheBuiltInCoin()
    {
        ReadingRun run(false);
        const QImage builtIn = shippedCoin();
        const LoggedWarnings warnings("vorlin.pictures");
        // Six tosses of three coins make the 18 lookups counted below. Six 8s, all young yin, give
        // 2 K'un.
        run.cast({8, 8, 8, 8, 8, 8});
        // Each coin of each toss looked for its face, and said so.
        QCOMPARE(warnings.messages().size(), 18);
        QVERIFY(warnings.messages().first().startsWith(QLatin1String("no picture at ")));
        for (const char *coin : {"picCoin0", "picCoin1", "picCoin2"})
            QCOMPARE(child<QLabel>(run.form, coin)->pixmap().toImage(), builtIn);
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("2 K'un The Receptive"));
    }

    void startAgainAfterTwoTossesBeginsAgain()
    {
        ReadingRun run;
        run.cast({9});
        run.cast({6});
        click(run.form, "cmdStartAgain");
        // Start Again closes and hides the form without ending the process. It clears the cast, so
        // after Proceed the form opens small again and the next toss lands in row 6.
        QVERIFY(!run.form.isOpen());
        QVERIFY(!run.form.isVisible());
        QCOMPARE(run.platform.process.ends, 0);
        QCOMPARE(run.form.cast().tossIndex, 0);
        QCOMPARE(run.form.cast().marks, Marks{});
        FrmStart &start = run.app.startForm();
        QVERIFY(start.isVisible());
        QTest::keyClicks(child<QLineEdit>(start, "txtName"), "Ann");
        QTest::keyClicks(child<QPlainTextEdit>(start, "txtQuestion"), "Will it rain");
        click(start, "cmdProceed");
        QVERIFY(run.form.isVisible());
        QCOMPARE(textOf(run.form, "txtUserInfo"),
                 QStringLiteral("Name: Ann\n\nQuestion: Will it rain"));
        for (int n = 1; n <= 12; ++n)
            QVERIFY(row(run.form, n).isEmpty());
        QCOMPARE(run.form.requestedOuterGeometry(), QRect(67, 67, 693, 253));
        run.cast({8});
        QCOMPARE(row(run.form, 6), QStringLiteral("------    ------"));
        QVERIFY(row(run.form, 5).isEmpty());
    }

    void startAgainFromTheMenuToo()
    {
        ReadingRun run;
        run.cast({7});
        run.form.findChild<QAction *>(QStringLiteral("mnuStart"))->trigger();
        QVERIFY(!run.form.isOpen());
        QVERIFY(run.app.startForm().isVisible());
        QCOMPARE(run.platform.process.ends, 0);
    }

    void exitEndsTheApplicationOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "button";
        QTest::newRow("File, Exit") << "menu";
        QTest::newRow("close box") << "close";
    }
    void exitEndsTheApplicationOnce()
    {
        QFETCH(QString, how);
        ReadingRun run;
        run.cast({7});
        if (how == "button")
            click(run.form, "cmdExit");
        else if (how == "menu")
            run.form.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        else
            run.form.close();
        // Each of the three ways out ends the process exactly once, with status 0, and leaves the
        // cast cleared.
        QCOMPARE(run.platform.process.ends, 1);
        QCOMPARE(run.platform.process.lastStatus, 0);
        QVERIFY(run.app.isEnding());
        QVERIFY(!run.form.isVisible());
        QCOMPARE(run.form.cast().marks, Marks{});
    }

    void exitAlsoClosesAHiddenStartForm()
    {
        ReadingRun run;
        click(run.form, "cmdStartAgain");
        FrmStart &start = run.app.startForm();
        QTest::keyClicks(child<QLineEdit>(start, "txtName"), "Bo");
        QTest::keyClicks(child<QPlainTextEdit>(start, "txtQuestion"), "Why");
        // Next leaves the start form open but hidden. Exit on the reading form must still close it
        // without showing any dialog.
        start.mnuNext_Click();
        QVERIFY(start.isOpen() && !start.isVisible());
        click(run.form, "cmdExit");
        QCOMPARE(run.platform.process.ends, 1);
        QVERIFY(!start.isOpen());
        QCOMPARE(run.platform.dialogs.shown.size(), 0);
    }

    void secondCopyOnlySaysItIsRunning()
    {
        fake::Platform platform;
        // With another copy running, StartApplication shows only the information box and ends the
        // process. It writes no settings, opens no form and never reseeds the random source.
        platform.instance.otherCopyRunning = true;
        Application app(platform.services);
        app.StartApplication();
        QCOMPARE(platform.dialogs.texts(), QStringList{"Application is already running"});
        QCOMPARE(platform.dialogs.shown[0].icon, platform::Icon::Information);
        QCOMPARE(platform.dialogs.shown[0].title, QStringLiteral("Vorlin"));
        QCOMPARE(platform.process.ends, 1);
        QVERIFY(platform.settings.values.isEmpty()); // the reminder never ran
        QVERIFY(app.openForms().inOpeningOrder().isEmpty());
        QCOMPARE(platform.random.reseeds, 0);
    }
};

QTEST_MAIN(TestReadingForm)
#include "tst_readingform.moc"
