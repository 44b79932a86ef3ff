#include "catalogue/hexagramcatalogue.h"
#include "readingrun.h"

#include <QFrame>
#include <QHelpEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

// Where a reader looks for the parts of a hexagram (its figure, its title)
// the form tells them: the two trigrams, the Chinese name and the nuclear
// hexagram, as tooltips and accessible descriptions.
class TestHexagramNotes : public QObject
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
    // The words a tooltip shows (its table begins and ends with an empty
    // block).
    static QString shownText(const QString &tooltip)
    {
        QTextDocument shown;
        shown.setHtml(tooltip);
        return shown.toPlainText().trimmed();
    }
    static QString utf8(const char *text) { return QString::fromUtf8(text); }
    static QString judgementOf(int number)
    {
        return QString::fromLatin1(hexagramByNumber(number).judgement)
            .replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    // 55 Feng, lines 1 and 5 changing: it changes into 31 Hsien.
    static QStringList fengParts()
    {
        return {utf8(u8"Lower trigram: ☲ Li, fire"), utf8(u8"Upper trigram: ☳ Chên, thunder"),
                utf8(u8"Chinese name: 豐 fēng"),
                QStringLiteral("Nuclear hexagram: 28 Ta Kuo Preponderance of the Great")};
    }
    static QStringList hsienParts()
    {
        return {utf8(u8"Lower trigram: ☶ Kên, mountain"), utf8(u8"Upper trigram: ☱ Tui, lake"),
                utf8(u8"Chinese name: 咸 xián"),
                QStringLiteral("Nuclear hexagram: 44 Kou Coming to Meet")};
    }
    // How many steps above the text around it the tooltip sets the text.
    static int sizeStepsOf(const QString &tooltip, const QString &text)
    {
        QTextDocument shown;
        shown.setHtml(tooltip);
        const QTextCursor found = shown.find(text);
        if (found.isNull())
            qFatal("%s is not in the tooltip", qPrintable(text));
        return found.charFormat().intProperty(QTextFormat::FontSizeAdjustment);
    }
    static QStringList notedControls(const FrmMain &form)
    {
        QStringList found;
        for (const char *name : {"fraHexagram1", "lblJudgement", "fraHaxagram2"}) {
            if (!description(form, name).isEmpty() || !tooltip(form, name).isEmpty())
                found.append(QLatin1String(name));
        }
        return found;
    }

private slots:
    void bothHexagramsTellTheirParts_data()
    {
        QTest::addColumn<bool>("byHand");
        QTest::newRow("tossed") << false;
        QTest::newRow("entered by hand") << true;
    }
    void bothHexagramsTellTheirParts()
    {
        QFETCH(bool, byHand);
        ReadingRun run;
        if (byHand)
            run.form.enterCast({9, 8, 7, 7, 6, 8});
        else
            run.cast({9, 8, 7, 7, 6, 8});

        const QString feng = QStringLiteral("55 Fo'^e'ng Abundance [Fullness]");
        QCOMPARE(description(run.form, "fraHexagram1"),
                 (QStringList{feng} + fengParts()).join(u'\n'));
        // The title label shows the title; its note adds the parts.
        QCOMPARE(textOf(run.form, "lblJudgement"), feng);
        QCOMPARE(description(run.form, "lblJudgement"), fengParts().join(u'\n'));
        QCOMPARE(description(run.form, "fraHaxagram2"),
                 (QStringList{QStringLiteral("31 Hsien Influence (Wooing)")} + hsienParts() +
                  QStringList{judgementOf(31)})
                     .join(u'\n'));
        // The tooltips carry the same words for the mouse.
        QCOMPARE(shownText(tooltip(run.form, "fraHexagram1")),
                 description(run.form, "fraHexagram1"));
        QCOMPARE(shownText(tooltip(run.form, "lblJudgement")),
                 description(run.form, "lblJudgement"));
        QCOMPARE(shownText(tooltip(run.form, "fraHaxagram2")),
                 description(run.form, "fraHaxagram2"));
        // The signs and characters are set larger than the words beside
        // them, so that their strokes can be told apart.
        const QString tip = tooltip(run.form, "fraHexagram1");
        QVERIFY(sizeStepsOf(tip, utf8(u8"☲")) > 0);
        QVERIFY(sizeStepsOf(tip, utf8(u8"豐")) > 0);
        QCOMPARE(sizeStepsOf(tip, utf8(u8"fēng")), 0);
        QCOMPARE(sizeStepsOf(tip, QStringLiteral("Li, fire")), 0);
    }

    void withoutChangingLinesTheSecondFigureTellsTheSameHexagram()
    {
        ReadingRun run;
        run.cast({7, 7, 7, 8, 8, 8}); // 11 T'ai, heaven below earth
        const QStringList parts{
            utf8(u8"Lower trigram: ☰ Ch'ien, heaven"), utf8(u8"Upper trigram: ☷ K'un, earth"),
            utf8(u8"Chinese name: 泰 tài"),
            QStringLiteral("Nuclear hexagram: 54 Kuei Mei The Marrying Maiden")};
        QCOMPARE(description(run.form, "lblJudgement"), parts.join(u'\n'));
        QVERIFY(description(run.form, "fraHaxagram2")
                    .startsWith(QStringLiteral("11 T'ai Peace\n") + parts.join(u'\n') + u'\n'));
    }

    void notesComeWithTheSixthLineAndGoWithStartAgain()
    {
        ReadingRun run;
        run.cast({9, 8, 7, 7, 6});
        QCOMPARE(notedControls(run.form), QStringList());
        run.cast({8});
        QCOMPARE(notedControls(run.form),
                 QStringList({"fraHexagram1", "lblJudgement", "fraHaxagram2"}));
        run.startAgainAndProceed();
        QCOMPARE(notedControls(run.form), QStringList());
        run.form.enterCast({9, 8, 7, 7, 6, 8});
        QCOMPARE(notedControls(run.form).size(), 3);
        run.startAgainAndProceed();
        QCOMPARE(notedControls(run.form), QStringList());
    }

    // Hovering a row that has no note of its own shows the figure's note:
    // the tooltip passes from the row to its frame.
    void aPlainRowShowsItsFiguresNote()
    {
        ReadingRun run;
        run.cast({9, 8, 7, 7, 6, 8});
        QVERIFY(QTest::qWaitForWindowExposed(&run.form));
        QLabel *plainRow = child<QLabel>(run.form, "Label4"); // line 3, not changing
        QVERIFY(plainRow->toolTip().isEmpty());
        const QPoint at = plainRow->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, plainRow->mapToGlobal(at));
        QApplication::sendEvent(plainRow, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(shownText(QToolTip::text()).contains(utf8(u8"☳ Chên, thunder")),
                 qPrintable(QToolTip::text()));
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestHexagramNotes)
#include "tst_hexagramnotes.moc"
