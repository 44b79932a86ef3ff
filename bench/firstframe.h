#pragma once

#include <QObject>
#include <QString>

// The start-up probe that the program's probe and the floor share. The
// process that starts a probe notes the monotonic clock just before; the
// probe prints the same clock at main() and at its first finished frame, so
// the parent can subtract.
namespace bench {

// Monotonic clock in nanoseconds, comparable between processes.
[[nodiscard]] qint64 nowNs();

// Processor time (user and system) this process has used so far.
[[nodiscard]] qint64 cpuNs();

// Peak resident set size (VmHWM) and current one (VmRSS) of this process in
// KiB, or -1 when /proc cannot tell.
[[nodiscard]] qint64 statusKiB(const char *field);

// Waits for the first paint of any widget in the top-level window with the
// given object name. When that frame is finished (every paint of the same
// repaint pass done), prints one "probe ..." line on stdout and quits the
// event loop.
class FirstFrameProbe : public QObject
{
public:
    FirstFrameProbe(QString windowName, qint64 mainEnteredNs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void frameFinished();

    QString m_windowName;
    qint64 m_mainEnteredNs;
    qint64 m_firstPaintNs = 0;
};

// The fields of a probe line, as read back by the parent.
struct ProbeReport
{
    qint64 mainNs = 0;
    qint64 firstPaintNs = 0;
    qint64 frameNs = 0;
    qint64 cpuNs = 0;
    qint64 peakKiB = -1;
    qint64 residentKiB = -1;
};

// Finds the probe line in a child's output; false when there is none.
bool parseProbeReport(const QByteArray &output, ProbeReport &report);

} // namespace bench
