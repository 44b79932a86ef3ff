/*
 * Draws a figure turned away from the viewer by drawing the front-facing body and then covering
 * it. drawBodyFromBehind passes drawBody a copy of the look without a beard. On a standing figure
 * with a set cloak colour it adds a cloak and two folds over the back. It ends with
 * drawBackOfHead, which paints a hair or skin mass over the face, lengthened downward for hair
 * that falls down the back, with ears beside other styles, a few strands and, for a bun, a knot.
 */
#include "figurefrombehind.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets {

namespace {

// A standing figure's cloak hanging over its back from the shoulders to
// the ground, in figure units round the feet.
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

bool fallsDownTheBack(Hair hair)
{
    return hair == Hair::Long || hair == Hair::Wavy || hair == Hair::Braids;
}

} // namespace

void drawBodyFromBehind(QPainter &painter, const Body &body, const Look &look)
{
    // The caller's Look is copied rather than changed, and only the copy loses its beard, so no
    // beard drawn by drawBody shows from behind.
    Look front = look;
    front.beard = false;
    drawBody(painter, body, front);
    // A default-constructed QColor is invalid, so a look with no cloak colour gets no cloak; only
    // the standing pose gets one, as the cloak path is fixed in standing-figure units.
    if (look.cloak.isValid() && body.pose == Pose::Standing) {
        const FigureUnits units(painter, body);
        const qreal line = body.lineWidth();
        fillOutlined(painter, backCloakPath(),
                     linearShade(QPointF(-20, 0), QPointF(20, 0), look.cloak.lighter(115),
                                 look.cloak.darker(115)),
                     inkFor(look.cloak), line);
        // Folds fall from the shoulders.
        for (const qreal x : {-6.0, 5.0}) {
            // The folds widen as they fall: for x = -6 the fold runs from (-3.6, -66) to (-10.8,
            // -4), and for x = 5 from (3, -66) to (9, -4).
            QPainterPath fold;
            fold.moveTo(x * 0.6, -66);
            fold.quadTo(x * 1.2, -30, x * 1.8, -4);
            strokePath(painter, fold, look.cloak.darker(135), line);
        }
    }
    // Drawn last so it covers whatever drawBody put on the face.
    drawBackOfHead(painter, body, look);
}

void drawBackOfHead(QPainter &painter, const Body &body, const Look &look)
{
    const FigureUnits units(painter, body, body.head());
    const qreal line = body.lineWidth();
    const bool bald = look.hairStyle == Hair::Bald;
    const bool falling = fallsDownTheBack(look.hairStyle);
    // The default skin colour has its own outline colour; any other skin takes the one inkFor
    // derives.
    const QColor skinInk = look.skin == kSkin ? kSkinInk : inkFor(look.skin);
    // The ears sit at x = ±8.4 with radius 1.8, across the head's 8.6 edge, and go first so the
    // head covers their inner halves.
    if (!falling) {
        // Ears stand out either side of the back of the head.
        for (const qreal side : {-1.0, 1.0})
            fillCircle(painter, QPointF(side * 8.4, 1), 1.8, look.skin, skinInk, line);
    }
    QPainterPath back;
    back.addEllipse(QPointF(0, -0.5), 8.6, 8.6);
    // The rounded block reaches y = 20 and is merged with the head circle, so long hair is filled
    // and outlined as one shape.
    if (falling)
        back.addRoundedRect(QRectF(-9.5, -4, 19, 24), 7, 7);
    const QColor hair = bald ? look.skin : look.hair;
    fillOutlined(painter, mergedOutline(back),
                 linearShade(QPointF(-8, -8), QPointF(8, 8), hair.lighter(115), hair),
                 bald ? skinInk : inkFor(hair), line);
    // A bald head gets no strands or bun.
    if (bald)
        return;
    // A few strands give the hair a direction.
    for (const qreal x : {-3.5, 0.0, 3.5}) {
        QPainterPath strand;
        strand.moveTo(x * 0.6, -7.5);
        // Strands end at y = 16 on falling hair, to run down it, and at y = 5 otherwise.
        strand.quadTo(x * 1.3, -1, x, falling ? 16 : 5);
        strokePath(painter, strand, hair.darker(130), line * 0.6);
    }
    if (look.hairStyle == Hair::Bun)
        fillCircle(painter, QPointF(0, 4.5), 4.2, hair, inkFor(hair), line);
}

} // namespace drawassets
