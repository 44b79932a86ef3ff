#include "horse.h"

#include "painthelpers.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace drawassets {

namespace {

// Coordinates are in horse units: the origin on the ground under the saddle,
// the horse facing the negative x direction.

const QColor kHoof(0x2a2420);
const QColor kTack(0x5a3418);

void drawLeg(QPainter &painter, std::initializer_list<QPointF> joints, const QColor &coat,
             qreal line)
{
    QPainterPath leg;
    for (const QPointF &joint : joints) {
        if (leg.elementCount() == 0)
            leg.moveTo(joint);
        else
            leg.lineTo(joint);
    }
    strokePath(painter, leg, inkFor(coat), 6.5 + 2 * line);
    strokePath(painter, leg, coat, 6.5);
    const QPointF hoof = *(joints.end() - 1);
    QPainterPath shoe;
    shoe.addRoundedRect(QRectF(hoof.x() - 3.6, hoof.y() - 1, 7.2, 3.4), 1, 1);
    fillOutlined(painter, shoe, kHoof, kHoof, line * 0.5);
}

QPainterPath barrelPath()
{
    QPainterPath body;
    body.moveTo(-22, -44);
    body.cubicTo(-8, -50, 12, -46, 24, -47);
    body.cubicTo(34, -48, 38, -38, 35, -30);
    body.cubicTo(33, -25, 26, -24, 22, -26);
    body.cubicTo(10, -23, -8, -22, -18, -25);
    body.cubicTo(-27, -27, -31, -34, -28, -40);
    body.closeSubpath();
    return body;
}

QPainterPath neckAndHeadPath()
{
    QPainterPath head;
    head.moveTo(-10, -47);
    head.cubicTo(-17, -56, -24, -66, -32, -72);
    head.lineTo(-31, -80);
    head.lineTo(-36, -74);
    head.cubicTo(-41, -70, -47, -62, -51, -55);
    head.quadTo(-53.5, -49.5, -48, -48.5);
    head.cubicTo(-44, -48.5, -41, -52, -38, -55);
    head.cubicTo(-34, -57, -32, -53, -31, -48);
    head.cubicTo(-30, -42, -29, -38, -27, -33);
    head.lineTo(-18, -40);
    head.closeSubpath();
    return head;
}

} // namespace

Horse drawHorse(QPainter &painter, QPointF ground, qreal scale, const HorseLook &look)
{
    painter.save();
    painter.translate(ground);
    painter.scale(scale, scale);
    const qreal line = outlineWidthAt(scale);
    const QColor farCoat = look.coat.darker(125);

    drawLeg(painter, {QPointF(-18, -30), QPointF(-19, -14), QPointF(-18, -1.5)}, farCoat, line);
    drawLeg(painter, {QPointF(21, -32), QPointF(27, -14), QPointF(22, -1.5)}, farCoat, line);

    QPainterPath tail;
    tail.moveTo(34, -42);
    tail.cubicTo(44, -38, 45, -22, 39, -10);
    strokePath(painter, tail, inkFor(look.mane), 6.5 + 2 * line);
    strokePath(painter, tail, look.mane, 6.5);

    drawLeg(painter, {QPointF(-23, -30), QPointF(-31, -18), QPointF(-27, -8)}, look.coat, line);
    drawLeg(painter, {QPointF(25, -32), QPointF(31, -15), QPointF(26, -1.5)}, look.coat, line);

    const QBrush coatShade = linearShade(QPointF(0, -50), QPointF(0, -22), look.coat.lighter(115),
                                         look.coat.darker(112));
    fillOutlined(painter, neckAndHeadPath(), coatShade, inkFor(look.coat), line);
    fillOutlined(painter, barrelPath(), coatShade, inkFor(look.coat), line);
    // Redraw the neck's edge over the body so it reads as in front.
    QPainterPath throat;
    throat.moveTo(-31, -48);
    throat.cubicTo(-30, -42, -29, -38, -27, -33);
    strokePath(painter, throat, inkFor(look.coat), line);

    QPainterPath mane;
    mane.moveTo(-12, -48);
    mane.cubicTo(-18, -57, -24, -66, -33, -73);
    strokePath(painter, mane, inkFor(look.mane), 5 + 2 * line);
    strokePath(painter, mane, look.mane, 5);
    QPainterPath forelock;
    forelock.moveTo(-34, -73);
    forelock.quadTo(-40, -72, -42, -66);
    strokePath(painter, forelock, look.mane, 2.6);

    fillCircle(painter, QPointF(-39, -65), 1.5, QColor(0x1a1410), Qt::transparent, 0);
    fillCircle(painter, QPointF(-49.5, -53), 1.1, QColor(0x1a1410), Qt::transparent, 0);

    QPainterPath bridle;
    bridle.moveTo(-35, -72);
    bridle.lineTo(-44, -52);
    bridle.moveTo(-49, -58);
    bridle.lineTo(-41, -55);
    strokePath(painter, bridle, kTack, 1.8);
    const QPointF bit(-45, -51.5);
    fillCircle(painter, bit, 1.8, QColor(0xd8d8e0), QColor(0x3a3a40), line * 0.6);

    QPainterPath cloth;
    cloth.moveTo(-11, -49);
    cloth.lineTo(13, -49);
    cloth.lineTo(15, -28);
    cloth.quadTo(2, -25, -13, -28);
    cloth.closeSubpath();
    fillOutlined(painter, cloth,
                 linearShade(QPointF(-13, 0), QPointF(15, 0), look.cloth.lighter(125),
                             look.cloth.darker(110)),
                 inkFor(look.cloth), line);
    painter.save();
    painter.setClipPath(cloth, Qt::IntersectClip);
    QPainterPath border;
    border.addRect(QRectF(-20, -32, 40, 8));
    fillOutlined(painter, border, look.trim, inkFor(look.trim), line * 0.7);
    painter.restore();
    QPainterPath saddle;
    saddle.moveTo(-10, -47);
    saddle.quadTo(-11, -54, -6, -52);
    saddle.quadTo(0, -48, 6, -50);
    saddle.quadTo(11, -53, 10, -46);
    saddle.closeSubpath();
    fillOutlined(painter, saddle, kTack, kTack.darker(200), line * 0.8);

    painter.restore();
    return {ground + QPointF(0, -49) * scale, ground + bit * scale};
}

} // namespace drawassets
