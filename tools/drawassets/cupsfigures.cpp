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

// Seen from behind, a standing figure's cloak hangs over its back from the
// shoulders to the ground, in figure units round the feet.
QPainterPath backCloakPath()
{
    QPainterPath cloak;
    cloak.moveTo(-5, -82);
    cloak.quadTo(-13, -81, -14.5, -72);
    cloak.quadTo(-17, -36, -21, -2);
    cloak.quadTo(0, 0.5, 21, -2);
    cloak.quadTo(17, -36, 14.5, -72);
    cloak.quadTo(13, -81, 5, -82);
    cloak.closeSubpath();
    return cloak;
}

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

void drawBodyFromBehind(QPainter &painter, const Body &body, const Look &look)
{
    drawBody(painter, body, look);
    const qreal line = body.lineWidth();
    if (look.cloak.isValid() && body.pose == Pose::Standing) {
        const FigureUnits units(painter, body);
        fillOutlined(painter, backCloakPath(),
                     linearShade(QPointF(-20, 0), QPointF(20, 0), look.cloak.lighter(115),
                                 look.cloak.darker(115)),
                     inkFor(look.cloak), line);
        // Folds fall from the shoulders.
        for (const qreal x : {-6.0, 5.0}) {
            QPainterPath fold;
            fold.moveTo(x * 0.6, -66);
            fold.quadTo(x * 1.2, -30, x * 1.8, -4);
            strokePath(painter, fold, look.cloak.darker(135), line);
        }
    }
    const FigureUnits units(painter, body, body.head());
    QPainterPath back;
    back.addEllipse(QPointF(0, -0.5), 8.6, 8.6);
    if (look.hairStyle == Hair::Long)
        back.addRoundedRect(QRectF(-9, -2, 18, 22), 6, 6);
    const bool bald = look.hairStyle == Hair::Bald;
    const QColor hair = bald ? look.skin : look.hair;
    const QColor skinInk = look.skin == kSkin ? kSkinInk : inkFor(look.skin);
    fillOutlined(painter, mergedOutline(back),
                 linearShade(QPointF(-8, 0), QPointF(8, 0), hair.lighter(112), hair.darker(110)),
                 bald ? skinInk : inkFor(hair), line);
    // Ears stand out either side of the back of the head.
    for (const qreal side : {-1.0, 1.0})
        fillCircle(painter, QPointF(side * 8.4, 1), 1.8, look.skin, skinInk, line);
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
