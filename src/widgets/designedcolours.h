#pragma once

#include <QColor>

class QWidget;

// The colours the forms' design names, and the one place that decides how
// they meet the desktop's palette. A control whose design names no colour
// takes the desktop's. A text painted in a designed colour, or painted on a
// designed background, keeps its colour wherever it reads at WCAG 2's 4.5:1;
// where it would not (a dark desktop behind olive headings, light desktop
// text on a designed white) it takes the nearest colour of the same hue that
// does. Backgrounds are never changed: the design's white stays white and
// the desktop's window colour stays the desktop's.
namespace designed {

inline const QColor kOlive(64, 64, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kLinkBlue(0, 0, 255);

// The text colour of a label or a text box.
void setTextColour(QWidget *widget, const QColor &colour);
// A background that the control fills, and that its children stand on.
void setBackground(QWidget *widget, const QColor &colour);
// The background of a text box's writing area.
void setBoxBackground(QWidget *widget, const QColor &colour);

// Gives the window and its controls their colours now, and again whenever
// the desktop's palette changes. Called once, after the controls are built.
void keepLegible(QWidget *window);

} // namespace designed
