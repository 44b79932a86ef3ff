#pragma once

#include "cardidentity.h"

#include <QRectF>

class QPainter;

namespace drawassets {

struct CardStyle;

// A number card's picture, Ace to Ten: the traditional scene of the card with
// the suit's objects in it, as many as the card's number.
void drawNumberScene(QPainter &painter, const CardIdentity &card, const QRectF &area,
                     const CardStyle &style);

} // namespace drawassets
