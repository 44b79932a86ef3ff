/*
 * Chooses the rank's table of per-suit pictures, sets up a 100 x kDesignHeight design box over the
 * area, and calls the suit's picture. A rank that is not a court rank returns before the box is
 * made.
 */
#include "courtfigures.h"

#include "courtparts.h"
#include "designbox.h"

#include <QPainter>

namespace drawassets {

void drawCourtFigure(QPainter &painter, const CardIdentity &card, const QRectF &area,
                     const CardStyle &style)
{
    court::RankPictures pictures;
    switch (card.rank) {
    case kPage:
        pictures = court::pagePictures();
        break;
    case kKnight:
        pictures = court::knightPictures();
        break;
    case kQueen:
        pictures = court::queenPictures();
        break;
    case kKing:
        pictures = court::kingPictures();
        break;
    default:
        return;
    }
    const DesignBox box(painter, area, QSizeF(100, court::kDesignHeight));
    // The suit's numeric value picks the entry, so each table must list its four pictures in Suit
    // order.
    pictures[static_cast<std::size_t>(card.suit)](painter, style);
}

} // namespace drawassets
