#include "majoremblemparts.h"

#include "painthelpers.h"
#include "shapes.h"
#include "suitsymbols.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::emblems {

namespace {

const QColor kGold(0xf2c744);
const QColor kGoldLight(0xfff4b8);
const QColor kGoldInk(0x6a4a00);

void drawLetter(QPainter &painter, const QRectF &box, const QString &letter, const QColor &colour)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(box.height()));
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, letter);
    painter.restore();
}

void drawPillar(QPainter &painter, qreal x, const QColor &stone, const QColor &edge,
                const QString &letter, const QColor &letterColour)
{
    QPainterPath pillar;
    pillar.addRect(QRectF(x, 24, 18, 100));
    pillar.addRoundedRect(QRectF(x - 4, 16, 26, 9), 2, 2);
    pillar.addRoundedRect(QRectF(x - 4, 123, 26, 11), 2, 2);
    fillOutlined(painter, mergedOutline(pillar),
                 linearShade(QPointF(x - 4, 0), QPointF(x + 22, 0), stone.lighter(160), stone),
                 edge, 1.4);
    drawLetter(painter, QRectF(x, 30, 18, 16), letter, letterColour);
}

// Ram's head with horns curling either side, for the Emperor's throne.
void drawRamHead(QPainter &painter, QPointF centre, qreal scale)
{
    const QColor horn(0xd9b47a);
    const QColor hornInk(0x4a3010);
    for (const bool left : {true, false}) {
        const qreal side = left ? -1 : 1;
        const QPointF curl = centre + QPointF(side * 9 * scale, -1 * scale);
        const QPainterPath spiral =
            spiralPath(curl, 8 * scale, 1.5 * scale, 1.2, left ? -30 : -150, !left);
        strokePath(painter, spiral, hornInk, 5.2 * scale);
        strokePath(painter, spiral, horn, 3.6 * scale);
    }
    QPainterPath face;
    face.moveTo(centre + QPointF(-6, -6) * scale);
    face.cubicTo(centre + QPointF(-2, -10) * scale, centre + QPointF(2, -10) * scale,
                 centre + QPointF(6, -6) * scale);
    face.cubicTo(centre + QPointF(6, 4) * scale, centre + QPointF(3, 12) * scale,
                 centre + QPointF(0, 12) * scale);
    face.cubicTo(centre + QPointF(-3, 12) * scale, centre + QPointF(-6, 4) * scale,
                 centre + QPointF(-6, -6) * scale);
    face.closeSubpath();
    fillOutlined(painter, face, QColor(0xf1e6cc), hornInk, 1.1 * scale);
    fillCircle(painter, centre + QPointF(-2.8, -1) * scale, 1.1 * scale, hornInk, hornInk, 0);
    fillCircle(painter, centre + QPointF(2.8, -1) * scale, 1.1 * scale, hornInk, hornInk, 0);
}

void drawWheatEar(QPainter &painter, QPointF base, qreal height, qreal lean)
{
    const QPointF top = base + QPointF(lean, -height);
    strokeLine(painter, base, top, QColor(0xc9a040), 1.6);
    for (int i = 0; i < 5; ++i) {
        const QPointF at = base + (top - base) * (0.45 + 0.12 * i);
        for (const qreal side : {-1.0, 1.0}) {
            const qreal angle = -90 + side * 28 + lean;
            fillOutlined(painter, leafPath(at, 8, 2.6, angle), QColor(0xf2cf62), QColor(0x7a5a10),
                         0.6);
        }
    }
}

} // namespace

void drawMagician(QPainter &painter)
{
    // The sign of infinity over a raised wand, his tools laid on the table.
    const QPointF sign(50, 22);
    drawGlow(painter, sign, 34, QColor(0xffe48a));
    const QPainterPath infinity = lemniscatePath(sign, 26);
    strokePath(painter, infinity, kGoldInk, 7.5);
    strokePath(painter, infinity, kGold, 5);

    strokeOutlinedLine(painter, QPointF(44, 102), QPointF(60, 44), QColor(0xfbfbf4),
                       QColor(0x404048), 4.5, 1.2);
    fillCircle(painter, QPointF(60, 44), 4, QColor(0xffffff), QColor(0x404048), 1.2);
    fillCircle(painter, QPointF(44, 102), 3.6, QColor(0xffffff), QColor(0x404048), 1.2);

    QPainterPath table;
    table.addRect(QRectF(6, 110, 88, 8));
    table.addRect(QRectF(12, 118, 7, 22));
    table.addRect(QRectF(81, 118, 7, 22));
    fillOutlined(painter, mergedOutline(table),
                 linearShade(QPointF(0, 110), QPointF(0, 140), QColor(0xc0542c), QColor(0x6a2410)),
                 QColor(0x2a0c04), 1.2);
    drawCup(painter, QRectF(10, 88, 22, 22), kGold, kGoldLight, kGoldInk);
    drawPentacle(painter, QRectF(68, 90, 20, 20), kGold, kGoldLight, QColor(0x2f6a33), kGoldInk);
}

void drawHighPriestess(QPainter &painter)
{
    // The dark and the light pillar, the moon in three phases as her crown,
    // a crescent lying at her feet.
    drawPillar(painter, 6, QColor(0x202028), QColor(0xa0a0b8), QStringLiteral("B"),
               QColor(0xf4f4f4));
    drawPillar(painter, 76, QColor(0xc8c0ac), QColor(0x5a5444), QStringLiteral("J"),
               QColor(0x1a1a1a));

    QPainterPath veil;
    veil.addRect(QRectF(28, 24, 44, 96));
    fillOutlined(painter, veil,
                 linearShade(QPointF(0, 24), QPointF(0, 120), QColor(0x5a3c8a), QColor(0x2a1a4a)),
                 QColor(0x120a22), 1);
    for (const QPointF &fruit :
         {QPointF(38, 64), QPointF(62, 64), QPointF(50, 80), QPointF(38, 96), QPointF(62, 96)})
        fillCircle(painter, fruit, 3.2, QColor(0xc8303c), QColor(0x4a0a10), 0.6);

    const QColor silver(0xeef1fa);
    const QColor silverInk(0x6a7290);
    const QPointF full(50, 40);
    drawGlow(painter, full, 22, QColor(0xdfe8ff));
    fillCircle(painter, full, 7.5, radialShade(full, 8, Qt::white, QColor(0xc8d0e8)), silverInk, 1);
    fillOutlined(painter, crescentPath(QPointF(36, 40), 8, QPointF(-4.5, 0), 7.5), silver,
                 silverInk, 1);
    fillOutlined(painter, crescentPath(QPointF(64, 40), 8, QPointF(4.5, 0), 7.5), silver, silverInk,
                 1);

    const QPointF feet(50, 118);
    drawGlow(painter, feet, 26, QColor(0xdfe8ff));
    fillOutlined(painter, crescentPath(feet, 18, QPointF(0, -9), 16),
                 linearShade(QPointF(0, 100), QPointF(0, 136), Qt::white, QColor(0xb8c2e0)),
                 silverInk, 1.2);
}

void drawEmpress(QPainter &painter)
{
    // A crown of twelve stars round the sign of Venus, ripe wheat below.
    const QPointF centre(50, 48);
    drawGlow(painter, centre, 46, QColor(0xffe9a0));
    for (int i = 0; i < 12; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + 30 * i);
        const QPointF at = centre + QPointF(qCos(angle) * 38, qSin(angle) * 34);
        fillOutlined(painter, starPath(at, 6, 2.6, 5), QColor(0xffe050), QColor(0x8a6000), 0.8);
    }

    const QColor copper(0xf09a62);
    const QColor copperInk(0x5a2a0a);
    QPainterPath venus;
    venus.addEllipse(QPointF(50, 38), 12, 12);
    venus.moveTo(50, 50);
    venus.lineTo(50, 72);
    venus.moveTo(40, 62);
    venus.lineTo(60, 62);
    strokePath(painter, venus, copperInk, 7.5);
    strokePath(painter, venus, copper, 5);

    QPainterPath field;
    field.moveTo(0, 140);
    field.cubicTo(20, 124, 80, 124, 100, 140);
    field.closeSubpath();
    fillOutlined(painter, field, QColor(0x3f8a3a), QColor(0x1a3a14), 1);
    drawWheatEar(painter, QPointF(30, 134), 32, -6);
    drawWheatEar(painter, QPointF(50, 134), 36, 0);
    drawWheatEar(painter, QPointF(70, 134), 32, 6);
}

void drawEmperor(QPainter &painter)
{
    // A stone throne with rams' heads on its back and its arms.
    const QColor stone(0xc25a30);
    const QColor stoneInk(0x3a1206);
    QPainterPath back;
    back.moveTo(24, 100);
    back.lineTo(24, 40);
    back.quadTo(24, 26, 50, 24);
    back.quadTo(76, 26, 76, 40);
    back.lineTo(76, 100);
    back.closeSubpath();
    fillOutlined(painter, back,
                 linearShade(QPointF(24, 0), QPointF(76, 0), stone.lighter(135), stone), stoneInk,
                 1.6);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(32, 46, 36, 44), 4, 4);
    fillOutlined(painter, panel, stone.darker(125), stoneInk, 1);

    QPainterPath arms;
    arms.addRoundedRect(QRectF(12, 74, 14, 30), 3, 3);
    arms.addRoundedRect(QRectF(74, 74, 14, 30), 3, 3);
    fillOutlined(
        painter, arms,
        linearShade(QPointF(0, 74), QPointF(0, 104), stone.lighter(120), stone.darker(115)),
        stoneInk, 1.4);

    QPainterPath seat;
    seat.addRoundedRect(QRectF(10, 98, 80, 12), 3, 3);
    fillOutlined(painter, seat,
                 linearShade(QPointF(0, 98), QPointF(0, 110), stone.lighter(140), stone), stoneInk,
                 1.4);
    QPainterPath plinth;
    plinth.addRect(QRectF(18, 110, 64, 22));
    plinth.addRect(QRectF(10, 130, 80, 8));
    fillOutlined(
        painter, mergedOutline(plinth),
        linearShade(QPointF(0, 110), QPointF(0, 138), stone.darker(110), stone.darker(160)),
        stoneInk, 1.4);

    drawRamHead(painter, QPointF(50, 30), 1.5);
    drawRamHead(painter, QPointF(19, 76), 0.9);
    drawRamHead(painter, QPointF(81, 76), 0.9);

    // The orb he holds rests on the seat.
    const QPointF orb(50, 90);
    fillCircle(painter, orb, 7, radialShade(orb, 7, kGoldLight, kGold), kGoldInk, 1.2);
    strokeLine(painter, QPointF(50, 83), QPointF(50, 76), kGoldInk, 3.4);
    strokeLine(painter, QPointF(46, 79), QPointF(54, 79), kGoldInk, 3.4);
    strokeLine(painter, QPointF(50, 83), QPointF(50, 76), kGold, 1.8);
    strokeLine(painter, QPointF(46, 79), QPointF(54, 79), kGold, 1.8);
}

void drawHierophant(QPainter &painter)
{
    // The triple crown with its cross, and the two crossed keys.
    QPainterPath hive;
    hive.moveTo(28, 80);
    hive.lineTo(72, 80);
    hive.cubicTo(74, 52, 62, 26, 50, 24);
    hive.cubicTo(38, 26, 26, 52, 28, 80);
    hive.closeSubpath();
    fillOutlined(painter, hive,
                 linearShade(QPointF(28, 0), QPointF(72, 0), QColor(0xfffaf0), QColor(0xd8ccb0)),
                 kGoldInk, 1.4);
    painter.save();
    painter.setClipPath(hive);
    for (const qreal y : {72.0, 56.0, 40.0}) {
        QPainterPath band;
        band.addRect(QRectF(0, y, 100, 7));
        fillOutlined(painter, band,
                     linearShade(QPointF(0, y), QPointF(0, y + 7), kGoldLight, kGold.darker(110)),
                     kGoldInk, 1);
        // Little points standing on each band.
        QPainterPath points;
        for (qreal x = 20; x <= 80; x += 8) {
            points.moveTo(x - 3, y);
            points.lineTo(x, y - 4.5);
            points.lineTo(x + 3, y);
        }
        fillOutlined(painter, points, kGold, kGoldInk, 0.8);
        for (qreal x = 30; x <= 70; x += 10)
            fillCircle(painter, QPointF(x, y + 3.5), 1.5, QColor(0xd02838), QColor(0x4a0a10), 0.4);
    }
    painter.restore();
    fillCircle(painter, QPointF(50, 19), 5, radialShade(QPointF(50, 19), 5, kGoldLight, kGold),
               kGoldInk, 1.2);
    QPainterPath cross;
    cross.addRect(QRectF(48.5, 2, 3, 13));
    cross.addRect(QRectF(44, 6, 12, 3));
    fillOutlined(painter, mergedOutline(cross), kGold, kGoldInk, 0.9);

    const struct
    {
        qreal angle;
        QColor metal;
        QColor light;
    } keys[] = {{38, QColor(0xd0d4dc), QColor(0xffffff)}, {-38, kGold, kGoldLight}};
    for (const auto &key : keys) {
        painter.save();
        painter.translate(50, 112);
        painter.rotate(key.angle);
        QPainterPath shape;
        shape.addEllipse(QPointF(0, -22), 7.5, 7.5);
        shape.addRect(QRectF(-2.2, -15, 4.4, 38));
        shape.addRect(QRectF(2, 12, 9, 4));
        shape.addRect(QRectF(2, 18, 9, 4));
        shape = mergedOutline(shape);
        QPainterPath hole;
        hole.addEllipse(QPointF(0, -22), 3.5, 3.5);
        fillOutlined(painter, shape.subtracted(hole),
                     linearShade(QPointF(-8, 0), QPointF(8, 0), key.light, key.metal.darker(110)),
                     QColor(0x2a2a30), 1.2);
        painter.restore();
    }
}

} // namespace drawassets::emblems
