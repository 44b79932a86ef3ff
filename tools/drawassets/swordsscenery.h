#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// The places the Swords are set in, in the units of their 100 x 168 design box.
namespace drawassets::swords {

// A low bank of dark storm cloud across the top of the sky, its underside at
// `bottom`.
void drawStormClouds(QPainter &painter, qreal bottom, const QColor &colour);

// Slanting streaks of rain over the area.
void drawRain(QPainter &painter, const QRectF &area, const QColor &colour);

// A grey rock standing out of the water, its foot on the waterline `base`.
void drawRock(QPainter &painter, QPointF base, qreal width, qreal height);

// A block of dressed stone to sit on, filling the box.
void drawStoneBench(QPainter &painter, const QRectF &box);

// The inside of a church: a wall of dressed stone down to `floor`, and a
// floor of flagstones below it.
void drawChapel(QPainter &painter, qreal floor);

// A round-headed window of stained glass filling the box: a haloed figure
// in blue with a kneeling one before it, among coloured panes.
void drawStainedWindow(QPainter &painter, const QRectF &box);

// A crag of grey rock rising from `foot` with a castle on its top, `height`
// from the foot to the tops of the towers.
void drawCastleCrag(QPainter &painter, QPointF foot, qreal height);

// A shallow pool of rainwater on the ground, seen at a low angle.
void drawPuddle(QPainter &painter, QPointF centre, qreal halfWidth, qreal halfDepth);

} // namespace drawassets::swords
