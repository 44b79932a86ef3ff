#include "horse.h"

#include "painthelpers.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace drawassets {

namespace {

// Coordinates are in horse units: the origin on the ground under the saddle,
// the horse facing the negative x direction.

const QColor kHoof(0x2a2420);
const QColor kTack(0x5a3418);

// The head and neck turn round the base of the neck.
const QPointF kNeckBase(-16, -44);
const QPointF kBit(-45, -51.5);

// A leg from the body down to the hoof. The top joint moves with the body;
// the lower two do too, unless the leg is planted on the ground while the
// body turns above it, as the hind legs of a rearing horse are.
struct Leg
{
    QPointF top;
    QPointF joint;
    QPointF hoof;
    bool planted = false;
};

struct GaitPose
{
    qreal bodyTurn = 0; // degrees clockwise round the pivot
    QPointF pivot;
    qreal lift = 0;     // how far the whole horse is off the ground
    qreal headTurn = 0; // degrees clockwise round the base of the neck
    qreal legWidth = 6.5;
    bool tiltedShoes = true;
    Leg farFore, farHind, nearFore, nearHind;
    QPointF tail[4]; // a cubic from the root
};

GaitPose poseFor(Gait gait)
{
    GaitPose pose;
    switch (gait) {
    case Gait::Walk:
        pose.tiltedShoes = false;
        pose.farFore = {{-18, -30}, {-19, -14}, {-18, -1.5}};
        pose.farHind = {{21, -32}, {27, -14}, {22, -1.5}};
        pose.nearFore = {{-23, -30}, {-31, -18}, {-27, -8}};
        pose.nearHind = {{25, -32}, {31, -15}, {26, -1.5}};
        pose.tail[0] = {34, -42};
        pose.tail[1] = {44, -38};
        pose.tail[2] = {45, -22};
        pose.tail[3] = {39, -10};
        break;
    case Gait::Stand:
        // Square on four thick legs, the head hanging low: a heavy horse at rest.
        pose.headTurn = -16;
        pose.legWidth = 8.5;
        pose.farFore = {{-17, -30}, {-18, -14}, {-17, -1.5}};
        pose.farHind = {{20, -32}, {24, -14}, {20, -1.5}};
        pose.nearFore = {{-24, -30}, {-25, -14}, {-24, -1.5}};
        pose.nearHind = {{26, -32}, {30, -15}, {27, -1.5}};
        pose.tail[0] = {34, -42};
        pose.tail[1] = {40, -36};
        pose.tail[2] = {40, -22};
        pose.tail[3] = {37, -7};
        break;
    case Gait::Gallop:
        // Stretched out in the air, forelegs reaching, hind legs kicked back.
        pose.lift = 7;
        pose.bodyTurn = 4;
        pose.pivot = {0, -36};
        pose.headTurn = -8;
        pose.legWidth = 6;
        pose.farFore = {{-18, -30}, {-29, -22}, {-30, -10}};
        pose.nearFore = {{-23, -30}, {-38, -30}, {-50, -26}};
        pose.farHind = {{21, -32}, {30, -18}, {42, -10}};
        pose.nearHind = {{25, -32}, {40, -24}, {55, -22}};
        pose.tail[0] = {34, -42};
        pose.tail[1] = {44, -46};
        pose.tail[2] = {50, -38};
        pose.tail[3] = {58, -42};
        break;
    case Gait::Rear:
        // Up on the hind legs, forelegs folded, the tail hanging to the ground.
        pose.bodyTurn = 30;
        pose.pivot = {24, -4};
        pose.headTurn = -10;
        pose.farFore = {{-18, -30}, {-30, -22}, {-24, -11}};
        pose.nearFore = {{-23, -30}, {-37, -28}, {-33, -15}};
        pose.farHind = {{21, -32}, {30, -14}, {19, -1.5}, true};
        pose.nearHind = {{25, -32}, {38, -16}, {29, -1.5}, true};
        pose.tail[0] = {34, -42};
        pose.tail[1] = {42, -36};
        pose.tail[2] = {46, -20};
        pose.tail[3] = {44, -6};
        break;
    }
    return pose;
}

QTransform bodyFrame(const GaitPose &pose)
{
    QTransform frame;
    frame.translate(0, -pose.lift);
    if (pose.bodyTurn != 0) {
        frame.translate(pose.pivot.x(), pose.pivot.y());
        frame.rotate(pose.bodyTurn);
        frame.translate(-pose.pivot.x(), -pose.pivot.y());
    }
    return frame;
}

QTransform headFrame(const GaitPose &pose)
{
    QTransform frame = bodyFrame(pose);
    if (pose.headTurn != 0) {
        frame.translate(kNeckBase.x(), kNeckBase.y());
        frame.rotate(pose.headTurn);
        frame.translate(-kNeckBase.x(), -kNeckBase.y());
    }
    return frame;
}

void drawLeg(QPainter &painter, const Leg &leg, const QTransform &body, const QColor &coat,
             qreal width, bool tiltedShoes, qreal line)
{
    const QPointF joint = leg.planted ? leg.joint : body.map(leg.joint);
    const QPointF hoof = leg.planted ? leg.hoof : body.map(leg.hoof);
    QPainterPath path;
    path.moveTo(body.map(leg.top));
    path.lineTo(joint);
    path.lineTo(hoof);
    strokePath(painter, path, inkFor(coat), width + 2 * line);
    strokePath(painter, path, coat, width);
    QPainterPath shoe;
    shoe.addRoundedRect(QRectF(-3.6, -1, 7.2, 3.4), 1, 1);
    // A hoof off the ground lies square to its leg; one standing lies flat.
    const QPointF down = hoof - joint;
    QTransform place = QTransform::fromTranslate(hoof.x(), hoof.y());
    if (tiltedShoes)
        place.rotate(-qRadiansToDegrees(std::atan2(down.x(), down.y())));
    fillOutlined(painter, place.map(shoe), kHoof, kHoof, line * 0.5);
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

// Mane, eye, nostril and bridle, in the frame of the head.
void drawHeadTack(QPainter &painter, const HorseLook &look, qreal line)
{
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
    fillCircle(painter, kBit, 1.8, QColor(0xd8d8e0), QColor(0x3a3a40), line * 0.6);
}

// Saddle cloth and saddle, in the frame of the body.
void drawSaddle(QPainter &painter, const HorseLook &look, qreal line)
{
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
}

} // namespace

Horse drawHorse(QPainter &painter, QPointF ground, qreal scale, const HorseLook &look, Gait gait)
{
    const GaitPose pose = poseFor(gait);
    const QTransform body = bodyFrame(pose);
    const QTransform head = headFrame(pose);

    painter.save();
    painter.translate(ground);
    painter.scale(scale, scale);
    const qreal line = outlineWidthAt(scale);
    const QColor farCoat = look.coat.darker(125);

    drawLeg(painter, pose.farFore, body, farCoat, pose.legWidth, pose.tiltedShoes, line);
    drawLeg(painter, pose.farHind, body, farCoat, pose.legWidth, pose.tiltedShoes, line);

    QPainterPath tail;
    tail.moveTo(pose.tail[0]);
    tail.cubicTo(pose.tail[1], pose.tail[2], pose.tail[3]);
    tail = body.map(tail);
    strokePath(painter, tail, inkFor(look.mane), 6.5 + 2 * line);
    strokePath(painter, tail, look.mane, 6.5);

    drawLeg(painter, pose.nearFore, body, look.coat, pose.legWidth, pose.tiltedShoes, line);
    drawLeg(painter, pose.nearHind, body, look.coat, pose.legWidth, pose.tiltedShoes, line);

    // Body and head are drawn each in its own frame, turned with the gait.
    const auto inFrame = [&](const QTransform &frame, auto draw) {
        painter.save();
        if (!frame.isIdentity())
            painter.setTransform(frame, true);
        draw();
        painter.restore();
    };
    const QTransform neckTurn = head * body.inverted();
    inFrame(body, [&] {
        const QBrush coatShade = linearShade(QPointF(0, -50), QPointF(0, -22),
                                             look.coat.lighter(115), look.coat.darker(112));
        fillOutlined(painter, neckTurn.map(neckAndHeadPath()), coatShade, inkFor(look.coat), line);
        fillOutlined(painter, barrelPath(), coatShade, inkFor(look.coat), line);
        // Redraw the neck's edge over the body so it reads as in front.
        QPainterPath throat;
        throat.moveTo(-31, -48);
        throat.cubicTo(-30, -42, -29, -38, -27, -33);
        strokePath(painter, neckTurn.map(throat), inkFor(look.coat), line);
    });
    inFrame(head, [&] { drawHeadTack(painter, look, line); });
    inFrame(body, [&] { drawSaddle(painter, look, line); });

    painter.restore();
    const auto toCard = [&](QPointF local) { return ground + local * scale; };
    return {toCard(body.map(QPointF(0, -49))), toCard(head.map(kBit))};
}

} // namespace drawassets
