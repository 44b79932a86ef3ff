/*
 * Shared drawing pieces for every court rank: a pentacle placed by its centre, a line width read
 * from a figure, and a gold sceptre drawn in a frame moved to the hand and turned by the tilt,
 * with the painter saved and restored around it.
 */
#include "courtparts.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::court {

void drawPentacleAt(QPainter &painter, QPointF centre, qreal size, const CardStyle &style)
{
    drawSuitSymbol(painter, Suit::Pentacles,
                   QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), style);
}

qreal figureLine(const Body &body)
{
    return body.lineWidth() * body.scale;
}

void drawSceptre(QPainter &painter, QPointF hand, qreal length, qreal tilt)
{
    const QColor ink = kGold.darker(260);
    painter.save();
    painter.translate(hand);
    painter.rotate(tilt);
    QPainterPath rod;
    // The rod runs from 0.8 of its length above the hand to 0.2 below it, so the hand grips near
    // the foot.
    rod.addRoundedRect(QRectF(-1.1, -length * 0.8, 2.2, length), 1, 1);
    fillOutlined(painter, rod,
                 linearShade(QPointF(-1.1, 0), QPointF(1.1, 0), kGold.lighter(140), kGold), ink,
                 0.7);
    const QPointF knob(0, -length * 0.8 - 2.6);
    fillCircle(painter, knob, 3, radialShade(knob, 3, kGold.lighter(150), kGold), ink, 0.7);
    QPainterPath cross;
    cross.addRect(QRectF(-0.7, knob.y() - 8, 1.4, 5.6));
    cross.addRect(QRectF(-2.3, knob.y() - 6.4, 4.6, 1.4));
    fillOutlined(painter, mergedOutline(cross), kGold, ink, 0.5);
    painter.restore();
}

} // namespace drawassets::court
