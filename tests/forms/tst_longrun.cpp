#include "app/application.h"
#include "app/frmstart.h"
#include "casting/frmmain.h"
#include "fakeplatform.h"
#include "formprobe.h"
#include "tarot/frmtarotiching.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLIN_HEAP_FROM_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VORLIN_HEAP_FROM_ASAN 1
#endif
#ifdef VORLIN_HEAP_FROM_ASAN
// From the sanitizer runtime's allocator interface, which GCC ships no header for.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// A thousand readings in one process: cast, step through every card of the
// viewer, Start Again, Next. Nothing a reading creates may outlive the next
// one. Unreachable leftovers are LeakSanitizer's to find in the sanitizer
// build; this test catches the ones that stay reachable (widgets piling up
// under a form, pictures collected in a list) by counting widgets and by
// weighing the memory in use after a warm-up and at the end.
namespace {

constexpr int kReadings = 1000;
// By then every hexagram has been cast once, so the picture, glyph and font
// caches have reached the size they keep for the rest of the run.
constexpr int kWarmUpReadings = 100;

// Leaking one card picture (142 x 250 pixels, 4 bytes each, about 139 KiB)
// per reading would add some 122 MiB over the 900 measured readings, one
// start form shown once about 145 MiB, and even a single 4 KiB block per
// reading 3.5 MiB. Allocator and cache noise stays below 200 KiB.
constexpr qint64 kAllowedGrowth = 3 * 1024 * 1024;

#ifdef VORLIN_HEAP_FROM_ASAN
// Freed blocks wait in AddressSanitizer's quarantine and keep the resident
// size growing for a long while; its count of live heap bytes does not.
const char *const kMeasure = "live heap bytes";
qint64 memoryInUse()
{
    return qint64(__sanitizer_get_current_allocated_bytes());
}
#else
const char *const kMeasure = "resident size (VmRSS)";
qint64 memoryInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}
#endif

// Reading n casts hexagram n mod 64 (bit k gives line k + 1 yang), with
// changing lines in every other round of the 64.
int lineValue(int reading, int line)
{
    const bool yang = ((reading % 64) >> line) & 1;
    const bool changing = (reading / 64) % 2 == 1 && (reading + line) % 3 == 0;
    if (yang)
        return changing ? 9 : 7;
    return changing ? 6 : 8;
}

// The offscreen platform warns at every show of a fixed-size window; a
// thousand readings would bury the test's own output under that line.
QtMessageHandler g_testLogHandler = nullptr;
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    g_testLogHandler(type, context, text);
}

int widgetsAndWindows()
{
    // Widgets closed with deleteLater() go only when the deletion is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(QApplication::allWidgets().size() + QGuiApplication::allWindows().size());
}

} // namespace

class TestLongRun : public QObject
{
    Q_OBJECT

    fake::Platform m_platform;
    Application m_app{m_platform.services};

    void castFigure(int reading)
    {
        for (int line = 0; line < 6; ++line) {
            fake::queueLine(m_platform.random, lineValue(reading, line));
            click(m_app.readingForm(), "cmdToss");
        }
        QVERIFY(!child<QPushButton>(m_app.readingForm(), "cmdToss")->isEnabled());
        QVERIFY(!m_app.readingCards.TarotCardList.isEmpty());
    }

    // Opens the modal viewer, and from a zero-timer inside its loop presses
    // Next up to the last card and closes it.
    void stepThroughCards()
    {
        const int cards = int(m_app.readingCards.TarotCardList.size());
        int reached = -1;
        QTimer::singleShot(0, &m_app.readingForm(), [this, cards, &reached] {
            FrmTarotIChing &viewer = m_app.viewer();
            for (int step = 1; step < cards; ++step)
                click(viewer, "cmdNext");
            reached = m_app.readingCards.TarotCardPosition;
            viewer.close();
        });
        click(m_app.readingForm(), "cmdTarotIChing");
        QCOMPARE(reached, cards - 1);
        QVERIFY(!m_app.viewer().isVisible());
    }

    // Start Again, then Next with a name and a question: the button on even
    // readings, the File menu's Next (which only hides the form) on odd ones.
    void startAgain(int reading)
    {
        click(m_app.readingForm(), "cmdStartAgain");
        FrmStart &start = m_app.startForm();
        QVERIFY(start.isVisible());
        child<QLineEdit>(start, "txtName")->setText(QStringLiteral("Ann Lee"));
        child<QPlainTextEdit>(start, "txtQuestion")
            ->setPlainText(QStringLiteral("Reading %1").arg(reading));
        if (reading % 2 == 0)
            click(start, "cmdProceed");
        else
            child<QAction>(start, "mnuNext")->trigger();
        QVERIFY(!start.isVisible());
        QVERIFY(m_app.readingForm().isVisible());
        QVERIFY(child<QPushButton>(m_app.readingForm(), "cmdToss")->isEnabled());
    }

    void read(int reading)
    {
        castFigure(reading);
        if (QTest::currentTestFailed())
            return;
        stepThroughCards();
        if (QTest::currentTestFailed())
            return;
        startAgain(reading);
        // Between readings a person's program is back in its event loop.
        // Without that, the window-system events queued behind the viewer's
        // quick exit pile up, which the real run never sees.
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        g_testLogHandler = qInstallMessageHandler(dropSizeHintWarnings);
        m_app.StartApplication();
    }

    void aThousandReadingsLeaveNothingBehind()
    {
        int firstCount = 0;
        qint64 warmedUp = 0;
        for (int reading = 0; reading < kReadings; ++reading) {
            read(reading);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("reading %1 went wrong").arg(reading)));
            if (reading == 0)
                firstCount = widgetsAndWindows();
            else if (widgetsAndWindows() != firstCount)
                QFAIL(qPrintable(QStringLiteral("reading %1 left %2 widgets and windows, "
                                                "the first left %3")
                                     .arg(reading)
                                     .arg(widgetsAndWindows())
                                     .arg(firstCount)));
            if (reading == kWarmUpReadings - 1)
                warmedUp = memoryInUse();
        }
        const qint64 atEnd = memoryInUse();
        QVERIFY2(warmedUp > 0 && atEnd > 0, "memory in use could not be read");
        qInfo("%s: %lld KiB after %d readings, %lld KiB after %d", kMeasure, warmedUp / 1024,
              kWarmUpReadings, atEnd / 1024, kReadings);
        QVERIFY2(atEnd - warmedUp < kAllowedGrowth,
                 qPrintable(QStringLiteral("%1 grew by %2 KiB over %3 readings")
                                .arg(QLatin1String(kMeasure))
                                .arg((atEnd - warmedUp) / 1024)
                                .arg(kReadings - kWarmUpReadings)));
        QVERIFY(m_app.openForms().inOpeningOrder().size() <= 2);
        QVERIFY(m_platform.dialogs.shown.isEmpty());
        QVERIFY(m_platform.browser.opened.isEmpty());
        QCOMPARE(m_platform.process.ends, 0);
    }
};

QTEST_MAIN(TestLongRun)
#include "tst_longrun.moc"
