#pragma once

#include "person.h"

#include <QPointF>

class QPainter;

namespace drawassets {

// Figures the Cups need beyond the ones every card shares, in the same
// flat-shaded style, in the units of the 100 x 168 design box.
namespace cups {

// A seated figure sitting on the ground with its legs crossed in front of
// it: the seated body down to the lap, then the folded shins. The ground
// lies about 14 figure units under the seat.
void drawCrossLegged(QPainter &painter, const Body &seated, const Look &look);

// Turns a face already drawn to grief: brows raised in the middle and the
// corners of the mouth pulled down.
void drawGrief(QPainter &painter, const Body &body, const Look &look);

// A soft round cap of felt pulled down over the head, with a rolled brim.
void drawFeltCap(QPainter &painter, const Body &body, const QColor &felt);

// Where a figure's hand ends up when its arm points `angle` degrees
// (clockwise from pointing right) from the shoulder, bent so that the hand
// is `share` of a straight arm's reach away.
QPointF handAt(const Body &body, Side side, qreal angle, qreal share = 0.95);

} // namespace cups

} // namespace drawassets
