#include "majoremblemparts.h"

#include "emblemgold.h"
#include "emblemprops.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

namespace drawassets::emblems {

namespace {

const QPointF kPool(28, 128);
constexpr qreal kPoolWidth = 26;
constexpr qreal kPoolDepth = 8;

// Land across the foot of the card, the pool on the left, irises at its
// edge and a path climbing from it to the far peaks where the sun rises.
void drawTemperanceLand(QPainter &painter)
{
    const QPointF dawn(84, 100);
    drawGlow(painter, dawn, 18, QColor(0xffe48a));
    fillCircle(painter, dawn, 5, radialShade(dawn, 5, kGoldLight, kGold), kGoldInk, 0.8);
    QPainterPath peaks;
    peaks.moveTo(62, 112);
    peaks.lineTo(74, 100);
    peaks.lineTo(80, 105);
    peaks.lineTo(90, 96);
    peaks.lineTo(100, 104);
    peaks.lineTo(100, 112);
    peaks.closeSubpath();
    fillOutlined(painter, peaks,
                 linearShade(QPointF(0, 96), QPointF(0, 112), QColor(0x9aa8d0), QColor(0x5a6a9a)),
                 QColor(0x2a3458), 0.8);
    fillOutlined(painter, groundAcross(114, 108, 40),
                 linearShade(QPointF(0, 108), QPointF(0, 140), QColor(0x5aa04a), QColor(0x2a5a26)),
                 QColor(0x1a3a14), 1);
    QPainterPath path;
    path.moveTo(44, 132);
    path.cubicTo(60, 126, 68, 120, 82, 111);
    path.lineTo(84, 111);
    path.cubicTo(74, 120, 66, 128, 52, 136);
    path.closeSubpath();
    fillOutlined(painter, path, QColor(0xd8c890), QColor(0x6a5a30), 0.6);

    drawPool(painter, kPool, kPoolWidth, kPoolDepth);
    for (const QPointF &flower : {QPointF(5, 106), QPointF(13, 110)}) {
        strokeLine(painter, flower, flower + QPointF(0, 12), QColor(0x4a9a3a), 1.4);
        fillOutlined(painter, leafPath(flower, 6, 2.4, -60), QColor(0xf2d040), QColor(0x7a5a00),
                     0.6);
        fillOutlined(painter, leafPath(flower, 6, 2.4, -120), QColor(0xf2d040), QColor(0x7a5a00),
                     0.6);
    }
}

constexpr qreal kCup = 18;

// A golden cup held by its stem in a hand at `hand`, tipped by `tilt`
// degrees clockwise. Returns where the lip on the cup's right-hand side
// ends up, which is where water pours from when the cup is tipped that way.
QPointF drawHeldCup(QPainter &painter, QPointF hand, qreal tilt)
{
    QTransform held;
    held.translate(hand.x(), hand.y());
    held.rotate(tilt);
    const QRectF box(-kCup / 2, -kCup * 0.64, kCup, kCup);
    painter.save();
    painter.setTransform(held, true);
    drawGlow(painter, box.center(), 14, QColor(0xffe48a));
    drawCup(painter, box, kGold, kGoldLight, QColor(0x4a3000));
    painter.restore();
    return held.map(QPointF(kCup * 0.36, box.top() + kCup * 0.06));
}

// Water arcing from one cup's lip down into the other's mouth: a ribbon that
// narrows as it falls, lit along its upper edge, a few drops beside it.
void drawPouring(QPainter &painter, QPointF lip, QPointF mouth)
{
    QPainterPath course;
    course.moveTo(lip);
    course.cubicTo(lip + QPointF(8, -1.5), mouth + QPointF(-5, -10), mouth);
    constexpr int kSteps = 24;
    QPolygonF upper;
    QPolygonF lower;
    for (int i = 0; i <= kSteps; ++i) {
        const qreal t = qreal(i) / kSteps;
        const QPointF at = course.pointAtPercent(t);
        const qreal angle = qDegreesToRadians(-course.angleAtPercent(t));
        const QPointF normal(-qSin(angle), qCos(angle));
        const qreal half = 1.5 - 0.6 * t;
        upper << at - normal * half;
        lower.prepend(at + normal * half);
    }
    QPainterPath ribbon;
    ribbon.addPolygon(upper + lower);
    ribbon.closeSubpath();
    fillOutlined(painter, ribbon, linearShade(lip, mouth, QColor(0x9ad2ff), QColor(0x4a8ee0)),
                 QColor(0x1a4a90), 0.6);
    QPainterPath shine;
    shine.moveTo(course.pointAtPercent(0.12));
    for (int i = 2; i <= 8; ++i)
        shine.lineTo(course.pointAtPercent(0.06 * i) + QPointF(0, -0.4));
    strokePath(painter, shine, QColor(0xeef8ff), 0.6);
    for (const auto &[t, offset] :
         {std::pair(0.55, QPointF(2.4, -1.2)), std::pair(0.75, QPointF(-2.6, 0.6))}) {
        fillCircle(painter, course.pointAtPercent(t) + offset, 0.6, QColor(0xbfe4ff),
                   QColor(0x1a4a90), 0.3);
    }
}

} // namespace

void drawTemperance(QPainter &painter)
{
    // The winged angel stands with one foot in the pool and one on the land,
    // pouring water from one cup into the other, a square with a triangle in
    // it on the breast.
    drawTemperanceLand(painter);

    Body body = standingBody(QPointF(50, 129), 98);
    body.leftFoot = QPointF(-11, 3.5);
    body.rightFoot = QPointF(9, 3);
    drawWings(painter, body.map(QPointF(0, -72)), 42, 44, QColor(0xf08a7a), QColor(0xb02a3a));
    Look look;
    look.robe = QColor(0xf4f4fa);
    look.trim = QColor(0xf2c744);
    look.hair = QColor(0xe8b040);
    look.hairStyle = Hair::Long;
    // Pale blue sleeves, so the arms show against the white robe.
    look.sleeve = QColor(0xc8d8f0);
    drawBody(painter, body, look);
    fillCircle(painter, body.head() + QPointF(0, -5.2) * body.scale, 1.6, kGold, kGoldInk, 0.6);

    const QPointF breast = body.map(QPointF(0, -65));
    const qreal half = 4.5 * body.scale;
    QPainterPath square;
    square.addRect(QRectF(breast - QPointF(half, half), breast + QPointF(half, half)));
    fillOutlined(painter, square, QColor(0xf8f4e8), QColor(0x8a6a2a), 0.8);
    QPainterPath triangle;
    triangle.moveTo(breast + QPointF(0, -half * 0.75));
    triangle.lineTo(breast + QPointF(half * 0.7, half * 0.6));
    triangle.lineTo(breast + QPointF(-half * 0.7, half * 0.6));
    triangle.closeSubpath();
    fillOutlined(painter, triangle, QColor(0xf2a020), QColor(0x8a4a00), 0.6);

    // Bare feet under the hem, the left one standing in the pool with rings
    // spreading round it.
    for (const QPointF &foot : {body.leftFoot, body.rightFoot}) {
        QPainterPath bare;
        bare.addEllipse(body.map(foot + QPointF(0, 0.5)), 4.6 * body.scale, 2.5 * body.scale);
        fillOutlined(painter, bare, kSkin, inkFor(kSkin), 0.6);
    }
    const QPointF wetFoot = body.map(body.leftFoot + QPointF(0, 2.5));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 130, 210, 150));
    painter.drawEllipse(wetFoot, 5, 1.3);
    painter.setPen(QPen(QColor(255, 255, 255, 190), 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(wetFoot, 7, 2.2);
    painter.restore();

    // One hand holds a cup up and tips it; the water arcs across her into
    // the cup the other hand holds upright at her side. Each cup is held out
    // in front of the forearm, the fingers closing over its stem.
    const QPointF upperHand = body.map(QPointF(-27, -70));
    const QPointF lowerHand = body.map(QPointF(20, -44));
    drawArm(painter, body, Side::Left, upperHand, look);
    drawArm(painter, body, Side::Right, lowerHand, look);
    drawHeldCup(painter, lowerHand, 0);
    const QPointF lip = drawHeldCup(painter, upperHand, 58);
    drawHand(painter, body, lowerHand, look);
    drawHand(painter, body, upperHand, look);
    drawPouring(painter, lip, lowerHand + QPointF(0, -kCup * 0.58));
}

} // namespace drawassets::emblems
