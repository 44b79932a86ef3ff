#include "majoremblemparts.h"

#include "emblemgold.h"
#include "emblemprops.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"

#include <QPainter>
#include <QPainterPath>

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

// A golden cup held in a hand, tipped by `tilt` degrees.
void drawHeldCup(QPainter &painter, QPointF at, qreal tilt)
{
    painter.save();
    painter.translate(at);
    painter.rotate(tilt);
    drawGlow(painter, QPointF(0, 0), 15, QColor(0xffe48a));
    drawCup(painter, QRectF(-10, -10, 20, 20), kGold, kGoldLight, QColor(0x4a3000));
    painter.restore();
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

    const QPointF upper = body.map(QPointF(-16, -62));
    const QPointF lower = body.map(QPointF(13, -38));
    // Each hand holds its cup by the foot, the cup drawn over the fingers.
    drawArm(painter, body, Side::Left, upper + QPointF(-7, 4), look);
    drawArm(painter, body, Side::Right, lower + QPointF(1.2, 8), look);
    drawHeldCup(painter, lower, -8);
    QPainterPath stream;
    stream.moveTo(upper + QPointF(6, -3));
    stream.cubicTo(upper + QPointF(13, -2), lower + QPointF(-4, -12), lower + QPointF(0, -5));
    strokePath(painter, stream, QColor(0x2a6ab8), 3.6);
    strokePath(painter, stream, QColor(0xa8dcff), 2.2);
    drawHeldCup(painter, upper, 60);
}

} // namespace drawassets::emblems
