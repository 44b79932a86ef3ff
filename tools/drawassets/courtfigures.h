#pragma once

#include "cardidentity.h"

#include <QRectF>

class QPainter;

namespace drawassets {

struct CardStyle;

// A court card's picture: a King or a Queen enthroned, a Knight on horseback
// or a Page standing, holding the suit's symbol and dressed in its colours.
void drawCourtFigure(QPainter &painter, const CardIdentity &card, const QRectF &area,
                     const CardStyle &style);

} // namespace drawassets
