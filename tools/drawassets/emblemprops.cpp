/*
 * Paints the props that several major cards share, building each as a QPainterPath and then
 * filling or stroking it through the shared paint helpers. Points are in the cards' design units;
 * groundAcross assumes a picture 100 wide and 140 high. Functions that rotate, mirror, or set
 * their own pen, brush or font save the painter first and restore it before returning.
 * groundAcross and wingPath only build paths, and drawFlag is the one painter that returns a
 * value.
 */
#include "emblemprops.h"

#include "emblemgold.h"
#include "painthelpers.h"
#include "shapes.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSizeF>
#include <QtMath>

namespace drawassets::emblems {

namespace {

void drawLetter(QPainter &painter, const QRectF &box, const QString &letter, const QColor &colour)
{
    // The font's pixel size is the box height rounded, so a 16-high box gives 16-pixel bold
    // letters. save and restore keep the font and pen from reaching later drawing.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(box.height()));
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, letter);
    painter.restore();
}

// Dark cloth needs a light edge to stand out from the night-blue ground.
QColor edgeFor(const QColor &colour)
{
    // Lightness runs from 0 to 255. Below 60 the cloth gets a fixed grey edge; otherwise its own
    // colour is darkened by a factor of 2.6.
    return colour.lightness() < 60 ? QColor(0x9a9aa4) : colour.darker(260);
}

// One wing for the left side; the right one is its mirror image.
QPainterPath wingPath(qreal span, qreal height)
{
    QPainterPath wing;
    wing.moveTo(0, 0);
    wing.cubicTo(-span * 0.3, -height * 0.7, -span * 0.8, -height, -span, -height * 0.95);
    wing.cubicTo(-span * 0.9, -height * 0.6, -span * 0.85, -height * 0.3, -span * 0.7, 0);
    // Scalloped lower edge: the ends of the long feathers.
    for (int i = 1; i <= 4; ++i) {
        // Four scallops run from -0.7 span back to the origin, each bulging down to 0.22 height
        // between its ends. The points they end on rise in steps: for height 20 they fall at y
        // 1.2, 0.8, 0.4 and 0.
        const qreal x = -span * 0.7 + span * 0.7 * i / 4;
        wing.quadTo(x - span * 0.09, height * 0.22, x, height * 0.08 * (4 - i) / 4);
    }
    wing.closeSubpath();
    return wing;
}

} // namespace

void drawPillar(QPainter &painter, qreal x, qreal top, qreal bottom, const QColor &stone,
                const QColor &edge, const QString &letter, const QColor &letterColour)
{
    QPainterPath pillar;
    // The shaft starts 8 below the top and is bottom - top - 19 long, so it ends at bottom - 11,
    // where the base begins. With top 20 and bottom 120 the shaft runs from 28 to 109, under a
    // capital from 20 to 29 and over a base from 109 to 120.
    pillar.addRect(QRectF(x, top + 8, 18, bottom - top - 19));
    pillar.addRoundedRect(QRectF(x - 4, top, 26, 9), 2, 2);
    pillar.addRoundedRect(QRectF(x - 4, bottom - 11, 26, 11), 2, 2);
    fillOutlined(painter, mergedOutline(pillar),
                 linearShade(QPointF(x - 4, 0), QPointF(x + 22, 0), stone.lighter(160), stone),
                 edge, 1.4);
    if (!letter.isEmpty())
        drawLetter(painter, QRectF(x, top + 14, 18, 16), letter, letterColour);
}

QPainterPath groundAcross(qreal edge, qreal crest, qreal inset)
{
    // The ground fills from the bottom edge at 140 up to height edge at both sides, with a curved
    // top whose control points sit at crest, inset from each side. drawDeath's (124, 120, 30)
    // rises only to 121 in the middle, because the cubic reaches three quarters of the way to its
    // control points there.
    QPainterPath ground;
    ground.moveTo(0, 140);
    ground.lineTo(0, edge);
    ground.cubicTo(inset, crest, 100 - inset, crest, 100, edge);
    ground.lineTo(100, 140);
    ground.closeSubpath();
    return ground;
}

void drawPool(QPainter &painter, QPointF centre, qreal rx, qreal ry)
{
    QPainterPath pool;
    pool.addEllipse(centre, rx, ry);
    fillOutlined(painter, pool,
                 linearShade(centre - QPointF(0, ry), centre + QPointF(0, ry), QColor(0x6ab0f0),
                             QColor(0x1a4a8a)),
                 QColor(0x0a2248), 1);
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 130), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, rx * 0.3, ry * 0.3);
    painter.drawEllipse(centre, rx * 0.6, ry * 0.6);
    painter.restore();
}

void drawRose(QPainter &painter, QPointF centre, qreal radius, const QColor &petals)
{
    const QColor edge = petals.lightness() > 200 ? QColor(0x8a8a80) : petals.darker(220);
    for (int i = 0; i < 5; ++i) {
        // The five petals are centred 0.75 radius out at 72-degree steps, each with radius 0.62.
        // Neighbouring centres are about 0.88 radius apart, less than the 1.24 of two petal radii,
        // so the petals overlap. The heart is drawn last, on top.
        const QPointF petal = pointOnCircle(centre, radius * 0.75, -90.0 + 72 * i);
        fillCircle(painter, petal, radius * 0.62, petals, edge, 0.6);
    }
    fillCircle(painter, centre, radius * 0.38, QColor(0xf3d35a), QColor(0x8a6a10), 0.5);
}

void drawWheatEar(QPainter &painter, QPointF base, qreal height, qreal lean)
{
    const QPointF top = base + QPointF(lean, -height);
    strokeLine(painter, base, top, QColor(0xc9a040), 1.6);
    for (int i = 0; i < 5; ++i) {
        // The five pairs of grains sit at 45, 57, 69, 81 and 93 percent of the way up the stalk.
        const QPointF at = base + (top - base) * (0.45 + 0.12 * i);
        for (const qreal side : {-1.0, 1.0}) {
            // Grains point 28 degrees either side of straight up, plus lean read as degrees, so a
            // leaning stalk also tips its grains.
            const qreal angle = -90 + side * 28 + lean;
            fillOutlined(painter, leafPath(at, 8, 2.6, angle), QColor(0xf2cf62), QColor(0x7a5a10),
                         0.6);
        }
    }
}

QPointF drawFlag(QPainter &painter, QPointF poleBottom, QPointF poleTop, QSizeF cloth, qreal side,
                 const QColor &colour)
{
    // side multiplies the cloth's width: 1 flies the cloth to the right of the pole, and -1 flies
    // it to the left.
    const qreal w = cloth.width() * side;
    const qreal h = cloth.height();
    QPainterPath flag;
    flag.moveTo(poleTop);
    flag.cubicTo(poleTop + QPointF(w * 0.35, -h * 0.18), poleTop + QPointF(w * 0.65, h * 0.12),
                 poleTop + QPointF(w, -h * 0.02));
    flag.cubicTo(poleTop + QPointF(w * 0.95, h * 0.3), poleTop + QPointF(w * 1.02, h * 0.7),
                 poleTop + QPointF(w * 0.98, h * 0.92));
    flag.cubicTo(poleTop + QPointF(w * 0.65, h * 1.02), poleTop + QPointF(w * 0.35, h * 0.78),
                 poleTop + QPointF(0, h));
    flag.closeSubpath();
    fillOutlined(
        painter, flag,
        linearShade(poleTop, poleTop + QPointF(w, 0), colour.lighter(125), colour.darker(115)),
        edgeFor(colour), 1);
    strokeOutlinedLine(painter, poleBottom, poleTop + QPointF(0, -2), QColor(0xc8a060),
                       QColor(0x3a2410), 1.8, 0.7);
    fillCircle(painter, poleTop + QPointF(0, -3), 2, kGold, kGoldInk, 0.7);
    // The returned point is mid-cloth. With poleTop at (10, 8), a 30 x 20 cloth and side 1, it is
    // (25, 17).
    return poleTop + QPointF(w * 0.5, h * 0.45);
}

void drawScales(QPainter &painter, QPointF hand, qreal span)
{
    const QColor cord(0xe8d8a0);
    const qreal beamY = hand.y() - 3;
    for (const qreal x : {hand.x() - span / 2, hand.x() + span / 2}) {
        // For span 20, the cords drop 8.4 to a pan 6.8 wide and 2.8 deep.
        const qreal drop = span * 0.42;
        strokeLine(painter, QPointF(x, beamY), QPointF(x - span * 0.14, beamY + drop), cord, 0.8);
        strokeLine(painter, QPointF(x, beamY), QPointF(x + span * 0.14, beamY + drop), cord, 0.8);
        QPainterPath pan;
        pan.moveTo(x - span * 0.17, beamY + drop);
        pan.lineTo(x + span * 0.17, beamY + drop);
        pan.quadTo(x + span * 0.13, beamY + drop + span * 0.14, x, beamY + drop + span * 0.14);
        pan.quadTo(x - span * 0.13, beamY + drop + span * 0.14, x - span * 0.17, beamY + drop);
        pan.closeSubpath();
        fillOutlined(
            painter, pan,
            linearShade(QPointF(0, beamY + drop), QPointF(0, beamY + drop + 6), kGoldLight, kGold),
            kGoldInk, 0.9);
    }
    // The beam is drawn after the pans and reaches 1 past each end, so it covers the tops of the
    // cords; a pivot knob sits at its middle.
    strokeOutlinedLine(painter, QPointF(hand.x() - span / 2 - 1, beamY),
                       QPointF(hand.x() + span / 2 + 1, beamY), kGold, kGoldInk, 2, 0.8);
    fillCircle(painter, QPointF(hand.x(), beamY), 2.2, kGold, kGoldInk, 0.8);
}

void drawUprightSword(QPainter &painter, QPointF hand, qreal blade)
{
    const QColor steelInk(0x22262e);
    const qreal guardY = hand.y() - 4;
    QPainterPath edge;
    edge.moveTo(hand.x(), guardY - blade);
    edge.lineTo(hand.x() + 2.2, guardY - blade + 4);
    edge.lineTo(hand.x() + 2.2, guardY);
    edge.lineTo(hand.x() - 2.2, guardY);
    edge.lineTo(hand.x() - 2.2, guardY - blade + 4);
    edge.closeSubpath();
    fillOutlined(painter, edge,
                 linearShade(QPointF(hand.x() - 2.2, 0), QPointF(hand.x() + 2.2, 0), Qt::white,
                             QColor(0x98a8c4)),
                 steelInk, 0.9);
    strokeLine(painter, QPointF(hand.x(), guardY - blade + 5), QPointF(hand.x(), guardY - 2),
               QColor(0x8a94a4), 0.6);
    QPainterPath hilt;
    hilt.addRoundedRect(QRectF(hand.x() - 6, guardY - 1, 12, 2.6), 1.2, 1.2);
    hilt.addRect(QRectF(hand.x() - 1.2, guardY, 2.4, 9));
    hilt.addEllipse(QPointF(hand.x(), guardY + 10), 2, 2);
    fillOutlined(painter, mergedOutline(hilt), kGold, kGoldInk, 0.8);
}

void drawJug(QPainter &painter, QPointF mouth, qreal size, qreal tilt, const QColor &colour)
{
    painter.save();
    // The jug is built with its mouth at the origin, hanging down to 0.95 size, and tilt then
    // rotates it about the mouth.
    painter.translate(mouth);
    painter.rotate(tilt);
    const qreal s = size;
    QPainterPath jug;
    jug.moveTo(-0.18 * s, 0);
    jug.lineTo(0.18 * s, 0);
    jug.quadTo(0.12 * s, 0.2 * s, 0.3 * s, 0.45 * s);
    jug.quadTo(0.42 * s, 0.75 * s, 0.2 * s, 0.95 * s);
    jug.lineTo(-0.2 * s, 0.95 * s);
    jug.quadTo(-0.42 * s, 0.75 * s, -0.3 * s, 0.45 * s);
    jug.quadTo(-0.12 * s, 0.2 * s, -0.18 * s, 0);
    jug.closeSubpath();
    fillOutlined(painter, jug,
                 linearShade(QPointF(-0.4 * s, 0), QPointF(0.4 * s, 0), colour.lighter(150),
                             colour.darker(115)),
                 colour.darker(280), 0.9);
    strokeLine(painter, QPointF(-0.28 * s, 0.55 * s), QPointF(0.28 * s, 0.55 * s),
               colour.darker(150), 1);
    painter.restore();
}

void drawWings(QPainter &painter, QPointF between, qreal span, qreal height, const QColor &feather,
               const QColor &tip)
{
    for (const qreal side : {-1.0, 1.0}) {
        painter.save();
        painter.translate(between);
        // For side -1 the scale is 1, which keeps the left wing as built; for side 1 the x axis is
        // flipped to make the right wing, so both wings hinge at between.
        painter.scale(side * -1, 1);
        const QPainterPath wing = wingPath(span, height);
        fillOutlined(painter, wing,
                     linearShade(QPointF(0, -height), QPointF(-span, 0), feather, tip),
                     tip.darker(220), 1);
        // A row of covert feathers along the top of the wing.
        for (int i = 1; i <= 3; ++i) {
            QPainterPath row;
            row.moveTo(-span * 0.12 * i, -height * 0.1 * i);
            row.quadTo(-span * 0.35 * i * 0.8, height * 0.05, -span * 0.22 * i, height * 0.1);
            strokePath(painter, row, tip.darker(150), 0.7);
        }
        painter.restore();
    }
}

} // namespace drawassets::emblems
