/*
 * Draws the last two major emblems, Judgement and the World, in the cards' 100 by 140 design box,
 * with small private helpers for pieces only these cards use. Each scene is layered back to front
 * by call order. In Judgement the order is peaks, risen figures and sea, then the cloud angel,
 * whose returned body places the banner, trumpet and arms. In the World it is the leaf wreath and
 * bows, then the dancer and her wands, then the four creatures. Helpers take card-unit positions
 * and draw straight onto the painter; only drawTrumpet saves, transforms and restores it.
 */
#include "majoremblemparts.h"

#include "cloudangel.h"
#include "emblemprops.h"
#include "livingcreatures.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::emblems {

namespace {

void drawRibbonBow(QPainter &painter, QPointF knot)
{
    const QColor ribbon(0xd8303a);
    const QColor ribbonInk(0x4a060c);
    // Each side mirrors one loop and one tail by multiplying every x offset by ±1. The knot circle
    // drawn last covers the point where they meet.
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

// One of the dead rising from an open coffin on the water, arms raised.
void drawRisingFigure(QPainter &painter, qreal x, qreal coffinTop, qreal height, const Look &look)
{
    // The body's anchor is placed 0.45 of the height below the coffin top, e.g. 120 + 18 = 138 for
    // height 40. The coffin and later the sea are drawn over what lies below.
    const Body body = standingBody(QPointF(x, coffinTop + height * 0.45), height);
    drawBody(painter, body, look);
    // Hand targets are body-frame points mapped through body.map, so they follow the figure's
    // position and size.
    drawArm(painter, body, Side::Left, body.map(QPointF(-22, -98)), look);
    drawArm(painter, body, Side::Right, body.map(QPointF(22, -98)), look);
    QPainterPath coffin;
    // The coffin is 0.56 of the figure's height wide, centred on x, and a fixed 9 units deep.
    coffin.addRect(QRectF(x - height * 0.28, coffinTop, height * 0.56, 9));
    fillOutlined(painter, coffin,
                 linearShade(QPointF(0, coffinTop), QPointF(0, coffinTop + 9), QColor(0x8a6440),
                             QColor(0x4a3020)),
                 QColor(0x1e120a), 0.9);
}

// The angel's trumpet, its mouthpiece at `mouth`, pointing along `angle`.
void drawTrumpet(QPainter &painter, QPointF mouth, qreal angle, qreal scale)
{
    const QColor gold(0xf2c744);
    const QColor goldInk(0x5a3c00);
    painter.save();
    // The order is translate, rotate, then scale. The horn's local x axis runs from the mouthpiece
    // along `angle`, and every local length is multiplied by scale.
    painter.translate(mouth);
    painter.rotate(angle);
    painter.scale(scale, scale);
    QPainterPath horn;
    // The tube, the flare from 54 to 76 and the mouthpiece at -3 overlap. They are collected in
    // one path and passed to mergedOutline before filling.
    horn.addRect(QRectF(0, -2, 58, 4));
    horn.moveTo(54, -2);
    horn.cubicTo(64, -3, 72, -10, 76, -15);
    horn.lineTo(76, 15);
    horn.cubicTo(72, 10, 64, 3, 54, 2);
    horn.closeSubpath();
    horn.addRoundedRect(QRectF(-3, -3.5, 5, 7), 1.5, 1.5);
    fillOutlined(painter, mergedOutline(horn),
                 linearShade(QPointF(0, -12), QPointF(0, 12), QColor(0xfff4b8), gold.darker(115)),
                 goldInk, 1.6);
    QPainterPath bell;
    // The bell is an ellipse at the flare's end, x 76, spanning the flare's ±15 height.
    bell.addEllipse(QPointF(76, 0), 3, 15);
    fillOutlined(painter, bell, gold.darker(135), goldInk, 1.6);
    painter.restore();
}

// A white banner with a red cross hanging from a point on the trumpet.
void drawCrossBanner(QPainter &painter, QPointF top)
{
    QPainterPath flag;
    // All offsets are relative to `top`, so the pennant and its cross follow wherever the caller
    // puts it on the trumpet.
    flag.moveTo(top);
    flag.lineTo(top + QPointF(-12, 8));
    flag.lineTo(top + QPointF(-12, 26));
    flag.lineTo(top + QPointF(0, 18));
    flag.closeSubpath();
    fillOutlined(painter, flag, QColor(0xfafaf4), QColor(0x5a5a50), 0.9);
    QPainterPath cross;
    cross.moveTo(top + QPointF(-6, 8));
    cross.lineTo(top + QPointF(-6, 21));
    cross.moveTo(top + QPointF(-11, 14));
    cross.lineTo(top + QPointF(-1, 10));
    strokePath(painter, cross, QColor(0xd02030), 2.2);
}

} // namespace

void drawJudgement(QPainter &painter)
{
    // The angel leans out of the clouds blowing the trumpet and its banner;
    // below, a man, a woman and a child rise from their coffins on the sea.
    QPainterPath peaks;
    // Two shapes in one path, one for each side's peaks, both meeting the waterline at y 126 where
    // the sea rectangle later begins.
    peaks.moveTo(0, 126);
    peaks.lineTo(0, 100);
    peaks.lineTo(12, 92);
    peaks.lineTo(24, 108);
    peaks.lineTo(34, 126);
    peaks.moveTo(66, 126);
    peaks.lineTo(80, 96);
    peaks.lineTo(90, 104);
    peaks.lineTo(100, 94);
    peaks.lineTo(100, 126);
    fillOutlined(painter, peaks,
                 linearShade(QPointF(0, 92), QPointF(0, 126), QColor(0xe8eef8), QColor(0x7a8ab0)),
                 QColor(0x3a4a78), 1);

    Look man;
    man.robe = QColor(0xc8ccd8);
    man.hair = QColor(0x5a3a1a);
    man.garment = Garment::Tunic;
    // Woman and child start as copies of the man's look and change only the fields that differ.
    Look woman = man;
    woman.hair = QColor(0xc8903a);
    woman.hairStyle = Hair::Long;
    Look child = man;
    child.hair = QColor(0xe8c060);
    drawRisingFigure(painter, 22, 120, 40, man);
    drawRisingFigure(painter, 78, 120, 40, woman);
    // The child is smaller (30), its coffin 4 lower, placed midway between the adults at x 22 and
    // 78.
    drawRisingFigure(painter, 50, 124, 30, child);
    QPainterPath sea;
    sea.addRect(QRectF(0, 126, 100, 14));
    fillOutlined(painter, sea,
                 linearShade(QPointF(0, 126), QPointF(0, 140), QColor(0x4a8ac8), QColor(0x1a3a6a)),
                 QColor(0x0a1a34), 0.8);

    CloudAngel herald;
    herald.seat = QPointF(50, 46);
    herald.scale = 0.6;
    herald.look.robe = QColor(0xf4f2ff);
    herald.look.trim = QColor(0x5a8ad8);
    herald.look.hair = QColor(0xe8b040);
    herald.look.hairStyle = Hair::Long;
    herald.wingRoot = QPointF(50, 26);
    herald.wingSpan = 40;
    herald.wingHeight = 22;
    herald.feather = QColor(0xfdf6f0);
    herald.wingTip = QColor(0xd05a4a);
    herald.cloudCentre = QPointF(50, 44);
    herald.cloudWidth = 96;
    herald.cloudHeight = 16;
    // The returned Body supplies the head position that the trumpet, banner and hands are placed
    // from.
    const Body angel = drawCloudAngel(painter, herald);
    const Look &look = herald.look;

    const QPointF mouth = angel.head() + QPointF(1, 3);
    const qreal angle = 145;
    // This is the unit vector of the trumpet's direction. With y growing downward, 145° points
    // left and down, about (-0.82, 0.57).
    const QPointF along(qCos(qDegreesToRadians(angle)), qSin(qDegreesToRadians(angle)));
    // Points on the horn are mouth + along·d in card units: the banner hangs at d 26 and the hands
    // grip at 20 and 10. At scale 0.5 the 58-unit tube ends 29 from the mouth, so all three lie on
    // it.
    drawCrossBanner(painter, mouth + along * 26);
    // Drawn after the banner so the horn lies over its top, and before the arms so the hands lie
    // on the horn.
    drawTrumpet(painter, mouth, angle, 0.5);
    drawArm(painter, angel, Side::Left, mouth + along * 20, look);
    drawArm(painter, angel, Side::Right, mouth + along * 10, look);
}

void drawWorld(QPainter &painter)
{
    // A laurel wreath tied with red ribbons, the four living creatures on
    // clouds in the corners.
    const QPointF centre(50, 70);
    const qreal rx = 32;
    const qreal ry = 50;
    constexpr int kLeaves = 64;
    for (int i = 0; i < kLeaves; ++i) {
        // Each of the 64 leaves sits at angle t on an ellipse with radii 32 and 50. The tangent is
        // the ellipse's derivative, which gives the heading each leaf follows round the wreath.
        const qreal t = 2 * M_PI * i / kLeaves;
        const QPointF at = centre + QPointF(rx * qCos(t), ry * qSin(t));
        const QPointF tangent(-rx * qSin(t), ry * qCos(t));
        const qreal heading = qRadiansToDegrees(qAtan2(tangent.y(), tangent.x()));
        // Alternate leaves tilt ±28° from the tangent and swap shade, so neighbours fan out on
        // either side of the line.
        const qreal tilt = i % 2 ? 28 : -28;
        const QColor leaf = i % 2 ? QColor(0x4aa04e) : QColor(0x2e7a38);
        // Each leaf is shifted 2 units back along (cos t, sin t), towards the inside of the
        // ellipse.
        fillOutlined(painter, leafPath(at - QPointF(qCos(t), qSin(t)) * 2, 13, 4, heading + tilt),
                     leaf, QColor(0x123a18), 0.7);
    }
    // The bows sit at the top and bottom of the ellipse, y 20 and 120, over the leaves already
    // drawn.
    drawRibbonBow(painter, centre + QPointF(0, -ry));
    drawRibbonBow(painter, centre + QPointF(0, ry));

    // The dancer floats inside the wreath, one leg crossed behind the other,
    // a short wand in each hand and a sash wound round her.
    Body body = standingBody(QPointF(50, 112), 76);
    // The feet are set in body units after standingBody: the left near the middle at -3, the right
    // 9 to the side and 15 up.
    body.leftFoot = QPointF(-3, 0);
    body.rightFoot = QPointF(-9, -15);
    Look look;
    look.robe = QColor(0x8a4ab8);
    look.trim = QColor(0xe8c0f0);
    look.garment = Garment::Tunic;
    look.legs = kSkin;
    look.sleeve = kSkin;
    look.hair = QColor(0x8a5a2a);
    look.hairStyle = Hair::Long;
    drawBody(painter, body, look);
    // For each side, the wand is a vertical stroke 18 long centred on the hand. It is drawn before
    // the arm so the arm is painted over it.
    for (const Side side : {Side::Left, Side::Right}) {
        const qreal out = side == Side::Left ? -1 : 1;
        const QPointF hand = body.map(QPointF(out * 23, -70));
        strokeOutlinedLine(painter, hand + QPointF(0, -9), hand + QPointF(0, 9), QColor(0xfbfbf4),
                           QColor(0x404048), 1.8, 0.7);
        drawArm(painter, body, side, hand, look);
    }

    // Inset (11, 14) puts the heads at x 11 and 89 and y 14 and 126, here without wings.
    drawFourCreatures(painter, QPointF(11, 14), 7.5, false);
}

} // namespace drawassets::emblems
