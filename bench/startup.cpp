/*
 * Measures start-up in fresh processes: the benchmark starts itself with --probe and the floor
 * binary alternately, each under a private environment, and reads back the probe line each one
 * prints at its first finished frame. runProgramProbe is the child side and installs the probe
 * before the application starts. Starter launches one child, waits for it and turns its report
 * into milliseconds and MiB. compareStartup repeats that after one warm-up pair, summarises each
 * series and prints ratios and verdicts against the floor.
 */
#include "startup.h"

#include "app/application.h"
#include "app/startup.h"
#include "firstframe.h"
#include "platform/qtplatform.h"
#include "stats.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace bench {

int runProgramProbe(int argc, char *argv[], qint64 mainEnteredNs)
{
    QApplication qtApp(argc, argv);
    FirstFrameProbe firstFrame(QStringLiteral("FrmMain"), mainEnteredNs);
    // The filter goes on before the application starts, so no paint of FrmMain can come before it.
    qtApp.installEventFilter(&firstFrame);
    configureApplication();

    platform::QtPlatform platform;
    Application app(platform.services());
    app.StartApplication();
    // Returns once the probe has printed its report and quit the loop.
    return QApplication::exec();
}

namespace {

// 10 MB is read as 10,000,000 bytes, the stricter reading.
constexpr double kTenMegabytesInMiB = 10e6 / (1024.0 * 1024.0);

struct Start
{
    double toFrameMs = 0;     // from just before the process was started
    double mainToFrameMs = 0; // from the first line of main()
    double paintingMs = 0;    // first paint event to the finished frame
    double cpuMs = 0;         // processor time used until then
    double peakMiB = 0;
};

// One series per measure, so that each can be summarised on its own; add appends to all five,
// keeping them the same length.
struct Starts
{
    std::vector<double> toFrame, mainToFrame, painting, cpu, peak;
    void add(const Start &s)
    {
        toFrame.push_back(s.toFrameMs);
        mainToFrame.push_back(s.mainToFrameMs);
        painting.push_back(s.paintingMs);
        cpu.push_back(s.cpuMs);
        peak.push_back(s.peakMiB);
    }
};

class Starter
{
public:
    Starter()
    {
        // A private home and runtime folder: the program's settings and its
        // single-instance lock stay out of the user's, and a running copy
        // of the program does not turn the probe away.
        m_env = QProcessEnvironment::systemEnvironment();
        const QDir root(m_folder.path());
        root.mkpath(QStringLiteral("home/.config"));
        root.mkpath(QStringLiteral("runtime"));
        // Owner-only permissions on the runtime folder, as the XDG base directory rules expect of
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"),
                     root.filePath(QStringLiteral("home/.config")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    }

    bool start(const QString &program, QStringList arguments, Start &result)
    {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.setProgram(program);
        process.setArguments(arguments);
        // Read just before the start, so toFrame includes process creation and loading as well as
        // everything up to the child's first finished frame; the child prints the same monotonic
        // clock.
        const qint64 started = nowNs();
        process.start();
        // A child that has not exited within 30 seconds is killed, and the start fails.
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            std::fprintf(stderr, "%s did not finish\n", qPrintable(program));
            return false;
        }
        ProbeReport report;
        const QByteArray output = process.readAllStandardOutput();
        // A non-zero exit, or output without a usable probe line, fails the start. Both output
        // streams are echoed to stderr.
        if (process.exitCode() != 0 || !parseProbeReport(output, report)) {
            std::fprintf(stderr, "%s gave no report (status %d):\n%s%s\n", qPrintable(program),
                         process.exitCode(), output.constData(),
                         process.readAllStandardError().constData());
            return false;
        }
        // The report's times are nanoseconds on the shared clock; e.g. frame 1,250,000,000 and
        // started 1,200,000,000 give 50 ms.
        result.toFrameMs = double(report.frameNs - started) / 1e6;
        result.mainToFrameMs = double(report.frameNs - report.mainNs) / 1e6;
        result.paintingMs = double(report.frameNs - report.firstPaintNs) / 1e6;
        result.cpuMs = double(report.cpuNs) / 1e6;
        // KiB to MiB; e.g. 51,200 KiB gives 50 MiB.
        result.peakMiB = double(report.peakKiB) / 1024.0;
        return true;
    }

private:
    // Removed, with its home and runtime folders, when the Starter is destroyed.
    QTemporaryDir m_folder;
    QProcessEnvironment m_env;
};

void printStarts(const char *name, const Starts &starts)
{
    std::printf(" %s\n", name);
    printSummary("start to first finished frame", summarise(starts.toFrame), "ms");
    printSummary("main() to first finished frame", summarise(starts.mainToFrame), "ms");
    printSummary("of which painting the first frame", summarise(starts.painting), "ms");
    printSummary("processor time until then", summarise(starts.cpu), "ms");
    printSummary("peak resident memory (VmHWM)", summarise(starts.peak), "MiB");
}

} // namespace

bool compareStartup(int runs)
{
    // The benchmark's own binary serves as the program's probe child, and the floor binary is
    // expected beside it.
    const QString self = QCoreApplication::applicationFilePath();
    const QString floor = QCoreApplication::applicationDirPath() + QStringLiteral("/vorlin_floor");
    Starter starter;
    // One Start is reused: each successful start sets all of its fields before they are added.
    Start start;
    // One unmeasured start of each fills the disk cache and writes the
    // program's first settings file.
    if (!starter.start(self, {QStringLiteral("--probe")}, start) ||
        !starter.start(floor, {QStringLiteral("--probe")}, start))
        return false;

    Starts program, base;
    // Program and floor alternate, so a change in machine load during the runs falls on both
    // series alike.
    for (int run = 0; run < runs; ++run) {
        if (!starter.start(self, {QStringLiteral("--probe")}, start))
            return false;
        program.add(start);
        if (!starter.start(floor, {QStringLiteral("--probe")}, start))
            return false;
        base.add(start);
    }

    std::printf("Start-up and memory, %d starts each, alternating\n", runs);
    printStarts("the program (reading form)", program);
    printStarts("the floor (QMainWindow, menu bar, QLabel)", base);

    // Ratios of medians; e.g. a program median of 60 ms against a floor of 50 ms gives 1.20 x,
    // which still meets the goal.
    const double toFrame = summarise(program.toFrame).median / summarise(base.toFrame).median;
    const double fromMain =
        summarise(program.mainToFrame).median / summarise(base.mainToFrame).median;
    // The memory goal is absolute: the difference of the median peaks in MiB, against 10 MB, which
    // is about 9.54 MiB.
    const double extraMiB = summarise(program.peak).median - summarise(base.peak).median;
    const double memoryRatio = summarise(program.peak).median / summarise(base.peak).median;
    std::printf(" against the floor\n");
    printVerdict("start to first frame", QStringLiteral("%1 x").arg(toFrame, 0, 'f', 2),
                 toFrame <= 1.2, "<= 1.2 x");
    printFigure("main() to first frame", fromMain, "x");
    printFigure("processor time", summarise(program.cpu).median / summarise(base.cpu).median, "x");
    printVerdict(
        "peak memory",
        QStringLiteral("%1 MiB more (%2 x)").arg(extraMiB, 0, 'f', 1).arg(memoryRatio, 0, 'f', 2),
        extraMiB <= kTenMegabytesInMiB, "<= floor + 10 MB");
    std::printf("\n");
    return true;
}

} // namespace bench
