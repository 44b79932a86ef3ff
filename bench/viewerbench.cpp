/*
 * Times the tarot viewer, a modal window, from the press that opens it to its first finished frame
 * and from each Next to the frame after it, against a plain QDialog of the same size. ModalFrames
 * does the timing as an application event filter, driven by three callbacks: isTarget picks the
 * window, caption reads what a frame shows, and next presses on. For each fresh viewer,
 * measureViewer starts the program on the scripted platform, casts hexagram 1 so that three cards
 * are shown, clears the picture cache and opens the viewer. After the last fresh viewer it reopens
 * that same viewer repeatedly. ViewerTimes keeps a run's figures only if the run showed three
 * distinct named cards.
 */
#include "app/application.h"
#include "casting/frmmain.h"
#include "harness.h"
#include "responses.h"
#include "stats.h"
#include "tarot/frmtarotiching.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <functional>

namespace bench {

namespace {

// Times a modal window: from the press that opens it to its Show event and
// to its first finished frame, then from each press on Next to the frame
// after it. Closes the window once it has painted `frames` frames.
class ModalFrames : public QObject
{
public:
    struct Times
    {
        double shownMs = 0;
        double openCpuMs = 0; // processor time from the press to the first frame
        std::vector<double> framesMs;
        QStringList captions; // what `caption` read at each frame
    };

    // isTarget must be set before run. next is called only when more than one frame is asked for,
    // and caption may be left empty.
    std::function<bool(const QWidget &)> isTarget;
    std::function<QString(const QWidget &)> caption;
    std::function<void(QWidget &)> next;

    // `open` presses what opens the window and returns once it has closed.
    Times run(const std::function<void()> &open, int frames)
    {
        m_times = {};
        m_frames = frames;
        // After ten seconds this closes whatever modal window is active, so open() returns even if
        // the frames never come.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, this, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        guard.start(10000);
        // The filter goes on before open(), which returns only after the modal loop ends, so it
        // sees every event of the window.
        qApp->installEventFilter(this);
        m_waitingForShow = true;
        m_waitingForPaint = true;
        // Start of the first interval; framePainted moves it to each Next press.
        m_pressed = nowNs();
        m_pressedCpu = cpuNs();
        open();
        qApp->removeEventFilter(this);
        m_waitingForShow = m_waitingForPaint = false;
        return m_times;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Only Show and Paint events of widgets matter, and only those in a target window.
        if ((type != QEvent::Show && type != QEvent::Paint) || !watched->isWidgetType())
            return false;
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (!isTarget(*window))
            return false;
        // A Show counts only for the window itself, not for its children, and only the first one
        // after the press.
        if (type == QEvent::Show && watched == window && m_waitingForShow) {
            m_waitingForShow = false;
            m_times.shownMs = msSince(m_pressed);
        } else if (type == QEvent::Paint && m_waitingForPaint) {
            m_waitingForPaint = false;
            // Queued: runs when the whole repaint pass has finished.
            QMetaObject::invokeMethod(
                this, [this, window] { framePainted(*window); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void framePainted(QWidget &window)
    {
        // Processor time is taken at the first frame only, so it covers the whole open.
        if (m_times.framesMs.empty())
            m_times.openCpuMs = double(cpuNs() - m_pressedCpu) / 1e6;
        m_times.framesMs.push_back(msSince(m_pressed));
        if (caption)
            m_times.captions.append(caption(window));
        // Closing ends the modal loop, so open() returns; e.g. with three frames, Next is pressed
        // twice.
        if (int(m_times.framesMs.size()) == m_frames) {
            window.close();
            return;
        }
        // Re-armed before next(), so the paint that the press causes is caught.
        m_waitingForPaint = true;
        m_pressed = nowNs();
        next(window);
    }

    Times m_times;
    int m_frames = 0;
    qint64 m_pressed = 0;
    qint64 m_pressedCpu = 0;
    bool m_waitingForShow = false;
    bool m_waitingForPaint = false;
};

// Hexagram 1 (six young yang lines) has three cards.
constexpr int kHexagramOneCards = 3;

bool castHexagramOne(Harness &harness, Application &app)
{
    for (int line = 0; line < kLineCount; ++line) {
        // The scripted random source gives young yang for each of the six tosses, which casts
        // hexagram 1.
        fake::queueLine(harness.fakes.random, line::YoungYang);
        named<QPushButton>(app.readingForm(), "cmdToss")->click();
    }
    // One pass of the event loop before the card list is checked.
    QCoreApplication::processEvents();
    return app.readingCards.TarotCardList.size() == kHexagramOneCards;
}

struct ViewerTimes
{
    std::vector<double> shown, open, openCpu, step, whole;

    bool add(const ModalFrames::Times &times)
    {
        // Three different cards, each named on screen, or the steps were not real.
        const QStringList &names = times.captions;
        // A set of captions smaller than three means a card was repeated, and an empty caption
        // means no name was shown.
        if (int(times.framesMs.size()) != kHexagramOneCards ||
            QSet<QString>(names.begin(), names.end()).size() != kHexagramOneCards ||
            names.contains(QString())) {
            std::fprintf(stderr, "the viewer did not show three cards: %s\n",
                         qPrintable(names.join(QStringLiteral(", "))));
            return false;
        }
        shown.push_back(times.shownMs);
        open.push_back(times.framesMs[0]);
        openCpu.push_back(times.openCpuMs);
        // Each frame's time is measured from its own press, so the whole is their sum; e.g. 12 + 3
        // + 3 ms gives 18 ms.
        double sum = times.framesMs[0];
        for (std::size_t i = 1; i < times.framesMs.size(); ++i) {
            step.push_back(times.framesMs[i]);
            sum += times.framesMs[i];
        }
        whole.push_back(sum);
        return true;
    }
};

// The floor for a dialog: a QDialog with a label, the viewer's size, shown
// modally the same way.
struct FloorTimes
{
    std::vector<double> open, openCpu;
};

FloorTimes measureDialogFloor(int opens)
{
    ModalFrames frames;
    frames.isTarget = [](const QWidget &window) {
        return window.objectName() == QLatin1String("floorDialog");
    };
    FloorTimes times;
    for (int i = 0; i < opens; ++i) {
        const ModalFrames::Times t = frames.run(
            [] {
                QDialog dialog;
                dialog.setObjectName(QStringLiteral("floorDialog"));
                dialog.setFixedSize(twips(8085), twips(5685));
                new QLabel(QStringLiteral("The floor"), &dialog);
                dialog.exec();
            },
            1);
        // A run without a frame empties the whole floor result, which measureViewer reports as a
        // failure.
        if (t.framesMs.empty())
            return {};
        times.open.push_back(t.framesMs[0]);
        times.openCpu.push_back(t.openCpuMs);
    }
    return times;
}

} // namespace

bool measureViewer(int freshViewers, int reopens)
{
    ModalFrames frames;
    frames.isTarget = [](const QWidget &window) {
        return qobject_cast<const FrmTarotIChing *>(&window) != nullptr;
    };
    frames.caption = [](const QWidget &viewer) {
        return named<QLabel>(viewer, "lblCardName")->text();
    };
    frames.next = [](QWidget &viewer) { named<QPushButton>(viewer, "cmdNext")->click(); };

    ViewerTimes fresh, again;
    double firstInProcess = 0;
    for (int run = 0; run < freshViewers; ++run) {
        // Scripted draws, so that every cast is hexagram 1; each run builds a new program and so a
        // new viewer.
        Harness harness(true);
        Application app(harness.services);
        app.StartApplication();
        if (!waitForExposed(app.readingForm()) || !castHexagramOne(harness, app))
            return false;
        const auto open = [&app] {
            named<QPushButton>(app.readingForm(), "cmdTarotIChing")->click();
        };
        // A new viewer, and the card pictures decoded afresh.
        QPixmapCache::clear();
        if (!fresh.add(frames.run(open, kHexagramOneCards)))
            return false;
        // Only the first run's open is the first in the process, since main runs this before the
        // other in-process measurements.
        if (run == 0)
            firstInProcess = fresh.open.front();
        // Only the last fresh viewer is reopened, `reopens` times, while its program still exists.
        if (run + 1 < freshViewers)
            continue;
        for (int reopen = 0; reopen < reopens; ++reopen) {
            if (!again.add(frames.run(open, kHexagramOneCards)))
                return false;
        }
    }
    // The floor dialog is opened as many times as there were fresh viewers.
    const FloorTimes floor = measureDialogFloor(freshViewers);
    if (floor.open.empty()) {
        std::fprintf(stderr, "the floor dialog never painted\n");
        return false;
    }

    std::printf("Viewer on hexagram 1 (three cards), press to painted frame\n");
    printFigure("open, the first in this process", firstInProcess, "ms");
    const Summary freshOpen = summarise(fresh.open);
    printSummary("open, a new viewer (pictures not cached)", freshOpen, "ms");
    printSummary("  of which press to shown", summarise(fresh.shown), "ms");
    // Unlike the times, hardly moved by what else the machine is doing.
    printSummary("  processor time of the open", summarise(fresh.openCpu), "ms");
    printSummary("open, the same viewer again", summarise(again.open), "ms");
    printSummary("  of which press to shown", summarise(again.shown), "ms");
    printSummary("Next, to the next card", summarise(fresh.step), "ms");
    printSummary("open and two Next, a new viewer", summarise(fresh.whole), "ms");
    const Summary floorOpen = summarise(floor.open);
    printSummary("floor: a new QDialog with a label", floorOpen, "ms");
    printSummary("  processor time of the open", summarise(floor.openCpu), "ms");
    // Ratio of the medians; e.g. 12 ms against 4 ms gives 3 x.
    printFigure("new viewer against the floor dialog", freshOpen.median / floorOpen.median, "x");
    // One first open is one sample; the verdict rests on the median of many.
    printVerdict("open on a card, a new viewer",
                 QStringLiteral("median %1 ms").arg(freshOpen.median, 0, 'f', 2),
                 freshOpen.median < 20, "< 20 ms");
    std::printf("\n");
    return true;
}

} // namespace bench
