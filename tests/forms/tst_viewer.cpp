/*
 * Checks the modal tarot viewer opened from the reading form. After six cast lines it shows the
 * reading's cards one at a time, each with its name, its upright and reversed meanings, and a
 * picture from resources; pressing Next past the last card brings a message and stays put.
 * withViewer queues the checks on a zero-delay timer before the click, so they run from the event
 * loop while the viewer is open, and then shuts the viewer. Further tests cover a new reading
 * resetting the place, an empty list, Next by keyboard and its access key, meanings fitting their
 * labels, and modality.
 */
#include "readingrun.h"
#include "tarot/cardpictures.h"
#include "tarot/frmtarotiching.h"
#include "tarot/modtarotiching.h"

#include <QTimer>

// Opens the modal viewer and runs `steps` on it while it is open, then
// closes it with its close box.
template<typename Steps> void withViewer(Application &app, Steps steps)
{
    // steps is copied into the lambda so it is still valid when the timer fires; using the reading
    // form as context drops the call if that form is destroyed first.
    QTimer::singleShot(0, &app.readingForm(), [&app, steps] {
        FrmTarotIChing &viewer = app.viewer();
        QVERIFY(viewer.isVisible());
        steps(viewer);
        // Closing it with its close box leaves the viewer shut at the end of every use.
        viewer.close();
    });
    click(app.readingForm(), "cmdTarotIChing");
}

class TestViewer : public QObject
{
    Q_OBJECT

    static void expectCard(const FrmTarotIChing &viewer, int card)
    {
        using namespace modTarotIChing;
        // The card index picks the name and both meanings from the modTarotIChing tables and the
        // picture :/cards/r<card>.jpg, so card 59 uses r59.jpg.
        QCOMPARE(textOf(viewer, "lblCardName"), QLatin1String(TarotCardName[card]));
        QCOMPARE(textOf(viewer, "lblDesc"), QLatin1String(TarotCardDesc[card]));
        QCOMPARE(textOf(viewer, "lblReverseDesc"), QLatin1String(TarotCardReverseDesc[card]));
        const QImage file(QStringLiteral(":/cards/r%1.jpg").arg(card));
        // Checking that the resource loaded keeps a missing file from passing as two equal null
        // images.
        QVERIFY(!file.isNull());
        QCOMPARE(child<QLabel>(viewer, "picCard")->pixmap().toImage(), file);
    }

private slots:
    void stepsThroughTheReadingsCards_data()
    {
        // Each row gives six line values, all 7 or 8, and the cards the viewer must show for that
        // figure, in order.
        QTest::addColumn<QList<int>>("figure");
        QTest::addColumn<QList<int>>("cards");
        QTest::newRow("one card, hexagram 2") << QList<int>{8, 8, 8, 8, 8, 8} << QList<int>{10};
        QTest::newRow("two cards, hexagram 60")
            << QList<int>{7, 7, 8, 8, 7, 8} << QList<int>{41, 77};
        QTest::newRow("three cards, hexagram 1")
            << QList<int>{7, 7, 7, 7, 7, 7} << QList<int>{15, 59, 67};
        QTest::newRow("three cards, hexagram 19")
            << QList<int>{7, 7, 8, 8, 8, 8} << QList<int>{3, 58, 66};
        QTest::newRow("three cards, hexagram 47")
            << QList<int>{8, 7, 8, 7, 7, 8} << QList<int>{21, 33, 45};
    }
    void stepsThroughTheReadingsCards()
    {
        QFETCH(QList<int>, figure);
        QFETCH(QList<int>, cards);
        ReadingRun run;
        // Each value is cast as a line of its own, six lines making the figure.
        for (int value : figure)
            run.cast({value});
        withViewer(run.app, [&](FrmTarotIChing &viewer) {
            expectCard(viewer, cards[0]);
            for (int step = 1; step < cards.size(); ++step) {
                click(viewer, "cmdNext");
                expectCard(viewer, cards[step]);
                QVERIFY(run.platform.dialogs.shown.isEmpty());
            }
            // Two presses past the last card each add one message and leave both the shown card
            // and TarotCardPosition on the last index, for example 2 in a three-card list.
            for (int extra = 1; extra <= 2; ++extra) {
                click(viewer, "cmdNext");
                QCOMPARE(run.platform.dialogs.shown.size(), extra);
                expectCard(viewer, cards.last());
                QCOMPARE(run.app.readingCards.TarotCardPosition, qint16(cards.size() - 1));
            }
            const fake::Message &last = run.platform.dialogs.shown.last();
            QCOMPARE(last.text, QStringLiteral("You are at the last record"));
            QCOMPARE(last.icon, platform::Icon::Critical);
            QCOMPARE(last.title, QStringLiteral("Vorlin"));
        });
        // Once withViewer returns, the viewer is shut.
        QVERIFY(!run.app.viewer().isVisible());
        // Opening it again starts from the first card.
        withViewer(run.app, [&](FrmTarotIChing &viewer) { expectCard(viewer, cards[0]); });
    }

    void aNewReadingStartsFromItsFirstCard()
    {
        ReadingRun run;
        run.cast({7, 7, 7, 7, 7, 7});
        withViewer(run.app, [&](FrmTarotIChing &viewer) {
            click(viewer, "cmdNext");
            expectCard(viewer, 59);
        });
        // Stepping to card 59 had set the position to 1; the new reading must reset it.
        run.startAgainAndProceed();
        run.cast({8, 8, 8, 8, 8, 8});
        // The old place, card 2 of 3, lies outside the new one-card list.
        QCOMPARE(run.app.readingCards.TarotCardPosition, 0);
        withViewer(run.app, [&](FrmTarotIChing &viewer) { expectCard(viewer, 10); });
    }

    void anEmptyListKeepsTheFieldsAndGivesTheMessage()
    {
        ReadingRun run;
        // With no lines cast the list is empty: the fields stay blank, the picture null, and Next
        // brings the last-record message while the position stays 0.
        withViewer(run.app, [&](FrmTarotIChing &viewer) {
            QVERIFY(textOf(viewer, "lblCardName").isEmpty());
            QVERIFY(child<QLabel>(viewer, "picCard")->pixmap().isNull());
            click(viewer, "cmdNext");
            QCOMPARE(run.platform.dialogs.texts(), QStringList{"You are at the last record"});
            QCOMPARE(run.app.readingCards.TarotCardPosition, 0);
            QVERIFY(textOf(viewer, "lblDesc").isEmpty());
        });
    }

    void keyboardPressesNext_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0;
        QTest::newRow("space") << int(Qt::Key_Space) << 0;
    }
    void keyboardPressesNext()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ReadingRun run;
        run.cast({7, 7, 7, 7, 7, 7});
        withViewer(run.app, [&](FrmTarotIChing &viewer) {
            // The viewer must be active for the key to reach its focused button, and cmdNext must
            // hold focus when the viewer opens.
            viewer.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&viewer));
            QCOMPARE(viewer.focusWidget()->objectName(), QStringLiteral("cmdNext"));
            // Enter and space each press the focused button and move one card on, from position 0
            // to 1.
            QTest::keyClick(viewer.focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(run.app.readingCards.TarotCardPosition, 1);
            expectCard(viewer, 59);
        });
    }

    // Alt+X itself is pressed on the real program in the end-to-end tests.
    void nextCarriesTheAccessKeyX()
    {
        ReadingRun run;
        QCOMPARE(child<QPushButton>(run.app.viewer(), "cmdNext")->shortcut(),
                 QKeySequence(Qt::ALT | Qt::Key_X));
    }

    // The meaning labels keep their designed size and wrap; a text taller
    // than its label loses its last lines.
    void everyMeaningFitsItsLabel()
    {
        using namespace modTarotIChing;
        ReadingRun run;
        LoadTarotCards();
        QLabel *upright = child<QLabel>(run.app.viewer(), "lblDesc");
        QLabel *reversed = child<QLabel>(run.app.viewer(), "lblReverseDesc");
        for (int card = 0; card < kCardCount; ++card) {
            for (auto [label, text] : {std::pair{upright, TarotCardDesc[card]},
                                       std::pair{reversed, TarotCardReverseDesc[card]}}) {
                label->setText(QLatin1String(text));
                // heightForWidth gives the height the wrapped text needs at the label's fixed
                // width; anything above the label's height means lines would be cut off.
                const int needed = label->heightForWidth(label->width());
                QVERIFY2(
                    needed <= label->height(),
                    qPrintable(QStringLiteral("%1 %2 needs %3 px of %4")
                                   .arg(QLatin1String(TarotCardName[card]), label->objectName())
                                   .arg(needed)
                                   .arg(label->height())));
            }
        }
    }

    void theReadingFormWaitsForTheViewer()
    {
        ReadingRun run;
        run.cast({7, 7, 7, 7, 7, 7});
        withViewer(run.app, [&](FrmTarotIChing &viewer) {
            // While the viewer is open it must be modal and the active modal widget, so the
            // reading form cannot be used behind it.
            QVERIFY(viewer.isModal());
            QCOMPARE(QApplication::activeModalWidget(), &viewer);
        });
    }
};

QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
