#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace drawassets {

struct HorseLook
{
    QColor coat;
    QColor mane;
    QColor cloth; // saddle cloth
    QColor trim;  // its border
};

// Where a rider and the reins attach, on the card.
struct Horse
{
    QPointF saddle;
    QPointF bit;
};

// A horse walking towards the viewer's left, seen from the side, its near
// foreleg lifted. `ground` is the point under the saddle where the hooves
// stand; at scale 1 the horse is about 90 wide and 80 tall to its ears.
Horse drawHorse(QPainter &painter, QPointF ground, qreal scale, const HorseLook &look);

} // namespace drawassets
