/*
 * Adds cloth details to a figure: patches sewn on a robe and a leather apron. Both draw in the
 * coordinates FigureUnits sets up from the body, and both take their outline widths from the
 * body's line width.
 */
#include "pentaclesfigures.h"

#include "courtparts.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::pentacles {

void drawPatches(QPainter &painter, const Body &body, const QColor &cloth)
{
    const FigureUnits units(painter, body);
    const qreal line = body.lineWidth();
    // Figure units of a standing body; other poses sit lower on the robe.
    const qreal drop = body.pose == Pose::Standing ? 0 : 30;
    // For any pose other than standing, the upper two patches move down 30 units and the lowest
    // moves down 18. For example, the lowest patch's centre goes from y -21 to -3.
    const QRectF patches[] = {QRectF(-9, -66 + drop, 6, 5), QRectF(3, -48 + drop, 7, 6),
                              QRectF(-6, -24 + drop * 0.6, 6, 6)};
    int i = 0;
    for (const QRectF &patch : patches) {
        painter.save();
        painter.translate(patch.center());
        // Alternate patches tilt opposite ways and use lighter or darker cloth, so that
        // neighbouring patches stand apart.
        painter.rotate(i % 2 ? 8 : -6);
        QPainterPath square;
        square.addRect(
            QRectF(-patch.width() / 2, -patch.height() / 2, patch.width(), patch.height()));
        const QColor colour = i % 2 ? cloth.lighter(130) : cloth.darker(125);
        fillOutlined(painter, square, colour, inkFor(colour), line * 0.7);
        painter.restore();
        ++i;
    }
}

void drawApron(QPainter &painter, const Body &body, const QColor &leather)
{
    const FigureUnits units(painter, body);
    QPainterPath apron;
    apron.moveTo(-10, -16);
    apron.lineTo(10, -16);
    apron.lineTo(13, 24);
    apron.quadTo(0, 26, -13, 24);
    apron.closeSubpath();
    fillOutlined(
        painter, apron,
        linearShade(QPointF(-12, 0), QPointF(12, 0), leather.lighter(115), leather.darker(110)),
        inkFor(leather), body.lineWidth());
}

} // namespace drawassets::pentacles
