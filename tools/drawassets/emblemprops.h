#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPainterPath;

// Scenery and things held or worn that several major cards share. Sizes are
// in the units of the 100 x 140 design box the major cards are drawn in.
namespace drawassets::emblems {

// A stone pillar from top to bottom with a capital and a base, lettered near
// the top when a letter is given.
void drawPillar(QPainter &painter, qreal x, qreal top, qreal bottom, const QColor &stone,
                const QColor &edge, const QString &letter = {}, const QColor &letterColour = {});

// The ground across the foot of the card, from the bottom edge up to `edge`
// at both sides, its top bowing to `crest` in the middle; `inset` places the
// curve's control points in from the sides.
QPainterPath groundAcross(qreal edge, qreal crest, qreal inset);

// A still pool seen from a low angle, rings spreading on its water.
void drawPool(QPainter &painter, QPointF centre, qreal rx, qreal ry);

// Five-petalled rose, white unless told otherwise.
void drawRose(QPainter &painter, QPointF centre, qreal radius,
              const QColor &petals = QColor(0xfbfbf4));

void drawWheatEar(QPainter &painter, QPointF base, qreal height, qreal lean);

// A flag on a pole, flying towards `side` (-1 left, 1 right) from the top.
// Returns the middle of the cloth, for whatever it bears.
QPointF drawFlag(QPainter &painter, QPointF poleBottom, QPointF poleTop, QSizeF cloth, qreal side,
                 const QColor &colour);

// A balance hanging from a hand: beam, cords and two pans.
void drawScales(QPainter &painter, QPointF hand, qreal span);

// A long sword held upright by the grip at `hand`: a narrow blade `blade`
// long, a short cross-guard above the hand and a round pommel below it.
void drawUprightSword(QPainter &painter, QPointF hand, qreal blade);

// A jug tipped by `tilt` degrees, its mouth at `mouth`.
void drawJug(QPainter &painter, QPointF mouth, qreal size, qreal tilt, const QColor &colour);

// A pair of feathered wings spreading up and out from the shoulders.
void drawWings(QPainter &painter, QPointF between, qreal span, qreal height, const QColor &feather,
               const QColor &tip);

} // namespace drawassets::emblems
