/*
 * Checks what a screen reader is given on the reading form, the start form and the card viewer. It
 * compares the accessible names of coins and line rows before and after scripted tosses, and after
 * Start Again. It requires that every control a person can reach or read has a non-empty name, and
 * it walks the focus chain to show that the visible brand label can be reached by Tab.
 */
#include "readingrun.h"
#include "tarot/frmtarotiching.h"

#include <QAccessible>
#include <QTimer>

namespace {

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // A widget with no accessible interface gives an empty name, which expectEveryControlNamed
    // treats as a failure.
    return face ? face->text(QAccessible::Name) : QString();
}

QString accessibleName(const QWidget &form, const char *name)
{
    return accessibleName(child<QWidget>(form, name));
}

// Every widget a person can reach or read has a name a screen reader can say.
void expectEveryControlNamed(const QWidget &form)
{
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        // A widget counts if it is a button or can take focus, or if it is a label showing text or
        // a picture, or a plain text box.
        const bool pressable =
            qobject_cast<QAbstractButton *>(widget) || widget->focusPolicy() != Qt::NoFocus;
        auto *label = qobject_cast<QLabel *>(widget);
        const bool showsSomething =
            label && (!label->text().isEmpty() || !label->pixmap().isNull());
        const bool readable = showsSomething || qobject_cast<QPlainTextEdit *>(widget);
        // Skips widgets hidden within the form, unnamed ones, and Qt's internal widgets whose
        // names start with qt_.
        if (!widget->isVisibleTo(&form) || !(pressable || readable) ||
            widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (widget->objectName().startsWith(QLatin1String("picDecoration")))
            continue; // the start form's coins are ornament
        // The widget's object name is the failure message, so a failure names the widget without a
        // name.
        QVERIFY2(!accessibleName(widget).trimmed().isEmpty(), qPrintable(widget->objectName()));
    }
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void coinsAndRowsDescribeTheCast()
    {
        ReadingRun run;
        FrmMain &form = run.form;
        QCOMPARE(accessibleName(form, "picCoin0"), QStringLiteral("Coin 1, not tossed yet"));
        QCOMPARE(accessibleName(form, "Label6"),
                 QStringLiteral("Cast hexagram, line 1: not cast yet"));

        // Each toss takes three draws, one per coin, so six draws cover the two tosses below.
        run.platform.random.push({0.2, 0.7, 0.9, 0.1, 0.1, 0.1});
        click(form, "cmdToss"); // tails heads heads: 8
        click(form, "cmdToss"); // three tails: 6
        QCOMPARE(accessibleName(form, "picCoin0"), QStringLiteral("Coin 1: tails"));
        QCOMPARE(accessibleName(form, "picCoin1"), QStringLiteral("Coin 2: tails"));
        QCOMPARE(accessibleName(form, "Label6"),
                 QStringLiteral("Cast hexagram, line 1: young yin, broken"));
        QCOMPARE(accessibleName(form, "Label5"),
                 QStringLiteral("Cast hexagram, line 2: old yin, broken, changing"));
        QCOMPARE(accessibleName(form, "Label8"),
                 QStringLiteral("Changed hexagram, line 2: solid, changed from old yin"));
        QCOMPARE(accessibleName(form, "Label1"),
                 QStringLiteral("Cast hexagram, line 6: not cast yet"));
        expectEveryControlNamed(form);

        // Start Again clears the rows, and the start form it shows must be fully named as well.
        click(form, "cmdStartAgain");
        QCOMPARE(accessibleName(form, "Label5"),
                 QStringLiteral("Cast hexagram, line 2: not cast yet"));
        expectEveryControlNamed(run.app.startForm());
        QCOMPARE(accessibleName(run.app.startForm(), "txtName"), QStringLiteral("Name"));
    }

    void cardPictureNamesItsCard()
    {
        ReadingRun run;
        run.cast({8, 8, 8, 8, 8, 8});
        QString picture;
        // Registered before the click, because the click blocks in the viewer's modal loop until
        // the dialog closes; the callback reads the viewer while it is open.
        whileModal(&run.form, [&](QDialog &viewer) {
            picture = accessibleName(viewer, "picCard");
            expectEveryControlNamed(viewer);
        });
        click(run.form, "cmdTarotIChing");
        QCOMPARE(picture, QStringLiteral("Picture of The Empress"));
    }

    void onlyTheVisibleBrandLabelIsReachable()
    {
        fake::Platform platform;
        // The first random draw of the run decides which brand label is shown.
        platform.random.push({0.2}); // the draw that shows the full-brand label
        Application app(platform.services);
        app.StartApplication();
        FrmMain &form = app.readingForm();
        QVERIFY(child<QWidget>(form, "lblFullBrand")->isVisible());
        QVERIFY(!child<QWidget>(form, "lblCobrand")->isVisible());
        QWidget *focus = child<QWidget>(form, "cmdToss");
        QCOMPARE(form.focusWidget(), focus);
        QSet<QString> reached;
        // Forty moves along the focus chain are enough to come around the form; only visible,
        // enabled widgets that take Tab focus are counted as reached.
        for (int step = 0; step < 40; ++step) {
            focus = focus->nextInFocusChain();
            if (focus->isVisible() && focus->isEnabled() && (focus->focusPolicy() & Qt::TabFocus))
                reached.insert(focus->objectName());
        }
        QVERIFY(reached.contains(QStringLiteral("lblFullBrand")));
        QVERIFY(reached.contains(QStringLiteral("Label14")));
        QVERIFY(reached.contains(QStringLiteral("cmdStartAgain")));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
