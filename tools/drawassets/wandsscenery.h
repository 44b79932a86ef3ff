#pragma once

#include <QColor>
#include <QPointF>

class QPainter;
class QPainterPath;

// Scenery that only the Wands scenes need, in the units of the 100 x 168
// design box; the court cards' sea, hills, towns and trees are in
// courtscenery.h.
namespace drawassets::wands {

// The land below a skyline drawn from the left edge of the picture to the
// right one: the skyline closed along the foot of the picture.
QPainterPath landBelow(const QPainterPath &skyline);

// A castle standing on `base`: a keep between two towers with pointed
// roofs, `width` across.
void drawCastle(QPainter &painter, QPointF base, qreal width, const QColor &stone);

// A stone parapet across the whole picture from `top` down: a coping of
// flat stones over a wall laid in courses.
void drawParapet(QPainter &painter, qreal top, const QColor &stone);

// A globe of the world, seas and lands, held or set down.
void drawGlobe(QPainter &painter, QPointF centre, qreal radius);

// A white lily on its stem, for carvings and bouquets.
void drawLily(QPainter &painter, QPointF base, QPointF head, qreal size);

// A garland of leaves, flowers and fruit hung from `from` to `to`, sagging
// `sag` below the straight line between them.
void drawGarland(QPainter &painter, QPointF from, QPointF to, qreal sag);

// A bunch of flowers on short stems held in a hand at `hand`.
void drawBouquet(QPainter &painter, QPointF hand, qreal size);

// A victor's wreath of laurel leaves, hung round a wand at `centre`.
void drawWreath(QPainter &painter, QPointF centre, qreal radius);

} // namespace drawassets::wands
