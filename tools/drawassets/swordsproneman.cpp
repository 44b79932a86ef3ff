#include "swordsproneman.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>

namespace drawassets::swords {

namespace {

// He is laid out 100 long from the front of his head to his heels, with
// the ground at y = 0 and his back rising to y = -21.
constexpr qreal kLaidOutLength = 100;

QPainterPath torsoPath()
{
    // Shoulders broad and high, the back dipping at the waist.
    QPainterPath torso;
    torso.moveTo(11, 0);
    torso.cubicTo(9, -9, 12, -17, 20, -19.5);
    torso.cubicTo(28, -21.5, 36, -19.5, 42, -17);
    torso.cubicTo(48, -17.5, 54, -17.5, 56, -14);
    torso.lineTo(56, 0);
    torso.closeSubpath();
    return torso;
}

QPainterPath legsPath()
{
    QPainterPath legs;
    legs.moveTo(50, 0);
    legs.lineTo(50, -15);
    legs.cubicTo(60, -15, 70, -12, 76, -10);
    legs.cubicTo(82, -9.5, 88, -8, 92, -6);
    legs.lineTo(92, 0);
    legs.closeSubpath();
    return legs;
}

QPainterPath clothPath()
{
    // Thrown over him from the small of the back, hanging to the ground on
    // the near side and ending in a ragged hem above the ankles.
    QPainterPath cloth;
    cloth.moveTo(44, 1);
    cloth.cubicTo(42, -9, 44, -17, 48, -17.8);
    cloth.cubicTo(55, -18.5, 62, -15, 70, -13);
    cloth.cubicTo(76, -12, 80, -11.5, 83, -10);
    cloth.quadTo(85, -4, 82, 1.5);
    cloth.quadTo(65, 3, 44, 1);
    cloth.closeSubpath();
    return cloth;
}

QPainterPath shoePath()
{
    // The sole turned up to us, the toes dug into the ground.
    QPainterPath shoe;
    shoe.moveTo(89, 0.5);
    shoe.cubicTo(88, -4, 89, -9, 92, -11);
    shoe.cubicTo(95, -11.5, 97, -9, 97, -6);
    shoe.quadTo(97, -1, 95, 0.5);
    shoe.closeSubpath();
    return shoe;
}

QPainterPath headPath()
{
    QPainterPath head;
    head.addEllipse(QPointF(5, -8), 8, 8.4);
    return head;
}

void drawHeadFaceDown(QPainter &painter, const Look &look, qreal line)
{
    const QPainterPath head = headPath();
    fillOutlined(painter, head, look.skin, kSkinInk, line);
    // Hair over the back and top of the head; the face is turned to the
    // ground, so only the cheek, a closed eye and the ear show below it.
    QPainterPath hair;
    hair.moveTo(-2.8, -6);
    hair.cubicTo(-3, -14, 4, -18, 10, -14.5);
    hair.cubicTo(13.5, -12, 14, -6, 12.2, -3);
    hair.cubicTo(9, -5, 6.5, -8.5, 4, -8.5);
    hair.cubicTo(1, -8.5, -1, -6.5, -2.8, -6);
    hair.closeSubpath();
    fillOutlined(painter, hair,
                 linearShade(QPointF(0, -16), QPointF(0, -4), look.hair.lighter(125), look.hair),
                 inkFor(look.hair), line);
    QPainterPath ear;
    ear.addEllipse(QPointF(7.2, -5.6), 1.6, 2.2);
    fillOutlined(painter, ear, look.skin.darker(108), kSkinInk, line * 0.7);
    QPainterPath lid;
    lid.moveTo(-1.6, -2.6);
    lid.quadTo(0, -1.6, 1.6, -2.4);
    strokePath(painter, lid, kSkinInk, line * 0.7);
}

void drawNearArm(QPainter &painter, const Look &look, qreal line)
{
    // From the shoulder the arm lies along the ground, bent at the elbow so
    // that the hand rests open by his face.
    const QColor sleeve = look.sleeve.isValid() ? look.sleeve : look.robe;
    QPainterPath arm;
    arm.moveTo(22, -7);
    arm.lineTo(14, -2.6);
    arm.lineTo(2, -2.8);
    constexpr qreal width = 5.5;
    strokePath(painter, arm, inkFor(sleeve), width + 2 * line);
    strokePath(painter, arm, sleeve, width);
    QPainterPath hand;
    hand.moveTo(2.5, -5);
    hand.cubicTo(-1, -5.5, -4.5, -4, -5.5, -1.5);
    hand.quadTo(-5, 0.2, -2, 0);
    hand.lineTo(2.5, -0.4);
    hand.closeSubpath();
    fillOutlined(painter, hand, look.skin, kSkinInk, line);
    for (const qreal y : {-2.6, -1.2})
        strokeLine(painter, QPointF(-1.5, y), QPointF(-4.6, y + 0.6), kSkinInk, line * 0.5);
}

} // namespace

ProneMan drawProneMan(QPainter &painter, QPointF ground, qreal length, const Look &look)
{
    const qreal s = length / kLaidOutLength;
    const qreal line = outlineWidthAt(s);
    QTransform place;
    place.translate(ground.x(), ground.y());
    place.scale(s, s);
    painter.save();
    painter.setTransform(place, true);

    const QColor hose = look.legs.isValid() ? look.legs : look.robe.darker(130);
    fillOutlined(painter, legsPath(), hose, inkFor(hose), line);
    fillOutlined(painter, shoePath(), QColor(0x4a3424), QColor(0x1e140c), line);
    strokeLine(painter, QPointF(90, -3), QPointF(96, -3.5), QColor(0x2a1c10), line * 0.6);
    fillOutlined(
        painter, torsoPath(),
        linearShade(QPointF(0, -18), QPointF(0, 0), look.robe.lighter(118), look.robe.darker(118)),
        inkFor(look.robe), line);
    // The belt at his waist.
    strokeLine(painter, QPointF(45, -17), QPointF(44, 0), inkFor(look.robe), line * 0.8);

    const QColor red(0xc02a2a);
    const QPainterPath cloth = clothPath();
    fillOutlined(painter, cloth,
                 linearShade(QPointF(0, -16), QPointF(0, 2), red.lighter(120), red.darker(118)),
                 inkFor(red), line);
    for (const qreal x : {56.0, 66.0, 75.0})
        strokeLine(painter, QPointF(x, -15 + (x - 56) * 0.2), QPointF(x - 3, 1.5), red.darker(145),
                   line * 0.7);

    drawHeadFaceDown(painter, look, line);
    drawNearArm(painter, look, line);
    painter.restore();

    QPainterPath whole = headPath();
    whole.addPath(torsoPath());
    whole.addPath(legsPath());
    whole.addPath(clothPath());
    ProneMan man;
    man.outline = place.map(mergedOutline(whole));
    man.napeX = place.map(QPointF(16, 0)).x();
    man.kneesX = place.map(QPointF(76, 0)).x();
    return man;
}

QPointF topOf(const QPainterPath &outline, qreal x)
{
    const QRectF bounds = outline.boundingRect();
    for (qreal y = bounds.top(); y <= bounds.bottom(); y += 0.1) {
        if (outline.contains(QPointF(x, y)))
            return QPointF(x, y);
    }
    return QPointF(x, bounds.bottom());
}

} // namespace drawassets::swords
