#include "numberscenes.h"

#include "cardstyle.h"
#include "painthelpers.h"
#include "piplayout.h"
#include "suitsymbols.h"

#include <QPainter>

namespace drawassets {

namespace {

void drawPips(QPainter &painter, const CardIdentity &card, const QRectF &area,
              const CardStyle &style)
{
    const PipLayout layout = pipLayout(card.suit, card.rank);
    const qreal side = layout.size * area.width();
    if (card.rank == 1) // the Ace's single symbol gets a halo of its own
        drawGlow(painter, area.center(), area.width() * 0.62, style.frame);
    for (const QPointF &centre : layout.centres) {
        const QPointF at(area.left() + centre.x() * area.width(),
                         area.top() + centre.y() * area.height());
        drawSuitSymbol(painter, card.suit, QRectF(at.x() - side / 2, at.y() - side / 2, side, side),
                       style);
    }
}

bool drawSuitScene(QPainter &painter, const CardIdentity &card, const QRectF &area,
                   const CardStyle &style)
{
    switch (card.suit) {
    case Suit::Cups:
        return drawCupsScene(painter, card.rank, area, style);
    case Suit::Pentacles:
        return drawPentaclesScene(painter, card.rank, area, style);
    case Suit::Swords:
        return drawSwordsScene(painter, card.rank, area, style);
    case Suit::Wands:
        return drawWandsScene(painter, card.rank, area, style);
    }
    return false;
}

} // namespace

void drawNumberScene(QPainter &painter, const CardIdentity &card, const QRectF &area,
                     const CardStyle &style)
{
    painter.save();
    const bool drawn = drawSuitScene(painter, card, area, style);
    painter.restore();
    if (!drawn)
        drawPips(painter, card, area, style);
}

} // namespace drawassets
