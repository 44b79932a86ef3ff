#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// The country of the Pentacles scenes: skies, a stormy sea, mountains,
// towns, a garden, a bush, snow. Everything is in the units of the
// 100 x 168 design box the scenes are drawn in.
namespace drawassets::pentacles {

inline constexpr qreal kDesignWidth = 100;
inline constexpr qreal kDesignHeight = 168;

// Just past the design box on every side, so fills reach the frame.
inline const QRectF kSceneBounds(-2, -2, 104, 172);

// A sea under a high wind from the horizon down to `bottom`: long swells
// rolling in, highest at the front, with ships riding them.
void drawStormySea(QPainter &painter, qreal horizon, qreal bottom);

// A white lily on its stem, `height` tall from the ground at `base`,
// leaning by `lean` at the top.
void drawLily(QPainter &painter, QPointF base, qreal height, qreal lean);

// A hedge clipped into an arch over a garden path, lilies flowering in it.
void drawHedgeArch(QPainter &painter, QPointF footCentre, qreal width, qreal height);

// A town of houses, towers and a church spire crowded along `base`
// between `left` and `right`, `height` to its highest roof.
void drawCity(QPainter &painter, qreal base, qreal left, qreal right, qreal height);

// A rounded, leafy bush with its stems showing at the foot, filling `crown`.
void drawBush(QPainter &painter, const QRectF &crown, qreal groundY);

// Snow lying from `top` down past the foot of the picture, in drifts.
void drawSnowGround(QPainter &painter, qreal top);

// Flakes falling over `area`, scattered the same way on every drawing.
void drawSnowfall(QPainter &painter, const QRectF &area, int count);

// A manor house with a tower and steep roofs, `width` wide on `base`.
void drawManor(QPainter &painter, QPointF base, qreal width);

} // namespace drawassets::pentacles
