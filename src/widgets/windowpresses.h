#pragma once

#include <QtGlobal>

class QWidget;

// Numbers the mouse presses of a top-level window in the order it receives
// them, wherever in the window they land. A widget that keeps the number of
// its own press can tell later whether another press came in between: Qt
// pairs two presses into a double-click by time and distance alone, so the
// first press of a pair that ends on a widget may have landed beside it.
namespace windowpresses {

// Starts numbering the presses of the widget's window, if it is not
// numbered yet; does nothing while the widget has no window on screen.
void watch(QWidget *widget);

// The number of the latest press the widget's window received (the one being
// delivered, while a widget handles it); 0 while its presses are not numbered.
[[nodiscard]] quint64 latest(const QWidget *widget);

} // namespace windowpresses
