#pragma once

#include "cardidentity.h"

#include <QList>
#include <QPointF>

namespace drawassets {

// Where the suit symbols of a numbered card sit, laid out the way playing
// cards do it. Centres are fractions of the picture area (0..1 both ways);
// size is the side of each symbol's square as a fraction of the area's width.
struct PipLayout
{
    QList<QPointF> centres;
    qreal size = 0;
};

// Swords and wands are drawn taller than their square, so their columns are
// spaced for that; rank 1 (Ace) to 10.
PipLayout pipLayout(Suit suit, int rank);

} // namespace drawassets
