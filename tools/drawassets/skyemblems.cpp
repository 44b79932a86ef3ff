#include "majoremblemparts.h"

#include "painthelpers.h"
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

void drawRibbonBow(QPainter &painter, QPointF knot)
{
    const QColor ribbon(0xd8303a);
    const QColor ribbonInk(0x4a060c);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath loop;
        loop.moveTo(knot);
        loop.cubicTo(knot + QPointF(side * 8, -9), knot + QPointF(side * 14, -4),
                     knot + QPointF(side * 12, 2));
        loop.cubicTo(knot + QPointF(side * 10, 7), knot + QPointF(side * 5, 4), knot);
        loop.closeSubpath();
        fillOutlined(painter, loop, ribbon, ribbonInk, 0.9);
        QPainterPath tail;
        tail.moveTo(knot);
        tail.lineTo(knot + QPointF(side * 6, 11));
        tail.lineTo(knot + QPointF(side * 3, 10));
        tail.closeSubpath();
        fillOutlined(painter, tail, ribbon.darker(115), ribbonInk, 0.8);
    }
    fillCircle(painter, knot, 2.6, ribbon.lighter(120), ribbonInk, 0.8);
}

void drawRisingFigure(QPainter &painter, qreal x, qreal baseY)
{
    const QColor skin(0xc8ccd8);
    const QColor ink(0x2a2e3a);
    QPainterPath arms;
    arms.moveTo(x - 8, baseY - 26);
    arms.lineTo(x - 3, baseY - 14);
    arms.lineTo(x + 3, baseY - 14);
    arms.lineTo(x + 8, baseY - 26);
    strokePath(painter, arms, ink, 3.4);
    strokePath(painter, arms, skin, 2);
    QPainterPath body;
    body.addRoundedRect(QRectF(x - 4, baseY - 16, 8, 16), 3, 3);
    fillOutlined(painter, body, skin, ink, 0.9);
    fillCircle(painter, QPointF(x, baseY - 19), 3.6, skin, ink, 0.9);
    QPainterPath coffin;
    coffin.addRect(QRectF(x - 8, baseY - 4, 16, 7));
    fillOutlined(painter, coffin, QColor(0x6a4a30), QColor(0x1e120a), 0.9);
}

} // namespace

void drawStar(QPainter &painter)
{
    // One great eight-pointed star, seven small ones round it, still water below.
    drawPool(painter, QPointF(50, 124), 46, 11);

    const QPointF great(50, 48);
    drawGlow(painter, great, 46, QColor(0xffe680));
    fillOutlined(painter, starPath(great, 32, 12, 8),
                 radialShade(great, 32, QColor(0xfffbd0), QColor(0xf5b820)), QColor(0x8a5a00), 1.2);
    fillOutlined(painter, starPath(great, 16, 6.5, 8, -67.5), QColor(255, 255, 255, 150),
                 Qt::transparent, 0);

    const QPointF smallStars[] = {{12, 12}, {88, 12}, {8, 54}, {92, 54},
                                  {18, 94}, {82, 94}, {50, 96}};
    for (const QPointF &at : smallStars) {
        drawGlow(painter, at, 10, QColor(0xeef4ff));
        fillOutlined(painter, starPath(at, 7, 2.6, 8), Qt::white, QColor(0x8aa0d0), 0.7);
    }
}

void drawMoon(QPainter &painter)
{
    // A crescent moon shedding drops, two towers, a path and a pool below.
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

    QPainterPath hills;
    hills.moveTo(0, 140);
    hills.lineTo(0, 112);
    hills.cubicTo(24, 100, 76, 100, 100, 112);
    hills.lineTo(100, 140);
    hills.closeSubpath();
    fillOutlined(painter, hills,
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
}

void drawSun(QPainter &painter)
{
    // The sun with a kind face and straight and wavy rays over a garden wall.
    const QPointF sun(50, 52);
    drawGlow(painter, sun, 50, QColor(0xffd050));
    for (int i = 0; i < 16; ++i) {
        const qreal angle = 22.5 * i;
        if (i % 2 == 0) {
            QPainterPath ray;
            ray.moveTo(pointOnCircle(sun, 25, angle - 7));
            ray.lineTo(pointOnCircle(sun, 44, angle));
            ray.lineTo(pointOnCircle(sun, 25, angle + 7));
            ray.closeSubpath();
            fillOutlined(painter, ray, QColor(0xffc430), QColor(0xa85a00), 0.8);
        } else {
            QPainterPath wave;
            wave.moveTo(pointOnCircle(sun, 26, angle));
            wave.cubicTo(pointOnCircle(sun, 31, angle + 7), pointOnCircle(sun, 35, angle - 7),
                         pointOnCircle(sun, 40, angle));
            strokePath(painter, wave, QColor(0xa85a00), 3);
            strokePath(painter, wave, QColor(0xffe070), 1.6);
        }
    }
    fillCircle(painter, sun, 25, radialShade(sun, 25, QColor(0xfff8a0), QColor(0xf5a020)),
               QColor(0xa85a00), 1.4);
    QPainterPath face;
    face.moveTo(39, 48);
    face.quadTo(42, 44, 45, 48);
    face.moveTo(55, 48);
    face.quadTo(58, 44, 61, 48);
    face.moveTo(40, 59);
    face.quadTo(50, 67, 60, 59);
    strokePath(painter, face, QColor(0x8a4000), 1.8);
    fillCircle(painter, QPointF(38, 56), 3, QColor(255, 140, 90, 120), Qt::transparent, 0);
    fillCircle(painter, QPointF(62, 56), 3, QColor(255, 140, 90, 120), Qt::transparent, 0);

    drawSunflower(painter, QPointF(22, 102));
    drawSunflower(painter, QPointF(50, 98));
    drawSunflower(painter, QPointF(78, 102));
    QPainterPath wall;
    wall.addRect(QRectF(0, 116, 100, 24));
    fillOutlined(painter, wall,
                 linearShade(QPointF(0, 116), QPointF(0, 140), QColor(0xc8744a), QColor(0x8a3a1e)),
                 QColor(0x3a1206), 1);
    for (int row = 0; row < 3; ++row) {
        const qreal y = 116 + row * 8;
        strokeLine(painter, QPointF(0, y), QPointF(100, y), QColor(0x5a200c), 0.8);
        for (qreal x = row % 2 ? 6 : 14; x < 100; x += 16)
            strokeLine(painter, QPointF(x, y), QPointF(x, y + 8), QColor(0x5a200c), 0.8);
    }
}

void drawJudgement(QPainter &painter)
{
    // A trumpet blown from the clouds, its flag flying, the dead rising below.
    QPainterPath sea;
    sea.addRect(QRectF(0, 124, 100, 16));
    fillOutlined(painter, sea,
                 linearShade(QPointF(0, 124), QPointF(0, 140), QColor(0x4a8ac8), QColor(0x1a3a6a)),
                 QColor(0x0a1a34), 0.8);
    drawRisingFigure(painter, 24, 126);
    drawRisingFigure(painter, 50, 122);
    drawRisingFigure(painter, 76, 126);

    const qreal angle = 38;
    const QPointF mouth(18, 24);
    const qreal along = 30;
    const QPointF flagTop =
        mouth + QPointF(qCos(qDegreesToRadians(angle)), qSin(qDegreesToRadians(angle))) * along;
    QPainterPath flag;
    flag.moveTo(flagTop);
    flag.lineTo(flagTop + QPointF(20, 15.6));
    flag.lineTo(flagTop + QPointF(20, 37));
    flag.lineTo(flagTop + QPointF(0, 24));
    flag.closeSubpath();
    fillOutlined(painter, flag, QColor(0xfafaf4), QColor(0x5a5a50), 1);
    QPainterPath cross;
    cross.moveTo(flagTop + QPointF(10, 10));
    cross.lineTo(flagTop + QPointF(10, 28));
    cross.moveTo(flagTop + QPointF(2, 15));
    cross.lineTo(flagTop + QPointF(18, 24));
    strokePath(painter, cross, QColor(0xd02030), 3);

    const QColor gold(0xf2c744);
    const QColor goldInk(0x5a3c00);
    painter.save();
    painter.translate(mouth);
    painter.rotate(angle);
    QPainterPath horn;
    horn.addRect(QRectF(0, -2, 58, 4));
    horn.moveTo(54, -2);
    horn.cubicTo(64, -3, 72, -10, 76, -15);
    horn.lineTo(76, 15);
    horn.cubicTo(72, 10, 64, 3, 54, 2);
    horn.closeSubpath();
    horn.addRoundedRect(QRectF(-3, -3.5, 5, 7), 1.5, 1.5);
    fillOutlined(painter, mergedOutline(horn),
                 linearShade(QPointF(0, -12), QPointF(0, 12), QColor(0xfff4b8), gold.darker(115)),
                 goldInk, 1.2);
    QPainterPath bell;
    bell.addEllipse(QPointF(76, 0), 3, 15);
    fillOutlined(painter, bell, gold.darker(135), goldInk, 1.2);
    painter.restore();

    const QColor cloud(0xf0f4fc);
    fillOutlined(painter, cloudPath(QPointF(22, 16), 46, 18), cloud, QColor(0x7a8ab0), 1.2);
    fillOutlined(painter, cloudPath(QPointF(82, 10), 30, 12), cloud, QColor(0x7a8ab0), 1);
}

void drawWorld(QPainter &painter)
{
    // A laurel wreath tied with red ribbons round the globe, a star in each corner.
    const QPointF centre(50, 70);
    const qreal rx = 32;
    const qreal ry = 50;
    constexpr int kLeaves = 64;
    for (int i = 0; i < kLeaves; ++i) {
        const qreal t = 2 * M_PI * i / kLeaves;
        const QPointF at = centre + QPointF(rx * qCos(t), ry * qSin(t));
        const QPointF tangent(-rx * qSin(t), ry * qCos(t));
        const qreal heading = qRadiansToDegrees(qAtan2(tangent.y(), tangent.x()));
        const qreal tilt = i % 2 ? 28 : -28;
        const QColor leaf = i % 2 ? QColor(0x4aa04e) : QColor(0x2e7a38);
        fillOutlined(painter, leafPath(at - QPointF(qCos(t), qSin(t)) * 2, 13, 4, heading + tilt),
                     leaf, QColor(0x123a18), 0.7);
    }
    drawRibbonBow(painter, centre + QPointF(0, -ry));
    drawRibbonBow(painter, centre + QPointF(0, ry));

    const qreal r = 17;
    fillCircle(painter, centre, r, radialShade(centre, r, QColor(0x8ac8ff), QColor(0x1a4a9a)),
               QColor(0x0a1e44), 1.2);
    painter.save();
    QPainterPath globe;
    globe.addEllipse(centre, r, r);
    painter.setClipPath(globe);
    QPainterPath land;
    land.moveTo(centre + QPointF(-12, -10));
    land.cubicTo(centre + QPointF(-4, -16), centre + QPointF(2, -8), centre + QPointF(-2, -2));
    land.cubicTo(centre + QPointF(-6, 4), centre + QPointF(-2, 12), centre + QPointF(-8, 14));
    land.cubicTo(centre + QPointF(-16, 8), centre + QPointF(-18, -4), centre + QPointF(-12, -10));
    land.moveTo(centre + QPointF(6, -12));
    land.cubicTo(centre + QPointF(14, -12), centre + QPointF(18, -2), centre + QPointF(12, 4));
    land.cubicTo(centre + QPointF(10, 10), centre + QPointF(4, 4), centre + QPointF(6, -2));
    land.closeSubpath();
    fillOutlined(painter, land, QColor(0x5ab04a), QColor(0x1e4a14), 0.7);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r * 0.45, r);
    painter.drawLine(centre - QPointF(r, 0), centre + QPointF(r, 0));
    painter.restore();

    for (const QPointF &corner :
         {QPointF(8, 10), QPointF(92, 10), QPointF(8, 130), QPointF(92, 130)})
        fillOutlined(painter, starPath(corner, 6, 2.5, 5), QColor(0xffe050), QColor(0x8a6000), 0.7);
}

} // namespace drawassets::emblems
