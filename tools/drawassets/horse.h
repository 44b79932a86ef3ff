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

// How the horse moves: a calm walk with a foreleg lifted, standing square on
// all four hooves with its head lowered, a flying gallop with every leg off
// the ground, or rearing up on its hind legs.
enum class Gait { Walk, Stand, Gallop, Rear };

// Where a rider and the reins attach, on the card.
struct Horse
{
    QPointF saddle;
    QPointF bit;
};

// A horse heading towards the viewer's left, seen from the side. `ground` is
// the point under the saddle where the hooves stand; at scale 1 the horse is
// about 90 wide and 80 tall to its ears.
Horse drawHorse(QPainter &painter, QPointF ground, qreal scale, const HorseLook &look,
                Gait gait = Gait::Walk);

} // namespace drawassets
