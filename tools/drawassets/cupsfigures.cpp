#include "cupsfigures.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::cups {

namespace {

// A figure's arm from shoulder to hand, held straight, in figure units.
constexpr qreal kArmReach = 32;

} // namespace

void drawGrief(QPainter &painter, const Body &body, const Look &look)
{
    const FigureUnits units(painter, body, body.head());
    const qreal line = body.lineWidth();
    // The features slide across the face the way the face itself turns them.
    const qreal turn = look.gaze.x();
    const QPointF mouth(1.4 * turn, 4.6);
    QPainterPath smile;
    smile.addEllipse(mouth, 2.6, 1.5);
    fillOutlined(painter, smile, look.skin, Qt::transparent, 0);
    QPainterPath frown;
    frown.moveTo(mouth + QPointF(-1.7, 0.6));
    frown.quadTo(mouth + QPointF(0, -0.8), mouth + QPointF(1.7, 0.6));
    strokePath(painter, frown, QColor(0xa0483a), 0.9);
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF inner(side * 1.3 + 1.6 * turn, -3.2);
        strokeLine(painter, inner, inner + QPointF(side * 3.2, 1.1), kSkinInk, line * 0.9);
    }
}

void drawFeltCap(QPainter &painter, const Body &body, const QColor &felt)
{
    const FigureUnits units(painter, body, body.head());
    const qreal line = body.lineWidth();
    QPainterPath crown;
    crown.moveTo(-8.5, -4);
    crown.cubicTo(-11, -16, 11, -16, 8.5, -4);
    crown.closeSubpath();
    fillOutlined(painter, crown,
                 linearShade(QPointF(0, -14), QPointF(0, -4), felt.lighter(130), felt),
                 inkFor(felt), line);
    QPainterPath brim;
    brim.addRoundedRect(QRectF(-9.5, -6.5, 19, 4), 2, 2);
    fillOutlined(painter, brim, felt.darker(115), inkFor(felt), line);
}

QPointF handAt(const Body &body, Side side, qreal angle, qreal share)
{
    return pointOnCircle(body.shoulder(side), kArmReach * body.scale * share, angle);
}

void drawCrossLegged(QPainter &painter, const Body &seated, const Look &look)
{
    {
        // Everything below the lap belongs to legs that hang down; cut it off.
        painter.save();
        const qreal lap = seated.map(QPointF(0, 6)).y();
        painter.setClipRect(QRectF(QPointF(-1000, -1000), QPointF(1000, lap)), Qt::IntersectClip);
        drawBody(painter, seated, look);
        painter.restore();
    }
    const FigureUnits units(painter, seated);
    const qreal line = seated.lineWidth();
    const QColor cloth = look.legs.isValid() ? look.legs : look.robe.darker(108);
    // The far shin first, from the right knee across to the left ankle, then
    // the near one over it.
    for (const qreal side : {1.0, -1.0}) {
        QPainterPath shin;
        shin.moveTo(side * 13, 1);
        shin.quadTo(side * 18, 6, side * 14, 9.5);
        shin.lineTo(-side * 5, 11.5);
        strokePath(painter, shin, inkFor(cloth), 9 + 2 * line);
        strokePath(painter, shin, cloth, 9);
        QPainterPath shoe;
        shoe.addEllipse(QPointF(-side * 8, 12.5), 4.2, 2.6);
        fillOutlined(painter, shoe, QColor(0x4a3424), QColor(0x1e140c), line);
    }
}

} // namespace drawassets::cups
