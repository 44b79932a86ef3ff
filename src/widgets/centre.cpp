#include "centre.h"

#include "framemargins.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window that has never been shown still has Qt's default size until
    // its layout has run.
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    const QMargins frame = framemargins::best();
    QRect outer(QPoint(), window->size().grownBy(frame));
    outer.moveCenter(screen->availableGeometry().center());
    // For a top-level window move() places the frame's corner.
    window->move(outer.topLeft());
}
