/*
 * Checks the Copy Reading command, which puts the whole reading on the clipboard as plain text and
 * as HTML. expectedPieces rebuilds from the catalogues, in order, everything a reading must
 * contain, and firstMisplaced requires those pieces to appear in that order in both the text and
 * the rendered HTML. Other tests cover when the command is enabled, the context menus that offer
 * it on the text boxes, on the form's body and from Shift+F10, its accessible name and access key,
 * and the time line under several locales. cleanup closes menus and empties the clipboard between
 * tests.
 */
#include "catalogue/hexagramcatalogue.h"
#include "readingrun.h"
#include "tarot/modtarotiching.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextDocument>

// Copy Reading puts the whole reading on the clipboard, as plain text and as
// HTML, from the reading form's context menus.
class TestCopyReading : public QObject
{
    Q_OBJECT

    static QAction *copyCommand(const FrmMain &form)
    {
        return form.findChild<QAction *>(QStringLiteral("mnuCopyReading"));
    }
    static QAction *enterCommand(const FrmMain &form)
    {
        return form.findChild<QAction *>(QStringLiteral("mnuEnterCast"));
    }

    static QString lines(const char *text)
    {
        // The catalogue writes CRLF line ends; the copied text uses LF.
        return QString::fromLatin1(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }

    // What a reading must hold, in order, built from the catalogues.
    static QStringList expectedPieces(const QString &name, const QString &question,
                                      const QList<int> &marks, int changesInto)
    {
        static const QMap<int, QString> kinds{
            {6, "old yin"}, {7, "young yang"}, {8, "young yin"}, {9, "old yang"}};
        // The day comes from the fake clock, written in the en_GB form set in initTestCase; each
        // test sets the time to 21:05 before casting.
        QStringList pieces{QStringLiteral("Tuesday, 15 December 2026 21:05")};
        // The name and question lines appear together, and only when at least one of them is set.
        if (!name.isEmpty() || !question.isEmpty())
            pieces << QStringLiteral("Name: ") + name << QStringLiteral("Question: ") + question;
        QString key;
        for (int line = 1; line <= 6; ++line) {
            const int value = marks[line - 1];
            pieces << QStringLiteral("Line %1: %2, %3").arg(line).arg(value).arg(kinds[value]);
            // Yang values, 7 and 9, give a solid "1" in the key used to find the cast hexagram.
            key += value == 7 || value == 9 ? u'1' : u'0';
        }
        const HexagramEntry cast = *findHexagram(key);
        pieces << QLatin1String(cast.title) << lines(cast.judgement) << lines(cast.image);
        // Only a cast that changes lists each changing line's text, the optional all-six text, and
        // the hexagram changed into with its judgement.
        if (changesInto) {
            int changing = 0;
            for (int line = 1; line <= 6; ++line) {
                if (marks[line - 1] == 6 || marks[line - 1] == 9) {
                    pieces << QStringLiteral("Line %1: ").arg(line) +
                                  QLatin1String(cast.lines[line - 1]);
                    ++changing;
                }
            }
            if (changing == 6 && cast.allLinesChanging)
                pieces << QStringLiteral("All six lines: ") + QLatin1String(cast.allLinesChanging);
            const HexagramEntry changed = hexagramByNumber(changesInto);
            pieces << QStringLiteral("Changes into ") + QLatin1String(changed.title)
                   << lines(changed.judgement);
        }
        // The card tables are loaded before their names and descriptions are read.
        modTarotIChing::LoadTarotCards();
        for (int i = 0; i < cast.cards.count; ++i) {
            const CardIndex card = cast.cards.index[i];
            pieces << QLatin1String(modTarotIChing::TarotCardName[card])
                   << QLatin1String(modTarotIChing::TarotCardDesc[card])
                   << QLatin1String(modTarotIChing::TarotCardReverseDesc[card]);
        }
        return pieces;
    }

    // The first piece missing from the text or out of order; empty when all
    // are there in order.
    static QString firstMisplaced(const QString &text, const QStringList &pieces)
    {
        // Each piece is searched for only after the end of the one before it, so order is
        // enforced: with pieces "A" and "B" and the text "BA", A is found at 1, B is then searched
        // for from 2, and "B" is returned.
        qsizetype from = 0;
        for (const QString &piece : pieces) {
            const qsizetype at = text.indexOf(piece, from);
            if (at < 0)
                return piece;
            from = at + piece.size();
        }
        return {};
    }

    // Opens the context menu of the widget as a right click (or the keyboard)
    // would, and returns the menu that pops up.
    static QMenu *contextMenuOf(QWidget *widget,
                                QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
    {
        const QPoint centre = widget->rect().center();
        // The event carries both the local centre and its global position, as a real right click
        // would.
        QContextMenuEvent request(reason, centre, widget->mapToGlobal(centre));
        QApplication::sendEvent(widget, &request);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    static QStringList entries(const QMenu *menu)
    {
        QStringList found;
        for (const QAction *action : menu->actions())
            found << (action->isSeparator() ? QStringLiteral("-")
                                            : action->text().remove(u'&').section(u'\t', 0, 0));
        return found;
    }

private slots:
    void initTestCase()
    {
        // The time of the cast is written in the user's locale; this one
        // makes the expected text the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void cleanup()
    {
        // Without this, a menu left open or a copy left on the clipboard could let the next test
        // pass on stale state.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        QGuiApplication::clipboard()->clear();
    }

    void copiesTheWholeReading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<int>("changesInto");
        QTest::newRow("changing lines, name and question")
            << "Ann"
            << "Rain & shine <today>?\nAnd \"tomorrow\"?" << QList<int>{9, 7, 6, 8, 7, 8}
            << 48; // 60 Chieh
        QTest::newRow("no changing line, no name") << ""
                                                   << "" << QList<int>{7, 7, 7, 8, 8, 8} << 0;
        QTest::newRow("all six lines of hexagram 1") << "Ann Lee"
                                                     << "Why?" << QList<int>{9, 9, 9, 9, 9, 9} << 2;
    }
    void copiesTheWholeReading()
    {
        QFETCH(QString, name);
        QFETCH(QString, question);
        QFETCH(QList<int>, marks);
        QFETCH(int, changesInto);
        ReadingRun run;
        // The row without a name also has no question, so it keeps the start form as ReadingRun
        // leaves it.
        if (!name.isEmpty())
            run.startAgainAndProceed(name, question);
        run.platform.clock.time = QTime(21, 5);
        for (int value : marks)
            run.cast({value});
        // The time is the sixth toss's, not the copy's.
        run.platform.clock.time = QTime(23, 59);
        QAction *copy = copyCommand(run.form);
        QVERIFY(copy);
        copy->trigger();

        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied->hasText() && copied->hasHtml());
        const QStringList pieces = expectedPieces(name, question, marks, changesInto);
        // Checked once on the plain text and once on the HTML rendered back to text, so both must
        // hold every piece in order.
        QCOMPARE(firstMisplaced(copied->text(), pieces), QString());
        QTextDocument html;
        html.setHtml(copied->html());
        QCOMPARE(firstMisplaced(html.toPlainText(), pieces), QString());

        QCOMPARE(copied->text().contains(QLatin1String("Name:")), !name.isEmpty());
        QCOMPARE(copied->text().contains(QLatin1String("Changes into")), changesInto != 0);
        QVERIFY(!copied->text().contains(QLatin1String("23:59")));
        // The form itself shows what it showed before.
        QCOMPARE(textOf(run.form, "txtUserInfo"),
                 QStringLiteral("Name: ") + name + QStringLiteral("\n\nQuestion: ") + question);
    }

    // The date in full and the time to the minute, whatever the locale
    // writes in its own short time (the C locale puts in the seconds).
    void theFirstLineIsTheDayAndTheMinute_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                               << "Tuesday, 15 December 2026 21:05";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                               << "Dienstag, 15. Dezember 2026 21:05";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << "Tuesday, December 15, 2026 9:05 PM";
        QTest::newRow("C") << QLocale::c() << "Tuesday, 15 December 2026 21:05";
    }
    void theFirstLineIsTheDayAndTheMinute()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, firstLine);
        // Set before the run so the reading is written in this locale, and restored before any
        // comparison so that a failing row cannot leave the locale changed for later tests.
        QLocale::setDefault(locale);
        ReadingRun run;
        // The seconds are set to 59 so that the check proves they are cut off and not rounded up:
        // 21:05:59 must still read 21:05.
        run.platform.clock.time = QTime(21, 5, 59);
        run.cast({7, 8, 7, 8, 7, 8});
        copyCommand(run.form)->trigger();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text().section(u'\n', 0, 0), firstLine);
        QTextDocument html;
        html.setHtml(copied->html());
        QCOMPARE(html.toPlainText().section(u'\n', 0, 0), firstLine);
    }

    void offeredOnceSixLinesAreCast()
    {
        ReadingRun run;
        QAction *copy = copyCommand(run.form);
        QVERIFY(copy);
        // Disabled before any toss and after five; enabled only by the sixth.
        QVERIFY(!copy->isEnabled());
        run.cast({7, 8, 7, 8, 7});
        QVERIFY(!copy->isEnabled());
        run.cast({8});
        QVERIFY(copy->isEnabled());
        // Neither command has a shortcut key.
        QVERIFY(copy->shortcut().isEmpty());
        QVERIFY(enterCommand(run.form)->isEnabled());
        QVERIFY(enterCommand(run.form)->shortcut().isEmpty());

        // Start Again disables the command again, and it stays disabled after going back to a new,
        // partial reading.
        FrmStart &start = run.startAgain();
        QVERIFY(!copy->isEnabled());
        ReadingRun::proceed(start);
        QVERIFY(run.form.isVisible());
        QVERIFY(!copy->isEnabled());
        run.cast({7, 8, 7, 8, 7});
        QVERIFY(!copy->isEnabled());
    }

    // Each text box keeps its own entries and offers the command after them,
    // behind a separator.
    void eachTextBoxOffersItAfterItsOwnEntries_data()
    {
        QTest::addColumn<QString>("box");
        for (const char *box : {"txtUserInfo", "txtJudgement", "txtImage", "txtChangeLines"})
            QTest::newRow(box) << box;
    }
    void eachTextBoxOffersItAfterItsOwnEntries()
    {
        QFETCH(QString, box);
        ReadingRun run;
        run.cast({9, 7, 6, 8, 7, 8});
        QVERIFY(copyCommand(run.form));
        auto *edit = child<QPlainTextEdit>(run.form, qPrintable(box));
        QMenu *menu = contextMenuOf(edit->viewport());
        QVERIFY(menu);
        // The box's own Copy and Select All entries come first, then Enter a Cast at index 4 and
        // Copy Reading last, each behind a separator.
        QCOMPARE(entries(menu), QStringList({"Copy", "-", "Select All", "-", "Enter a Cast\u2026",
                                             "-", "Copy Reading"}));
        QCOMPARE(menu->actions().constLast(), copyCommand(run.form));
        QCOMPARE(menu->actions().at(4), enterCommand(run.form));
        menu->close();
    }

    // The body offers it too: on empty space, and for a button, which has no
    // menu of its own, from the keyboard.
    void theFormsBodyOffersIt_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("empty space") << "client" << false;
        QTest::newRow("menu key on a button") << "cmdTarotIChing" << true;
    }
    void theFormsBodyOffersIt()
    {
        QFETCH(QString, target);
        QFETCH(bool, keyboard);
        ReadingRun run;
        run.cast({7, 8, 7, 8, 7, 8});
        QMenu *menu =
            contextMenuOf(child<QWidget>(run.form, qPrintable(target)),
                          keyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse);
        QVERIFY(menu);
        QCOMPARE(entries(menu), QStringList({"Enter a Cast\u2026", "-", "Copy Reading"}));
        QCOMPARE(menu->actions().constFirst(), enterCommand(run.form));
        QCOMPARE(menu->actions().constLast(), copyCommand(run.form));

        // A screen reader reads the entries' names without the access key mark.
        QAccessibleInterface *menuItems = QAccessible::queryAccessibleInterface(menu);
        // Index 2 is Copy Reading, because the separator sits at index 1.
        QAccessibleInterface *item = menuItems->child(2);
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Copy Reading"));
        QVERIFY(!item->state().disabled);
        QCOMPARE(menuItems->child(0)->text(QAccessible::Name),
                 QStringLiteral("Enter a Cast\u2026"));

        // Its access key chooses it.
        QTest::keyClick(menu, Qt::Key_R);
        QVERIFY(!menu->isVisible());
        QVERIFY(
            QGuiApplication::clipboard()->text().contains(QLatin1String("Line 6: 8, young yin")));
    }

    void shiftF10OpensTheMenuOfTheFocusedControl()
    {
        ReadingRun run;
        // Waiting until the window is active makes Shift+F10 go to the focused control.
        QVERIFY(QTest::qWaitForWindowActive(&run.form));
        auto *box = child<QPlainTextEdit>(run.form, "txtUserInfo");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(entries(menu).constLast(), QStringLiteral("Copy Reading"));
        // Before any toss, Copy Reading is listed but disabled.
        QVERIFY(!menu->actions().constLast()->isEnabled());
        menu->close();

        child<QWidget>(run.form, "cmdToss")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(entries(menu), QStringList({"Enter a Cast\u2026", "-", "Copy Reading"}));
        // A cast can be entered before the first toss, nothing copied yet.
        QVERIFY(menu->actions().constFirst()->isEnabled());
        QVERIFY(!menu->actions().constLast()->isEnabled());
    }

    // How the lines were cast follows the time on a line of its own, and
    // the parts of each hexagram follow its title, in both forms.
    void saysHowItWasCastAndThePartsOfBothHexagrams_data()
    {
        QTest::addColumn<bool>("byHand");
        QTest::addColumn<QString>("castHow");
        QTest::newRow("tossed") << false << "Cast with three coins";
        QTest::newRow("entered by hand") << true << "Cast by hand";
    }
    void saysHowItWasCastAndThePartsOfBothHexagrams()
    {
        QFETCH(bool, byHand);
        QFETCH(QString, castHow);
        ReadingRun run;
        run.platform.clock.time = QTime(21, 5);
        // 55 Feng, lines 1 and 5 changing: it changes into 31 Hsien.
        if (byHand)
            run.form.enterCast({9, 8, 7, 7, 6, 8});
        else
            run.cast({9, 8, 7, 7, 6, 8});
        copyCommand(run.form)->trigger();

        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QTextDocument html;
        html.setHtml(copied->html());
        const QString opening = QStringLiteral("Tuesday, 15 December 2026 21:05\n") + castHow +
                                QStringLiteral("\n\nLine 1: 9, old yang\n");
        QVERIFY2(copied->text().startsWith(opening), qPrintable(copied->text()));
        QVERIFY2(html.toPlainText().startsWith(opening.section(u'\n', 0, 1)),
                 qPrintable(html.toPlainText()));
        const QStringList castParts{
            QStringLiteral("Hexagram 55 Fo'^e'ng Abundance [Fullness]"),
            QString::fromUtf8(u8"Lower trigram: ☲ Li, fire"),
            QString::fromUtf8(u8"Upper trigram: ☳ Chên, thunder"),
            QString::fromUtf8(u8"Chinese name: 豐 fēng"),
            QStringLiteral("Nuclear hexagram: 28 Ta Kuo Preponderance of the Great")};
        const QStringList changedParts{QStringLiteral("Changes into 31 Hsien Influence (Wooing)"),
                                       QString::fromUtf8(u8"Lower trigram: ☶ Kên, mountain"),
                                       QString::fromUtf8(u8"Upper trigram: ☱ Tui, lake"),
                                       QString::fromUtf8(u8"Chinese name: 咸 xián"),
                                       QStringLiteral("Nuclear hexagram: 44 Kou Coming to Meet")};
        // Both forms must hold each hexagram's title followed by its four parts, one per line.
        for (const QString &text : {copied->text(), html.toPlainText()}) {
            QVERIFY2(text.contains(castParts.join(u'\n') + QStringLiteral("\n")), qPrintable(text));
            QVERIFY2(text.contains(changedParts.join(u'\n') + QStringLiteral("\n")),
                     qPrintable(text));
            // The cast hexagram's parts come before its judgement and changing lines, and the
            // changed hexagram comes after them.
            QCOMPARE(firstMisplaced(text, {castParts.last(), QStringLiteral("The Judgement"),
                                           QStringLiteral("Changing Lines"), changedParts.first()}),
                     QString());
        }
    }
};

QTEST_MAIN(TestCopyReading)
#include "tst_copyreading.moc"
