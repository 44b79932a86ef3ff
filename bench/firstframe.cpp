/*
 * Supplies the clocks and memory readings that a start-up probe reports, the event filter that
 * catches a named window's first paint, and the parser the parent uses to read the report back. A
 * FirstFrameProbe installed as an application event filter records the monotonic time of the first
 * matching paint, then queues frameFinished. That call prints a single "probe" line of main,
 * paint, frame, processor and memory figures and quits the event loop. parseProbeReport reads that
 * line's key=value fields into a ProbeReport, and the parent compares them with its own nowNs
 * reading, which works because nowNs reads one clock shared by every process.
 */
#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace bench {

qint64 nowNs()
{
    // steady_clock is CLOCK_MONOTONIC on Linux: one clock for every process.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 cpuNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval &t) {
        // tv_usec is in microseconds, so multiplying by 1000 gives nanoseconds; e.g. 2 s and 500
        // us give 2,000,500,000 ns. The seconds are widened to qint64 before the multiply.
        return qint64(t.tv_sec) * 1000000000 + t.tv_usec * 1000;
    };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    // The whole file is read and scanned line by line. The prefix ends in the colon, so a field
    // name is not matched by a longer name that begins with it.
    for (const QByteArray &line : status.readAll().split('\n')) {
        // After the prefix, simplified() collapses the padding so that the first space-separated
        // word is the number of kB; e.g. "VmHWM:     51234 kB" gives 51234. A word that is not a
        // number gives 0.
        if (line.startsWith(prefix)) // "VmHWM:     51234 kB"
            return line.mid(prefix.size()).simplified().split(' ').value(0).toLongLong();
    }
    // -1 also when the field does not appear in the file.
    return -1;
}

FirstFrameProbe::FirstFrameProbe(QString windowName, qint64 mainEnteredNs)
    : m_windowName(std::move(windowName)), m_mainEnteredNs(mainEnteredNs)
{}

bool FirstFrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first paint counts: m_firstPaintNs stays 0 until then, and later paints pass
    // straight through. A paint of any child widget counts, since the match is on the object name
    // of the widget's top-level window.
    if (m_firstPaintNs == 0 && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window()->objectName() == m_windowName) {
        m_firstPaintNs = nowNs();
        // Queued: runs once the repaint pass that holds this paint, flush
        // included, has returned to the event loop.
        QMetaObject::invokeMethod(
            this, [this] { frameFinished(); }, Qt::QueuedConnection);
    }
    // Never consumes the event, so painting goes on as usual.
    return false;
}

void FirstFrameProbe::frameFinished()
{
    // Under callgrind (bench/instructions.sh) counting stops here, so the
    // count is the work up to the first finished frame; elsewhere a no-op.
    CALLGRIND_TOGGLE_COLLECT;
    // Read inside the queued call, so frame minus paint covers the rest of the repaint pass.
    const qint64 frameNs = nowNs();
    // Six space-separated key=value fields after "probe ", the format parseProbeReport reads. The
    // memory figures are in KiB and may be -1.
    std::printf("probe main=%lld paint=%lld frame=%lld cpu=%lld hwm=%lld rss=%lld\n",
                static_cast<long long>(m_mainEnteredNs), static_cast<long long>(m_firstPaintNs),
                static_cast<long long>(frameNs), static_cast<long long>(cpuNs()),
                static_cast<long long>(statusKiB("VmHWM")),
                static_cast<long long>(statusKiB("VmRSS")));
    // Flushed before quitting so that the line reaches the parent's pipe even when stdout is block
    // buffered.
    std::fflush(stdout);
    // Ends exec(), so the probe process exits once its report is out.
    QCoreApplication::quit();
}

bool parseProbeReport(const QByteArray &output, ProbeReport &report)
{
    for (const QByteArray &line : output.split('\n')) {
        if (!line.startsWith("probe "))
            continue;
        // mid(6) skips "probe ". A field without exactly one '=' is ignored, and so is an unknown
        // key.
        for (const QByteArray &field : line.mid(6).split(' ')) {
            const QList<QByteArray> pair = field.split('=');
            if (pair.size() != 2)
                continue;
            const qint64 value = pair[1].toLongLong();
            if (pair[0] == "main")
                report.mainNs = value;
            else if (pair[0] == "paint")
                report.firstPaintNs = value;
            else if (pair[0] == "frame")
                report.frameNs = value;
            else if (pair[0] == "cpu")
                report.cpuNs = value;
            else if (pair[0] == "hwm")
                report.peakKiB = value;
            else if (pair[0] == "rss")
                report.residentKiB = value;
        }
        // Only the first probe line is read. It counts as a report only when both main and frame
        // are positive; fields missing from it keep whatever the report held before.
        return report.frameNs > 0 && report.mainNs > 0;
    }
    return false;
}

} // namespace bench
