#include "courtfigures.h"

#include "courtparts.h"
#include "designbox.h"

#include <QPainter>

namespace drawassets {

void drawCourtFigure(QPainter &painter, const CardIdentity &card, const QRectF &area,
                     const CardStyle &style)
{
    const DesignBox box(painter, area, QSizeF(100, court::kDesignHeight));
    switch (card.rank) {
    case kPage:
        court::drawPage(painter, card.suit, style);
        break;
    case kKnight:
        court::drawKnight(painter, card.suit, style);
        break;
    case kQueen:
        court::drawQueen(painter, card.suit, style);
        break;
    case kKing:
        court::drawKing(painter, card.suit, style);
        break;
    default:
        break;
    }
}

} // namespace drawassets
