#pragma once

#include <QRect>

class QWidget;

// Window and control geometry is designed in twips; 15 twips make one
// logical pixel.
[[nodiscard]] int twips(int value);

[[nodiscard]] QRect twipsRect(int left, int top, int width, int height);

// Places a child control at a designed rectangle inside its parent.
void placeTwips(QWidget *widget, int left, int top, int width, int height);
