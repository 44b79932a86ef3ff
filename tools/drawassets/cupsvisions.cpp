/*
 * Each function paints one vision rising from a cup, given the painter, the middle of the cup's
 * mouth as base, and a size. Some set up a PropUnits and then give points as small fractions,
 * where up is negative y. Others work in the painter's own units, offsetting from base by
 * multiples of size. No state is kept between calls, and inside each function the order of
 * painting decides what lies on top.
 */
#include "cupsvisions.h"

#include "courtcreatures.h"
#include "cupsparts.h"
#include "cupsscenery.h"
#include "face.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::cups {

void drawVisionHead(QPainter &painter, QPointF base, qreal size)
{
    // Figure units: the head is 8 in radius.
    const qreal unit = size / 20;
    const PropUnits units(painter, base + QPointF(0, -size * 0.5), unit);
    Look look;
    look.hair = QColor(0xc08a3a);
    look.hairStyle = Hair::Long;
    const qreal line = outlineWidthAt(unit);
    drawHairBehind(painter, look, line);
    drawFace(painter, look, line);
}

void drawVisionVeiled(QPainter &painter, QPointF base, qreal size)
{
    const QPointF middle = base + QPointF(0, -size * 0.5);
    drawGlow(painter, middle, size * 0.9, QColor(0xf08a6a));
    const PropUnits units(painter, base, size);
    // The veil's points are fractions of size, so the outline width is divided by size too; with
    // size 50 it is 0.014.
    const qreal line = 0.7 / size;
    // A cloth thrown over a standing figure: round head, arms held out
    // under it, falling in folds to the rim.
    QPainterPath veil;
    veil.moveTo(-0.3, 0.02);
    veil.cubicTo(-0.34, -0.3, -0.5, -0.5, -0.44, -0.58);
    veil.cubicTo(-0.3, -0.6, -0.16, -0.64, -0.12, -0.74);
    veil.cubicTo(-0.16, -0.96, 0.16, -0.96, 0.12, -0.74);
    veil.cubicTo(0.16, -0.64, 0.3, -0.6, 0.44, -0.58);
    veil.cubicTo(0.5, -0.5, 0.34, -0.3, 0.3, 0.02);
    veil.closeSubpath();
    fillOutlined(painter, veil,
                 linearShade(QPointF(0, -0.9), QPointF(0, 0), QColor(0xfffdf6), QColor(0xe6e2ee)),
                 QColor(0x8a8090), line);
    // Each fold starts under the head at 0.6 x and ends at the rim at 1.8 x, so the outer folds
    // spread out. For x 0.12 the fold runs from 0.072 out to 0.216, while the middle fold falls
    // straight.
    for (const qreal x : {-0.12, 0.0, 0.12}) {
        QPainterPath fold;
        fold.moveTo(x * 0.6, -0.6);
        fold.quadTo(x * 1.4, -0.3, x * 1.8, 0);
        strokePath(painter, fold, QColor(0xb8b0c4), line);
    }
}

void drawVisionSerpent(QPainter &painter, QPointF base, qreal size)
{
    const PropUnits units(painter, base, size);
    const QColor scales(0x5aa03a);
    QPainterPath body;
    body.moveTo(-0.25, 0);
    body.cubicTo(-0.3, -0.25, 0.3, -0.2, 0.22, -0.45);
    body.cubicTo(0.16, -0.65, -0.22, -0.55, -0.16, -0.78);
    body.quadTo(-0.1, -0.92, 0.06, -0.9);
    // The coil is stroked twice, first dark at 0.16 wide and then green at 0.11, which leaves a
    // dark edge 0.025 wide on each side.
    strokePath(painter, body, scales.darker(230), 0.16);
    strokePath(painter, body, scales, 0.11);
    QPainterPath head;
    head.addEllipse(QPointF(0.08, -0.9), 0.11, 0.075);
    fillOutlined(painter, head, scales.lighter(110), scales.darker(230), 0.03);
    fillCircle(painter, QPointF(0.1, -0.92), 0.022, QColor(0x1a1008), Qt::transparent, 0);
    QPainterPath tongue;
    tongue.moveTo(0.18, -0.89);
    tongue.lineTo(0.28, -0.88);
    tongue.lineTo(0.32, -0.92);
    tongue.moveTo(0.28, -0.88);
    tongue.lineTo(0.32, -0.85);
    strokePath(painter, tongue, QColor(0xc02a2a), 0.025);
}

void drawVisionCastle(QPainter &painter, QPointF base, qreal size)
{
    // The castle works directly in the painter's units: each point is base offset by a multiple of
    // size, and the outline width of 0.6 is not scaled.
    QPainterPath rock;
    rock.moveTo(base + QPointF(-size * 0.36, 0));
    rock.quadTo(base + QPointF(-size * 0.3, -size * 0.3), base + QPointF(0, -size * 0.3));
    rock.quadTo(base + QPointF(size * 0.32, -size * 0.28), base + QPointF(size * 0.36, 0));
    rock.closeSubpath();
    fillOutlined(painter, rock, QColor(0xa89a80), QColor(0x4a4030), 0.6);
    drawKeep(painter, base + QPointF(0, -size * 0.26), size * 0.36, size * 0.42, QColor(0xd8d0c0));
}

void drawVisionJewels(QPainter &painter, QPointF base, qreal size)
{
    // A string of pearls hangs over the rim.
    QPainterPath string;
    string.moveTo(base + QPointF(-size * 0.32, -size * 0.02));
    string.quadTo(base + QPointF(-size * 0.44, size * 0.2),
                  base + QPointF(-size * 0.3, size * 0.34));
    // i runs from 0 to 5 inclusive, giving six pearls spaced a fifth apart along the string, with
    // one at each end.
    for (int i = 0; i <= 5; ++i)
        fillCircle(painter, string.pointAtPercent(i / 5.0), size * 0.045, QColor(0xfbf8f0),
                   QColor(0x7a7468), 0.4);
    // Cut stones heaped above the mouth: each a diamond, faceted.
    const struct
    {
        QPointF at;
        QColor colour;
    } stones[] = {{{-0.2, -0.08}, QColor(0xd8304a)}, {{0.2, -0.08}, QColor(0x3aa05a)},
                  {{0.0, -0.12}, QColor(0xf2c744)},  {{-0.1, -0.3}, QColor(0x8a4ac8)},
                  {{0.12, -0.3}, QColor(0x4aa8e0)},  {{0.01, -0.48}, QColor(0xe8e8f0)}};
    // Stones are painted in array order, lowest first, so each higher stone covers part of the
    // ones below it. The stone at y -0.12 overlaps both stones at -0.08, since its centre is 0.2
    // from theirs and each diamond is 0.24 wide.
    for (const auto &stone : stones) {
        const QPointF c = base + stone.at * size;
        const qreal r = size * 0.12;
        QPainterPath gem;
        gem.moveTo(c + QPointF(0, -r));
        gem.lineTo(c + QPointF(r, 0));
        gem.lineTo(c + QPointF(0, r));
        gem.lineTo(c + QPointF(-r, 0));
        gem.closeSubpath();
        fillOutlined(painter, gem,
                     radialShade(c - QPointF(r * 0.3, r * 0.3), r * 1.4, stone.colour.lighter(160),
                                 stone.colour),
                     stone.colour.darker(220), 0.5);
    }
}

void drawVisionWreath(QPainter &painter, QPointF base, qreal size)
{
    const QPointF centre = base + QPointF(0, -size * 0.5);
    const qreal radius = size * 0.34;
    const QColor leaf(0x4a9a46);
    // Two boughs curving up from a knot at the bottom, their leaves pointing
    // up towards the open top.
    for (const qreal side : {-1.0, 1.0}) {
        for (int i = 0; i < 7; ++i) {
            // Each bough spreads its seven leaves from 20 to 164 degrees away from 90, 24 degrees
            // apart; for side 1 that is 110 to 254. This leaves a 40-degree gap around 90, where
            // the berry goes, and a 32-degree gap opposite it.
            const qreal angle = 90 + side * (20 + 24 * i);
            const QPointF at = pointOnCircle(centre, radius, angle);
            fillOutlined(painter, leafPath(at, size * 0.22, size * 0.08, angle + side * 80), leaf,
                         leaf.darker(220), 0.5);
        }
    }
    fillCircle(painter, pointOnCircle(centre, radius, 90), size * 0.06, QColor(0xc0402a),
               QColor(0x5a1a10), 0.5);
}

void drawVisionDragon(QPainter &painter, QPointF base, qreal size)
{
    // A fire lizard reared up on its tail, breathing flame.
    court::drawSalamander(painter, base + QPointF(0, -size * 0.42), size * 1.1, -60);
    // The flame's position is a fixed fraction of size and is not taken from drawSalamander, so
    // moving or turning the salamander means moving this point by hand.
    const QPointF mouth = base + QPointF(size * 0.28, -size * 0.88);
    fillOutlined(painter, dropPath(mouth + QPointF(size * 0.08, -size * 0.08), size * 0.08),
                 QColor(0xf8b030), QColor(0x8a3a00), 0.5);
}

} // namespace drawassets::cups
