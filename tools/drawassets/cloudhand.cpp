#include "cloudhand.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace drawassets {

namespace {

// The hand is laid out in its own units: the fist 20 tall, the middle of the
// stem (or the object's foot on the palm) at the origin and the wrist on the
// right, towards the cloud.
constexpr qreal kFistHeight = 20;
// Half the thickness of the stem the fist below is drawn round.
constexpr qreal kDrawnStemHalf = 6;
// The cloud's radius, in the hand's units.
constexpr qreal kCloudRadius = 16;

QBrush skinAcross(QPointF from, QPointF to)
{
    return linearShade(from, to, kSkin.lighter(106), kSkin.darker(110));
}

// The bare forearm from the wrist to the middle of the cloud, a little
// wider where it goes into the cloud.
void drawForearm(QPainter &painter, QPointF wrist, qreal wristHalf, QPointF cloud, qreal line)
{
    const QPointF along = cloud - wrist;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF across = QPointF(-along.y(), along.x()) / length;
    const qreal cloudHalf = wristHalf * 1.2;
    QPainterPath arm;
    arm.moveTo(wrist - across * wristHalf);
    arm.quadTo((wrist + cloud) / 2 - across * (wristHalf + cloudHalf) * 0.55,
               cloud - across * cloudHalf);
    arm.lineTo(cloud + across * cloudHalf);
    arm.lineTo(wrist + across * wristHalf);
    arm.closeSubpath();
    fillOutlined(painter, arm, skinAcross(wrist - across * wristHalf, wrist + across * wristHalf),
                 kSkinInk, line);
}

// Heaped puffs round `centre`, the forearm's root hidden in them.
void drawBillowCloud(QPainter &painter, QPointF centre, qreal radius, qreal line)
{
    const struct
    {
        qreal x, y, r;
    } puffs[] = {{-0.55, 0.2, 0.5}, {-0.15, -0.3, 0.6}, {0.4, -0.2, 0.55},
                 {0.6, 0.35, 0.45}, {0.05, 0.45, 0.55}, {-0.5, 0.6, 0.35}};
    QPainterPath cloud;
    for (const auto &puff : puffs)
        cloud.addEllipse(centre + QPointF(puff.x, puff.y) * radius, puff.r * radius,
                         puff.r * radius);
    fillOutlined(painter, mergedOutline(cloud),
                 linearShade(centre - QPointF(0, radius), centre + QPointF(0, radius),
                             QColor(0xfbfcfe), QColor(0xc4ccd8)),
                 QColor(0x8592a6), line);
    // Curls inside the cloud where one puff sits on another.
    for (const auto &puff : {puffs[4], puffs[3]}) {
        const qreal r = puff.r * radius;
        const QPointF at = centre + QPointF(puff.x, puff.y) * radius;
        const QRectF round(at.x() - r, at.y() - r, 2 * r, 2 * r);
        QPainterPath curl;
        curl.arcMoveTo(round, 60);
        curl.arcTo(round, 60, 80);
        strokePath(painter, curl, QColor(0x9aa6b8), line * 0.8);
    }
}

// Four fingers curled across the front of the stem, knuckles towards the far
// side and tips pressed into the palm, the thumb folded over the first two.
void drawFist(QPainter &painter, qreal line)
{
    QPainterPath palm;
    palm.addRoundedRect(QRectF(-3, -10, 13, 19.5), 5, 5);
    fillOutlined(painter, palm, skinAcross(QPointF(0, -10), QPointF(0, 10)), kSkinInk, line);

    const qreal tops[] = {-10, -5.2, -0.4, 4.4};
    const qreal knuckles[] = {-8.5, -9.2, -8.8, -7.6};
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        finger.addRoundedRect(QRectF(knuckles[i], tops[i], 7 - knuckles[i], 5), 2.5, 2.5);
        fillOutlined(painter, finger, kSkin, kSkinInk, line);
    }
    QPainterPath thumb;
    thumb.moveTo(9, -6);
    thumb.cubicTo(6, -9.5, -1, -8.5, -4.5, -5.5);
    thumb.cubicTo(-6, -4, -4.5, -2, -2.5, -2.8);
    thumb.cubicTo(1, -4.6, 5, -3.8, 8, -1);
    thumb.closeSubpath();
    fillOutlined(painter, thumb, kSkin.lighter(104), kSkinInk, line);
}

// The hand held flat, palm up, seen from the thumb's side: the fingers run
// out to the far side and curl up at their tips, and the thumb rises in
// front of the foot of what stands on the palm.
void drawOpenHand(QPainter &painter, qreal line)
{
    QPainterPath hand;
    hand.moveTo(15, -3);
    hand.quadTo(4, 0.6, -9, 0);
    hand.cubicTo(-15, -0.5, -18, -3, -18.8, -8);
    hand.cubicTo(-19.2, -11, -23.6, -11.2, -23.6, -7);
    hand.cubicTo(-23.6, -1, -20, 6.5, -12, 8.2);
    hand.quadTo(2, 10.5, 15, 9);
    hand.closeSubpath();
    fillOutlined(painter, hand, skinAcross(QPointF(0, -1), QPointF(0, 10)), kSkinInk, line);
    // The fingertips lie one behind the other.
    for (const qreal x : {-13.5, -17.0}) {
        QPainterPath crease;
        crease.moveTo(x, 7);
        crease.quadTo(x - 2.8, 3.5, x - 3.6, -1.5);
        strokePath(painter, crease, kSkinInk, line * 0.7);
    }
    QPainterPath thumb;
    thumb.moveTo(9, 4.5);
    thumb.cubicTo(6, 4, 3.5, 1.5, 2.5, -3.5);
    strokePath(painter, thumb, kSkinInk, 5 + 2 * line);
    strokePath(painter, thumb, kSkin.lighter(104), 5);
}

} // namespace

CloudHand aceHand(QPointF grip, CloudHandHold hold, qreal stemWidth)
{
    CloudHand hand;
    hand.grip = grip;
    hand.hold = hold;
    hand.stemWidth = stemWidth;
    return hand;
}

void drawCloudHand(QPainter &painter, const CloudHand &hand)
{
    const qreal unit = hand.size / kFistHeight;
    const qreal line = outlineWidthAt(unit);
    const qreal heading = qDegreesToRadians(hand.towards);
    const bool mirrored = qCos(heading) < 0;
    // In the hand's own units the cloud always lies to the right.
    const QPointF toCloud(std::abs(qCos(heading)), qSin(heading));
    const QPointF cloud = toCloud * hand.reach * kFistHeight;

    painter.save();
    painter.translate(hand.grip);
    painter.scale(mirrored ? -unit : unit, unit);
    if (hand.hold == CloudHandHold::Fist) {
        // The fist is drawn round a stem of one thickness; a thinner or
        // thicker one moves it so that the fingertips still show past it.
        const qreal shift = hand.stemWidth / 2 / unit - kDrawnStemHalf;
        painter.translate(shift, 0);
        drawForearm(painter, QPointF(6, 0.5), 7.2, cloud - QPointF(shift, 0), line);
        drawBillowCloud(painter, cloud - QPointF(shift, 0), kCloudRadius, line);
        drawFist(painter, line);
    } else {
        drawForearm(painter, QPointF(13, 3), 6.4, cloud, line);
        drawBillowCloud(painter, cloud, kCloudRadius, line);
        drawOpenHand(painter, line);
    }
    painter.restore();
}

} // namespace drawassets
