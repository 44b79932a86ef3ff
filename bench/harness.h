#pragma once

#include "fakeplatform.h"
#include "firstframe.h"
#include "platform/qtplatform.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>

// What the in-process measurements share: the platform they run on and a
// few ways to reach and wait for the forms.
namespace bench {

// The scripted platform of the form tests, so that no message box waits and
// no web page opens, but with the folder of this binary (pics/ is copied
// beside it) and, unless the draws are scripted, the real random source: a
// toss then does what it does in the program, reseeding from the clock and
// reading both coin faces from disk.
struct Harness
{
    explicit Harness(bool scriptedDraws)
        : services{fakes.dialogs,
                   fakes.browser,
                   fakes.clock,
                   scriptedDraws ? static_cast<platform::Random &>(fakes.random) : realRandom,
                   fakes.settings,
                   fakes.instance,
                   fakes.process,
                   fakes.printing,
                   QCoreApplication::applicationDirPath()}
    {}

    fake::Platform fakes{false};
    platform::QtRandom realRandom;
    platform::Services services;
};

template<typename T> T *named(const QWidget &form, const char *name)
{
    T *found = form.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child named %s", name);
    return found;
}

inline double msSince(qint64 startNs)
{
    return double(nowNs() - startNs) / 1e6;
}

// Lets the window system show the window; false after ten seconds.
inline bool waitForExposed(QWidget &window)
{
    const qint64 deadline = nowNs() + qint64(10e9);
    while (nowNs() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (window.windowHandle() && window.windowHandle()->isExposed())
            return true;
    }
    std::fprintf(stderr, "%s was never shown\n", qPrintable(window.objectName()));
    return false;
}

} // namespace bench
