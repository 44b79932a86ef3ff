/*
 * Tests the Enter a Cast dialog against the reading form. A cast typed or chosen line by line must
 * leave the form showing what the same lines tossed one at a time show, and the copied reading may
 * differ only in its method line. The helpers in the anonymous namespace turn the form into a list
 * of text, copy the reading through its menu action, and open or find the dialog. The test slots
 * drive the dialog by keys, combo boxes, paste, Cancel, Escape and OK, and check what is refused,
 * what stays in step, and what keyboard and screen reader users reach. Each slot builds its own
 * ReadingRun, so slots share only the clipboard, any popup that cleanup closes, and the locale set
 * in initTestCase.
 */
#include "casting/frmentercast.h"
#include "readingrun.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>

// Registers CastLines as a metatype so it can fill a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(CastLines)

namespace {

// Builds the digit string a user would type, one digit per line in order; for example {9, 8, 7, 7,
// 6, 8} gives "987768", and no lines give an empty string.
QString linesText(const CastLines &lines)
{
    QString typed;
    for (LineValue value : lines)
        typed += QString::number(value);
    return typed;
}

// Everything a person or a screen reader learns from the reading form,
// control by control, except the coins: a toss shows its faces, an entered
// cast the coin that was never thrown.
QStringList whatTheFormShows(const ReadingRun &run)
{
    const FrmMain &form = run.form;
    QStringList shown;
    // The list follows findChildren order, so comparing two snapshots relies on both forms holding
    // their children in the same order.
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // The dialog, closed but not yet deleted, is no part of the form.
        if (widget->window() != &form || name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            name.startsWith(QLatin1String("picCoin")))
            continue;
        // Widgets that are not labels, text boxes or push buttons keep an empty text, so only
        // their tip, accessible name and description, and enabled and shown states count.
        QString text;
        if (auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (auto *box = qobject_cast<const QPlainTextEdit *>(widget))
            text = box->toPlainText();
        else if (auto *button = qobject_cast<const QPushButton *>(widget))
            text = button->text();
        // The first arg call fills %1 to %5 in one pass; the later single calls then fill %6 and
        // %7 with the enabled and shown states.
        shown << QStringLiteral("%1 [%2] tip [%3] name [%4] described [%5] %6 %7")
                     .arg(name, text, widget->toolTip(), widget->accessibleName(),
                          widget->accessibleDescription())
                     .arg(widget->isEnabled() ? "enabled" : "disabled")
                     .arg(widget->isVisible() ? "shown" : "hidden");
    }
    // Named actions count too, so a menu item left enabled or disabled differently makes two
    // snapshots unequal.
    for (const QAction *action : form.findChildren<QAction *>()) {
        if (!action->objectName().isEmpty())
            shown << action->objectName() + (action->isEnabled() ? " enabled" : " disabled");
    }
    // The outer geometry the form requests is part of the snapshot, so two runs that differ in
    // size or place compare unequal.
    const QRect outer = form.requestedOuterGeometry();
    shown << QStringLiteral("outer %1,%2 %3x%4")
                 .arg(outer.x())
                 .arg(outer.y())
                 .arg(outer.width())
                 .arg(outer.height());
    // The focus line holds an empty name when nothing in the form has focus.
    shown << QStringLiteral("focus ") +
                 (form.focusWidget() ? form.focusWidget()->objectName() : QString());
    // The drawn cards are listed in their stored order as numbers joined by spaces.
    QStringList cards;
    for (CardIndex card : run.app.readingCards.TarotCardList)
        cards << QString::number(card);
    shown << QStringLiteral("cards ") + cards.join(u' ');
    // An entered cast must leave the next toss slot where six tosses leave it.
    shown << QStringLiteral("next toss slot %1").arg(run.form.cast().tossIndex);
    return shown;
}

QString copiedReading(const FrmMain &form)
{
    // The clipboard is cleared first, so text left from an earlier copy or paste cannot pass as
    // this reading.
    QGuiApplication::clipboard()->clear();
    form.findChild<QAction *>(QStringLiteral("mnuCopyReading"))->trigger();
    return QGuiApplication::clipboard()->mimeData()->text();
}

// The Enter a Cast dialog the form has open, if any. It is opened without a
// loop of its own, so a test drives it and can never hang on it.
FrmEnterCast *openDialog(const FrmMain &form)
{
    // A closed dialog can stay a child until it is deleted, so only a visible one counts as open;
    // with none the result is null.
    for (FrmEnterCast *dialog : form.findChildren<FrmEnterCast *>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

FrmEnterCast *openEnterCast(const FrmMain &form)
{
    // The dialog is opened through the form's own menu action, as a user opens it.
    form.findChild<QAction *>(QStringLiteral("mnuEnterCast"))->trigger();
    FrmEnterCast *dialog = openDialog(form);
    // qFatal ends the whole test run, not only the current row, when no dialog appears.
    if (!dialog)
        qFatal("Enter a Cast opened no dialog");
    return dialog;
}

// Types the lines and presses Enter, as a keyboard user does.
void enterByKeyboard(const FrmMain &form, const QString &typed)
{
    FrmEnterCast *dialog = openEnterCast(form);
    auto *digits = child<QLineEdit>(*dialog, "txtDigits");
    // keyClicks sends one key at a time, so the dialog checks each digit as it would a person's
    // typing, and Return then presses the default OK.
    QTest::keyClicks(digits, typed);
    QTest::keyClick(digits, Qt::Key_Return);
}

QString comboValue(const QWidget &dialog, int line)
{
    // Lines are numbered 1 (bottom) to 6 (top); an unchosen line gives an empty text.
    return child<QComboBox>(dialog, qPrintable(QStringLiteral("cboLine%1").arg(line)))
        ->currentText();
}

QString glyphShown(const QWidget &dialog, int line)
{
    // Returns the text of the glyph label drawn for the given line, empty while the line is not
    // chosen.
    return textOf(dialog, qPrintable(QStringLiteral("lblGlyph%1").arg(line)));
}

} // namespace

// A cast made with the user's own coins or stalks, entered by hand, shows
// exactly what six tosses of the same lines show.
class TestEnterCast : public QObject
{
    Q_OBJECT

private slots:
    // A fixed locale keeps any locale-dependent text in the compared snapshots the same on every
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void cleanup()
    {
        // A popup left open, such as the context menu if theMenuKeyOpensItFromTheForm fails early,
        // would otherwise take the keys of the next test.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    void showsWhatSixTossesShow_data()
    {
        // Lines run bottom to top; tossedFirst holds one-line tosses made before the entry, so an
        // entry must also replace a partial or a complete cast.
        QTest::addColumn<CastLines>("lines");
        QTest::addColumn<QList<int>>("tossedFirst");
        QTest::newRow("mixed, two changing") << CastLines{9, 8, 7, 7, 6, 8} << QList<int>{};
        QTest::newRow("none changing") << CastLines{7, 8, 7, 8, 7, 8} << QList<int>{};
        QTest::newRow("all six changing") << CastLines{9, 6, 9, 6, 9, 6} << QList<int>{};
        QTest::newRow("1, all changing") << CastLines{9, 9, 9, 9, 9, 9} << QList<int>{};
        QTest::newRow("2, all changing") << CastLines{6, 6, 6, 6, 6, 6} << QList<int>{};
        QTest::newRow("over three tosses") << CastLines{6, 6, 8, 9, 8, 7} << QList<int>{9, 9, 7};
        QTest::newRow("over a complete cast")
            << CastLines{7, 7, 7, 8, 8, 8} << QList<int>{6, 6, 6, 6, 6, 6};
    }
    void showsWhatSixTossesShow()
    {
        QFETCH(CastLines, lines);
        QFETCH(QList<int>, tossedFirst);
        QStringList tossedShows;
        QString tossedCopy;
        {
            // The tossed run lives only inside this block, so it is destroyed before the entered
            // run is built.
            ReadingRun tossed;
            for (LineValue value : lines)
                tossed.cast({value});
            tossedShows = whatTheFormShows(tossed);
            tossedCopy = copiedReading(tossed.form);
        }
        ReadingRun entered;
        for (int value : tossedFirst)
            entered.cast({value});
        enterByKeyboard(entered.form, linesText(lines));
        // A valid six-line entry closes the dialog.
        QVERIFY(!openDialog(entered.form));

        QCOMPARE(whatTheFormShows(entered), tossedShows);
        QString byHand = tossedCopy;
        byHand.replace(QLatin1String("\nCast with three coins\n"),
                       QLatin1String("\nCast by hand\n"));
        // Checking that the replacement changed the text stops the test passing when the method
        // line is missing from the copy.
        QVERIFY(byHand != tossedCopy);
        QCOMPARE(copiedReading(entered.form), byHand);
        // Marks hold the six entered lines and then line::NotCast; the first row expects {9, 8, 7,
        // 7, 6, 8, NotCast}.
        QCOMPARE(entered.form.cast().marks, Marks({lines[0], lines[1], lines[2], lines[3], lines[4],
                                                   lines[5], line::NotCast}));
    }

    void theCoinsShowNoToss()
    {
        ReadingRun run;
        const QImage untossed = child<QLabel>(run.form, "picCoin0")->pixmap().toImage();
        // One toss first changes the coin pictures, so the check below proves that the entry puts
        // the untossed pictures back.
        run.cast({9, 9, 9});
        QVERIFY(child<QLabel>(run.form, "picCoin0")->pixmap().toImage() != untossed);
        enterByKeyboard(run.form, QStringLiteral("787968"));
        for (int coin = 0; coin < 3; ++coin) {
            auto *picture =
                child<QLabel>(run.form, qPrintable(QStringLiteral("picCoin%1").arg(coin)));
            QCOMPARE(picture->pixmap().toImage(), untossed);
            QCOMPARE(picture->accessibleName(),
                     QStringLiteral("Coin %1, not tossed yet").arg(coin + 1));
        }
        // The entered cast is complete, so the Toss button stays disabled.
        QVERIFY(!child<QPushButton>(run.form, "cmdToss")->isEnabled());
    }

    void startAgainClearsAnEnteredCast()
    {
        ReadingRun run;
        enterByKeyboard(run.form, QStringLiteral("787968"));
        QVERIFY(run.form.reading());
        // Starting again after an entry must clear the reading, its marks and texts, re-enable
        // Toss, disable copying, and request the outer geometry compared below.
        run.startAgainAndProceed();
        QVERIFY(!run.form.reading());
        QCOMPARE(run.form.cast().marks, Marks{});
        QVERIFY(textOf(run.form, "lblJudgement").isEmpty());
        QVERIFY(textOf(run.form, "Label1").isEmpty());
        QVERIFY(child<QPushButton>(run.form, "cmdToss")->isEnabled());
        QVERIFY(!run.form.findChild<QAction *>(QStringLiteral("mnuCopyReading"))->isEnabled());
        QCOMPARE(run.form.requestedOuterGeometry(), QRect(67, 67, 693, 253));
        // And the next reading is cast with the coins again.
        run.cast({7, 7, 7, 7, 7, 7});
        QVERIFY(copiedReading(run.form).contains(QLatin1String("\nCast with three coins\n")));
    }

    // Cancel, Escape and OK on lines not all chosen leave the form as it was.
    void leavingWithoutAWholeCastChangesNothing_data()
    {
        QTest::addColumn<QList<int>>("tossedFirst");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leave");
        QTest::addColumn<QString>("reason");
        // The enum gives 0, 1 and 2, which the switch below tests as the literals 0, 1 and
        // default.
        enum { Cancel, Escape, Ok };
        // The reason column is checked only in the OK rows; the other rows leave it empty.
        QTest::newRow("Cancel") << QList<int>{7, 8} << "787968" << int(Cancel) << "";
        QTest::newRow("Escape") << QList<int>{} << "787968" << int(Escape) << "";
        QTest::newRow("Escape over a complete cast")
            << QList<int>{6, 6, 6, 6, 6, 6} << "787968" << int(Escape) << "";
        QTest::newRow("OK with four lines")
            << QList<int>{9} << "7879" << int(Ok) << "Lines 5 and 6 are not chosen yet.";
        QTest::newRow("OK with none")
            << QList<int>{} << "" << int(Ok)
            << "No line is chosen yet: type the six lines or choose each one.";
    }
    void leavingWithoutAWholeCastChangesNothing()
    {
        QFETCH(QList<int>, tossedFirst);
        QFETCH(QString, typed);
        QFETCH(int, leave);
        QFETCH(QString, reason);
        ReadingRun run;
        for (int value : tossedFirst)
            run.cast({value});
        // The snapshot and the first coin's image are taken before the dialog opens and must match
        // after it closes.
        const QStringList before = whatTheFormShows(run);
        const QImage coin = child<QLabel>(run.form, "picCoin0")->pixmap().toImage();

        FrmEnterCast *dialog = openEnterCast(run.form);
        auto *digits = child<QLineEdit>(*dialog, "txtDigits");
        QTest::keyClicks(digits, typed);
        switch (leave) {
        case 0:
            click(*dialog, "cmdCancel");
            break;
        case 1:
            QTest::keyClick(digits, Qt::Key_Escape);
            break;
        default:
            QTest::keyClick(digits, Qt::Key_Return);
            // A refused OK keeps the dialog open with the reason and the typed text; reject then
            // closes it so the checks below hold for every row.
            QVERIFY(dialog->isVisible());
            QCOMPARE(textOf(*dialog, "lblReason"), reason);
            QCOMPARE(textOf(*dialog, "txtDigits"), typed);
            dialog->reject();
            break;
        }
        QVERIFY(!openDialog(run.form));
        QCOMPARE(whatTheFormShows(run), before);
        QCOMPARE(child<QLabel>(run.form, "picCoin0")->pixmap().toImage(), coin);
    }

    // A key that cannot be a line is refused at once, with the reason in
    // the dialog, and the entry keeps what it had.
    void refusedKeysKeepTheEntry_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("reason");
        // A refused key leads its reason: a digit is shown bare and a letter in quotes, as in "5
        // is not a line" against "\"k\" is not a line".
        const QString digitReason = QStringLiteral(" is not a line: each line is 6 (old yin), 7 "
                                                   "(young yang), 8 (young yin) or 9 (old yang).");
        const QString letterReason = QStringLiteral(
            " is not a line: type only the digits 6, 7, 8 and 9, one for each line.");
        QTest::newRow("5") << "787"
                           << "5" << QStringLiteral("5") + digitReason;
        QTest::newRow("0 first") << ""
                                 << "0" << QStringLiteral("0") + digitReason;
        QTest::newRow("a letter") << "78"
                                  << "k" << QStringLiteral("\"k\"") + letterReason;
        // Six digits are already typed, so even a valid seventh digit is refused.
        QTest::newRow("a seventh digit") << "787968"
                                         << "7"
                                         << "A hexagram has six lines: a seventh is not taken.";
    }
    void refusedKeysKeepTheEntry()
    {
        QFETCH(QString, before);
        QFETCH(QString, key);
        QFETCH(QString, reason);
        ReadingRun run;
        FrmEnterCast *dialog = openEnterCast(run.form);
        auto *digits = child<QLineEdit>(*dialog, "txtDigits");
        QTest::keyClicks(digits, before);
        // Each line's choice and glyph are recorded as "value|glyph" before the refused key, to
        // prove that the key changed neither.
        const QStringList choices = [&] {
            QStringList values;
            for (int line = 1; line <= 6; ++line)
                values << comboValue(*dialog, line) + u'|' + glyphShown(*dialog, line);
            return values;
        }();
        // The reason is still empty here, because every key in before is accepted.
        QVERIFY(textOf(*dialog, "lblReason").isEmpty());

        QTest::keyClicks(digits, key);
        QCOMPARE(digits->text(), before);
        QCOMPARE(textOf(*dialog, "lblReason"), reason);
        for (int line = 1; line <= 6; ++line)
            QCOMPARE(comboValue(*dialog, line) + u'|' + glyphShown(*dialog, line),
                     choices[line - 1]);
        QVERIFY(dialog->isVisible());
        dialog->reject();
        // An empty judgement shows the rejected dialog entered nothing into the form.
        QVERIFY(textOf(run.form, "lblJudgement").isEmpty());
    }

    void aPasteWithALetterIsRefusedWhole()
    {
        ReadingRun run;
        FrmEnterCast *dialog = openEnterCast(run.form);
        auto *digits = child<QLineEdit>(*dialog, "txtDigits");
        QTest::keyClicks(digits, "78");
        // The paste holds three good digits and one letter, yet none of it is taken.
        QGuiApplication::clipboard()->setText(QStringLiteral("79x8"));
        digits->paste();
        QCOMPARE(digits->text(), QStringLiteral("78"));
        QVERIFY(textOf(*dialog, "lblReason").startsWith(QLatin1String("\"x\" is not a line")));
        // The next good key takes the reason away.
        QTest::keyClicks(digits, "9");
        QCOMPARE(digits->text(), QStringLiteral("789"));
        QVERIFY(textOf(*dialog, "lblReason").isEmpty());
        dialog->reject();
    }

    // The typed lines and the choice per line are one entry, and each line
    // is drawn as the form's rows draw it.
    void typingAndChoosingStayInStep()
    {
        ReadingRun run;
        FrmEnterCast *dialog = openEnterCast(run.form);
        auto *digits = child<QLineEdit>(*dialog, "txtDigits");
        QTest::keyClicks(digits, "96");
        QCOMPARE(comboValue(*dialog, 1), QStringLiteral("9, old yang"));
        QCOMPARE(comboValue(*dialog, 2), QStringLiteral("6, old yin"));
        QCOMPARE(comboValue(*dialog, 3), QString());
        // Old yang is drawn with an o and old yin with an x in the gap, as the form's rows draw
        // them.
        QCOMPARE(glyphShown(*dialog, 1), QStringLiteral("------ o ------"));
        QCOMPARE(glyphShown(*dialog, 2), QStringLiteral("------ x ------"));
        QCOMPARE(glyphShown(*dialog, 3), QString());

        auto *top = child<QComboBox>(*dialog, "cboLine6");
        top->setCurrentIndex(top->findText(QStringLiteral("8, young yin")));
        QCOMPARE(digits->text(), QStringLiteral("96   8"));
        QCOMPARE(glyphShown(*dialog, 6), QStringLiteral("------    ------"));
        auto *third = child<QComboBox>(*dialog, "cboLine3");
        third->setCurrentIndex(third->findText(QStringLiteral("7, young yang")));
        QCOMPARE(digits->text(), QStringLiteral("967  8"));
        QCOMPARE(glyphShown(*dialog, 3), QStringLiteral("----------------"));

        // Typing over the text chooses again.
        digits->selectAll();
        QTest::keyClicks(digits, "7");
        QCOMPARE(comboValue(*dialog, 1), QStringLiteral("7, young yang"));
        QCOMPARE(comboValue(*dialog, 3), QString());
        QCOMPARE(comboValue(*dialog, 6), QString());
        dialog->reject();
    }

    void choosingEachLineEntersTheCast()
    {
        ReadingRun run;
        FrmEnterCast *dialog = openEnterCast(run.form);
        for (int line = 1; line <= 6; ++line) {
            auto *choice =
                child<QComboBox>(*dialog, qPrintable(QStringLiteral("cboLine%1").arg(line)));
            // Choosing young yin on all six lines writes the matching digits into the text box.
            choice->setCurrentIndex(choice->findText(QStringLiteral("8, young yin")));
        }
        QCOMPARE(textOf(*dialog, "txtDigits"), QStringLiteral("888888"));
        click(*dialog, "cmdOK");
        QVERIFY(!openDialog(run.form));
        // Six young yin lines make hexagram 2, and OK puts its judgement on the form.
        QCOMPARE(textOf(run.form, "lblJudgement"), QStringLiteral("2 K'un The Receptive"));
    }

    // Keyboard only: every field in the order the lines are cast, OK the
    // default, and a screen reader hears each line's name and value.
    void theKeyboardReachesEveryField()
    {
        ReadingRun run;
        FrmEnterCast *dialog = openEnterCast(run.form);
        // The dialog must be the active window before its focus is checked.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(*dialog, "txtDigits"));
        QVERIFY(child<QPushButton>(*dialog, "cmdOK")->isDefault());
        // Four typed lines give four combos values for the accessible value checks below.
        QTest::keyClicks(QApplication::focusWidget(), "7879");

        QStringList reached{QApplication::focusWidget()->objectName()};
        // Nine tabs from the text box pass the six combos and two buttons and wrap back to the
        // text box, giving ten names.
        for (int press = 0; press < 9; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        // The desktop's style decides whether OK or Cancel comes first.
        std::sort(reached.begin() + 7, reached.begin() + 9);
        // After the sort, cmdCancel comes before cmdOK at places 7 and 8.
        QCOMPARE(reached, QStringList({"txtDigits", "cboLine1", "cboLine2", "cboLine3", "cboLine4",
                                       "cboLine5", "cboLine6", "cmdCancel", "cmdOK", "txtDigits"}));

        const QStringList names{"Line 1 (bottom)", "Line 2", "Line 3",
                                "Line 4",          "Line 5", "Line 6 (top)"};
        const QStringList values{
            "7, young yang", "8, young yin", "7, young yang", "9, old yang", "", ""};
        // A field is named by the label it is labelled by, as screen readers
        // on Linux look for it.
        for (int line = 1; line <= 6; ++line) {
            QAccessibleInterface *field = QAccessible::queryAccessibleInterface(
                child<QComboBox>(*dialog, qPrintable(QStringLiteral("cboLine%1").arg(line))));
            QVERIFY(field);
            const auto labels = field->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), names[line - 1]);
            QCOMPARE(field->text(QAccessible::Value), values[line - 1]);
        }

        // The choice of a line takes its digit from the keyboard.
        auto *fifth = child<QComboBox>(*dialog, "cboLine5");
        fifth->setFocus();
        // A digit key in a focused combo chooses the item that starts with it and adds that line
        // to the text: "7879" becomes "78796".
        QTest::keyClicks(fifth, "6");
        QCOMPARE(fifth->currentText(), QStringLiteral("6, old yin"));
        QCOMPARE(textOf(*dialog, "txtDigits"), QStringLiteral("78796"));
        dialog->reject();
    }

    void theMenuKeyOpensItFromTheForm()
    {
        ReadingRun run;
        // The form must be active so that Shift+F10 reaches its focused widget and opens the
        // context menu.
        QVERIFY(QTest::qWaitForWindowActive(&run.form));
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // E in that menu opens Enter a Cast, which must be modal and carry its title.
        QTest::keyClick(menu, Qt::Key_E);
        FrmEnterCast *dialog = openDialog(run.form);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Enter a Cast"));
        QVERIFY(dialog->isModal());
        dialog->reject();
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn; the moc include supplies
// the Q_OBJECT code for this class.
QTEST_MAIN(TestEnterCast)
#include "tst_entercast.moc"
