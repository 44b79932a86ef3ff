#pragma once

#include "cardidentity.h"

#include <QPointF>

class QPainter;

namespace drawassets {

struct CardStyle;

// Draws a suit symbol of the given height as if gripped by a hand at `hand`:
// a cup by its stem, a pentacle by its lower rim, a sword or wand by its
// shaft. The tilt turns it round the hand, in degrees clockwise. Draw the arm
// afterwards so the hand closes over it. A positive `outline` gives its
// outlines that width, such as the holder's own, in place of the symbol's.
void drawHeldSymbol(QPainter &painter, Suit suit, QPointF hand, qreal size, qreal tilt,
                    const CardStyle &style, qreal outline = 0);

} // namespace drawassets
