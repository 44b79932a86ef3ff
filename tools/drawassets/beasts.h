#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace drawassets {

enum class Facing { Left, Right };

// A lion standing side on, its great mane round its head. `ground` is under
// the middle of its body; at scale 1 it is about 80 wide and 55 tall.
// `headLift` raises the head and mane on a longer neck, in the lion's own
// units, as when it lifts its head to someone standing over it.
// Returns where its muzzle is, on the card.
QPointF drawLion(QPainter &painter, QPointF ground, qreal scale, Facing facing, qreal headLift = 0);

// A sphinx lying side on, its forelegs stretched out towards `facing` and its
// head turned to look out of the card from a striped headdress. `base` is on
// the ground under the middle of its body; about 50 wide and 36 tall at scale 1.
void drawSphinx(QPainter &painter, QPointF base, qreal scale, const QColor &body, Facing facing);

// A small dog, standing, or sitting with its muzzle raised to howl.
void drawDog(QPainter &painter, QPointF ground, qreal scale, Facing facing, const QColor &coat,
             bool howling);

} // namespace drawassets
