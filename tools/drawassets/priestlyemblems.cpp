#include "majoremblemparts.h"

#include "emblemgold.h"
#include "emblemprops.h"
#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "throne.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::emblems {

namespace {

const QColor kGreyStone(0x8a8c96);
const QColor kGreyEdge(0x2a2a32);

// A curtain hung between two pillars, behind whoever sits there.
void drawVeil(QPainter &painter, const QRectF &area, const QColor &top, const QColor &bottom)
{
    QPainterPath veil;
    veil.addRect(area);
    fillOutlined(painter, veil, linearShade(area.topLeft(), area.bottomLeft(), top, bottom),
                 bottom.darker(200), 1);
    for (qreal x = area.left() + area.width() / 6; x < area.right() - 1; x += area.width() / 6)
        strokeLine(painter, QPointF(x, area.top() + 2), QPointF(x, area.bottom() - 2),
                   bottom.darker(130), 0.8);
}

void drawKeys(QPainter &painter, QPointF at, qreal scale)
{
    const struct
    {
        qreal angle;
        QColor metal;
        QColor light;
    } keys[] = {{38, QColor(0xd0d4dc), QColor(0xffffff)}, {-38, kGold, kGoldLight}};
    for (const auto &key : keys) {
        painter.save();
        painter.translate(at);
        painter.scale(scale, scale);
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

// The High Priestess's scroll, held half unrolled across her lap.
void drawScroll(QPainter &painter, QPointF centre)
{
    QPainterPath scroll;
    scroll.addRect(QRectF(centre.x() - 9, centre.y() - 3, 18, 6));
    fillOutlined(painter, scroll, QColor(0xf6f0dc), QColor(0x6a5a3a), 0.8);
    for (const qreal x : {centre.x() - 9, centre.x() + 9}) {
        QPainterPath roll;
        roll.addEllipse(QPointF(x, centre.y()), 2, 3.6);
        fillOutlined(painter, roll, QColor(0xe8dcb8), QColor(0x6a5a3a), 0.8);
    }
}

// The Hierophant's staff, crossed three times at the top.
void drawPapalCross(QPainter &painter, QPointF hand)
{
    QPainterPath cross;
    cross.moveTo(hand + QPointF(0, 22));
    cross.lineTo(hand + QPointF(0, -44));
    for (int i = 0; i < 3; ++i) {
        const qreal half = 3 + 1.8 * i;
        const qreal y = -40 + 5 * i;
        cross.moveTo(hand + QPointF(-half, y));
        cross.lineTo(hand + QPointF(half, y));
    }
    strokePath(painter, cross, kGoldInk, 3.2);
    strokePath(painter, cross, kGold, 1.7);
}

// Two raised fingers over a hand, giving the blessing.
void drawBlessing(QPainter &painter, QPointF hand, qreal scale)
{
    for (const qreal dx : {-1.0, 1.0})
        strokeOutlinedLine(painter, hand + QPointF(dx, -1) * scale,
                           hand + QPointF(dx * 1.6, -6) * scale, kSkin, QColor(0x6a4022),
                           1.4 * scale, 0.5);
}

// A lily of three white petals, for the cleric's robe.
void drawLily(QPainter &painter, QPointF base, qreal size)
{
    for (const qreal angle : {-90.0, -145.0, -35.0})
        fillOutlined(painter, leafPath(base, size, size * 0.32, angle), QColor(0xfbfbf4),
                     QColor(0x6a6a60), 0.5);
}

// One of the two clerics kneeling before the Hierophant, seen from behind:
// the back of a shaven head and a robe strewn with roses or with lilies.
void drawKneelingCleric(QPainter &painter, QPointF ground, const QColor &robe, bool roses)
{
    // Bowed a little towards the throne.
    painter.save();
    painter.translate(ground);
    painter.rotate(ground.x() < 50 ? 7 : -7);
    painter.translate(-ground);
    const Body body = kneelingBody(ground, 0.64);
    Look look;
    look.robe = robe;
    look.hair = QColor(0x6a4a2a);
    look.hairStyle = Hair::Bald;
    // Hands joined in front: only the elbows show either side of the back.
    drawArm(painter, body, Side::Left, body.map(QPointF(-2, -40)), look, Elbow::Out);
    drawArm(painter, body, Side::Right, body.map(QPointF(2, -40)), look, Elbow::Out);
    drawBody(painter, body, look);
    // The soles of the feet show under the hem, behind the knees.
    for (const qreal x : {-6.0, 6.0}) {
        QPainterPath sole;
        sole.addEllipse(body.map(QPointF(x, 1.5)), 2.6, 1.5);
        fillOutlined(painter, sole, QColor(0x4a3424), QColor(0x1e140c), 0.6);
    }
    for (const QPointF &at :
         {QPointF(-7, -38), QPointF(6, -30), QPointF(-8, -16), QPointF(8, -9)}) {
        if (roses)
            drawRose(painter, body.map(at), 2.2, QColor(0xd83040));
        else
            drawLily(painter, body.map(at + QPointF(0, 2)), 3.4);
    }
    // The back of the head covers the face the body was drawn with, and the
    // tonsure shows at its crown.
    const QPointF head = body.head();
    const qreal r = body.headRadius();
    fillCircle(painter, head, r, look.hair, inkFor(look.hair), body.lineWidth() * body.scale);
    QPainterPath tonsure;
    tonsure.addEllipse(head + QPointF(0, -r * 0.3), r * 0.56, r * 0.46);
    fillOutlined(painter, tonsure, kSkin, inkFor(kSkin), 0.5);
    painter.restore();
}

// A shadow under the knees, where the lap overhangs the shins, so that the
// robe reads as folded over a lap and not as a long skirt.
void drawLapShadow(QPainter &painter, const Body &seated, const QColor &robe)
{
    const FigureUnits units(painter, seated);
    QPainterPath shadow;
    shadow.moveTo(-15.5, 3);
    shadow.quadTo(0, 8.5, 15.5, 3);
    shadow.lineTo(15.3, 9);
    shadow.quadTo(0, 13, -15.3, 9);
    shadow.closeSubpath();
    QColor dark = robe.darker(150);
    dark.setAlpha(150);
    QColor clear = dark;
    clear.setAlpha(0);
    fillOutlined(painter, shadow, linearShade(QPointF(0, 4), QPointF(0, 12), dark, clear),
                 Qt::transparent, 0);
}

} // namespace

void drawHighPriestess(QPainter &painter)
{
    // Seated between the dark and the light pillar before a veil of
    // pomegranates, the moon for a crown, a scroll in her lap and a crescent
    // at her feet.
    drawVeil(painter, QRectF(24, 22, 52, 96), QColor(0x5a3c8a), QColor(0x2a1a4a));
    for (const QPointF &fruit : {QPointF(32, 34), QPointF(68, 34), QPointF(30, 60), QPointF(70, 60),
                                 QPointF(31, 86), QPointF(69, 86)})
        fillCircle(painter, fruit, 3, QColor(0xc8303c), QColor(0x4a0a10), 0.6);
    drawPillar(painter, 4, 14, 136, QColor(0x202028), QColor(0xa0a0b8), QStringLiteral("B"),
               QColor(0xf4f4f4));
    drawPillar(painter, 78, 14, 136, QColor(0xc8c0ac), QColor(0x5a5444), QStringLiteral("J"),
               QColor(0x1a1a1a));

    QPainterPath seat;
    seat.addRoundedRect(QRectF(33, 96, 34, 30), 2, 2);
    fillOutlined(painter, seat,
                 linearShade(QPointF(33, 0), QPointF(67, 0), QColor(0xb8bccc), QColor(0x6a6e80)),
                 QColor(0x20222a), 1);

    const Body body = seatedBody(QPointF(50, 98), 0.92);
    Look look;
    look.robe = QColor(0x3a62b0);
    look.trim = QColor(0xdfe8ff);
    look.cloak = QColor(0xe8eefa);
    look.hair = QColor(0x2a2430);
    look.hairStyle = Hair::Long;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::MoonCrown, QColor(0xdfe8ff));
    const QPointF chest = body.map(QPointF(0, -27));
    strokeLine(painter, chest - QPointF(0, 3.5), chest + QPointF(0, 3.5), Qt::white, 1.6);
    strokeLine(painter, chest - QPointF(3.5, 0), chest + QPointF(3.5, 0), Qt::white, 1.6);

    drawScroll(painter, body.map(QPointF(0, -3)));
    drawArm(painter, body, Side::Left, body.map(QPointF(-7, -4)), look, Elbow::Out);
    drawArm(painter, body, Side::Right, body.map(QPointF(7, -4)), look, Elbow::Out);

    const QPointF feet(50, 130);
    drawGlow(painter, feet, 16, QColor(0xdfe8ff));
    fillOutlined(painter, crescentPath(feet, 10, QPointF(0, -5), 9),
                 linearShade(QPointF(0, 120), QPointF(0, 140), Qt::white, QColor(0xb8c2e0)),
                 QColor(0x6a7290), 1);
}

void drawHierophant(QPainter &painter)
{
    // Enthroned between grey pillars in the triple crown, blessing with one
    // hand and holding the triple cross in the other, two keys at his feet
    // and two clerics kneeling before him.
    drawPillar(painter, 4, 18, 132, kGreyStone, kGreyEdge);
    drawPillar(painter, 78, 18, 132, kGreyStone, kGreyEdge);
    const Body body = seatedBody(QPointF(50, 100), 0.98);
    drawThrone(painter, body, ThroneBack::Square, QColor(0xa8a8b0), QColor(0x6a2a3a));

    Look look;
    look.robe = QColor(0xb8282a);
    look.trim = kGold;
    look.cloak = QColor(0x3a5aa0);
    look.hair = QColor(0x9a9490);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::TripleCrown, QColor(0xc02838));

    const QPointF staffHand = body.map(QPointF(23, -25));
    drawPapalCross(painter, staffHand);
    drawArm(painter, body, Side::Right, staffHand, look);
    const QPointF blessing = body.map(QPointF(-21, -44));
    drawArm(painter, body, Side::Left, blessing, look);
    drawBlessing(painter, blessing, body.scale);

    drawKeys(painter, QPointF(50, 124), 0.42);
    drawKneelingCleric(painter, QPointF(25, 138), QColor(0xeee6d2), true);
    drawKneelingCleric(painter, QPointF(75, 138), QColor(0x3a5a9a), false);
}

void drawJustice(QPainter &painter)
{
    // Crowned and seated between pillars before a purple veil, the upright
    // sword in one hand and the scales in the other.
    drawVeil(painter, QRectF(24, 24, 52, 86), QColor(0x7a3a8a), QColor(0x3a1a4a));
    drawPillar(painter, 4, 18, 132, kGreyStone, kGreyEdge);
    drawPillar(painter, 78, 18, 132, kGreyStone, kGreyEdge);
    const Body body = seatedBody(QPointF(50, 100), 0.98);
    drawThrone(painter, body, ThroneBack::Square, QColor(0xa8a8b0), QColor(0x5a2a6a));

    // No cloak: the throne's arms and seat show either side of her, so she
    // reads as seated on it, not standing before it.
    Look look;
    look.robe = QColor(0xc0302a);
    look.trim = kGold;
    look.sleeve = QColor(0x3a7a4a);
    look.hair = QColor(0x6a4a2a);
    look.hairStyle = Hair::Long;
    drawBody(painter, body, look);
    drawLapShadow(painter, body, look.robe);
    drawHeadwear(painter, body, Headwear::QueenCrown, QColor(0x3a7a4a));

    // The sword arm bends at the elbow by her side, the hand raised to her
    // shoulder and the blade standing up beside her head.
    const QPointF swordHand = body.map(QPointF(-21, -32));
    drawUprightSword(painter, swordHand, 38);
    drawArm(painter, body, Side::Left, swordHand, look);
    const QPointF scalesHand = body.map(QPointF(25, -27));
    drawArm(painter, body, Side::Right, scalesHand, look);
    drawScales(painter, scalesHand + QPointF(0, 3), 24);
}

} // namespace drawassets::emblems
