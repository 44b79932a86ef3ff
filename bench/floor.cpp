// The floor: a minimal Qt Widgets window with a menu bar and a label, the
// least a program like ours can cost. With --probe it reports its start-up
// like the program's probe does and quits; without, it simply runs (the
// whole-process measurement starts it this way).
#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <cstring>

int main(int argc, char *argv[])
{
    const qint64 mainEntered = bench::nowNs();
    const bool probe = argc > 1 && std::strcmp(argv[1], "--probe") == 0;

    QApplication app(argc, argv);
    bench::FirstFrameProbe firstFrame(QStringLiteral("floor"), mainEntered);
    if (probe)
        app.installEventFilter(&firstFrame);

    QMainWindow window;
    window.setObjectName(QStringLiteral("floor"));
    window.setWindowTitle(QStringLiteral("Vorlin floor"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    QObject::connect(exit, &QAction::triggered, &app, &QApplication::quit);
    window.setCentralWidget(new QLabel(QStringLiteral("The floor"), &window));
    // The size of the reading form as it first opens.
    window.resize(691, 229);
    window.show();
    return QApplication::exec();
}
