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

// A kneeling figure's raised knee, to the viewer's right, under a gown that
// falls from the belt over the thigh and hangs from the knee: one outlined
// shape in front of the skirt, its hem trimmed like the skirt's.
void drawDrapedKnee(QPainter &painter, const Body &body, const Look &look)
{
    const FigureUnits units(painter, body);
    const qreal line = body.lineWidth();
    QPainterPath drape;
    drape.moveTo(0, -28.7);
    drape.cubicTo(9, -28.7, 18, -25.5, 23.5, -21.5);
    drape.cubicTo(27.5, -18.5, 28.8, -14.5, 28, -11);
    drape.lineTo(29.5, -4.5);
    drape.quadTo(23.5, -2.6, 17.5, -4.4);
    drape.quadTo(16, -12, 9, -16);
    drape.quadTo(3, -19, 0, -21);
    drape.closeSubpath();
    fillOutlined(
        painter, drape,
        linearShade(QPointF(0, -29), QPointF(0, -3), look.robe.lighter(108), look.robe.darker(112)),
        inkFor(look.robe), line);
    painter.save();
    painter.setClipPath(drape, Qt::IntersectClip);
    QPainterPath hem;
    hem.moveTo(16, -5.8);
    hem.quadTo(23.5, -4, 31, -6);
    strokePath(painter, hem, inkFor(look.trim), 4.6);
    strokePath(painter, hem, look.trim, 3.2);
    painter.restore();
    // Folds run from the knee down the hanging cloth.
    QPainterPath folds;
    folds.moveTo(24.5, -13.5);
    folds.quadTo(24, -9, 22.5, -6.5);
    folds.moveTo(13, -21);
    folds.quadTo(18, -19.5, 22, -17);
    strokePath(painter, folds, look.robe.darker(135), line * 0.8);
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

    fillOutlined(painter, groundAcross(116, 108, 24),
                 linearShade(QPointF(0, 110), QPointF(0, 140), QColor(0x4f9a46), QColor(0x2a5a26)),
                 QColor(0x1a3a14), 1);
    drawPool(painter, QPointF(74, 127), 26, 9);

    // She kneels on the bank with one knee down, the shin lying behind her,
    // and steps forward with the other foot into the pool.
    const Body body = kneelingBody(QPointF(38, 121), 0.92);
    Look look;
    look.robe = QColor(0xdfe8f6);
    look.trim = QColor(0xb8c8e8);
    look.sleeve = kSkin; // bare arms
    look.hair = QColor(0xe0a838);
    look.hairStyle = Hair::Long;
    const QColor skinInk = inkFor(kSkin);
    const qreal limb = 5.5 * body.scale;
    const qreal limbLine = body.lineWidth() * body.scale;
    QPainterPath shin;
    shin.moveTo(body.map(QPointF(-8, -2)));
    shin.lineTo(body.map(QPointF(-28, -1)));
    strokePath(painter, shin, skinInk, limb + 2 * limbLine);
    strokePath(painter, shin, kSkin, limb);
    // The bare shin of the raised leg goes down from under the gown into the
    // pool; the gown drapes over the knee in front of her skirt.
    QPainterPath bareShin;
    bareShin.moveTo(body.map(QPointF(24, -8)));
    bareShin.lineTo(body.map(QPointF(27, 2)));
    strokePath(painter, bareShin, skinInk, limb + 2 * limbLine);
    strokePath(painter, bareShin, kSkin, limb);
    drawBody(painter, body, look);
    drawDrapedKnee(painter, body, look);
    // The foot is under the water: rings spread round the ankle.
    const QPointF ankle = body.map(QPointF(27, 1));
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    painter.setBrush(QColor(60, 130, 210, 150));
    painter.drawEllipse(ankle, 5, 1.8);
    painter.restore();

    // Arms hang down and out to the jugs, so the shoulders stay level.
    const QPointF left = body.map(QPointF(-27, -27));
    const QPointF right = body.map(QPointF(27, -27));
    drawArm(painter, body, Side::Left, left, look, Elbow::Out);
    drawArm(painter, body, Side::Right, right, look, Elbow::Out);
    pourFrom(painter, left, -1, QPointF(10, 118));
    pourFrom(painter, right, 1, QPointF(80, 126));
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
