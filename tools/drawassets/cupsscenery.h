#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

class QPainter;

// Country and buildings for the scenes of the Cups, in the units of the
// 100 x 168 design box.
namespace drawassets::cups {

// A house with a pitched roof, a door and windows, standing on `base`.
void drawHouse(QPainter &painter, QPointF base, qreal width, const QColor &walls,
               const QColor &roof);

// A castle keep: a square tower with battlements and a pointed turret.
void drawKeep(QPainter &painter, QPointF base, qreal width, qreal height, const QColor &stone);

// A stone bridge of round arches from `left` to `right`, its road at `deck`
// and the feet of its piers at `water`.
void drawStoneBridge(QPainter &painter, qreal left, qreal right, qreal deck, qreal water,
                     int arches, const QColor &stone);

// Flowing water filling `shape`, with ripples across it.
void drawWater(QPainter &painter, const QPainterPath &shape, const QColor &light,
               const QColor &deep);

// A rainbow's bands arching up from the horizon at `foot`, `radii` to its
// outer band across and up, `width` deep.
void drawRainbow(QPainter &painter, QPointF foot, QSizeF radii, qreal width);

// `count` points evenly spaced along the middle of that rainbow, from
// `fromAngle` to `toAngle`: degrees round from its right foot (0) over the
// top (90) to its left foot (180).
QList<QPointF> pointsAlongRainbow(QPointF foot, QSizeF radii, qreal width, qreal fromAngle,
                                  qreal toAngle, int count);

// The full moon with a face turned down to the right, a bright crescent along
// its left side.
void drawMoonFace(QPainter &painter, QPointF centre, qreal radius);

} // namespace drawassets::cups
