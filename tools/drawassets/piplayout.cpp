#include "piplayout.h"

namespace drawassets {

namespace {

constexpr qreal kLeft = 0.23;
constexpr qreal kMiddle = 0.5;

void addPair(QList<QPointF> &centres, qreal y, qreal inset = kLeft)
{
    centres << QPointF(inset, y) << QPointF(1 - inset, y);
}

bool isNarrow(Suit suit)
{
    return suit == Suit::Swords || suit == Suit::Wands;
}

} // namespace

PipLayout pipLayout(Suit suit, int rank)
{
    PipLayout layout;
    QList<QPointF> &c = layout.centres;
    switch (rank) {
    case 1:
        c << QPointF(kMiddle, 0.5);
        layout.size = 0.86;
        break;
    case 2:
        c << QPointF(kMiddle, 0.24) << QPointF(kMiddle, 0.76);
        layout.size = 0.46;
        break;
    case 3:
        if (suit == Suit::Wands) {
            // Three plain staffs stacked end to end would read as one pole;
            // side by side, the middle one raised, they read as three.
            c << QPointF(0.215, 0.57) << QPointF(kMiddle, 0.43) << QPointF(0.785, 0.57);
            layout.size = 0.56;
        } else {
            c << QPointF(kMiddle, 0.18) << QPointF(kMiddle, 0.5) << QPointF(kMiddle, 0.82);
            layout.size = isNarrow(suit) ? 0.38 : 0.4;
        }
        break;
    case 4:
    case 5:
        // The larger symbols of these two need a wider inset to clear the frame.
        addPair(c, 0.2, 0.25);
        addPair(c, 0.8, 0.25);
        if (rank == 5)
            c << QPointF(kMiddle, 0.5);
        layout.size = 0.38;
        break;
    case 6:
    case 7:
    case 8:
        addPair(c, 0.16);
        addPair(c, 0.5);
        addPair(c, 0.84);
        if (rank >= 7)
            c << QPointF(kMiddle, 0.33);
        if (rank == 8)
            c << QPointF(kMiddle, 0.67);
        layout.size = 0.33;
        break;
    case 9:
    case 10:
        addPair(c, 0.14);
        addPair(c, 0.38);
        addPair(c, 0.62);
        addPair(c, 0.86);
        if (rank == 9)
            c << QPointF(kMiddle, 0.5);
        else
            c << QPointF(kMiddle, 0.26) << QPointF(kMiddle, 0.74);
        layout.size = 0.28;
        break;
    default:
        break;
    }
    return layout;
}

} // namespace drawassets
