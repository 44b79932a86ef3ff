#pragma once

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPointF>
#include <QRadialGradient>

class QPainter;
class QPainterPath;

namespace drawassets {

// Small conveniences the emblem code repeats many times over.

void fillOutlined(QPainter &painter, const QPainterPath &path, const QBrush &fill,
                  const QColor &outline, qreal outlineWidth);

void strokeLine(QPainter &painter, QPointF from, QPointF to, const QColor &colour, qreal width);
void strokePath(QPainter &painter, const QPainterPath &path, const QColor &colour, qreal width);

// A light line drawn over a dark, wider one: stays visible on any background.
void strokeOutlinedLine(QPainter &painter, QPointF from, QPointF to, const QColor &colour,
                        const QColor &outline, qreal width, qreal outlineWidth);

void fillCircle(QPainter &painter, QPointF centre, qreal radius, const QBrush &fill,
                const QColor &outline, qreal outlineWidth);

// Soft halo fading out to nothing, for things that shine.
void drawGlow(QPainter &painter, QPointF centre, qreal radius, QColor colour);

// The outline colour for a shape filled with the given colour: the same hue,
// much darker.
QColor inkFor(const QColor &fill);

// Outline width for a drawing made in its own units and shrunk by `scale`:
// never under one unit, and never thinner than 0.7 once shrunk, so small
// figures keep visible outlines.
qreal outlineWidthAt(qreal scale);

// The colour a share t of the way from a to b.
QColor mixColours(const QColor &a, const QColor &b, qreal t);

QLinearGradient linearShade(QPointF from, QPointF to, const QColor &start, const QColor &end);
QRadialGradient radialShade(QPointF centre, qreal radius, const QColor &inner, const QColor &outer);

} // namespace drawassets
