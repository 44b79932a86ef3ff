#include "cupsfigures.h"

#include "courtscenery.h"
#include "cupsparts.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::cups {

namespace {

const QColor kSkinInk(0x6a4022);

// A figure's arm from shoulder to hand, held straight, in figure units.
constexpr qreal kArmReach = 32;

// The fist in its own units, one unit the fist's width, gripping a stem
// that runs up and down through the origin; the wrist joins on the right.
void drawFist(QPainter &painter, const QColor &skin, qreal line)
{
    // Four fingers curl round the stem, one above the other, and show their
    // backs on the side away from the wrist.
    QPainterPath fist;
    fist.addRoundedRect(QRectF(-0.3, -0.42, 0.8, 0.84), 0.2, 0.2);
    for (int i = 0; i < 4; ++i)
        fist.addEllipse(QPointF(-0.3, -0.3 + 0.2 * i), 0.22, 0.12);
    fillOutlined(
        painter, mergedOutline(fist),
        linearShade(QPointF(0, -0.4), QPointF(0, 0.4), skin.lighter(106), skin.darker(108)),
        kSkinInk, line);
    for (int i = 1; i < 4; ++i) {
        const qreal y = -0.4 + 0.2 * i;
        strokeLine(painter, QPointF(-0.5, y), QPointF(-0.18, y), kSkinInk, line * 0.8);
    }
    // The thumb folds over the top of the fingers.
    QPainterPath thumb;
    thumb.moveTo(0.3, -0.3);
    thumb.cubicTo(0.1, -0.5, -0.3, -0.52, -0.42, -0.4);
    thumb.cubicTo(-0.36, -0.28, 0.0, -0.22, 0.3, -0.12);
    thumb.closeSubpath();
    fillOutlined(painter, thumb, skin.lighter(104), kSkinInk, line);
}

// Seen from behind, a standing figure's cloak hangs over its back from the
// shoulders to the ground, in figure units round the feet.
QPainterPath backCloakPath()
{
    QPainterPath cloak;
    cloak.moveTo(-5, -82);
    cloak.quadTo(-13, -81, -14.5, -72);
    cloak.quadTo(-17, -36, -21, -2);
    cloak.quadTo(0, 0.5, 21, -2);
    cloak.quadTo(17, -36, 14.5, -72);
    cloak.quadTo(13, -81, 5, -82);
    cloak.closeSubpath();
    return cloak;
}

} // namespace

void drawGrief(QPainter &painter, const Body &body, const Look &look)
{
    const FigureUnits units(painter, body, body.head());
    const qreal line = body.lineWidth();
    // The features slide across the face the way the face itself turns them.
    const qreal turn = look.gaze.x();
    const QPointF mouth(1.4 * turn, 4.6);
    QPainterPath smile;
    smile.addEllipse(mouth, 2.6, 1.5);
    fillOutlined(painter, smile, look.skin, Qt::transparent, 0);
    QPainterPath frown;
    frown.moveTo(mouth + QPointF(-1.7, 0.6));
    frown.quadTo(mouth + QPointF(0, -0.8), mouth + QPointF(1.7, 0.6));
    strokePath(painter, frown, QColor(0xa0483a), 0.9);
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF inner(side * 1.3 + 1.6 * turn, -3.2);
        strokeLine(painter, inner, inner + QPointF(side * 3.2, 1.1), kSkinInk, line * 0.9);
    }
}

void drawFeltCap(QPainter &painter, const Body &body, const QColor &felt)
{
    const FigureUnits units(painter, body, body.head());
    const qreal line = body.lineWidth();
    QPainterPath crown;
    crown.moveTo(-8.5, -4);
    crown.cubicTo(-11, -16, 11, -16, 8.5, -4);
    crown.closeSubpath();
    fillOutlined(painter, crown,
                 linearShade(QPointF(0, -14), QPointF(0, -4), felt.lighter(130), felt),
                 inkFor(felt), line);
    QPainterPath brim;
    brim.addRoundedRect(QRectF(-9.5, -6.5, 19, 4), 2, 2);
    fillOutlined(painter, brim, felt.darker(115), inkFor(felt), line);
}

QPointF handAt(const Body &body, Side side, qreal angle, qreal share)
{
    return pointOnCircle(body.shoulder(side), kArmReach * body.scale * share, angle);
}

void drawBodyFromBehind(QPainter &painter, const Body &body, const Look &look)
{
    drawBody(painter, body, look);
    const qreal line = body.lineWidth();
    if (look.cloak.isValid() && body.pose == Pose::Standing) {
        const FigureUnits units(painter, body);
        fillOutlined(painter, backCloakPath(),
                     linearShade(QPointF(-20, 0), QPointF(20, 0), look.cloak.lighter(115),
                                 look.cloak.darker(115)),
                     inkFor(look.cloak), line);
        // Folds fall from the shoulders.
        for (const qreal x : {-6.0, 5.0}) {
            QPainterPath fold;
            fold.moveTo(x * 0.6, -66);
            fold.quadTo(x * 1.2, -30, x * 1.8, -4);
            strokePath(painter, fold, look.cloak.darker(135), line);
        }
    }
    const FigureUnits units(painter, body, body.head());
    QPainterPath back;
    back.addEllipse(QPointF(0, -0.5), 8.6, 8.6);
    if (look.hairStyle == Hair::Long)
        back.addRoundedRect(QRectF(-9, -2, 18, 22), 6, 6);
    const bool bald = look.hairStyle == Hair::Bald;
    const QColor hair = bald ? look.skin : look.hair;
    const QColor skinInk = look.skin == kSkin ? kSkinInk : inkFor(look.skin);
    fillOutlined(painter, mergedOutline(back),
                 linearShade(QPointF(-8, 0), QPointF(8, 0), hair.lighter(112), hair.darker(110)),
                 bald ? skinInk : inkFor(hair), line);
    // Ears stand out either side of the back of the head.
    for (const qreal side : {-1.0, 1.0})
        fillCircle(painter, QPointF(side * 8.4, 1), 1.8, look.skin, skinInk, line);
}

void drawCrossLegged(QPainter &painter, const Body &seated, const Look &look)
{
    {
        // Everything below the lap belongs to legs that hang down; cut it off.
        painter.save();
        const qreal lap = seated.map(QPointF(0, 6)).y();
        painter.setClipRect(QRectF(QPointF(-1000, -1000), QPointF(1000, lap)), Qt::IntersectClip);
        drawBody(painter, seated, look);
        painter.restore();
    }
    const FigureUnits units(painter, seated);
    const qreal line = seated.lineWidth();
    const QColor cloth = look.legs.isValid() ? look.legs : look.robe.darker(108);
    // The far shin first, from the right knee across to the left ankle, then
    // the near one over it.
    for (const qreal side : {1.0, -1.0}) {
        QPainterPath shin;
        shin.moveTo(side * 13, 1);
        shin.quadTo(side * 18, 6, side * 14, 9.5);
        shin.lineTo(-side * 5, 11.5);
        strokePath(painter, shin, inkFor(cloth), 9 + 2 * line);
        strokePath(painter, shin, cloth, 9);
        QPainterPath shoe;
        shoe.addEllipse(QPointF(-side * 8, 12.5), 4.2, 2.6);
        fillOutlined(painter, shoe, QColor(0x4a3424), QColor(0x1e140c), line);
    }
}

void drawCloudHand(QPainter &painter, const CloudHand &hand)
{
    const QPointF reach = hand.grip - hand.cloudCentre;
    const qreal length = std::hypot(reach.x(), reach.y());
    const qreal line = 0.8;
    // The forearm, wider at the elbow, runs from inside the cloud to the wrist.
    {
        const PropUnits units(painter, hand.grip, 1);
        painter.rotate(qRadiansToDegrees(std::atan2(-reach.y(), -reach.x())));
        QPainterPath arm;
        const qreal wrist = hand.size * 0.34;
        const qreal elbow = hand.size * 0.46;
        arm.moveTo(hand.size * 0.2, -wrist);
        arm.lineTo(length, -elbow);
        arm.lineTo(length, elbow);
        arm.lineTo(hand.size * 0.2, wrist);
        arm.closeSubpath();
        fillOutlined(painter, arm,
                     linearShade(QPointF(0, -elbow), QPointF(0, elbow), kSkin.lighter(106),
                                 kSkin.darker(110)),
                     kSkinInk, line);
    }
    court::drawCloud(painter, hand.cloudCentre, hand.cloudWidth, hand.cloudHeight);
    // The wrist comes in from the cloud's side, so the fist is turned to match.
    const bool fromLeft = hand.cloudCentre.x() < hand.grip.x();
    const PropUnits units(painter, hand.grip, hand.size, fromLeft);
    drawFist(painter, kSkin, line / hand.size);
}

} // namespace drawassets::cups
