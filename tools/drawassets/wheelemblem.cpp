#include "majoremblemparts.h"

#include "beasts.h"
#include "emblemgold.h"
#include "emblemprops.h"
#include "livingcreatures.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::emblems {

namespace {

const QPointF kHub(50, 76);
constexpr qreal kRim = 30;

// The great wheel, lettered round its rim, with eight spokes.
void drawLetteredWheel(QPainter &painter)
{
    drawGlow(painter, kHub, kRim + 12, QColor(0xffd880));
    fillCircle(painter, kHub, kRim - 3, radialShade(kHub, kRim, QColor(0xfff0c8), QColor(0xe8b860)),
               kGoldInk, 1);
    painter.save();
    painter.setPen(QPen(QColor(0xb06a10), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kHub, kRim * 0.5, kRim * 0.5);
    painter.restore();
    for (int i = 0; i < 8; ++i) {
        const qreal angle = 45.0 * i;
        strokeLine(painter, pointOnCircle(kHub, 4, angle), pointOnCircle(kHub, kRim - 7, angle),
                   QColor(0x7a3a0a), 2.4);
    }
    fillOutlined(painter, ringPath(kHub, kRim, kRim - 8.5),
                 radialShade(kHub, kRim, QColor(0xffcf70), QColor(0xd0761a)), kGoldInk, 1.2);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(7);
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(0x3a1a00));
    const QString letters = QStringLiteral("TARO");
    for (int i = 0; i < 4; ++i) {
        const QPointF at = pointOnCircle(kHub, kRim - 4.2, -90 + 90 * i);
        painter.drawText(QRectF(at.x() - 5, at.y() - 5, 10, 10), Qt::AlignCenter,
                         letters.mid(i, 1));
    }
    painter.restore();
    for (int i = 0; i < 4; ++i)
        fillCircle(painter, pointOnCircle(kHub, kRim - 4.2, -45 + 90 * i), 1.5, QColor(0x7a3a0a),
                   Qt::transparent, 0);

    fillCircle(painter, kHub, 5.5, radialShade(kHub, 5.5, kGoldLight, kGold), kGoldInk, 1);
    fillCircle(painter, kHub, 1.8, kGoldInk, kGoldInk, 0);
}

// The serpent sliding head first down the left side of the wheel.
void drawSerpent(QPainter &painter)
{
    // Three slow bends following the curve of the rim.
    QPainterPath body;
    body.moveTo(28, 50);
    body.cubicTo(14, 52, 12, 60, 19, 66);
    body.cubicTo(26, 72, 21, 80, 14, 84);
    body.cubicTo(8, 88, 12, 96, 19, 99);
    const QColor scales(0xe8c040);
    const QColor scalesInk(0x4a3400);
    strokePath(painter, body, scalesInk, 5.4);
    strokePath(painter, body, scales, 3.4);
    const QPointF head = body.currentPosition() + QPointF(1, 2.5);
    QPainterPath skull;
    skull.addEllipse(head, 2.8, 3.8);
    fillOutlined(painter, skull, scales, scalesInk, 1);
    fillCircle(painter, head + QPointF(-1.1, 0.2), 0.6, Qt::black, Qt::transparent, 0);
    fillCircle(painter, head + QPointF(1.1, 0.2), 0.6, Qt::black, Qt::transparent, 0);
    QPainterPath tongue;
    tongue.moveTo(head + QPointF(0, 3.6));
    tongue.lineTo(head + QPointF(0, 6));
    tongue.lineTo(head + QPointF(-1, 7.4));
    tongue.moveTo(head + QPointF(0, 6));
    tongue.lineTo(head + QPointF(1, 7.4));
    strokePath(painter, tongue, QColor(0xd02a20), 0.7);
}

// The jackal-headed figure rising on the lower right of the rim, his back
// to the wheel, carried up as it turns. He stays below the rim's "A".
void drawJackalRiser(QPainter &painter)
{
    const QColor red(0xc0503a);
    Body body = standingBody(QPointF(70, 115), 35);
    body.lean = 22; // along the rim, head towards its right-hand side
    body.leftFoot = QPointF(-4, 0);
    body.rightFoot = QPointF(4, -1);
    Look look;
    look.robe = red.darker(115);
    look.trim = kGold;
    look.garment = Garment::Tunic;
    look.legs = red;
    look.skin = red;
    look.sleeve = red;
    look.hairStyle = Hair::Bald;
    look.hair = red;
    drawBody(painter, body, look);
    // One hand braces on the rim by his hip, the other reaches up for the
    // next hold as the wheel lifts him.
    drawArm(painter, body, Side::Left, body.map(QPointF(-17, -60)), look, Elbow::Out);
    drawArm(painter, body, Side::Right, body.map(QPointF(9, -106)), look);

    // A jackal's head in profile over the round face, upright whatever the
    // body's slant, its muzzle pointing away from the wheel and its ears
    // standing tall.
    const FigureUnits units(painter, body, body.head());
    painter.rotate(-body.lean);
    const qreal line = body.lineWidth();
    const QColor ink(0x3a0c04);
    QPainterPath head;
    head.moveTo(15, 2);
    head.quadTo(9, -3, 4, -6);
    head.lineTo(3, -19);
    head.lineTo(-1, -8);
    head.lineTo(-4, -19);
    head.lineTo(-6.5, -6);
    head.quadTo(-10, -1, -7, 5);
    head.quadTo(-2, 8, 4, 5);
    head.quadTo(10, 5, 15, 4.5);
    head.closeSubpath();
    fillOutlined(painter, head, linearShade(QPointF(0, -19), QPointF(0, 8), red.lighter(115), red),
                 ink, line);
    fillCircle(painter, QPointF(15, 3), 1.5, QColor(0x1a0804), Qt::transparent, 0);
    fillCircle(painter, QPointF(1.5, -2.5), 1.2, QColor(0xffe070), ink, line * 0.5);
}

// The sphinx keeps watch on top of the wheel, its sword resting against its
// shoulder, the hilt hidden behind its back.
void drawSphinxOnTop(QPainter &painter)
{
    const QPointF base(52, kHub.y() - kRim - 1);
    const qreal scale = 0.62;
    const QPointF shoulder = base + QPointF(0, -17) * scale;
    painter.save();
    painter.translate(shoulder);
    painter.rotate(14);
    drawUprightSword(painter, QPointF(0, 0), 22);
    painter.restore();
    drawSphinx(painter, base, scale, QColor(0x4a7ad0), Facing::Left);
}

} // namespace

void drawWheel(QPainter &painter)
{
    // The lettered wheel with the sphinx on top, the serpent going down one
    // side and the jackal-headed figure rising up the other; the four winged
    // creatures sit on clouds in the corners.
    drawFourCreatures(painter, QPointF(15, 15), 6.8, true);
    drawSerpent(painter);
    drawLetteredWheel(painter);
    drawJackalRiser(painter);
    drawSphinxOnTop(painter);
}

} // namespace drawassets::emblems
