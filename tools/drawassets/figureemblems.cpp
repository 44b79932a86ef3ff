#include "majoremblemparts.h"

#include "cloudangel.h"
#include "emblemprops.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::emblems {

namespace {

const QColor kWood(0x8a5a2c);
const QColor kWoodInk(0x3a220c);

// The tree of knowledge behind the woman: a round crown hung with red fruit
// and the serpent winding up its trunk.
void drawFruitTree(QPainter &painter, QPointF root)
{
    strokeOutlinedLine(painter, root, root + QPointF(0, -40), kWood, kWoodInk, 4, 0.8);
    const QPointF crown = root + QPointF(0, -46);
    QPainterPath leaves;
    for (const QPointF &lobe : {QPointF(-6, 2), QPointF(6, 2), QPointF(0, -5), QPointF(-4, -9),
                                QPointF(5, -8), QPointF(0, 5)})
        leaves.addEllipse(crown + lobe, 7, 6);
    fillOutlined(painter, mergedOutline(leaves),
                 radialShade(crown, 14, QColor(0x6ab84a), QColor(0x2a6a2a)), QColor(0x123a12), 0.9);
    for (const QPointF &fruit :
         {QPointF(-6, -2), QPointF(4, -6), QPointF(7, 3), QPointF(-2, 4), QPointF(-5, -10)})
        fillCircle(painter, crown + fruit, 1.6, QColor(0xd83030), QColor(0x4a0a0a), 0.5);
    QPainterPath serpent;
    serpent.moveTo(root + QPointF(-3, -2));
    serpent.cubicTo(root + QPointF(6, -8), root + QPointF(-6, -16), root + QPointF(3, -22));
    serpent.cubicTo(root + QPointF(8, -26), root + QPointF(-6, -32), root + QPointF(-4, -36));
    strokePath(painter, serpent, QColor(0x1a3a10), 3);
    strokePath(painter, serpent, QColor(0x8ac040), 1.6);
    fillCircle(painter, root + QPointF(-4.5, -37), 1.6, QColor(0x8ac040), QColor(0x1a3a10), 0.6);
}

// The tree behind the man, whose leaves are twelve small flames.
void drawFlameTree(QPainter &painter, QPointF root)
{
    strokeOutlinedLine(painter, root, root + QPointF(0, -42), kWood, kWoodInk, 4, 0.8);
    for (int i = 0; i < 12; ++i) {
        const qreal y = -44 + 5.4 * (i / 2);
        const qreal side = i % 2 ? 1 : -1;
        const qreal reach = 2 + 1.1 * (i / 2);
        painter.save();
        painter.translate(root + QPointF(side * reach, y));
        painter.rotate(side * 25);
        fillOutlined(painter, dropPath(QPointF(0, 0), 2.2), QColor(0xf07a20), QColor(0x7a2000),
                     0.6);
        fillOutlined(painter, dropPath(QPointF(0, 0.5), 1), QColor(0xffd84a), Qt::transparent, 0);
        painter.restore();
    }
}

} // namespace

void drawLovers(QPainter &painter)
{
    // The angel spreads wings and arms over the pair from a cloud before the
    // sun; the man stands on the left before the tree of flames, the woman on
    // the right before the tree of fruit with the serpent round its trunk,
    // and a mountain rises between them.
    const QPointF sun(50, 24);
    drawGlow(painter, sun, 44, QColor(0xffd27a));
    for (int i = 0; i < 16; ++i) {
        const qreal angle = 22.5 * i;
        strokeLine(painter, pointOnCircle(sun, 20, angle),
                   pointOnCircle(sun, i % 2 ? 25 : 30, angle), QColor(255, 214, 110, 200), 1.6);
    }
    fillCircle(painter, sun, 17, radialShade(sun, 17, QColor(0xfff4b0), QColor(0xf5b020)),
               QColor(0xa86a00), 1);

    drawFlameTree(painter, QPointF(11, 128));
    drawFruitTree(painter, QPointF(89, 128));
    QPainterPath mountain;
    mountain.moveTo(32, 128);
    mountain.lineTo(50, 92);
    mountain.lineTo(56, 100);
    mountain.lineTo(68, 128);
    mountain.closeSubpath();
    fillOutlined(painter, mountain,
                 linearShade(QPointF(0, 92), QPointF(0, 128), QColor(0xd8c8b0), QColor(0x7a6a5a)),
                 QColor(0x3a3024), 1);
    fillOutlined(painter, groundAcross(128, 122, 30), QColor(0x4f8a3a), QColor(0x1a3a14), 1);

    for (const bool woman : {false, true}) {
        const Body body = standingBody(QPointF(woman ? 76 : 24, 134), woman ? 60 : 63);
        Look look;
        look.robe = woman ? QColor(0xd9708f) : QColor(0x4f82d0);
        look.trim = QColor(0xf2c744);
        look.hair = woman ? QColor(0xb8742a) : QColor(0x5a3a1a);
        look.hairStyle = woman ? Hair::Long : Hair::Short;
        drawBody(painter, body, look);
        // She looks up to the angel; he turns an open hand towards her.
        const Side inner = woman ? Side::Left : Side::Right;
        const Side outer = woman ? Side::Right : Side::Left;
        const qreal toward = woman ? -1 : 1;
        drawArm(painter, body, outer, body.map(QPointF(-toward * 15, -46)), look);
        const QPointF reach = woman ? QPointF(-20, -104) : QPointF(27, -58);
        drawArm(painter, body, inner, body.map(reach), look);
    }

    CloudAngel raphael;
    raphael.seat = QPointF(50, 54);
    raphael.scale = 0.66;
    raphael.look.robe = QColor(0x7a4ab0);
    raphael.look.trim = QColor(0xf2c744);
    raphael.look.hair = QColor(0xe8b040);
    raphael.look.hairStyle = Hair::Long;
    raphael.wingRoot = QPointF(50, 34);
    raphael.wingSpan = 38;
    raphael.wingHeight = 21;
    raphael.feather = QColor(0xd8404a);
    raphael.wingTip = QColor(0x7a2a8a);
    raphael.cloudCentre = QPointF(50, 53);
    raphael.cloudWidth = 64;
    raphael.cloudHeight = 11;
    const Body angel = drawCloudAngel(painter, raphael);
    drawArm(painter, angel, Side::Left, angel.map(QPointF(-31, -27)), raphael.look);
    drawArm(painter, angel, Side::Right, angel.map(QPointF(31, -27)), raphael.look);
}

void drawHangedMan(QPainter &painter)
{
    // Living wood frame, the man hanging head down by one foot, his free leg
    // crossed behind to make a figure four, a halo round his head.
    QPainterPath frame;
    frame.addRect(QRectF(8, 14, 8, 124));
    frame.addRect(QRectF(84, 14, 8, 124));
    frame.addRect(QRectF(4, 10, 92, 10));
    fillOutlined(painter, mergedOutline(frame),
                 linearShade(QPointF(0, 0), QPointF(100, 0), kWood.lighter(125), kWood), kWoodInk,
                 1.3);
    for (const QPointF &leafAt :
         {QPointF(12, 30), QPointF(88, 44), QPointF(12, 76), QPointF(88, 100)}) {
        const qreal side = leafAt.x() < 50 ? 1 : -1;
        fillOutlined(painter, leafPath(leafAt, 9, 3, side > 0 ? -20 : -160), QColor(0x5fae48),
                     QColor(0x24501a), 0.8);
    }

    strokeLine(painter, QPointF(50, 20), QPointF(50, 33), QColor(0xd8c08a), 2.2);

    const QPointF halo(50, 114);
    drawGlow(painter, halo, 24, QColor(0xffe36a));
    fillCircle(painter, halo, 14, QColor(255, 226, 90, 200), QColor(0xc89a10), 1);

    const QColor hose(0xc83a2c);
    const QColor hoseInk(0x4a0e08);
    // Free leg first: thigh out to the side, shin tucked back behind the
    // other knee.
    QPainterPath bentLeg;
    bentLeg.moveTo(52, 72);
    bentLeg.lineTo(69, 60);
    bentLeg.lineTo(53, 50);
    strokePath(painter, bentLeg, hoseInk, 7);
    strokePath(painter, bentLeg, hose.darker(115), 5);
    QPainterPath tiedLeg;
    tiedLeg.moveTo(50, 35);
    tiedLeg.lineTo(50, 74);
    strokePath(painter, tiedLeg, hoseInk, 7);
    strokePath(painter, tiedLeg, hose, 5);
    QPainterPath shoe;
    shoe.addEllipse(QPointF(50, 34), 4.5, 3.2);
    fillOutlined(painter, shoe, QColor(0xe0b040), QColor(0x5a4010), 1);

    // Elbows out: the hands are tied behind his back.
    QPainterPath arms;
    arms.moveTo(44, 100);
    arms.lineTo(34, 90);
    arms.lineTo(44, 82);
    arms.moveTo(56, 100);
    arms.lineTo(66, 90);
    arms.lineTo(56, 82);
    strokePath(painter, arms, QColor(0x1a2f5a), 6);
    strokePath(painter, arms, QColor(0x4a7cc8), 4);

    // Tunic hangs upside down too: hem up by the hips, narrow at the shoulders.
    QPainterPath tunic;
    tunic.moveTo(37, 72);
    tunic.lineTo(63, 72);
    tunic.lineTo(57, 102);
    tunic.lineTo(43, 102);
    tunic.closeSubpath();
    fillOutlined(painter, tunic,
                 linearShade(QPointF(37, 0), QPointF(63, 0), QColor(0x6a9ce0), QColor(0x2f5ea8)),
                 QColor(0x1a2f5a), 1.2);
    strokeLine(painter, QPointF(40, 84), QPointF(60, 84), QColor(0xe0b040), 2);

    // The shared head turned upside down, so his hair falls towards the ground.
    painter.save();
    painter.translate(50, 110);
    painter.rotate(180);
    Look look;
    look.hair = QColor(0xe8c050);
    drawHead(painter, standingBody(QPointF(0, 88), 100), look);
    painter.restore();
}

} // namespace drawassets::emblems
