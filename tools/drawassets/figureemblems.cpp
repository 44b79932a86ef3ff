#include "majoremblemparts.h"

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

} // namespace

void drawLovers(QPainter &painter)
{
    // Two people with a heart shining between and above them.
    const QPointF light(50, 40);
    drawGlow(painter, light, 42, QColor(0xffd27a));
    for (int i = 0; i < 16; ++i) {
        const qreal angle = qDegreesToRadians(22.5 * i);
        const QPointF direction(qCos(angle), qSin(angle));
        strokeLine(painter, light + direction * 24, light + direction * (i % 2 ? 32 : 38),
                   QColor(255, 214, 110, 200), 1.6);
    }
    const QRectF heartBox(30, 22, 40, 36);
    fillOutlined(painter, heartPath(heartBox),
                 radialShade(QPointF(50, 38), 22, QColor(0xff7a80), QColor(0xc8202c)),
                 QColor(0x5a0810), 1.6);
    QPainterPath shine;
    shine.addEllipse(QPointF(40, 32), 3.5, 5);
    fillOutlined(painter, shine, QColor(255, 255, 255, 170), Qt::transparent, 0);

    // Each reaches up towards the heart with the inner hand.
    for (const bool woman : {true, false}) {
        const Body body = standingBody(QPointF(woman ? 26 : 74, 136), 66);
        Look look;
        look.robe = woman ? QColor(0xd9708f) : QColor(0x4f82d0);
        look.trim = QColor(0xf2c744);
        look.hair = woman ? QColor(0xb8742a) : QColor(0x5a3a1a);
        look.hairStyle = woman ? Hair::Long : Hair::Short;
        drawBody(painter, body, look);
        const Side inner = woman ? Side::Right : Side::Left;
        const Side outer = woman ? Side::Left : Side::Right;
        const qreal toward = woman ? 1 : -1;
        drawArm(painter, body, outer, body.map(QPointF(-toward * 15, -46)), look);
        drawArm(painter, body, inner, body.map(QPointF(toward * 22, -100)), look);
    }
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

void drawHermit(QPainter &painter)
{
    // A lantern with a star inside, hung from a shepherd's crook, and the
    // snowy heights he keeps to.
    QPainterPath snow;
    snow.moveTo(40, 140);
    snow.lineTo(70, 108);
    snow.lineTo(78, 116);
    snow.lineTo(88, 104);
    snow.lineTo(100, 118);
    snow.lineTo(100, 140);
    snow.closeSubpath();
    fillOutlined(painter, snow,
                 linearShade(QPointF(0, 104), QPointF(0, 140), QColor(0xf4f8ff), QColor(0x8da2c8)),
                 QColor(0x42507a), 1);

    QPainterPath crook;
    crook.moveTo(24, 136);
    crook.lineTo(24, 22);
    crook.quadTo(24, 8, 38, 8);
    crook.quadTo(54, 8, 54, 20);
    strokePath(painter, crook, kWoodInk, 6);
    strokePath(painter, crook, QColor(0xa8763e), 4);

    const QPointF lamp(54, 66);
    drawGlow(painter, lamp, 46, QColor(0xffe070));

    const QColor iron(0x4a4a54);
    const QColor ironInk(0x17171c);
    for (int i = 0; i < 4; ++i) // chain
        fillCircle(painter, QPointF(54, 23 + i * 4), 1.8, Qt::NoBrush, QColor(0xb0b0b8), 1);

    QPainterPath roof;
    roof.moveTo(40, 46);
    roof.lineTo(68, 46);
    roof.lineTo(58, 36);
    roof.lineTo(50, 36);
    roof.closeSubpath();
    fillOutlined(painter, roof, iron, ironInk, 1.2);
    fillCircle(painter, QPointF(54, 34), 3, Qt::NoBrush, QColor(0xb0b0b8), 1.4);

    QPainterPath glass;
    glass.addRect(QRectF(42, 46, 24, 40));
    fillOutlined(painter, glass, radialShade(lamp, 26, QColor(0xfffbe0), QColor(0xf0a820)), ironInk,
                 1.2);
    fillOutlined(painter, starPath(lamp, 9, 4.2, 6), QColor(0xffffff), QColor(0xd08a00), 0.8);
    strokeLine(painter, QPointF(42, 46), QPointF(42, 86), iron, 2.4);
    strokeLine(painter, QPointF(66, 46), QPointF(66, 86), iron, 2.4);

    QPainterPath base;
    base.moveTo(40, 86);
    base.lineTo(68, 86);
    base.lineTo(62, 93);
    base.lineTo(46, 93);
    base.closeSubpath();
    fillOutlined(painter, base, iron, ironInk, 1.2);
}

} // namespace drawassets::emblems
