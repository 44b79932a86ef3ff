#include "throne.h"

#include "painthelpers.h"
#include "person.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets {

namespace {

// Figure units round the middle of the seat, as for the seated body.

QPainterPath backShape(ThroneBack back, qreal inset)
{
    const qreal half = 21 - inset;
    const qreal top = -72 + inset;
    QPainterPath shape;
    if (back == ThroneBack::Square) {
        shape.addRect(QRectF(-half, top, 2 * half, -top - inset));
        return shape;
    }
    shape.moveTo(-half, -inset);
    shape.lineTo(-half, top + 14);
    shape.cubicTo(-half, top - 2, -half * 0.55, top - 10, 0, top - 10);
    shape.cubicTo(half * 0.55, top - 10, half, top - 2, half, top + 14);
    shape.lineTo(half, -inset);
    shape.closeSubpath();
    return shape;
}

QBrush stoneShade(const QColor &stone, qreal left, qreal right)
{
    return linearShade(QPointF(left, 0), QPointF(right, 0), stone.lighter(125), stone.darker(118));
}

} // namespace

void drawThrone(QPainter &painter, const Body &seated, ThroneBack back, const QColor &stone,
                const QColor &cloth)
{
    const FigureUnits units(painter, seated);
    const qreal line = seated.lineWidth();
    const QColor ink = stone.darker(300);

    QPainterPath step;
    step.addRoundedRect(QRectF(-34, 32, 68, 7), 1.5, 1.5);
    fillOutlined(painter, step, stoneShade(stone.darker(110), -34, 34), ink, line);

    fillOutlined(painter, backShape(back, 0), stoneShade(stone, -21, 21), ink, line);
    fillOutlined(painter, backShape(back, 5),
                 linearShade(QPointF(0, -80), QPointF(0, 0), cloth.lighter(125), cloth.darker(120)),
                 cloth.darker(250), line * 0.8);
    if (back == ThroneBack::Square) {
        for (const qreal x : {-21.0, 21.0})
            fillCircle(painter, QPointF(x, -74), 3.6,
                       radialShade(QPointF(x, -74), 4, stone.lighter(150), stone), ink, line);
    } else {
        fillCircle(painter, QPointF(0, -84), 3.6,
                   radialShade(QPointF(0, -84), 4, stone.lighter(150), stone), ink, line);
    }

    QPainterPath base;
    base.addRect(QRectF(-24, 4, 48, 29));
    fillOutlined(painter, base, stoneShade(stone.darker(115), -24, 24), ink, line);

    for (const qreal x : {-29.0, 19.0}) {
        QPainterPath arm;
        arm.addRoundedRect(QRectF(x, -24, 10, 30), 3, 3);
        fillOutlined(painter, arm, stoneShade(stone, x, x + 10), ink, line);
    }
    QPainterPath seat;
    seat.addRoundedRect(QRectF(-25, -3, 50, 8), 2, 2);
    fillOutlined(painter, seat, stoneShade(stone.lighter(110), -25, 25), ink, line);
}

} // namespace drawassets
