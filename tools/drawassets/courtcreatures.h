#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// The beasts, plants and carvings that mark out one court card from another
// of its rank, in the units of the 100 x 168 design box.
namespace drawassets::court {

// A fish seen from the side, its head towards `angle` (degrees clockwise
// from pointing right).
void drawFish(QPainter &painter, QPointF centre, qreal length, qreal angle, const QColor &scales);

// A bird in flight, wings raised, seen from below at a distance.
void drawBird(QPainter &painter, QPointF centre, qreal span, const QColor &colour);

void drawButterfly(QPainter &painter, QPointF centre, qreal span, const QColor &wings);

// A fire lizard crawling, seen from the side, its head towards `angle` and
// its tail curled up.
void drawSalamander(QPainter &painter, QPointF centre, qreal length, qreal angle);

// A black cat sitting up, facing out of the card.
void drawCat(QPainter &painter, QPointF ground, qreal height);

// A rabbit crouching in the grass, facing left.
void drawRabbit(QPainter &painter, QPointF ground, qreal height);

// Heads carved on a throne: a horned bull, a lion in its mane, a ram.
void drawBullHead(QPainter &painter, QPointF centre, qreal size, const QColor &stone);
void drawLionHead(QPainter &painter, QPointF centre, qreal size, const QColor &mane);

// A scallop shell opening upwards, for a throne by the sea.
void drawShell(QPainter &painter, QPointF hinge, qreal size, const QColor &colour);

void drawSunflower(QPainter &painter, QPointF centre, qreal radius);

// A grape vine climbing from its root to its tip, leafy and hung with grapes.
void drawVine(QPainter &painter, QPointF root, QPointF tip);

// A bunch of grapes hanging from `stalk`, with its leaf.
void drawGrapes(QPainter &painter, QPointF stalk, qreal size);

// A rose in bloom, seen from above.
void drawBloom(QPainter &painter, QPointF centre, qreal radius, const QColor &petals);

} // namespace drawassets::court
