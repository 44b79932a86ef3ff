#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace drawassets {

struct CardStyle;

// The cups themselves in the poses the scenes need, and the small things
// round them, in the units of the 100 x 168 design box.
namespace cups {

// A cup of the suit standing on its foot at `foot`, `size` tall. Returns the
// middle of its mouth.
QPointF drawStandingCup(QPainter &painter, QPointF foot, qreal size, const CardStyle &style);

// A cup knocked over and lying on its side, its mouth towards `side` (-1
// left, 1 right), `rest` on the ground under its middle; what was in it runs
// out across the ground.
void drawFallenCup(QPainter &painter, QPointF rest, qreal size, qreal side, const QColor &spill,
                   const CardStyle &style);

// A standing cup filled to overflowing with small white flowers.
void drawCupOfFlowers(QPainter &painter, QPointF foot, qreal size, const CardStyle &style);

// A white dove diving head first, wings raised, a round wafer marked with a
// cross in its beak. `centre` is the middle of its body, `span` its wings'.
void drawDove(QPainter &painter, QPointF centre, qreal span);

// A water lily: its round leaf flat on the water and, when `flowering`, a
// flower opening over it.
void drawWaterLily(QPainter &painter, QPointF centre, qreal size, bool flowering);

// A staff with two serpents twined round it, from `foot` up to `top`.
void drawCaduceus(QPainter &painter, QPointF foot, QPointF top, qreal thickness);

// A round gourd lying on the ground, ribbed, with a curl of stalk.
void drawGourd(QPainter &painter, QPointF ground, qreal size, const QColor &skin);

} // namespace cups

} // namespace drawassets
