#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace drawassets {

// Outlines shared by the card emblems, coins and icon. Angles are in degrees,
// measured clockwise on screen from the positive x axis; -90 points up.

QPointF pointOnCircle(QPointF centre, qreal radius, qreal degrees);

QPainterPath starPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points,
                      qreal firstPointAngle = -90);

// A disc with a second, offset disc bitten out of it.
QPainterPath crescentPath(QPointF centre, qreal radius, QPointF biteOffset, qreal biteRadius);

QPainterPath heartPath(const QRectF &box);

// Figure of eight lying on its side, as a closed curve to be stroked.
QPainterPath lemniscatePath(QPointF centre, qreal halfWidth);

// Spiral from outerRadius inwards; turns may be fractional.
QPainterPath spiralPath(QPointF centre, qreal outerRadius, qreal innerRadius, qreal turns,
                        qreal startAngle, bool clockwise);

// Pointed oval lying along the given angle, for leaves and petals.
QPainterPath leafPath(QPointF base, qreal length, qreal width, qreal angle);

// Puffy cloud made of overlapping circles along its width.
QPainterPath cloudPath(QPointF centre, qreal width, qreal height);

// Annulus between two circles.
QPainterPath ringPath(QPointF centre, qreal outerRadius, qreal innerRadius);

// Drop with its point upward, as rain or sparks.
QPainterPath dropPath(QPointF centre, qreal radius);

// One outline round all the overlapping pieces of a path. Pieces added one
// after another would otherwise cancel out where they overlap.
QPainterPath mergedOutline(QPainterPath pieces);

} // namespace drawassets
