/*
 * Drives the start form through a scripted platform and checks what it accepts and where it goes
 * next. The name box keeps only ASCII letters, space, backspace and delete, whether a character
 * arrives as a key code, a key event or an input-method commit, and each refused character brings
 * one message. Next, by button or menu, checks the two boxes, hands on trimmed texts, and then
 * either closes or hides the form. Exit, the menu and the close box each end the process once.
 * Other tests cover centring on the screen, the pictures-folder check and the Tab order. Every
 * test builds its own Run, so no state carries from one test to the next.
 */
#include "readingrun.h"

#include <QDir>

class TestStartForm : public QObject
{
    Q_OBJECT

    // A run that has pressed Start Again once, so the start form is open.
    struct Run : ReadingRun
    {
        // Calling startAgain here is what opens the form, so the accessors below reach a live
        // form; a Run built with false still calls it, which is why the missing-pictures test
        // finds its message already shown on construction.
        explicit Run(bool withPictures = true) : ReadingRun(withPictures) { startAgain(); }
        FrmStart &start() { return app.startForm(); }
        // Both boxes are looked up by object name under the start form; these are the same names
        // the focus and Tab tests compare against.
        QLineEdit *name() { return child<QLineEdit>(start(), "txtName"); }
        QPlainTextEdit *question() { return child<QPlainTextEdit>(start(), "txtQuestion"); }
    };

private slots:
    // Each row pairs a character code with whether the KeyPress handler keeps it. The refused rows
    // sit one step past each edge of the letter ranges ('@' and '[' around A to Z, '`' and '{'
    // around a to z), and 128 and 233 show that nothing above ASCII passes, even a letter.
    void nameFilter_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("A") << int('A') << true;
        QTest::newRow("Z") << int('Z') << true;
        QTest::newRow("a") << int('a') << true;
        QTest::newRow("z") << int('z') << true;
        // Space, backspace and delete are the only non-letters in the table that are kept.
        QTest::newRow("space") << 32 << true;
        QTest::newRow("backspace 8") << 8 << true;
        QTest::newRow("delete 127") << 127 << true;
        QTest::newRow("digit") << int('7') << false;
        QTest::newRow("hyphen") << int('-') << false;
        QTest::newRow("apostrophe") << int('\'') << false;
        QTest::newRow("@ before A") << int('@') << false;
        QTest::newRow("[ after Z") << int('[') << false;
        QTest::newRow("backquote before a") << int('`') << false;
        QTest::newRow("{ after z") << int('{') << false;
        // Every other control code is refused, Enter and Ctrl+V included.
        QTest::newRow("enter 13") << 13 << false;
        QTest::newRow("ctrl+C 3") << 3 << false;
        QTest::newRow("ctrl+V 22") << 22 << false;
        QTest::newRow("escape 27") << 27 << false;
        QTest::newRow("tab 9") << 9 << false;
        QTest::newRow("128") << 128 << false;
        QTest::newRow("e acute 233") << 233 << false;
    }
    void nameFilter()
    {
        QFETCH(int, code);
        QFETCH(bool, accepted);
        Run run;
        // The handler writes its verdict into this copy, leaving code to compare against: '7' (55)
        // goes in and comes back as 0, while 'A' (65) comes back as 65.
        int keyChar = code;
        run.start().txtName_KeyPress(keyChar);
        QCOMPARE(keyChar, accepted ? code : 0);
        if (accepted) {
            QVERIFY(run.platform.dialogs.shown.isEmpty());
        } else {
            // A refused character brings exactly one message, with no icon and the fixed title.
            QCOMPARE(run.platform.dialogs.texts(), QStringList{"Please Enter Only Characters"});
            QCOMPARE(run.platform.dialogs.shown[0].icon, platform::Icon::None);
            QCOMPARE(run.platform.dialogs.shown[0].title, QStringLiteral("Vorlin"));
        }
    }

    // Runs the same filter through a real QKeyEvent sent to the box, so the widget's own handling
    // sits between the key and the filter.
    void typedKeysAreFilteredInTheBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("letter") << int(Qt::Key_B) << 0 << "b" << false;
        QTest::newRow("digit") << int(Qt::Key_4) << 0 << "4" << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << "\r" << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b" << true;
        // Ctrl+V is sent with its control character as text, so the filter sees code 22 rather
        // than the letter V.
        QTest::newRow("ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << true;
        // é is refused although it is a letter, matching code 233 in nameFilter.
        QTest::newRow("accented") << int(Qt::Key_Eacute) << 0 << QStringLiteral("\u00e9") << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << false;
    }
    void typedKeysAreFilteredInTheBox()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        Run run;
        // Starting from non-empty text makes both outcomes visible: a refusal leaves it unchanged,
        // while backspace, which would do nothing in an empty box, deletes the last e because
        // setText leaves the cursor at the end.
        run.name()->setText(QStringLiteral("Ann Lee"));
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(run.name(), &press);
        if (refused) {
            QCOMPARE(run.name()->text(), QStringLiteral("Ann Lee"));
            QCOMPARE(run.platform.dialogs.texts(), QStringList{"Please Enter Only Characters"});
        } else {
            // The branch checks only that the text changed, so it covers both a typed b ("Ann
            // Leeb") and backspace ("Ann Le").
            QVERIFY(run.name()->text() != QStringLiteral("Ann Lee"));
            QVERIFY(run.platform.dialogs.shown.isEmpty());
        }
    }

    // Text can arrive as one key press carrying several characters, or as
    // the string an input method commits (a dead key and a letter, compose,
    // IBus). Each character meets the filter: the kept ones are typed, each
    // refused one brings the message.
    void everyTypedCharacterIsFiltered_data()
    {
        // The both helper adds each case twice, once as a single key press and once as an
        // input-method commit, so the two paths must give the same text and the same count of
        // messages.
        QTest::addColumn<bool>("inputMethod");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("messages");
        const auto both = [](const char *name, const QString &typed, const QString &kept,
                             int messages) {
            QTest::addRow("key press: %s", name) << false << typed << kept << messages;
            QTest::addRow("input method: %s", name) << true << typed << kept << messages;
        };
        // For "a1b" the box ends as "Ann ab" with one message: a and b are typed, and the 1 alone
        // is refused.
        both("letters", QStringLiteral("bo"), QStringLiteral("bo"), 0);
        both("accented letter", QStringLiteral("\u00e9"), QString(), 1);
        both("letters around a digit", QStringLiteral("a1b"), QStringLiteral("ab"), 1);
        // Two refused characters give two messages, one per character rather than one per event.
        both("two accented letters", QStringLiteral("\u00e9\u00e8"), QString(), 2);
        // U+1D400 is one character stored as two UTF-16 units; only one message is expected, so
        // the filter must count it once and not once per unit.
        both("letter outside the basic plane", QStringLiteral("\U0001D400"), QString(), 1);
        // The apostrophe is refused as in nameFilter, while the letter after it is still typed.
        both("apostrophe and letter", QStringLiteral("'s"), QStringLiteral("s"), 1);
    }
    void everyTypedCharacterIsFiltered()
    {
        QFETCH(bool, inputMethod);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, messages);
        Run run;
        // The trailing space and the cursor at the end show that kept characters are appended at
        // the cursor.
        run.name()->setText(QStringLiteral("Ann "));
        if (inputMethod) {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(run.name(), &commit);
        } else {
            // With Key_unknown only the event's text carries the characters, so the filter has to
            // read the text and not the key.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(run.name(), &press);
        }
        QCOMPARE(run.name()->text(), QStringLiteral("Ann ") + kept);
        // QStringList(n, s) holds n copies of s, so a row with 0 messages expects none at all.
        QCOMPARE(run.platform.dialogs.texts(),
                 QStringList(messages, QStringLiteral("Please Enter Only Characters")));
    }

    // An input method may commit text that replaces a range beside the
    // cursor (a letter turned into its accented form). A refused commit
    // takes the replacement with it: the text, the cursor and the selection
    // stay as they were. Kept characters are typed at the cursor.
    void aRefusedCommitLeavesTheBoxAsItWas_data()
    {
        // Each row sets a text and a cursor or selection, then commits a string that replaces
        // replaceLength characters starting replaceFrom places from the cursor, where a negative
        // value means before it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("replaceFrom");
        QTest::addColumn<int>("replaceLength");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("messages");
        // selectFrom -1: no selection, the cursor alone.
        QTest::newRow("last letter replaced")
            << "Ae" << -1 << 2 << QStringLiteral("\u00e9") << -1 << 1 << "Ae" << 1;
        // Cursor at 1 in "Ann", replacing from 0 for 1: the n after the cursor would become ü,
        // which is refused, so nothing moves.
        QTest::newRow("letter after the cursor replaced")
            << "Ann" << -1 << 1 << QStringLiteral("\u00fc") << 0 << 1 << "Ann" << 1;
        // The selection "nn" runs from 1 to 3 with the cursor at 3; replaceFrom -2 with length 2
        // covers exactly that selection, which would become ñ, and the selection must survive the
        // refusal.
        QTest::newRow("selection replaced")
            << "Anne" << 1 << 3 << QStringLiteral("\u00f1") << -2 << 2 << "Anne" << 1;
        // x is kept and é refused: x is typed at the cursor to give "Aex", and the e that é would
        // have replaced stays, so one refused character drops the whole replacement.
        QTest::newRow("partly refused")
            << "Ae" << -1 << 2 << QStringLiteral("x\u00e9") << -1 << 1 << "Aex" << 1;
        // A commit of letters only does replace: the e becomes E and no message is shown.
        QTest::newRow("accepted replacement") << "Ae" << -1 << 2 << "E" << -1 << 1 << "AE" << 0;
    }
    void aRefusedCommitLeavesTheBoxAsItWas()
    {
        QFETCH(QString, text);
        QFETCH(int, selectFrom);
        QFETCH(int, cursor);
        QFETCH(QString, commit);
        QFETCH(int, replaceFrom);
        QFETCH(int, replaceLength);
        QFETCH(QString, after);
        QFETCH(int, messages);
        Run run;
        QLineEdit *name = run.name();
        name->setText(text);
        // setSelection with a positive length leaves the cursor at the selection's end, so cursor
        // names the same place in both branches.
        if (selectFrom >= 0)
            name->setSelection(selectFrom, cursor - selectFrom);
        else
            name->setCursorPosition(cursor);
        // Taken before the commit so that the refused cases can show the selection is unchanged.
        const QString selected = name->selectedText();
        QInputMethodEvent input;
        input.setCommitString(commit, replaceFrom, replaceLength);
        QApplication::sendEvent(name, &input);
        QCOMPARE(name->text(), after);
        QCOMPARE(run.platform.dialogs.texts(),
                 QStringList(messages, QStringLiteral("Please Enter Only Characters")));
        // Cursor and selection are compared only when the text is unchanged, since they move with
        // any text that is typed.
        if (after == text) {
            QCOMPARE(name->cursorPosition(), cursor);
            QCOMPARE(name->selectedText(), selected);
        }
    }

    // A dead key shows its accent while the composition is under way; that
    // is no typed character yet.
    void aCompositionUnderWayIsLeftAlone()
    {
        Run run;
        run.name()->setText(QStringLiteral("Ann"));
        // A preedit string with no commit is a composition in progress; the shown accent must not
        // reach the filter, so no message appears.
        QInputMethodEvent preedit(QStringLiteral("\u00b4"), {});
        QApplication::sendEvent(run.name(), &preedit);
        QVERIFY(run.platform.dialogs.shown.isEmpty());
        // Only the commit that ends the composition is filtered: á is refused with one message and
        // the text stays "Ann".
        QInputMethodEvent refused(QString(), {});
        refused.setCommitString(QStringLiteral("\u00e1"));
        QApplication::sendEvent(run.name(), &refused);
        QCOMPARE(run.name()->text(), QStringLiteral("Ann"));
        QCOMPARE(run.platform.dialogs.texts(), QStringList{"Please Enter Only Characters"});
    }

    // The name is checked before the question: with both boxes empty only the name message shows
    // and focus goes to the name box. The button path shows a critical icon and the menu path
    // none.
    void emptyBoxesAreRefused_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("button, both empty") << false << ""
                                            << ""
                                            << "Please Enter Your Name"
                                            << "txtName";
        QTest::newRow("button, no question") << false << "Ann"
                                             << ""
                                             << "Please Enter Your Question"
                                             << "txtQuestion";
        QTest::newRow("menu, both empty") << true << ""
                                          << ""
                                          << "Please Enter Your Name"
                                          << "txtName";
        QTest::newRow("menu, no question") << true << "Ann"
                                           << ""
                                           << "Please Enter Your Question"
                                           << "txtQuestion";
    }
    void emptyBoxesAreRefused()
    {
        QFETCH(bool, byMenu);
        QFETCH(QString, name);
        QFETCH(QString, question);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Run run;
        run.start().activateWindow();
        run.name()->setText(name);
        run.question()->setPlainText(question);
        // The menu path here calls mnuNext_Click directly, whereas the Next-by-menu test below
        // triggers the QAction itself.
        if (byMenu)
            run.start().mnuNext_Click();
        else
            click(run.start(), "cmdProceed");
        QCOMPARE(run.platform.dialogs.texts(), QStringList{message});
        QCOMPARE(run.platform.dialogs.shown[0].icon,
                 byMenu ? platform::Icon::None : platform::Icon::Critical);
        QCOMPARE(run.start().focusWidget()->objectName(), focus);
        QVERIFY(run.start().isVisible());
        // A refusal must not open the reading form, and it must leave the start form shown and the
        // typed name as it was.
        QVERIFY(!run.app.readingForm().isOpen());
        QCOMPARE(run.name()->text(), name);
    }

    // A name of three spaces is not refused as empty; it is trimmed afterwards, so userName ends
    // empty while Next still goes through to the reading form.
    void nextHandsOverTrimmedTexts()
    {
        Run run;
        run.name()->setText(QStringLiteral("   "));
        // Trimming removes only the outer spaces; the line break inside the question is kept.
        run.question()->setPlainText(QStringLiteral("  First line\nsecond line  "));
        click(run.start(), "cmdProceed");
        QCOMPARE(run.start().userName, QString());
        QCOMPARE(run.start().userQuestion, QStringLiteral("First line\nsecond line"));
        // The reading form shows the name, a blank line, then the question, each after its label.
        QCOMPARE(textOf(run.app.readingForm(), "txtUserInfo"),
                 QStringLiteral("Name: \n\nQuestion: First line\nsecond line"));
    }

    // The button path closes the form (isOpen false), so Start Again shows it with empty boxes,
    // while userName still holds the last accepted name.
    void nextByButtonClosesAndStartAgainOpensAfresh()
    {
        Run run;
        run.name()->setText(QStringLiteral("Ann"));
        run.question()->setPlainText(QStringLiteral("Why"));
        click(run.start(), "cmdProceed");
        QVERIFY(!run.start().isOpen());
        QVERIFY(!run.start().isVisible());
        QVERIFY(run.app.readingForm().isVisible());
        // Leaving the start form by Next must not end the process, unlike Exit or the close box.
        QCOMPARE(run.platform.process.ends, 0);
        click(run.app.readingForm(), "cmdStartAgain");
        QVERIFY(run.start().isVisible());
        QVERIFY(run.name()->text().isEmpty());
        QVERIFY(run.question()->toPlainText().isEmpty());
        QCOMPARE(run.start().userName, QStringLiteral("Ann")); // kept until the next Next
    }

    // The menu path only hides the form, so it stays open and Start Again shows the same boxes
    // with their texts.
    void nextByMenuHidesAndStartAgainShowsTheSameTexts()
    {
        Run run;
        run.name()->setText(QStringLiteral("Ann"));
        run.question()->setPlainText(QStringLiteral("Why"));
        // Triggering the QAction goes through its connection, which the direct mnuNext_Click call
        // in emptyBoxesAreRefused skips.
        run.start().findChild<QAction *>(QStringLiteral("mnuNext"))->trigger();
        QVERIFY(run.start().isOpen());
        QVERIFY(!run.start().isVisible());
        click(run.app.readingForm(), "cmdStartAgain");
        QVERIFY(run.start().isVisible());
        QCOMPARE(run.name()->text(), QStringLiteral("Ann"));
        QCOMPARE(run.question()->toPlainText(), QStringLiteral("Why"));
    }

    void closingTheStartFormEndsTheApplication_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "button";
        QTest::newRow("File, Exit") << "menu";
        QTest::newRow("close box") << "close";
    }
    // Each of the three ways must end the process exactly once, hide both forms and ask nothing.
    void closingTheStartFormEndsTheApplication()
    {
        QFETCH(QString, how);
        Run run;
        if (how == "button")
            click(run.start(), "cmdExit");
        else if (how == "menu")
            run.start().findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        else
            run.start().close();
        // end on the scripted Process only counts the call, so the test keeps running and can
        // check the windows afterwards.
        QCOMPARE(run.platform.process.ends, 1);
        QVERIFY(!run.start().isVisible());
        QVERIFY(!run.app.readingForm().isVisible());
        QVERIFY(run.platform.dialogs.shown.isEmpty());
    }

    // Centred on its whole outer frame at every opening, the first one too,
    // when the window has not yet been laid out.
    void opensCentredOnTheScreen()
    {
        // Compares the centre of the whole frame, title bar and borders included, with the centre
        // of the screen's available area.
        Run run;
        const auto offCentre = [&run] {
            const QPoint screenCentre = run.start().screen()->availableGeometry().center();
            return run.start().frameGeometry().center() - screenCentre;
        };
        // manhattanLength adds |x| and |y|, so an offset of (1, 0) passes and (1, 1) fails, which
        // allows one pixel for halving an odd size.
        QVERIFY2(
            offCentre().manhattanLength() <= 1,
            qPrintable(QStringLiteral("off by %1, %2").arg(offCentre().x()).arg(offCentre().y())));
        run.name()->setText(QStringLiteral("Ann"));
        run.question()->setPlainText(QStringLiteral("Why"));
        click(run.start(), "cmdProceed");
        // Moving the form to the corner before reopening shows that centring is done again at each
        // opening and not just kept from the first.
        run.start().move(0, 0);
        run.startAgain();
        QVERIFY(offCentre().manhattanLength() <= 1);
    }

    void missingPicturesFolderEndsTheApplication()
    {
        // With false the pics folder is absent, so the startAgain in Run's constructor has already
        // shown the message and ended the process before any check.
        Run run(false);
        QCOMPARE(run.platform.dialogs.texts(),
                 QStringList{"Files Needed To Run Vorlin Are Missing\rPlease Reinstall Software."});
        // The icon is Information here, not the Critical one used for empty boxes on the button
        // path.
        QCOMPARE(run.platform.dialogs.shown[0].icon, platform::Icon::Information);
        QCOMPARE(run.platform.dialogs.shown[0].title, QStringLiteral("Vorlin"));
        QCOMPARE(run.platform.process.ends, 1);
        QVERIFY(!run.start().isVisible());
    }

    void picturesFolderThatIsAFileCountsAsMissing()
    {
        // A plain ReadingRun does not press Start Again, so a file can be placed where the folder
        // would be before the check runs.
        ReadingRun run(false);
        QFile file(run.platform.picsFolder());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        run.startAgain();
        QCOMPARE(run.platform.process.ends, 1);
    }

    void emptyPicturesFolderIsEnough()
    {
        ReadingRun run(false);
        // mkdir succeeds only because ReadingRun(false) left no pics folder; a folder without
        // heads.jpg or tails.jpg is still enough for the form to open.
        QVERIFY(QDir(run.platform.folder.path()).mkdir(QStringLiteral("pics")));
        QVERIFY(run.startAgain().isVisible());
        QCOMPARE(run.platform.process.ends, 0);
    }

    // Tab from the name box visits every stop once and comes back: the two
    // boxes, Next, Exit, then the link in front; the forum label at the top,
    // which does nothing here, and the covered link are no stops.
    void tabCycleRunsNameQuestionNextExitLink()
    {
        Run run;
        // The window must really be active for Tab to move focus, so the test waits until it is.
        QApplication::setActiveWindow(&run.start());
        QVERIFY(QTest::qWaitForWindowActive(&run.start()));
        run.name()->setFocus();
        QStringList stops{QApplication::focusWidget()->objectName()};
        // Ten presses bound the loop; with five stops, the fifth press returns to the name box and
        // breaks out before txtName would be recorded a second time.
        for (int press = 0; press < 10; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == run.name())
                break;
            stops.append(QApplication::focusWidget()->objectName());
        }
        // If the ten presses ran out without coming back, focus would not be on the name box and
        // this check fails.
        QCOMPARE(QApplication::focusWidget(), run.name());
        QCOMPARE(stops,
                 QStringList({"txtName", "txtQuestion", "cmdProceed", "cmdExit", "lblCobrand"}));
        QVERIFY(run.platform.dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TestStartForm)
#include "tst_startform.moc"
