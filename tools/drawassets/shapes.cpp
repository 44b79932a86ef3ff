/*
 * Builds reusable QPainterPath outlines from centres, radii and angles in degrees, all placed
 * through pointOnCircle. The star, lemniscate and spiral are sampled point by point. The crescent
 * and cloud are built with boolean path operations, and the ring with a fill rule. None of these
 * functions paint: callers fill or stroke the returned path.
 */
#include "shapes.h"

#include <QtMath>

namespace drawassets {

// Qt's y axis points down, so positive angles turn clockwise on screen: 90 degrees gives centre +
// (0, radius).
QPointF pointOnCircle(QPointF centre, qreal radius, qreal degrees)
{
    const qreal radians = qDegreesToRadians(degrees);
    return centre + QPointF(radius * qCos(radians), radius * qSin(radians));
}

QPainterPath starPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points,
                      qreal firstPointAngle)
{
    QPainterPath path;
    // Outer and inner corners alternate, so 2 * points corners are spaced 180/points degrees
    // apart: a 5-point star steps 36 degrees, with each inner corner midway between two tips.
    const qreal step = 180.0 / points;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal radius = i % 2 == 0 ? outerRadius : innerRadius;
        const QPointF corner = pointOnCircle(centre, radius, firstPointAngle + i * step);
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

QPainterPath crescentPath(QPointF centre, qreal radius, QPointF biteOffset, qreal biteRadius)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(centre + biteOffset, biteRadius, biteRadius);
    // Only the part of the disc outside the bite disc remains; a bite that misses the disc leaves
    // the full disc.
    return disc.subtracted(bite);
}

QPainterPath heartPath(const QRectF &box)
{
    const qreal x = box.x();
    const qreal y = box.y();
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath path;
    // Starts at the notch between the lobes, sweeps the left lobe down to the point at the bottom
    // centre, then mirrors up the right; control points poke slightly outside the box (-0.02w,
    // 1.02w, -0.04h) to round the lobes.
    path.moveTo(x + w / 2, y + h * 0.28);
    path.cubicTo(x + w * 0.42, y - h * 0.04, x - w * 0.02, y + h * 0.02, x + w * 0.02,
                 y + h * 0.36);
    path.cubicTo(x + w * 0.06, y + h * 0.62, x + w * 0.38, y + h * 0.78, x + w / 2, y + h);
    path.cubicTo(x + w * 0.62, y + h * 0.78, x + w * 0.94, y + h * 0.62, x + w * 0.98,
                 y + h * 0.36);
    path.cubicTo(x + w * 1.02, y + h * 0.02, x + w * 0.58, y - h * 0.04, x + w / 2, y + h * 0.28);
    path.closeSubpath();
    return path;
}

QPainterPath lemniscatePath(QPointF centre, qreal halfWidth)
{
    QPainterPath path;
    constexpr int kSteps = 96;
    for (int i = 0; i <= kSteps; ++i) {
        // Lemniscate of Bernoulli with y stretched by 1.25: t = 0 gives (halfWidth, 0) and t =
        // pi/2 passes through the centre; i = kSteps repeats the start, so 97 samples close the
        // loop.
        const qreal t = 2 * M_PI * i / kSteps;
        const qreal denominator = 1 + qSin(t) * qSin(t);
        const QPointF point = centre + QPointF(halfWidth * qCos(t) / denominator,
                                               halfWidth * 1.25 * qSin(t) * qCos(t) / denominator);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath spiralPath(QPointF centre, qreal outerRadius, qreal innerRadius, qreal turns,
                        qreal startAngle, bool clockwise)
{
    QPainterPath path;
    constexpr int kStepsPerTurn = 48;
    // About 48 samples per full turn and at least 2: 1.2 turns gives 57.6, which rounds to 58
    // steps. The path is left open.
    const int steps = qMax(2, qRound(turns * kStepsPerTurn));
    const qreal direction = clockwise ? 1 : -1;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        // The radius moves linearly from outerRadius at t = 0 to innerRadius at t = 1, while the
        // angle sweeps 360 * turns degrees.
        const qreal radius = outerRadius + (innerRadius - outerRadius) * t;
        const QPointF point =
            pointOnCircle(centre, radius, startAngle + direction * 360 * turns * t);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

QPainterPath leafPath(QPointF base, qreal length, qreal width, qreal angle)
{
    const QPointF tip = pointOnCircle(base, length, angle);
    const QPointF middle = pointOnCircle(base, length / 2, angle);
    // The control points sit width out from the midpoint of the axis, and a quadratic curve
    // reaches only halfway to its control point, so the leaf bulges width/2 on each side.
    const QPointF left = pointOnCircle(middle, width, angle - 90);
    const QPointF right = pointOnCircle(middle, width, angle + 90);
    QPainterPath path;
    path.moveTo(base);
    path.quadTo(left, tip);
    path.quadTo(right, base);
    path.closeSubpath();
    return path;
}

QPainterPath cloudPath(QPointF centre, qreal width, qreal height)
{
    QPainterPath cloud;
    // Bumps along the top, a flat-ish base below them.
    const qreal r = height / 2;
    // About 1.6 bumps per unit of width/height and never fewer than 2: width 40 and height 10
    // gives 6.4, which rounds to 6.
    const int bumps = qMax(2, qRound(width / height * 1.6));
    for (int i = 0; i < bumps; ++i) {
        const qreal t = bumps == 1 ? 0.5 : qreal(i) / (bumps - 1);
        const qreal x = centre.x() - width / 2 + r + t * (width - 2 * r);
        // The bumps run from one radius inside the left edge to one radius inside the right, and
        // rise by up to 0.6 r at the middle (sin(pi t)), so the top is domed.
        const qreal lift = qSin(t * M_PI) * r * 0.6;
        QPainterPath bump;
        bump.addEllipse(QPointF(x, centre.y() - lift), r, r);
        // Each bump is united in turn, so the overlapping circles form one outline with no
        // cancelled lenses.
        cloud = cloud.united(bump);
    }
    QPainterPath base;
    // A rounded strip one radius tall below the centre line fills in the flat base under the
    // bumps.
    base.addRoundedRect(QRectF(centre.x() - width / 2, centre.y(), width, r), r / 2, r / 2);
    return cloud.united(base);
}

QPainterPath ringPath(QPointF centre, qreal outerRadius, qreal innerRadius)
{
    QPainterPath ring;
    ring.addEllipse(centre, outerRadius, outerRadius);
    ring.addEllipse(centre, innerRadius, innerRadius);
    // With odd-even fill the inner circle counts twice and becomes a hole.
    ring.setFillRule(Qt::OddEvenFill);
    return ring;
}

QPainterPath dropPath(QPointF centre, qreal radius)
{
    QPainterPath drop;
    // The tip sits 2.2 radii above the centre; the curve meets the circle at its right point, and
    // arcTo from 0 through -180 degrees runs round the bottom half to the left point before
    // mirroring back to the tip.
    drop.moveTo(centre + QPointF(0, -radius * 2.2));
    drop.cubicTo(centre + QPointF(radius * 0.4, -radius * 1.2),
                 centre + QPointF(radius * 1.05, -radius * 0.4), centre + QPointF(radius, 0));
    drop.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, -180);
    drop.cubicTo(centre + QPointF(-radius * 1.05, -radius * 0.4),
                 centre + QPointF(-radius * 0.4, -radius * 1.2),
                 centre + QPointF(0, -radius * 2.2));
    drop.closeSubpath();
    return drop;
}

QPainterPath mergedOutline(QPainterPath pieces)
{
    // Winding fill counts overlaps as inside, and simplified() then merges the subpaths into one
    // outline without overlaps; pieces is a by-value copy, so the caller's path keeps its own fill
    // rule.
    pieces.setFillRule(Qt::WindingFill);
    return pieces.simplified();
}

} // namespace drawassets
