#include "majoremblemparts.h"

#include "beasts.h"
#include "emblemprops.h"
#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace drawassets::emblems {

namespace {

const QPointF kMoon(50, 33);
constexpr qreal kMoonRadius = 23;
constexpr qreal kHorizon = 94;

void drawCrescentMoon(QPainter &painter)
{
    drawGlow(painter, kMoon, 40, QColor(0xe8ecff));
    for (int i = 0; i < 16; ++i) {
        const qreal angle = 22.5 * i;
        strokeLine(painter, pointOnCircle(kMoon, kMoonRadius + 3, angle),
                   pointOnCircle(kMoon, kMoonRadius + (i % 2 ? 7 : 11), angle),
                   QColor(240, 236, 200, 200), 1.4);
    }
    QPainterPath faint;
    faint.addEllipse(kMoon, kMoonRadius, kMoonRadius);
    fillOutlined(painter, faint, QColor(200, 210, 240, 70), QColor(200, 210, 240, 120), 0.8);
    fillOutlined(painter, crescentPath(kMoon, kMoonRadius, QPointF(10, -6), 20.5),
                 linearShade(QPointF(kMoon.x() - kMoonRadius, 0), QPointF(kMoon.x() + 8, 0),
                             QColor(0xfffbe0), QColor(0xd8d0a0)),
                 QColor(0x6a6440), 1.2);
}

// Drops of light falling from the moon, each pointed back at it with a faint
// streak behind, so that they are seen to come down and not to rise.
void drawFallingDrops(QPainter &painter)
{
    const struct
    {
        qreal angle;
        qreal distance;
    } drops[] = {{58, 36}, {74, 41}, {90, 36}, {106, 41}, {122, 36},
                 {66, 52}, {82, 56}, {98, 56}, {114, 52}};
    for (const auto &drop : drops) {
        const QPointF at = pointOnCircle(kMoon, drop.distance, drop.angle);
        const QPointF tail = pointOnCircle(kMoon, drop.distance - 9, drop.angle);
        QLinearGradient streak(tail, at);
        streak.setColorAt(0, QColor(255, 244, 190, 0));
        streak.setColorAt(1, QColor(255, 244, 190, 170));
        painter.save();
        painter.setPen(QPen(QBrush(streak), 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(tail, at);
        painter.restore();

        painter.save();
        painter.translate(at);
        painter.rotate(drop.angle - 90);
        fillOutlined(painter, dropPath(QPointF(0, 0), 1.9), QColor(0xfff2b0), QColor(0x8a7a30),
                     0.6);
        painter.restore();
    }
}

// The path from the pool to the far hills, winding and narrowing with
// distance, its far end lost where it meets the hills.
void drawPath(QPainter &painter)
{
    // Nearer bends swing wider and stand further apart, as they would
    // seen from above the pool.
    QPainterPath middle;
    middle.moveTo(50, 131);
    middle.cubicTo(34, 128, 36, 120, 50, 117);
    middle.cubicTo(65, 113, 61, 106, 50, 104);
    middle.cubicTo(40, 102, 43, 97, 52, kHorizon);
    constexpr int kSteps = 40;
    QPolygonF left;
    QPolygonF right;
    for (int i = 0; i <= kSteps; ++i) {
        const qreal t = qreal(i) / kSteps;
        const QPointF at = middle.pointAtPercent(t);
        const qreal heading = qDegreesToRadians(-middle.angleAtPercent(t));
        const QPointF across(-qSin(heading), qCos(heading));
        const qreal half = 8.5 - 7.5 * std::sqrt(t);
        left << at + across * half;
        right.prepend(at - across * half);
    }
    QPainterPath path;
    path.addPolygon(left + right);
    path.closeSubpath();
    fillOutlined(
        painter, path,
        linearShade(QPointF(0, 130), QPointF(0, kHorizon), QColor(0xd8c090), QColor(0xa89068)),
        QColor(0x3a2a14), 0.7);
}

void drawLandscape(QPainter &painter)
{
    QPainterPath hills;
    hills.moveTo(14, kHorizon + 2);
    hills.lineTo(30, 84);
    hills.lineTo(40, 89);
    hills.lineTo(52, 79);
    hills.lineTo(63, 88);
    hills.lineTo(72, 83);
    hills.lineTo(86, kHorizon + 2);
    hills.closeSubpath();
    fillOutlined(
        painter, hills,
        linearShade(QPointF(0, 82), QPointF(0, kHorizon), QColor(0x8a9ac8), QColor(0x4a5a8a)),
        QColor(0x1e2648), 0.8);
    fillOutlined(
        painter, groundAcross(kHorizon + 4, kHorizon - 2, 30),
        linearShade(QPointF(0, kHorizon), QPointF(0, 140), QColor(0x3f6a4a), QColor(0x1e3a28)),
        QColor(0x0a140e), 1);
    drawPath(painter);

    for (const qreal x : {6.0, 80.0}) {
        QPainterPath tower;
        tower.addRect(QRectF(x, 80, 14, 36));
        for (qreal m = x; m < x + 14; m += 5)
            tower.addRect(QRectF(m, 76, 3, 5));
        fillOutlined(
            painter, mergedOutline(tower),
            linearShade(QPointF(x, 0), QPointF(x + 14, 0), QColor(0xb8b8c0), QColor(0x6a6a74)),
            QColor(0x1e1e26), 1);
        QPainterPath window;
        window.addRoundedRect(QRectF(x + 5, 88, 4, 7), 2, 2);
        fillOutlined(painter, window, QColor(0xffd860), QColor(0x3a2a00), 0.5);
    }
}

// The crayfish crawling up out of the pool, seen from above.
void drawCrayfish(QPainter &painter, QPointF tail)
{
    const QColor shell(0xd8582a);
    const QColor shellInk(0x4a1404);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath claw;
        claw.moveTo(tail + QPointF(side * 2, -9));
        claw.quadTo(tail + QPointF(side * 7, -12), tail + QPointF(side * 5, -17));
        strokePath(painter, claw, shellInk, 2.4);
        strokePath(painter, claw, shell, 1.2);
        fillOutlined(painter, leafPath(tail + QPointF(side * 5, -16), 4, 1.6, -90 + side * 20),
                     shell, shellInk, 0.6);
    }
    QPainterPath body;
    body.addEllipse(tail + QPointF(0, -6), 3, 6);
    fillOutlined(painter, body, shell, shellInk, 0.7);
}

} // namespace

void drawMoon(QPainter &painter)
{
    // A crescent moon shedding drops of light over two towers; a dog and a
    // wolf howl at it from either side of the path that winds from the pool
    // to the far hills, and a crayfish climbs out of the pool.
    drawCrescentMoon(painter);
    drawLandscape(painter);
    drawFallingDrops(painter);
    drawPool(painter, QPointF(50, 134), 30, 6);
    drawCrayfish(painter, QPointF(50, 133));
    drawDog(painter, QPointF(24, 124), 0.95, Facing::Right, QColor(0xe8dcc0), true);
    drawDog(painter, QPointF(76, 124), 1.0, Facing::Left, QColor(0x8a8c94), true);
}

} // namespace drawassets::emblems
