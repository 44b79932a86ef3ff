// The benchmark: start-up and memory of the program against the floor, then
// the response of the reading form and the viewer. `--probe` is the child
// that the start-up comparison starts; `--smoke` runs a few seconds of
// everything to show that the benchmark still works; `--viewer` measures the
// viewer alone (run with QT_SCALE_FACTOR=2 for the large card pictures).
#include "app/startup.h"
#include "firstframe.h"
#include "responses.h"
#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform warns about size hints on every window it shows.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (g_defaultHandler)
        g_defaultHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int countOption(const QCommandLineParser &parser, const QCommandLineOption &option, int fallback)
{
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < 1)
        qFatal("--%s needs a positive count", qPrintable(option.names().constFirst()));
    return value;
}

} // namespace

int main(int argc, char *argv[])
{
    const qint64 mainEntered = bench::nowNs();
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0)
        return bench::runProgramProbe(argc, argv, mainEntered);

    g_defaultHandler = qInstallMessageHandler(dropSizeHintWarnings);
    QApplication qtApp(argc, argv);
    configureApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vorlin benchmarks"));
    parser.addHelpOption();
    const QCommandLineOption smoke(QStringLiteral("smoke"),
                                   QStringLiteral("A few of each measurement, for the tests."));
    const QCommandLineOption starts(QStringLiteral("starts"),
                                    QStringLiteral("Starts of the program and of the floor."),
                                    QStringLiteral("n"));
    const QCommandLineOption presses(QStringLiteral("presses"), QStringLiteral("Toss presses."),
                                     QStringLiteral("n"));
    const QCommandLineOption viewers(QStringLiteral("viewers"),
                                     QStringLiteral("New viewers to open."), QStringLiteral("n"));
    const QCommandLineOption reopens(QStringLiteral("reopens"),
                                     QStringLiteral("Opens of the same viewer."),
                                     QStringLiteral("n"));
    const QCommandLineOption viewerOnly(QStringLiteral("viewer"),
                                        QStringLiteral("Only the viewer and its floor."));
    parser.addOptions({smoke, starts, presses, viewers, reopens, viewerOnly});
    parser.process(qtApp);

    const bool quick = parser.isSet(smoke);
    const int startRuns = countOption(parser, starts, quick ? 2 : 30);
    const int pressCount = countOption(parser, presses, quick ? 30 : 3000);
    const int viewerCount = countOption(parser, viewers, quick ? 2 : 30);
    const int reopenCount = countOption(parser, reopens, quick ? 2 : 200);

    std::printf("Vorlin benchmarks: Qt %s, platform %s, device pixel ratio %g, %s build\n\n",
                qVersion(), qPrintable(QGuiApplication::platformName()), qtApp.devicePixelRatio(),
#ifdef NDEBUG
                "release"
#else
                "debug"
#endif
    );
    if (parser.isSet(viewerOnly))
        return bench::measureViewer(viewerCount, reopenCount) ? 0 : 1;
    const bool started = bench::compareStartup(startRuns);
    // The viewer first, so that its first open is the first in the process.
    const bool viewer = bench::measureViewer(viewerCount, reopenCount);
    const bool tosses = bench::measureTosses(pressCount);
    bench::measureLoadTarotCards(quick ? 100 : 2000);
    return started && viewer && tosses ? 0 : 1;
}
