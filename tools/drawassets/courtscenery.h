#pragma once

#include <QColor>
#include <QPointF>

#include <initializer_list>

class QPainter;

// The country round the court figures: sea, fields, wind and desert, kept
// pale so the figure stands out in front. Everything is in the units of the
// 100 x 168 design box the court cards are drawn in.
namespace drawassets::court {

// A sky of the scene's own over the whole picture, in place of the card's
// panel: `top` at the top of the picture shading to `horizon` at the height
// given, and that colour on below it.
void drawSky(QPainter &painter, const QColor &top, const QColor &horizon, qreal at = 168);

// The ground from `top` down past the foot of the picture, bowing up a
// little in the middle.
void drawGround(QPainter &painter, qreal top, const QColor &colour);

// A range of bare peaks whose ridge runs through `ridge` from the left edge
// to the right, saddles and summits taking turns (the first point a saddle),
// lit from the left. Summits above `snowLine` are capped with snow.
void drawPeaks(QPainter &painter, std::initializer_list<QPointF> ridge, const QColor &rock,
               qreal snowLine = -1);

// The sea from the horizon down to `bottom` between `left` and `right`, with
// rows of small waves that grow towards the front.
void drawSea(QPainter &painter, qreal horizon, qreal bottom, qreal left, qreal right);

// A row of curling wave crests, such as lap round a rock or a shore.
void drawWaveCrests(QPainter &painter, qreal y, qreal left, qreal right, qreal size);

// A sailing ship far out on the horizon.
void drawShip(QPainter &painter, QPointF waterline, qreal size);

// Low rolling hills along `base`, `height` at their highest.
void drawHills(QPainter &painter, qreal base, qreal height, qreal phase, const QColor &colour);

// A ploughed field: rows of furrows, closer together towards the horizon.
void drawFurrows(QPainter &painter, qreal top, qreal bottom, qreal left, qreal right,
                 const QColor &soil);

// A walled town with a few towers, standing on the horizon.
void drawTown(QPainter &painter, QPointF base, qreal width, const QColor &stone);

// A tree with a round crown; `bend` leans it over, as the wind does, to the
// right for positive values.
void drawTree(QPainter &painter, QPointF base, qreal height, qreal bend, const QColor &leaves);

// A heap of cloud with a flat underside.
void drawCloud(QPainter &painter, QPointF centre, qreal width, qreal height);

// Streaks of wind blowing across the sky.
void drawWindStreaks(QPainter &painter, QPointF start, qreal length, int count);

// A pyramid in the desert, lit from the left.
void drawPyramid(QPainter &painter, QPointF baseCentre, qreal width, qreal height);

// Sand dunes from `top` down past the foot of the picture.
void drawDunes(QPainter &painter, qreal top, const QColor &sand);

// A tuft of flowers in the grass.
void drawFlowers(QPainter &painter, QPointF base, qreal size, const QColor &petals);

} // namespace drawassets::court
