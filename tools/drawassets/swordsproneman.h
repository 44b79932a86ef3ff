#pragma once

#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace drawassets {
struct Look;
}

namespace drawassets::swords {

// A man lying face down on the ground, seen from the side and a little
// above: his head at the left, his near arm lying bent beside it, a red
// cloth thrown over him from the hips down and the toes of his shoes dug
// into the ground. `ground` is where his head rests on it; he stretches
// `length` to the right.
struct ProneMan
{
    // His whole outline on the card, for whatever goes into him to stop at.
    QPainterPath outline;
    // Where his back begins and ends, from the nape to the backs of the knees.
    qreal napeX = 0;
    qreal kneesX = 0;
};
ProneMan drawProneMan(QPainter &painter, QPointF ground, qreal length, const Look &look);

// The highest point of the outline straight above or below `x`, where
// something driven down into it first meets it.
QPointF topOf(const QPainterPath &outline, qreal x);

} // namespace drawassets::swords
