/*
 * Checks that every link control on the reading form, the start form, the Tarot viewer and the
 * About box opens its page, and that a link runs exactly once per real click. It also checks the
 * menu captions, how the About box behaves, and which brand label a random draw puts in front.
 * Most tests build a Run, drive controls by object name through activate or raw window events, and
 * compare the URLs the fake platform's browser recorded against pageAddress of the expected key.
 * Modal forms are handled by setting up whileModal before the click that opens them.
 */
#include "links/frmabout.h"
#include "links/weblinks.h"
#include "platform/qtplatform.h"
#include "readingrun.h"
#include "tarot/frmtarotiching.h"

#include <QMenuBar>
#include <QWindow>

namespace {

// Stored in the data table as an int, because that is what the column holds, and cast back with
// Form(form) in the test.
enum class Form { Reading, Start, Viewer, About };

// The label that shows (and takes clicks) in the middle of a brand frame.
QWidget *frontBrandLabel(const QWidget &form)
{
    // childAt returns the topmost child covering the frame's centre, so of the stacked brand
    // labels it gives the one currently in front.
    auto *frame = child<QWidget>(form, "fraFullBrand");
    return frame->childAt(frame->rect().center());
}

} // namespace

class TestLinkCommands : public QObject
{
    Q_OBJECT

    // A run with a complete reading of hexagram 1 on the reading form.
    struct Run : ReadingRun
    {
        // Six unchanging yang lines (7) give hexagram 1, so the reading form has a complete figure
        // and its reading-only controls are live.
        Run() { cast({7, 7, 7, 7, 7, 7}); }
    };

    static void activate(QWidget &form, const QString &control)
    {
        // Controls are looked up by object name and may be actions, buttons or labels; other types
        // are found but left untouched.
        QObject *target = form.findChild<QObject *>(control);
        QVERIFY2(target, qPrintable(control));
        if (auto *action = qobject_cast<QAction *>(target))
            action->trigger();
        else if (auto *button = qobject_cast<QPushButton *>(target))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (auto *label = qobject_cast<QLabel *>(target)) {
            // The brand labels overlap inside one frame, so the label is raised first to make it
            // the one in front where the click lands.
            label->raise();
            QTest::mouseClick(label, Qt::LeftButton);
        }
    }

private slots:
    void everyLinkOpensItsPage_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("pageKey");
        // Converts the Latin-1 literals once, so each row reads as name, form, control and page
        // key.
        const auto row = [](const char *name, Form form, const char *control, const char *key) {
            QTest::newRow(name) << int(form) << QString::fromLatin1(control)
                                << QString::fromLatin1(key);
        };
        row("reading: File, Donate", Form::Reading, "mnuDonates", "donate");
        row("reading: Donate menu", Form::Reading, "mnuDonate", "donate");
        row("reading: Donate button", Form::Reading, "cmdDonate", "donate");
        row("reading: Online Help", Form::Reading, "mnuOnline", "help-web-page");
        row("reading: Visit Us Online", Form::Reading, "mnuVisit", "home-page");
        row("reading: Check for Update", Form::Reading, "mnuUpdate", "download-web-page");
        row("reading: forum label", Form::Reading, "Label14", "home-page");
        row("reading: full brand", Form::Reading, "lblFullBrand", "fully-branded");
        row("reading: co-brand", Form::Reading, "lblCobrand", "co-brand");
        row("start: Donate menu", Form::Start, "mnuDonate", "donate");
        row("start: Online Help", Form::Start, "mnuOnline", "help-web-page");
        row("start: Visit Us Online", Form::Start, "mnuVisit", "home-page");
        row("start: Check for Update", Form::Start, "mnuUpdate", "download-web-page");
        row("start: full brand", Form::Start, "lblFullBrand", "fully-branded");
        row("start: co-brand", Form::Start, "lblCobrand", "co-brand");
        row("viewer: forum label", Form::Viewer, "Label14", "home-page");
        row("viewer: full brand", Form::Viewer, "lblFullBrand", "fully-branded");
        row("viewer: co-brand", Form::Viewer, "lblCobrand", "co-brand");
        row("about: home page", Form::About, "lblHomePage", "home-page");
        row("about: more details", Form::About, "lblCobrand", "fully-branded");
    }
    void everyLinkOpensItsPage()
    {
        QFETCH(int, form);
        QFETCH(QString, control);
        QFETCH(QString, pageKey);
        Run run;
        // Exactly one URL is expected: a link that opened its page twice, or also opened another,
        // fails the comparison.
        const QList<QUrl> expected{pageAddress(pageKey)};
        switch (Form(form)) {
        case Form::Reading:
            activate(run.app.readingForm(), control);
            // The form that holds the link must still be showing, so following a link never closes
            // or hides it.
            QVERIFY(run.app.readingForm().isVisible());
            break;
        case Form::Start:
            activate(run.startAgain(), control);
            QVERIFY(run.app.startForm().isVisible());
            break;
        case Form::Viewer:
            // Set up before the click that opens the viewer, because the viewer is modal and the
            // handler has to run while it is open.
            whileModal(&run.app.readingForm(), [&](QDialog &viewer) {
                activate(viewer, control);
                QVERIFY(viewer.isVisible());
            });
            click(run.app.readingForm(), "cmdTarotIChing");
            break;
        case Form::About:
            whileModal(&run.app.readingForm(), [&](QDialog &about) {
                activate(about, control);
                QVERIFY(about.isVisible());
            });
            activate(run.app.readingForm(), QStringLiteral("mnuAbout"));
            break;
        }
        QCOMPARE(run.platform.browser.opened, expected);
        // Following a link must not end the program.
        QCOMPARE(run.platform.process.ends, 0);
    }

    // Clicks as the window system reports them, through the window, so that
    // Qt's own double-click detection decides what each widget receives. The
    // steps: "P" press, "R" release, "+" on the forum label (2 px inside its
    // lower edge), "-" just beside it (1 px under it), "W" a pause longer
    // than a double-click. Steps follow each other 60 ms apart.
    void everyClickOnALinkRunsItOnce_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("pages");
        QTest::newRow("click") << "P+ R+" << 1;
        QTest::newRow("double-click") << "P+ R+ P+ R+" << 1;
        QTest::newRow("double-click, then a click") << "P+ R+ P+ R+ W P+ R+" << 2;
        QTest::newRow("click beside, then on it") << "P- R- P+ R+" << 1;
        QTest::newRow("click on it, then beside") << "P+ R+ P- R-" << 1;
        QTest::newRow("press on it, release beside") << "P+ R-" << 0;
        QTest::newRow("press beside, release on it") << "P- R+" << 0;
        QTest::newRow("a click that ran nothing, then a click") << "P+ R- P+ R+" << 1;
        // Qt pairs the fourth press with the third, which landed beside the
        // label: the first click's command does not swallow the last.
        QTest::newRow("click on it, beside, beside, on it") << "P+ R+ P- R- P- R- P+ R+" << 2;
        QTest::newRow("click, click, press on it and release beside, click")
            << "P+ R+ P+ R+ P+ R- P+ R+" << 2;
        QTest::newRow("a click, later a click beside, then on it") << "P+ R+ W P- R- P+ R+" << 2;
        QTest::newRow("a double-click, later a click beside, then on it")
            << "P+ R+ P+ R+ W P- R- P+ R+" << 2;
        QTest::newRow("a click, then a double-click") << "P+ R+ W P+ R+ P+ R+" << 2;
    }
    void everyClickOnALinkRunsItOnce()
    {
        QFETCH(QString, steps);
        QFETCH(int, pages);
        Run run;
        auto *label = child<QLabel>(run.app.readingForm(), "Label14");
        QWindow *window = run.app.readingForm().windowHandle();
        QVERIFY(window);
        const int x = label->width() / 2;
        // height - 3 is 2 px above the label's last pixel row (height - 1); height itself, in the
        // next line, is the first row below it.
        const QPoint on = label->mapTo(label->window(), QPoint(x, label->height() - 3));
        const QPoint beside = label->mapTo(label->window(), QPoint(x, label->height()));
        // Guards the "beside" point: if the label reached that row, the "-" steps would land on it
        // too.
        QCOMPARE(label->window()->childAt(beside) == label, false);
        // Well past whatever the earlier tests stamped their events with.
        static int timestamp = 1000000;
        timestamp += 10000;
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            // For "P+ R+ P+ R+" the presses come at +60 and +180 ms, close enough for the second
            // to arrive as a double-click, yet only one page may open; a "W" adds 1000 ms instead
            // of 60 and sends nothing.
            timestamp += step == QLatin1String("W") ? 1000 : 60;
            if (step == QLatin1String("W"))
                continue;
            const bool press = step.at(0) == QLatin1Char('P');
            const QPoint at = step.at(1) == QLatin1Char('+') ? on : beside;
            // The fourth argument is the button state after the event (left held on press, none on
            // release); the fifth is the button that changed.
            qt_handleMouseEvent(window, at, window->mapToGlobal(at),
                                press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton,
                                press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                                Qt::NoModifier, timestamp);
            // Delivers the queued event before the next step is sent, so every press and release
            // is handled in order.
            QCoreApplication::processEvents();
        }
        // Builds a list of `pages` copies of the home page address; zero gives an empty list.
        QCOMPARE(run.platform.browser.opened,
                 QList<QUrl>(pages, pageAddress(QStringLiteral("home-page"))));
    }

    void startFormForumLabelDoesNothing()
    {
        Run run;
        FrmStart &start = run.startAgain();
        // The start form also has a Label14, but unlike the one on the reading form and the
        // viewer, it opens nothing.
        QTest::mouseClick(child<QLabel>(start, "Label14"), Qt::LeftButton);
        QVERIFY(run.platform.browser.opened.isEmpty());
    }

    void menusCarryTheirCaptions()
    {
        Run run;
        // Flattens the menu bar into top-level captions, item captions indented by two spaces, and
        // "-" for each separator.
        const auto captions = [](QWidget &form) {
            QStringList result;
            for (QAction *top : form.findChild<QMenuBar *>()->actions()) {
                result.append(top->text());
                if (QMenu *menu = top->menu()) {
                    for (QAction *item : menu->actions())
                        result.append(item->isSeparator() ? QStringLiteral("-")
                                                          : QStringLiteral("  ") + item->text());
                }
            }
            return result;
        };
        const QStringList help{
            "&Help", "  &Online Help",   "  &Visit Us Online", "-", "  Check for Software &Update",
            "-",     "  &About Software"};
        QCOMPARE(captions(run.app.readingForm()),
                 QStringList({"&File", "  &Start Again", "-", "  &Donate", "-", "  &Exit"}) + help +
                     QStringList{"&Donate"});
        QCOMPARE(captions(run.startAgain()),
                 QStringList({"&File", "  &Next", "-", "  &Exit"}) + help + QStringList{"&Donate"});
        // No action on the reading form may carry a keyboard shortcut.
        for (QAction *action : run.app.readingForm().findChildren<QAction *>())
            QVERIFY(action->shortcut().isEmpty());
    }

    void aboutBoxClosesWithEnterAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void aboutBoxClosesWithEnterAndEscape()
    {
        QFETCH(int, key);
        Run run;
        bool closed = false;
        // A zero timer fires inside the About box's modal loop, which opening it from the menu
        // starts. If the key left the box open, reject() ends the loop so the test fails instead
        // of hanging.
        QTimer::singleShot(0, &run.app.readingForm(), [&] {
            auto *about = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(about);
            QTest::keyClick(about->focusWidget(), Qt::Key(key));
            closed = !about->isVisible();
            if (!closed)
                about->reject();
        });
        activate(run.app.readingForm(), QStringLiteral("mnuAbout"));
        QVERIFY(closed);
        QVERIFY(run.app.readingForm().isVisible());
    }

    void aboutBoxIsTheSameFromBothForms()
    {
        Run run;
        const auto texts = [](QDialog &about) {
            QStringList result;
            for (QLabel *label : about.findChildren<QLabel *>())
                result.append(label->objectName() + QLatin1Char('=') + label->text());
            result.sort();
            return result;
        };
        QStringList fromReading, fromStart;
        // Each handler is set up before its mnuAbout, since the About box is modal and is read
        // while it is open.
        whileModal(&run.app.readingForm(), [&](QDialog &about) { fromReading = texts(about); });
        activate(run.app.readingForm(), QStringLiteral("mnuAbout"));
        FrmStart &start = run.startAgain();
        whileModal(&start, [&](QDialog &about) { fromStart = texts(about); });
        activate(start, QStringLiteral("mnuAbout"));
        QVERIFY(fromReading.contains(QStringLiteral("Label2=Vorlin v1.15")));
        QVERIFY(fromReading.contains(QStringLiteral("lblCobrand=Click here for more details.")));
        QCOMPARE(fromStart, fromReading);
    }

    void coBrandLabelIsInFrontWhereverTheDrawDoesNotReach()
    {
        Run run;
        // Whatever the start-up draw chose, Start Again brings the co-brand back.
        run.platform.random.push({0.2}); // a draw of 2: full brand in front
        run.app.readingForm().CoBrand_Randomize();
        QCOMPARE(frontBrandLabel(run.app.readingForm())->objectName(),
                 QStringLiteral("lblFullBrand"));
        FrmStart &start = run.startAgain();
        // Start Again shows the co-brand regardless of the draw made just before, and so do the
        // reading form after Proceed and the viewer.
        QCOMPARE(frontBrandLabel(start)->objectName(), QStringLiteral("lblCobrand"));
        child<QLineEdit>(start, "txtName")->setText(QStringLiteral("Ann"));
        child<QPlainTextEdit>(start, "txtQuestion")->setPlainText(QStringLiteral("Why"));
        click(start, "cmdProceed");
        QCOMPARE(frontBrandLabel(run.app.readingForm())->objectName(),
                 QStringLiteral("lblCobrand"));
        QString inViewer;
        whileModal(&run.app.readingForm(),
                   [&](QDialog &viewer) { inViewer = frontBrandLabel(viewer)->objectName(); });
        click(run.app.readingForm(), "cmdTarotIChing");
        QCOMPARE(inViewer, QStringLiteral("lblCobrand"));
    }

    void drawsMapToTheFrontLabel_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("front");
        // Per the row names, r picks draws 1 to 7: even draws put the full brand in front, odd
        // ones the co-brand, and 7 leaves the co-brand as it is.
        QTest::newRow("1") << 0.0 << "lblCobrand";
        QTest::newRow("2") << 0.2 << "lblFullBrand";
        QTest::newRow("3") << 0.35 << "lblCobrand";
        QTest::newRow("4") << 0.5 << "lblFullBrand";
        QTest::newRow("5") << 0.7 << "lblCobrand";
        QTest::newRow("6") << 0.85 << "lblFullBrand";
        QTest::newRow("7 changes nothing") << 0.99 << "lblCobrand";
    }
    void drawsMapToTheFrontLabel()
    {
        QFETCH(double, r);
        QFETCH(QString, front);
        // A fresh platform and application rather than a Run, so the draw made at start-up is the
        // one that consumes r.
        fake::Platform platform;
        platform.random.push({r});
        Application app(platform.services);
        app.StartApplication();
        QCOMPARE(frontBrandLabel(app.readingForm())->objectName(), front);
    }

    void realDrawsPutEachLabelInFrontAboutHalfTheTime()
    {
        platform::QtRandom random;
        constexpr int kDraws = 20000;
        int fullBrand = 0;
        for (int i = 0; i < kDraws; ++i) {
            // Uses the platform's real random source, so the test checks both the range of draws
            // and the overall split between the two labels.
            const int draw = promotion::coBrandDraw(random.draw());
            QVERIFY(draw >= 1 && draw <= 7);
            if (draw % 2 == 0)
                ++fullBrand;
        }
        // Half of 20000 with a standard deviation of about 71: 5 sigma either side.
        QVERIFY2(qAbs(fullBrand - kDraws / 2) < 355, qPrintable(QString::number(fullBrand)));
    }
};

// Creates the application and runs each private slot in turn, feeding every _data slot's rows to
// its test.
QTEST_MAIN(TestLinkCommands)
#include "tst_linkcommands.moc"
