#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace drawassets {
enum class Side;
}

// Things that stand in the scenes of the Swords, in the units of their
// 100 x 168 design box.
namespace drawassets::swords {

// A red heart filling the box.
void drawHeart(QPainter &painter, const QRectF &box);

// An open gold crown seen from the front, its band centred on `centre`.
void drawCrown(QPainter &painter, QPointF centre, qreal width);

// A sprig of olive hanging from `stalk` to `tip`, and a palm frond the same
// way: the wreath that hangs from the crown.
void drawOliveSprig(QPainter &painter, QPointF stalk, QPointF tip);
void drawPalmFrond(QPainter &painter, QPointF stalk, QPointF tip);

// A little falling flame of light, its tail pointing up.
void drawYod(QPainter &painter, QPointF centre, qreal size);

// A stone tomb seen from the side, filling the box; its lid a slab a little
// wider than the chest. A panel is sunk into the chest's side for a carving.
void drawTomb(QPainter &painter, const QRectF &box);

// A flat-bottomed ferry seen from the side, its bow raised to the left. The
// far side of the hull goes in first, then whoever rides in it, then the
// near side over their laps; `gunwale` is the top of the near side.
void drawPuntFarSide(QPainter &painter, qreal left, qreal right, qreal gunwale);
void drawPuntNearSide(QPainter &painter, qreal left, qreal right, qreal gunwale);

// A long wooden pole between two points.
void drawPole(QPainter &painter, QPointF from, QPointF to, qreal thickness);

// A round tent of striped canvas with a pennant on its pole, standing on
// `base` (the middle of its foot).
void drawTent(QPainter &painter, QPointF base, qreal width, qreal height, const QColor &canvas,
              const QColor &stripe);

// A wooden bed seen from the side between `left` and `right`: a tall
// headboard at one end, a low footboard at the other and a carved side
// panel below `mattress`. Draw it before whoever sits up in it, and the
// quilt after.
void drawBed(QPainter &painter, qreal left, qreal right, qreal mattress, qreal floor, Side headEnd);

// The quilt laid over the bed, patched with roses and the signs of the
// planets, hanging over the side down to `hem`.
void drawQuilt(QPainter &painter, qreal left, qreal right, qreal top, qreal hem);

} // namespace drawassets::swords
