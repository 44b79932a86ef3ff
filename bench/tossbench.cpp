/*
 * Measures how the reading form answers the Toss button. Each press is timed once when click()
 * returns and again when a paint of the reading form follows. After every six presses, the totals
 * of that reading are kept and Start Again begins a new one. PaintCounter, an application-wide
 * filter, is how a paint is noticed, and startAgain drives the start form back to the reading
 * form. The loop runs past the requested count until the current reading is complete, so every
 * reading figure covers six tosses.
 */
#include "app/application.h"
#include "app/frmstart.h"
#include "casting/frmmain.h"
#include "harness.h"
#include "responses.h"
#include "stats.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

namespace bench {

namespace {

// Start Again, then Next on the start form with a name and a question.
bool startAgain(Application &app)
{
    // Fills both start form fields before pressing Next, then waits for the reading form to be
    // exposed again, because the presses that follow need a shown window.
    named<QPushButton>(app.readingForm(), "cmdStartAgain")->click();
    FrmStart &start = app.startForm();
    named<QLineEdit>(start, "txtName")->setText(QStringLiteral("Ann"));
    named<QPlainTextEdit>(start, "txtQuestion")->setPlainText(QStringLiteral("Why"));
    named<QPushButton>(start, "cmdProceed")->click();
    return waitForExposed(app.readingForm());
}

// Counts the paints of one top-level window.
class PaintCounter : public QObject
{
public:
    // The filter is installed for the counter's whole lifetime and removed by its destructor.
    explicit PaintCounter(QWidget &window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Filtering on the application sees the paints of every widget; only those whose top-level
        // window is the given one count.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == &m_window)
            ++paints;
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

bool measureTosses(int presses)
{
    // The real random source, so each press reseeds and reads the coin pictures as it does in the
    // program.
    Harness harness(false);
    Application app(harness.services);
    app.StartApplication();
    FrmMain &form = app.readingForm();
    if (!waitForExposed(form))
        return false;
    // Counting starts only after the form is first exposed, so its opening paints are not counted.
    PaintCounter counter(form);

    std::vector<double> handled, painted, readingHandled, readingPainted;
    std::array<std::vector<double>, kLineCount> handledByLine;
    double figureHandledMs = 0;
    qint64 figureStart = 0;
    int inFigure = 0;
    // inFigure counts the tosses of the current reading; e.g. with 10 presses the loop runs 12
    // times, finishing the second reading.
    for (int press = 0; press < presses || inFigure != 0; ++press) {
        QPushButton *toss = named<QPushButton>(form, "cmdToss");
        const int paintsBefore = counter.paints;
        const qint64 pressed = nowNs();
        if (inFigure == 0)
            figureStart = pressed;
        toss->click();
        // Handled time is how long click() took: the slot's own work, without painting.
        const double handledMs = msSince(pressed);
        // One pass of the event loop paints; under a window manager the
        // window may be between expose events after Start Again, so wait.
        QCoreApplication::processEvents();
        const qint64 deadline = nowNs() + qint64(2e9);
        // Waits up to two seconds for at least one new paint of the form.
        while (counter.paints == paintsBefore && nowNs() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double paintedMs = msSince(pressed);
        if (counter.paints == paintsBefore) {
            std::fprintf(stderr, "toss %d painted nothing\n", press + 1);
            return false;
        }
        // Kept in microseconds per press, while the reading totals stay in milliseconds.
        handled.push_back(handledMs * 1000);
        handledByLine[inFigure].push_back(handledMs * 1000);
        painted.push_back(paintedMs * 1000);
        figureHandledMs += handledMs;
        if (++inFigure < kLineCount)
            continue;
        readingHandled.push_back(figureHandledMs);
        // From the first press of the reading to its last paint, so it includes the paint waits.
        readingPainted.push_back(msSince(figureStart));
        // After six tosses the Toss button must be disabled and the reading must hold cards;
        // otherwise the reading did not complete.
        if (toss->isEnabled() || app.readingCards.TarotCardList.isEmpty()) {
            std::fprintf(stderr, "six tosses did not complete a reading\n");
            return false;
        }
        inFigure = 0;
        figureHandledMs = 0;
        if (!startAgain(app))
            return false;
    }

    std::printf("Reading form (each press reseeds and reads both coin faces from pics/)\n");
    const Summary toss = summarise(handled);
    printSummary("toss: press handled", toss, "us", true);
    printSummary("toss: press to painted", summarise(painted), "us", true);
    for (int line = 0; line < kLineCount; ++line) {
        const QByteArray label = "  of which toss " + QByteArray::number(line + 1) + " of 6";
        printSummary(label.constData(), summarise(handledByLine[line]), "us");
    }
    printSummary("reading of six tosses: handled", summarise(readingHandled), "ms");
    printSummary("reading of six tosses: to last painted", summarise(readingPainted), "ms");
    // The goal is in microseconds: median below 500 and p90 below 1000.
    printVerdict("toss, press handled",
                 QStringLiteral("median %1 us, p90 %2 us")
                     .arg(toss.median, 0, 'f', 1)
                     .arg(toss.p90, 0, 'f', 1),
                 toss.median < 500 && toss.p90 < 1000, "median < 0.5 ms, p90 < 1 ms");
    std::printf("\n");
    return true;
}

} // namespace bench
