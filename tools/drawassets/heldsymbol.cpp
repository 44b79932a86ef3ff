#include "heldsymbol.h"

#include "suitsymbols.h"

#include <QPainter>

namespace drawassets {

namespace {

// How far down its box each symbol is held, as a share of its height. Swords
// and wands are drawn a little past their box, which the shares allow for.
qreal gripDepth(Suit suit)
{
    switch (suit) {
    case Suit::Cups:
        return 0.64;
    case Suit::Pentacles:
        return 0.9;
    case Suit::Swords:
        return 0.9;
    case Suit::Wands:
        return 0.62;
    }
    return 0.5;
}

} // namespace

void drawHeldSymbol(QPainter &painter, Suit suit, QPointF hand, qreal size, qreal tilt,
                    const CardStyle &style, qreal outline)
{
    painter.save();
    painter.translate(hand);
    painter.rotate(tilt);
    drawSuitSymbol(painter, suit, QRectF(-size / 2, -size * gripDepth(suit), size, size), style,
                   outline);
    painter.restore();
}

} // namespace drawassets
