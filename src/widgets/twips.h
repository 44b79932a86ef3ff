#pragma once

#include <QRect>

#include <cmath>

// Window and control geometry is designed in twips; 15 twips make one
// logical pixel.
inline int twips(int value)
{
    return int(std::lround(value / 15.0));
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

class QWidget;

// Places a child control at a designed rectangle inside its parent.
void placeTwips(QWidget *widget, int left, int top, int width, int height);
