#include "swordsfigures.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::swords {

namespace {

// The shared bodies' sleeves and hands, in figure units.
constexpr qreal kSleeveWidth = 6.5;
constexpr qreal kHandRadius = 2.7;

} // namespace

void drawBentArm(QPainter &painter, const Body &body, Side side, QPointF elbow, QPointF hand,
                 const Look &look)
{
    const qreal line = body.lineWidth() * body.scale;
    const qreal width = kSleeveWidth * body.scale;
    const QColor sleeve = look.sleeve.isValid() ? look.sleeve : look.robe;
    QPainterPath arm;
    arm.moveTo(body.shoulder(side));
    arm.lineTo(elbow);
    arm.lineTo(hand);
    strokePath(painter, arm, inkFor(sleeve), width + 2 * line);
    strokePath(painter, arm, sleeve, width);
    fillCircle(painter, hand, kHandRadius * body.scale, look.skin, kSkinInk, line);
}

void drawFaceInHands(QPainter &painter, const Body &body, const Look &look)
{
    const QPointF face = body.head();
    const qreal r = body.headRadius();
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF palm = face + QPointF(side * r * 0.32, r * 0.22);
        drawBentArm(painter, body, side < 0 ? Side::Left : Side::Right,
                    body.map(QPointF(side * 13, -20)), palm + QPointF(side * r * 0.1, r * 0.5),
                    look);
        // The palm and fingers spread over the face, tilted in towards the
        // middle.
        painter.save();
        painter.translate(palm);
        painter.rotate(side * -10);
        QPainterPath hand;
        hand.addEllipse(QPointF(0, 0), r * 0.36, r * 0.62);
        fillOutlined(painter, hand, look.skin, kSkinInk, body.lineWidth() * body.scale * 0.9);
        for (const qreal x : {-0.12, 0.12})
            strokeLine(painter, QPointF(x * r, -r * 0.6), QPointF(x * r, -r * 0.3), kSkinInk,
                       body.scale * 0.45);
        painter.restore();
    }
}

void drawBindings(QPainter &painter, const Body &body)
{
    const QColor cloth(0xf0ead8);
    const QColor ink = cloth.darker(260);
    const FigureUnits units(painter, body);
    const qreal line = body.lineWidth();
    // Each turn slants a little, the way a wound band lies.
    for (int i = 0; i < 6; ++i) {
        const qreal y = -76 + i * 6.5;
        const qreal half = 15 + i * 0.3;
        QPainterPath band;
        band.moveTo(-half, y + 2);
        band.quadTo(0, y + 4.5, half, y - 1);
        band.lineTo(half, y + 1.6);
        band.quadTo(0, y + 7.2, -half, y + 4.6);
        band.closeSubpath();
        fillOutlined(painter, band, cloth, ink, line);
    }
}

void drawEffigy(QPainter &painter, QPointF rest, qreal scale)
{
    // Gilded stone, all of one colour as a carving is.
    const QColor gilt(0xdcc890);
    const QColor ink = gilt.darker(260);
    painter.save();
    painter.translate(rest);
    painter.scale(scale, scale);
    const qreal line = outlineWidthAt(scale);

    QPainterPath cushion;
    cushion.addRoundedRect(QRectF(-4, -3, 16, 6), 3, 3);
    fillOutlined(painter, cushion, QColor(0xb84848), QColor(0x4a1010), line);

    // Legs and body as one low mound from the shoulders to the feet, the
    // chest a little higher than the legs.
    QPainterPath body;
    body.moveTo(6, -4);
    body.cubicTo(8, -13, 14, -14.5, 22, -14);
    body.cubicTo(32, -13.5, 36, -12, 44, -10);
    body.cubicTo(50, -9, 56, -8.5, 61, -8);
    body.lineTo(61, 0);
    body.lineTo(6, 0);
    body.closeSubpath();
    fillOutlined(painter, body,
                 linearShade(QPointF(0, -14), QPointF(0, 0), gilt.lighter(112), gilt.darker(112)),
                 ink, line);
    // The belt, the hem of the surcoat and the knee.
    strokeLine(painter, QPointF(32, -13.2), QPointF(32, 0), gilt.darker(140), line * 0.8);
    strokeLine(painter, QPointF(44, -10), QPointF(45, 0), gilt.darker(140), line * 0.8);
    // Feet pointing up, in mail shoes.
    QPainterPath feet;
    feet.moveTo(59, -8);
    feet.quadTo(60, -16, 63.5, -17);
    feet.quadTo(67, -16.5, 67, -9);
    feet.quadTo(67, -1, 59, 0);
    feet.closeSubpath();
    fillOutlined(painter, feet, gilt.darker(108), ink, line);

    // The head lies on its back: the top of it to the left, the face turned
    // up and framed by a mail hood.
    const QPointF head(1, -7);
    fillCircle(painter, head, 6.8, gilt.darker(118), ink, line);
    for (int i = 0; i < 3; ++i)
        strokeLine(painter, head + QPointF(-5 + i * 1.5, -1 - i * 1.5),
                   head + QPointF(-3 + i * 2.2, 4.5 - i * 0.6), gilt.darker(145), line * 0.5);
    QPainterPath face;
    face.addEllipse(head + QPointF(1.6, -2.4), 4.4, 3.6);
    fillOutlined(painter, face, gilt.lighter(108), ink, line * 0.8);
    QPainterPath nose;
    nose.moveTo(head + QPointF(0.6, -5.6));
    nose.quadTo(head + QPointF(1.4, -8.6), head + QPointF(2.8, -5.8));
    strokePath(painter, nose, ink, line * 0.8);
    QPainterPath lid;
    lid.moveTo(head + QPointF(-1.8, -3.4));
    lid.quadTo(head + QPointF(-0.8, -2.6), head + QPointF(0, -3.4));
    strokePath(painter, lid, ink, line * 0.6);

    // The near arm: upper arm along the side, forearm raised to the hands,
    // which meet palm to palm and point up.
    QPainterPath arm;
    arm.moveTo(11, -10);
    arm.lineTo(20, -8);
    arm.lineTo(24, -17);
    strokePath(painter, arm, ink, 4.6 + 2 * line);
    strokePath(painter, arm, gilt.darker(106), 4.6);
    QPainterPath hands;
    hands.moveTo(22.2, -16.5);
    hands.quadTo(22, -23, 25, -27);
    hands.quadTo(28, -23, 27.2, -16.5);
    hands.closeSubpath();
    fillOutlined(painter, hands, gilt.lighter(106), ink, line);
    strokeLine(painter, QPointF(24.9, -26), QPointF(24.8, -18), gilt.darker(150), line * 0.6);
    painter.restore();
}

} // namespace drawassets::swords
