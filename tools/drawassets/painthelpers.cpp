/*
 * Thin wrappers over QPainter and Qt gradients, shared by the drawing code. Each painting helper
 * saves the painter, sets its own pen and brush, and restores it afterwards, so the caller's pen,
 * brush and transform are left as they were. The outlined line and the circle are built on the
 * plain stroke and fill. The remaining functions compute colours, widths and gradients without
 * painting anything.
 */
#include "painthelpers.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace drawassets {

void fillOutlined(QPainter &painter, const QPainterPath &path, const QBrush &fill,
                  const QColor &outline, qreal outlineWidth)
{
    painter.save();
    // An outline width of zero or less draws the fill with no outline at all.
    if (outlineWidth > 0)
        painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void strokeLine(QPainter &painter, QPointF from, QPointF to, const QColor &colour, qreal width)
{
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    painter.restore();
}

void strokePath(QPainter &painter, const QPainterPath &path, const QColor &colour, qreal width)
{
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void strokeOutlinedLine(QPainter &painter, QPointF from, QPointF to, const QColor &colour,
                        const QColor &outline, qreal width, qreal outlineWidth)
{
    // The outline is drawn first and is wider by the outline width on each side. For example,
    // width 3 with outline 1 draws a 5-wide dark line under the 3-wide one.
    strokeLine(painter, from, to, outline, width + 2 * outlineWidth);
    strokeLine(painter, from, to, colour, width);
}

void fillCircle(QPainter &painter, QPointF centre, qreal radius, const QBrush &fill,
                const QColor &outline, qreal outlineWidth)
{
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    fillOutlined(painter, circle, fill, outline, outlineWidth);
}

void drawGlow(QPainter &painter, QPointF centre, qreal radius, QColor colour)
{
    QRadialGradient glow(centre, radius);
    // The halo has alpha 150 at the centre, 60 just past halfway and 0 at the edge, whatever alpha
    // the colour had.
    colour.setAlpha(150);
    glow.setColorAt(0, colour);
    colour.setAlpha(60);
    glow.setColorAt(0.55, colour);
    colour.setAlpha(0);
    glow.setColorAt(1, colour);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

QColor inkFor(const QColor &fill)
{
    // darker(270) divides the brightness by 2.7.
    return fill.darker(270);
}

qreal outlineWidthAt(qreal scale)
{
    // At scale 0.35 this gives 2 units, which shrink back to 0.7. At scale 1 or more it stays at
    // 1.
    return std::max(1.0, 0.7 / scale);
}

QColor mixColours(const QColor &a, const QColor &b, qreal t)
{
    // Alpha is not mixed, so the result is always opaque.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QLinearGradient linearShade(QPointF from, QPointF to, const QColor &start, const QColor &end)
{
    QLinearGradient shade(from, to);
    shade.setColorAt(0, start);
    shade.setColorAt(1, end);
    return shade;
}

QRadialGradient radialShade(QPointF centre, qreal radius, const QColor &inner, const QColor &outer)
{
    // Light falls from the upper left, so the bright spot sits off centre.
    QRadialGradient shade(centre, radius, centre - QPointF(radius * 0.35, radius * 0.35));
    shade.setColorAt(0, inner);
    shade.setColorAt(1, outer);
    return shade;
}

} // namespace drawassets
