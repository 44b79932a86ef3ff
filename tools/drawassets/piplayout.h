#pragma once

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

PipLayout pipLayout(int rank); // rank 1 (Ace) to 10

} // namespace drawassets
