#pragma once

#include "cardidentity.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace drawassets {

struct CardStyle;

// One suit symbol centred in the box, sized by the box's smaller side. Its
// outlines get a width that suits its size, unless a positive `outline` asks
// for another (a symbol held by a figure takes the figure's line width).
void drawSuitSymbol(QPainter &painter, Suit suit, const QRectF &box, const CardStyle &style,
                    qreal outline = 0);

// The same shapes with free colours, for the major emblems that borrow them.
void drawCup(QPainter &painter, const QRectF &box, const QColor &body, const QColor &light,
             const QColor &ink, qreal outline = 0);
void drawPentacle(QPainter &painter, const QRectF &box, const QColor &disc, const QColor &light,
                  const QColor &star, const QColor &ink, qreal outline = 0);

// How a sword is cut, in shares of its square's side. The pips use the
// broad defaults; scenes that stand many swords side by side want a narrower
// blade and guard so that each one stays clear of the next.
struct SwordCut
{
    qreal bladeHalfWidth = 0.075;
    qreal guardHalfSpan = 0.24;
    qreal guardDepth = 0.075;
    qreal gripHalfWidth = 0.05;
    qreal pommelRadius = 0.06;
};

// An outline width of 0 picks one that suits the size; scenes that show a
// sword beside figures pass the width of the figures' own lines.
void drawSword(QPainter &painter, const QRectF &box, const QColor &blade, const QColor &light,
               const QColor &hilt, const QColor &ink, qreal outline = 0, SwordCut cut = {});
void drawWand(QPainter &painter, const QRectF &box, const QColor &wood, const QColor &light,
              const QColor &leaf, const QColor &ink, qreal outline = 0);

// A wand grown long enough to lean on or plant in the ground: the same wood,
// knots and leaves, from its foot to its head at any length. The leaves open
// `leafAngle` degrees from the wood above them; past 90 they sweep back
// towards the foot, as on a wand flying through the air, and a negative
// angle starts them on the other side.
void drawStaff(QPainter &painter, QPointF foot, QPointF head, qreal thickness,
               const CardStyle &style, qreal leafAngle = 60);

} // namespace drawassets
