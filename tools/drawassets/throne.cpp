/*
 * Draws a stone throne behind a seated figure: a step, a back shaped by ThroneBack, a cloth panel
 * inside it, an ornament on top, then the base, two arm rests and the seat. backShape builds every
 * outline from one inset, so the stone back (inset 0), the cloth (inset 5) and the shell's rib
 * clip (inset 2) nest inside one another. Parts are painted back to front, each stone block shaded
 * light to dark from left to right.
 */
#include "throne.h"

#include "painthelpers.h"
#include "person.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets {

namespace {

// Figure units round the middle of the seat, as for the seated body.

QPainterPath backShape(ThroneBack back, qreal inset)
{
    // Sides and top both move in by inset; with inset 5, half is 16 and top is -67.
    const qreal half = 21 - inset;
    const qreal top = -72 + inset;
    QPainterPath shape;
    switch (back) {
    case ThroneBack::Square:
        // Height 72 - 2 * inset puts the bottom edge at -inset, where every other outline ends
        // too.
        shape.addRect(QRectF(-half, top, 2 * half, -top - inset));
        return shape;
    case ThroneBack::Arched:
        // Arched leaves the switch and takes the rounded outline after it.
        break;
    case ThroneBack::Shell: {
        // Scalloped fan: a row of round lobes across a wide arch.
        shape.moveTo(-half, -inset);
        shape.lineTo(-half, top + 18);
        constexpr int kLobes = 5;
        // Five lobes split 180 to 360 degrees into 36-degree steps; negative sines lift the ends
        // above top + 18, and each control point lies further out than the ends so every lobe
        // bulges outward.
        for (int i = 0; i < kLobes; ++i) {
            const qreal from = 180 + 180.0 * i / kLobes;
            const qreal to = 180 + 180.0 * (i + 1) / kLobes;
            const QPointF end = QPointF(half * qCos(qDegreesToRadians(to)),
                                        top + 18 + (half + 4) * qSin(qDegreesToRadians(to)));
            const QPointF bulge =
                QPointF((half + 7) * qCos(qDegreesToRadians((from + to) / 2)),
                        top + 18 + (half + 11) * qSin(qDegreesToRadians((from + to) / 2)));
            shape.quadTo(bulge, end);
        }
        shape.lineTo(half, -inset);
        shape.closeSubpath();
        return shape;
    }
    case ThroneBack::Pointed:
        shape.moveTo(-half, -inset);
        shape.lineTo(-half, top + 4);
        shape.quadTo(-half * 0.4, top - 4, 0, top - 12 + inset);
        shape.quadTo(half * 0.4, top - 4, half, top + 4);
        shape.lineTo(half, -inset);
        shape.closeSubpath();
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
    // The throne stands upright however the figure on it leans.
    Body upright = seated;
    upright.lean = 0;
    const FigureUnits units(painter, upright);
    const qreal line = seated.lineWidth();
    const QColor ink = stone.darker(300);

    QPainterPath step;
    step.addRoundedRect(QRectF(-34, 32, 68, 7), 1.5, 1.5);
    fillOutlined(painter, step, stoneShade(stone.darker(110), -34, 34), ink, line);

    fillOutlined(painter, backShape(back, 0), stoneShade(stone, -21, 21), ink, line);
    fillOutlined(painter, backShape(back, 5),
                 linearShade(QPointF(0, -80), QPointF(0, 0), cloth.lighter(125), cloth.darker(120)),
                 cloth.darker(250), line * 0.8);
    const auto finial = [&](QPointF at) {
        fillCircle(painter, at, 3.6, radialShade(at, 4, stone.lighter(150), stone), ink, line);
    };
    // Each ornament sits just above its outline's highest point: the square's corners at -72, the
    // arch's crest at -82, the point's tip at -84.
    switch (back) {
    case ThroneBack::Square:
        finial(QPointF(-21, -74));
        finial(QPointF(21, -74));
        break;
    case ThroneBack::Arched:
        finial(QPointF(0, -84));
        break;
    case ThroneBack::Shell: {
        // The shell's ribs, fanning from the middle of the seat back.
        painter.save();
        // The inset-2 clip stops the ribs, drawn 40 units out from (0, -54), inside the stone rim;
        // restore drops it before the base.
        painter.setClipPath(backShape(back, 2), Qt::IntersectClip);
        for (int i = 1; i < 5; ++i) {
            const qreal angle = qDegreesToRadians(180 + 36.0 * i);
            strokeLine(painter, QPointF(0, -30), QPointF(40 * qCos(angle), -54 + 40 * qSin(angle)),
                       stone.darker(125), line);
        }
        painter.restore();
        break;
    }
    case ThroneBack::Pointed:
        finial(QPointF(0, -87));
        break;
    }

    QPainterPath base;
    base.addRect(QRectF(-24, 4, 48, 29));
    fillOutlined(painter, base, stoneShade(stone.darker(115), -24, 24), ink, line);

    // The rests span -29 to -19 and 19 to 29, wider than the seat, which is drawn after them and
    // covers their inner ends.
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
