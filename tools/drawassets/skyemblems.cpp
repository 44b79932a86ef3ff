#include "majoremblemparts.h"

#include "beasts.h"
#include "emblemprops.h"
#include "headwear.h"
#include "horse.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::emblems {

namespace {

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

void drawSunflower(QPainter &painter, QPointF head)
{
    strokeLine(painter, head, head + QPointF(0, 18), QColor(0x3f8a2a), 2);
    fillOutlined(painter, leafPath(head + QPointF(0, 12), 7, 2.4, -30), QColor(0x4fa83a),
                 QColor(0x1a4010), 0.5);
    for (int i = 0; i < 10; ++i)
        fillOutlined(painter, leafPath(head, 8.5, 2.2, 36.0 * i), QColor(0xffd43a),
                     QColor(0x9a6a00), 0.5);
    fillCircle(painter, head, 3.6, QColor(0x6a3a10), QColor(0x2a1404), 0.6);
}

// The crayfish crawling up out of the Moon's pool, seen from above.
void drawCrayfish(QPainter &painter, QPointF tail)
{
    const QColor shell(0xd8582a);
    const QColor shellInk(0x4a1404);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath claw;
        claw.moveTo(tail + QPointF(side * 2, -9));
        claw.quadTo(tail + QPointF(side * 7, -12), tail + QPointF(side * 5, -17));
        strokePath(painter, claw, shellInk, 2.4);
        strokePath(painter, claw, shell, 1.2);
        fillOutlined(painter, leafPath(tail + QPointF(side * 5, -16), 4, 1.6, -90 + side * 20),
                     shell, shellInk, 0.6);
    }
    QPainterPath body;
    body.addEllipse(tail + QPointF(0, -6), 3, 6);
    fillOutlined(painter, body, shell, shellInk, 0.7);
}

// A water jug tipped in a hand already drawn, its stream falling to the ground.
void pourFrom(QPainter &painter, QPointF hand, qreal side, QPointF landing)
{
    const qreal tilt = side > 0 ? 110 : -110;
    const QPointF mouth = hand + QPointF(side * 10, 3);
    QPainterPath stream;
    stream.moveTo(mouth);
    stream.cubicTo(mouth + QPointF(side * 6, 2), landing + QPointF(0, -16), landing);
    strokePath(painter, stream, QColor(0x2a6ab8), 3.4);
    strokePath(painter, stream, QColor(0xa8dcff), 2);
    drawJug(painter, mouth, 15, tilt, QColor(0xd8743a));
}

void drawSunWithFace(QPainter &painter, QPointF sun, qreal radius)
{
    drawGlow(painter, sun, radius * 2, QColor(0xffd050));
    for (int i = 0; i < 16; ++i) {
        const qreal angle = 22.5 * i;
        if (i % 2 == 0) {
            QPainterPath ray;
            ray.moveTo(pointOnCircle(sun, radius, angle - 7));
            ray.lineTo(pointOnCircle(sun, radius * 1.75, angle));
            ray.lineTo(pointOnCircle(sun, radius, angle + 7));
            ray.closeSubpath();
            fillOutlined(painter, ray, QColor(0xffc430), QColor(0xa85a00), 0.8);
        } else {
            QPainterPath wave;
            wave.moveTo(pointOnCircle(sun, radius * 1.04, angle));
            wave.cubicTo(pointOnCircle(sun, radius * 1.24, angle + 7),
                         pointOnCircle(sun, radius * 1.4, angle - 7),
                         pointOnCircle(sun, radius * 1.6, angle));
            strokePath(painter, wave, QColor(0xa85a00), 2.6);
            strokePath(painter, wave, QColor(0xffe070), 1.4);
        }
    }
    fillCircle(painter, sun, radius, radialShade(sun, radius, QColor(0xfff8a0), QColor(0xf5a020)),
               QColor(0xa85a00), 1.2);
    const qreal u = radius / 25;
    QPainterPath face;
    face.moveTo(sun + QPointF(-11, -4) * u);
    face.quadTo(sun + QPointF(-8, -8) * u, sun + QPointF(-5, -4) * u);
    face.moveTo(sun + QPointF(5, -4) * u);
    face.quadTo(sun + QPointF(8, -8) * u, sun + QPointF(11, -4) * u);
    face.moveTo(sun + QPointF(-10, 7) * u);
    face.quadTo(sun + QPointF(0, 15) * u, sun + QPointF(10, 7) * u);
    strokePath(painter, face, QColor(0x8a4000), 1.5);
}

} // namespace

void drawStar(QPainter &painter)
{
    // A great eight-pointed star and seven small ones over a kneeling woman
    // who pours water from two jugs, one into the pool and one on the land.
    const QPointF great(50, 22);
    drawGlow(painter, great, 34, QColor(0xffe680));
    fillOutlined(painter, starPath(great, 19, 7.5, 8),
                 radialShade(great, 19, QColor(0xfffbd0), QColor(0xf5b820)), QColor(0x8a5a00), 1.1);
    fillOutlined(painter, starPath(great, 9.5, 4, 8, -67.5), QColor(255, 255, 255, 150),
                 Qt::transparent, 0);
    const QPointF smallStars[] = {{10, 10}, {90, 10}, {12, 34}, {88, 34},
                                  {24, 52}, {76, 52}, {50, 50}};
    for (const QPointF &at : smallStars) {
        drawGlow(painter, at, 8, QColor(0xeef4ff));
        fillOutlined(painter, starPath(at, 5, 2, 8), Qt::white, QColor(0x8aa0d0), 0.6);
    }

    QPainterPath bank;
    bank.moveTo(0, 140);
    bank.lineTo(0, 116);
    bank.cubicTo(20, 112, 44, 114, 56, 120);
    bank.lineTo(50, 140);
    bank.closeSubpath();
    fillOutlined(painter, bank, QColor(0x3f8a3a), QColor(0x1a3a14), 1);
    drawPool(painter, QPointF(74, 128), 30, 10);

    const Body body = kneelingBody(QPointF(40, 122), 0.92);
    Look look;
    look.robe = QColor(0xdfe8f6);
    look.sleeve = kSkin; // bare arms
    look.hair = QColor(0xe0a838);
    look.hairStyle = Hair::Long;
    drawBody(painter, body, look);

    const QPointF left = body.map(QPointF(-23, -36));
    const QPointF right = body.map(QPointF(23, -36));
    drawArm(painter, body, Side::Left, left, look);
    drawArm(painter, body, Side::Right, right, look);
    pourFrom(painter, left, -1, QPointF(12, 118));
    pourFrom(painter, right, 1, QPointF(72, 124));
}

void drawMoon(QPainter &painter)
{
    // A crescent moon shedding drops over two towers; a dog and a wolf howl
    // at it from either side of the path, and a crayfish climbs out of the pool.
    const QPointF moon(50, 40);
    drawGlow(painter, moon, 44, QColor(0xe8ecff));
    for (int i = 0; i < 16; ++i) {
        const qreal angle = 22.5 * i;
        strokeLine(painter, pointOnCircle(moon, 30, angle),
                   pointOnCircle(moon, i % 2 ? 35 : 39, angle), QColor(240, 236, 200, 200), 1.4);
    }
    QPainterPath faint;
    faint.addEllipse(moon, 27, 27);
    fillOutlined(painter, faint, QColor(200, 210, 240, 70), QColor(200, 210, 240, 120), 0.8);
    fillOutlined(painter, crescentPath(moon, 27, QPointF(12, -7), 24),
                 linearShade(QPointF(24, 0), QPointF(60, 0), QColor(0xfffbe0), QColor(0xd8d0a0)),
                 QColor(0x6a6440), 1.2);

    for (const QPointF &drop : {QPointF(30, 80), QPointF(42, 86), QPointF(58, 84), QPointF(70, 79)})
        fillOutlined(painter, dropPath(drop, 2.2), QColor(0xf2e8a0), QColor(0x8a7a30), 0.6);

    fillOutlined(painter, groundAcross(112, 100, 24),
                 linearShade(QPointF(0, 100), QPointF(0, 140), QColor(0x4a6a5a), QColor(0x1a2a22)),
                 QColor(0x0a140e), 1);
    QPainterPath track;
    track.moveTo(46, 134);
    track.cubicTo(40, 120, 60, 114, 50, 103);
    track.lineTo(52, 103);
    track.cubicTo(64, 114, 46, 120, 56, 134);
    track.closeSubpath();
    fillOutlined(painter, track, QColor(0xd8c8a0), QColor(0x6a5a3a), 0.6);

    for (const qreal x : {8.0, 78.0}) {
        QPainterPath tower;
        tower.addRect(QRectF(x, 88, 14, 34));
        for (qreal m = x; m < x + 14; m += 5)
            tower.addRect(QRectF(m, 84, 3, 5));
        fillOutlined(
            painter, mergedOutline(tower),
            linearShade(QPointF(x, 0), QPointF(x + 14, 0), QColor(0xb8b8c0), QColor(0x6a6a74)),
            QColor(0x1e1e26), 1);
        QPainterPath window;
        window.addRoundedRect(QRectF(x + 5, 96, 4, 7), 2, 2);
        fillOutlined(painter, window, QColor(0xffd860), QColor(0x3a2a00), 0.5);
    }
    drawPool(painter, QPointF(50, 134), 22, 5);
    drawCrayfish(painter, QPointF(50, 131));
    drawDog(painter, QPointF(32, 126), 0.95, Facing::Right, QColor(0xe8dcc0), true);
    drawDog(painter, QPointF(68, 126), 1.0, Facing::Left, QColor(0x8a8c94), true);
}

void drawSun(QPainter &painter)
{
    // A child rides a white horse under the smiling sun, a red banner flying,
    // sunflowers looking over the garden wall behind.
    drawSunWithFace(painter, QPointF(50, 30), 17);
    drawSunflower(painter, QPointF(12, 84));
    drawSunflower(painter, QPointF(34, 80));
    drawSunflower(painter, QPointF(66, 80));
    drawSunflower(painter, QPointF(88, 84));
    QPainterPath wall;
    wall.addRect(QRectF(0, 96, 100, 26));
    fillOutlined(painter, wall,
                 linearShade(QPointF(0, 96), QPointF(0, 122), QColor(0xc8744a), QColor(0x8a3a1e)),
                 QColor(0x3a1206), 1);
    for (int row = 0; row < 3; ++row) {
        const qreal y = 96 + row * 8.6;
        strokeLine(painter, QPointF(0, y), QPointF(100, y), QColor(0x5a200c), 0.8);
        for (qreal x = row % 2 ? 6 : 14; x < 100; x += 16)
            strokeLine(painter, QPointF(x, y), QPointF(x, y + 8.6), QColor(0x5a200c), 0.8);
    }
    QPainterPath grass;
    grass.addRect(QRectF(0, 122, 100, 18));
    fillOutlined(painter, grass, QColor(0x4f9a3a), QColor(0x1a3a14), 1);

    const Horse horse =
        drawHorse(painter, QPointF(50, 138), 0.66,
                  {QColor(0xf6f4ee), QColor(0xc8c0b0), QColor(0xd84030), QColor(0xf2c744)});
    const Body body = ridingBody(horse.saddle, 0.66);
    Look look;
    look.robe = QColor(0xf6f2e8);
    look.legs = kSkin;
    look.hair = QColor(0xf0c050);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::Laurel, QColor());
    const QPointF hand = body.map(QPointF(20, -30));
    drawFlag(painter, hand + QPointF(1, 14), QPointF(hand.x() - 2, 52), QSizeF(26, 16), 1,
             QColor(0xd83030));
    drawArm(painter, body, Side::Right, hand, look);
    drawArm(painter, body, Side::Left, body.map(QPointF(-24, -40)), look);
}

} // namespace drawassets::emblems
