#pragma once

#include <QPointF>

class QPainter;

// The seven visions rising out of the cups on the Seven of Cups, each drawn
// upwards from `base`, the middle of the cup's mouth, about `size` tall.
namespace drawassets::cups {

// A young face crowned with curls.
void drawVisionHead(QPainter &painter, QPointF base, qreal size);

// A figure under a white veil, glowing from within, its arms spread.
void drawVisionVeiled(QPainter &painter, QPointF base, qreal size);

// A serpent rearing up in coils.
void drawVisionSerpent(QPainter &painter, QPointF base, qreal size);

// A castle on a rock.
void drawVisionCastle(QPainter &painter, QPointF base, qreal size);

// A heap of jewels and a string of pearls spilling over the rim.
void drawVisionJewels(QPainter &painter, QPointF base, qreal size);

// A victor's wreath of laurel.
void drawVisionWreath(QPainter &painter, QPointF base, qreal size);

// A fiery dragon, its tail curled.
void drawVisionDragon(QPainter &painter, QPointF base, qreal size);

} // namespace drawassets::cups
