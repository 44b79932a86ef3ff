#include "catalogue/hexagramcatalogue.h"
#include "pdfreader.h"
#include "readingrun.h"
#include "tarot/modtarotiching.h"

#include <QAction>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

// Print Reading prints the reading as Copy Reading words it, laid out for
// paper. The tests print through QPrinter to a PDF file, as the print
// dialog's "Print to File (PDF)" does, and read the file back with poppler.
class TestPrintReading : public QObject
{
    Q_OBJECT

    // The margins the layout asks for, in points (18 and 16 mm).
    static constexpr double kTopMargin = 18 * 72 / 25.4;
    static constexpr double kBottomMargin = 16 * 72 / 25.4;
    // A card's large picture.
    static constexpr int kLargeWidth = 284;
    static constexpr int kLargeHeight = 500;
    // Sharp on paper: at least this many of a picture's pixels to the inch.
    static constexpr int kSharpOnPaper = 200;

    static QAction *printCommand(const FrmMain &form)
    {
        return form.findChild<QAction *>(QStringLiteral("mnuPrintReading"));
    }
    static QAction *copyCommand(const FrmMain &form)
    {
        return form.findChild<QAction *>(QStringLiteral("mnuCopyReading"));
    }

    // Chooses Print Reading and prints the job on a PDF printer of the given
    // paper, as the dialog would with "Print to File (PDF)" chosen.
    static void printToPdf(ReadingRun &run, QPageSize::PageSizeId paper, const QString &path)
    {
        printCommand(run.form)->trigger();
        QCOMPARE(run.platform.printing.jobs.size(), 1);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(paper));
        printer.setPageMargins(run.platform.printing.jobs.constLast().margins,
                               QPageLayout::Millimeter);
        run.platform.printing.printOn(printer);
    }

    // The first piece missing from the text or out of order; empty when all
    // are there in order. White space counts as one space either side.
    static QString firstMisplaced(const QString &text, const QStringList &pieces)
    {
        const QString joined = pdf::spacesJoined(text);
        qsizetype from = 0;
        for (const QString &piece : pieces) {
            const qsizetype at = joined.indexOf(pdf::spacesJoined(piece), from);
            if (at < 0)
                return piece;
            from = at + pdf::spacesJoined(piece).size();
        }
        return {};
    }

    static QString cardText(const char *label, const char *meaning)
    {
        return QLatin1String(label) + QLatin1String(meaning);
    }

    // Every line of text lies within the page's margins: none was pushed
    // past the foot of a page and cut there.
    static QString lineOutsideTheMargins(const QString &path, double pageHeight)
    {
        for (const pdf::TextLine &line : pdf::textLines(path)) {
            if (line.box.top() < kTopMargin - 1 ||
                line.box.bottom() > pageHeight - kBottomMargin + 1)
                return QStringLiteral("page %1: \"%2\" from %3 to %4 pt")
                    .arg(line.page)
                    .arg(line.text)
                    .arg(line.box.top())
                    .arg(line.box.bottom());
        }
        return {};
    }

    // No ink in the margins above and below the writing area: no figure,
    // picture or line ran over the foot of a page.
    static QString inkInTheMargins(const QString &path, int pages)
    {
        constexpr int dpi = 50;
        for (int page = 1; page <= pages; ++page) {
            const QImage image = pdf::renderPage(path, page, dpi);
            if (image.isNull())
                return QStringLiteral("page %1 did not render").arg(page);
            const int top = int(kTopMargin * dpi / 72) - 1;
            const int bottom = image.height() - int(kBottomMargin * dpi / 72) + 1;
            for (int y = 0; y < image.height(); ++y) {
                if (y >= top && y < bottom)
                    continue;
                for (int x = 0; x < image.width(); ++x) {
                    if (qGray(image.pixel(x, y)) < 250)
                        return QStringLiteral("page %1 has ink at %2, %3 (of %4 x %5)")
                            .arg(page)
                            .arg(x)
                            .arg(y)
                            .arg(image.width())
                            .arg(image.height());
                }
            }
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // The time of the cast is written in the user's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        modTarotIChing::LoadTarotCards();
    }

    void cleanup()
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    }

    void offeredWhenCopyReadingIs()
    {
        ReadingRun run;
        QAction *print = printCommand(run.form);
        QVERIFY(print);
        QCOMPARE(print->text(), QStringLiteral("&Print Reading\u2026"));
        QVERIFY(print->shortcut().isEmpty());
        QVERIFY(!print->isEnabled());
        run.cast({7, 8, 7, 8, 7});
        QVERIFY(!print->isEnabled());
        run.cast({8});
        QVERIFY(print->isEnabled());

        FrmStart &start = run.startAgain();
        QVERIFY(!print->isEnabled());
        ReadingRun::proceed(start);
        QVERIFY(!print->isEnabled());
        QCOMPARE(copyCommand(run.form)->isEnabled(), print->isEnabled());
        run.form.enterCast({7, 7, 7, 8, 8, 8});
        QVERIFY(print->isEnabled());
        QCOMPARE(copyCommand(run.form)->isEnabled(), print->isEnabled());
    }

    // The dialog opens over the form and holds the reading's job; the
    // command does nothing more while it is open, and closing the form
    // closes it.
    void opensOnePrintDialogOverTheForm()
    {
        ReadingRun run;
        run.platform.clock.time = QTime(21, 5);
        run.cast({9, 7, 7, 9, 7, 7});
        printCommand(run.form)->trigger();
        QCOMPARE(run.platform.printing.jobs.size(), 1);
        const platform::PrintJob &job = run.platform.printing.jobs.constFirst();
        QCOMPARE(job.documentName, QStringLiteral("Vorlin reading 2026-12-15 2105"));
        QCOMPARE(job.margins, QMarginsF(20, 18, 20, 16));
        QPointer<QDialog> dialog = run.platform.printing.dialog;
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), &run.form);

        printCommand(run.form)->trigger();
        QCOMPARE(run.platform.printing.jobs.size(), 1);

        run.form.close();
        QTRY_VERIFY(!dialog);
        QVERIFY(run.platform.dialogs.shown.isEmpty());
    }

    void printsTheReadingInOrderOnEitherPaper_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QSizeF>("pageSize"); // in points
        QTest::newRow("A4") << QPageSize::A4 << QSizeF(595.3, 841.9);
        QTest::newRow("Letter") << QPageSize::Letter << QSizeF(612, 792);
    }
    void printsTheReadingInOrderOnEitherPaper()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QSizeF, pageSize);
        ReadingRun run;
        run.startAgainAndProceed(QStringLiteral("Mira"),
                                 QStringLiteral("Should I take the teaching post abroad?"));
        run.platform.clock.time = QTime(21, 5);
        // 1 Ch'ien, lines 1 and 4 changing: it changes into 57 Sun.
        run.cast({9, 7, 7, 9, 7, 7});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("reading.pdf"));
        printToPdf(run, paper, path);
        QVERIFY(run.platform.dialogs.shown.isEmpty());

        const pdf::Info info = pdf::info(path);
        QVERIFY2(info.failure.isEmpty(), qPrintable(info.failure));
        QCOMPARE(qRound(info.pageSize.width()), qRound(pageSize.width()));
        QCOMPARE(qRound(info.pageSize.height()), qRound(pageSize.height()));

        const HexagramEntry creative = hexagramByNumber(1);
        const HexagramEntry gentle = hexagramByNumber(57);
        using namespace modTarotIChing;
        const QStringList pieces{
            QStringLiteral("Tuesday, 15 December 2026 21:05"),
            QStringLiteral("Cast with three coins"),
            QStringLiteral("Name: Mira"),
            QStringLiteral("Question: Should I take the teaching post abroad?"),
            QStringLiteral("Hexagram 1 Ch'ien The Creative"),
            QStringLiteral("Lower trigram: ☰ Ch'ien, heaven"),
            QStringLiteral("Upper trigram: ☰ Ch'ien, heaven"),
            QStringLiteral("Chinese name: 乾 qián"),
            QStringLiteral("Nuclear hexagram: 1 Ch'ien The Creative"),
            QStringLiteral("The Judgement"),
            QStringLiteral("The Creative: a great beginning that carries through."),
            QStringLiteral("The Image"),
            QStringLiteral("Heaven wheels on its course day after day, tireless."),
            QStringLiteral("Changing Lines"),
            QStringLiteral("Line 1: ") + QLatin1String(creative.lines[0]),
            QStringLiteral("Line 4: ") + QLatin1String(creative.lines[3]),
            QStringLiteral("Changes into 57 Sun The Gentle (The Penetrating, Wind)"),
            QStringLiteral("Lower trigram: ☴ Sun, wind"),
            QStringLiteral("Upper trigram: ☴ Sun, wind"),
            QStringLiteral("Chinese name: 巽 xùn"),
            QStringLiteral("Nuclear hexagram: 38 K'uei Opposition"),
            QString(QLatin1String(gentle.judgement))
                .replace(QLatin1String("\r\n"), QLatin1String(" ")),
            QStringLiteral("Card 1: The Magician"),
            cardText("Upright: ", TarotCardDesc[15]),
            cardText("Reversed: ", TarotCardReverseDesc[15]),
            QStringLiteral("Card 2: Ace of Swords"),
            cardText("Upright: ", TarotCardDesc[59]),
            cardText("Reversed: ", TarotCardReverseDesc[59]),
            QStringLiteral("Card 3: Knight of Swords"),
            cardText("Upright: ", TarotCardDesc[67]),
            cardText("Reversed: ", TarotCardReverseDesc[67]),
        };
        const QString text = pdf::text(path);
        QCOMPARE(firstMisplaced(text, pieces), QString());
        // Each line of the cast beside its figure.
        for (const char *line : {"Line 1: 9, old yang", "Line 2: 7, young yang",
                                 "Line 4: 9, old yang", "Line 6: 7, young yang"})
            QVERIFY2(text.contains(QLatin1String(line)), line);

        QCOMPARE(lineOutsideTheMargins(path, pageSize.height()), QString());
        QCOMPARE(inkInTheMargins(path, info.pages), QString());

        // Each card once, at the large picture's size, sharp on paper.
        const QList<pdf::Image> images = pdf::images(path);
        QCOMPARE(images.size(), 3);
        for (const pdf::Image &image : images) {
            QCOMPARE(image.width, kLargeWidth);
            QCOMPARE(image.height, kLargeHeight);
            QVERIFY2(image.pixelsPerInch >= kSharpOnPaper,
                     qPrintable(QString::number(image.pixelsPerInch)));
        }
    }

    // A reading flows onto as many pages as it needs; none cuts a line, a
    // figure or a picture in two, and each page after the first goes on
    // where the one before it stopped.
    void flowsOntoFurtherPages_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<int>("questionLines");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("cards");
        // 52 Kên, no line changing, one card.
        QTest::newRow("a short reading") << QList<int>{8, 8, 7, 8, 8, 7} << 1 << 1 << 1;
        // 1 Ch'ien, every line changing, three cards.
        QTest::newRow("all six lines changing") << QList<int>{9, 9, 9, 9, 9, 9} << 3 << 2 << 3;
        // A question longer than a page is divided between its lines.
        QTest::newRow("a question longer than a page")
            << QList<int>{9, 9, 9, 9, 9, 9} << 90 << 4 << 3;
    }
    void flowsOntoFurtherPages()
    {
        QFETCH(QList<int>, lines);
        QFETCH(int, questionLines);
        QFETCH(int, pages);
        QFETCH(int, cards);
        QStringList question;
        for (int line = 1; line <= questionLines; ++line)
            question << QStringLiteral("Question line %1 of %2").arg(line).arg(questionLines);
        ReadingRun run;
        run.startAgainAndProceed(QStringLiteral("Mira"), question.join(QLatin1Char('\n')));
        for (int value : lines)
            run.cast({value});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("reading.pdf"));
        printToPdf(run, QPageSize::A4, path);

        const pdf::Info info = pdf::info(path);
        QCOMPARE(info.pages, pages);
        QCOMPARE(lineOutsideTheMargins(path, info.pageSize.height()), QString());
        QCOMPARE(inkInTheMargins(path, pages), QString());
        QCOMPARE(pdf::images(path).size(), cards);

        // Page by page, the question's lines each once and in order.
        QString pagesText;
        for (int page = 1; page <= pages; ++page) {
            const QString pageText = pdf::text(path, page);
            // Its number at its foot.
            if (pages > 1) {
                const QRegularExpression number(
                    QStringLiteral("\\n%1\\s*/\\s*%2\\s*$").arg(page).arg(pages));
                QVERIFY2(pageText.contains(number), qPrintable(pageText));
            }
            pagesText += pageText;
        }
        QCOMPARE(firstMisplaced(pagesText, question), QString());
        for (const QString &line : question)
            QCOMPARE(pagesText.count(line + QLatin1Char('\n')) + pagesText.count(line + u' '), 1);
    }

    // A printer that cannot be written to (here a file in a folder that is
    // not there) is said so in a message box; nothing else happens.
    void saysWhenThePrinterCannotBeWritten()
    {
        ReadingRun run;
        run.cast({7, 8, 7, 8, 7, 8});
        QTemporaryDir folder;
        printToPdf(run, QPageSize::A4, folder.filePath(QStringLiteral("gone/reading.pdf")));
        QCOMPARE(run.platform.dialogs.texts(),
                 QStringList{QStringLiteral("The reading could not be printed: the printer or "
                                            "the file chosen cannot be written to.")});
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("gone"))));
        QVERIFY(run.form.isVisible());
    }

    void saysWhenPrintingIsNotAvailable()
    {
        ReadingRun run;
        run.platform.printing.available = false;
        run.cast({7, 8, 7, 8, 7, 8});
        printCommand(run.form)->trigger();
        QCOMPARE(run.platform.dialogs.texts(),
                 QStringList{QStringLiteral(
                     "Printing is not available: Vorlin's print module could not be loaded.")});
        QCOMPARE(run.platform.dialogs.shown.constFirst().icon, platform::Icon::Critical);
    }
};

QTEST_MAIN(TestPrintReading)
#include "tst_printreading.moc"
