#pragma once

#include "cardidentity.h"

#include <QRectF>

class QPainter;

namespace drawassets {

struct CardStyle;

// A few number cards are known by a figure rather than by their count of
// symbols; they get a scene with the right number of symbols in it. Draws the
// scene and returns true for those, and draws nothing and returns false for
// the others, which keep their pips.
bool drawNumberScene(QPainter &painter, const CardIdentity &card, const QRectF &area,
                     const CardStyle &style);

} // namespace drawassets
