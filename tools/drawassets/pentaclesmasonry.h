#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

// Stonework of the Pentacles scenes: walls, arches, a church window, a
// pavement and a block to sit on, in the units of the 100 x 168 design box.
namespace drawassets::pentacles {

// A wall of dressed stone filling `area`, in courses of blocks.
void drawStoneWall(QPainter &painter, const QRectF &area, const QColor &stone);

// A pointed arch of moulded stone over the opening between `left` and
// `right`, springing at `springY` from piers that stand on `floorY`;
// returns the opening, to show what lies beyond.
QPainterPath pointedArchOpening(qreal left, qreal right, qreal springY, qreal floorY);
void drawPointedArch(QPainter &painter, qreal left, qreal right, qreal springY, qreal floorY,
                     qreal thickness, const QColor &stone);

// The same with a round head, for a gateway.
QPainterPath roundArchOpening(qreal left, qreal right, qreal springY, qreal floorY);
void drawRoundArch(QPainter &painter, qreal left, qreal right, qreal springY, qreal floorY,
                   qreal thickness, const QColor &stone);

// A tall church window with a pointed head in a stone surround, its glass
// lit from within. Returns the glass, to set things in it.
QPainterPath drawLitWindow(QPainter &painter, const QRectF &glass);

// A floor of flagstones from `top` down past the foot of the picture.
void drawPavement(QPainter &painter, qreal top, const QColor &stone);

// A squared block of stone, its top face seen from a little above; `front`
// is the block's front face.
void drawStoneBlock(QPainter &painter, const QRectF &front, qreal depth, const QColor &stone);

} // namespace drawassets::pentacles
