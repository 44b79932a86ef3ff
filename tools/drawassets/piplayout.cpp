#include "piplayout.h"

namespace drawassets {

namespace {

constexpr qreal kLeft = 0.23;
constexpr qreal kMiddle = 0.5;
constexpr qreal kRight = 0.77;

void addPair(QList<QPointF> &centres, qreal y)
{
    centres << QPointF(kLeft, y) << QPointF(kRight, y);
}

} // namespace

PipLayout pipLayout(int rank)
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
        c << QPointF(kMiddle, 0.16) << QPointF(kMiddle, 0.5) << QPointF(kMiddle, 0.84);
        layout.size = 0.44;
        break;
    case 4:
    case 5:
        addPair(c, 0.2);
        addPair(c, 0.8);
        if (rank == 5)
            c << QPointF(kMiddle, 0.5);
        layout.size = 0.4;
        break;
    case 6:
    case 7:
    case 8:
        addPair(c, 0.14);
        addPair(c, 0.5);
        addPair(c, 0.86);
        if (rank >= 7)
            c << QPointF(kMiddle, 0.32);
        if (rank == 8)
            c << QPointF(kMiddle, 0.68);
        layout.size = 0.33;
        break;
    case 9:
    case 10:
        addPair(c, 0.11);
        addPair(c, 0.37);
        addPair(c, 0.63);
        addPair(c, 0.89);
        if (rank == 9)
            c << QPointF(kMiddle, 0.5);
        else
            c << QPointF(kMiddle, 0.24) << QPointF(kMiddle, 0.76);
        layout.size = 0.3;
        break;
    default:
        break;
    }
    return layout;
}

} // namespace drawassets
