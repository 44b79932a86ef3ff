/*
 * Paints the cup, pentacle, sword and wand suit symbols, plus a leafy staff that can point in any
 * direction, each as layered filled and outlined paths. Every symbol is laid out in fractions of
 * s, the side of the largest square centred in its box, so one layout serves every size, and the
 * outline width defaults to a share of s. drawSuitSymbol takes a Suit, reads its colours from a
 * CardStyle and enlarges the box for the narrow swords and wands. Inside each function later paths
 * are painted over earlier ones, and the shapes rely on that order to hide joins.
 */
#include "suitsymbols.h"

#include "cardstyle.h"
#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace drawassets {

namespace {

// Every symbol is laid out on a square of side s centred in its box.
struct Square
{
    // The smaller of the box's width and height; every coordinate in the symbols is a fraction of
    // it.
    qreal s;
    qreal cx;
    // Top edge of the square. In a taller box it sits below the box's top, with equal space left
    // above and below.
    qreal top;
    qreal line; // outline width that suits the size
};

// A positive `outline` overrides the width that suits the size.
Square squareIn(const QRectF &box, qreal outline)
{
    const qreal s = std::min(box.width(), box.height());
    // The default is 3.2% of the side but never under 0.9: a side of 20 gives 0.9, and a side of
    // 50 gives 1.6.
    const qreal line = outline > 0 ? outline : std::max<qreal>(0.9, s * 0.032);
    return {s, box.center().x(), box.center().y() - s / 2, line};
}

} // namespace

void drawCup(QPainter &painter, const QRectF &box, const QColor &body, const QColor &light,
             const QColor &ink, qreal outline)
{
    const auto [s, cx, top, line] = squareIn(box, outline);
    // Rim at 6% of the side below the top; the bowl is 72% of the side wide.
    const qreal rim = top + 0.06 * s;
    const qreal halfWidth = 0.36 * s;

    // The foot rises from a neck 0.14 s wide at 0.80 s and flares to a base 0.56 s wide between
    // 0.94 s and 0.98 s.
    QPainterPath foot;
    foot.moveTo(cx - 0.07 * s, top + 0.80 * s);
    foot.lineTo(cx + 0.07 * s, top + 0.80 * s);
    foot.quadTo(cx + 0.10 * s, top + 0.90 * s, cx + 0.28 * s, top + 0.94 * s);
    foot.lineTo(cx + 0.28 * s, top + 0.98 * s);
    foot.lineTo(cx - 0.28 * s, top + 0.98 * s);
    foot.lineTo(cx - 0.28 * s, top + 0.94 * s);
    foot.quadTo(cx - 0.10 * s, top + 0.90 * s, cx - 0.07 * s, top + 0.80 * s);
    foot.closeSubpath();
    // One horizontal gradient across the bowl's full width is reused for foot, stem and bowl, so
    // the light falls the same on all three.
    const QLinearGradient metal =
        linearShade(QPointF(cx - halfWidth, 0), QPointF(cx + halfWidth, 0), light, body);
    fillOutlined(painter, foot, metal, ink, line);

    QPainterPath stem;
    // The stem runs from 0.48 s to 0.82 s, overlapping the bowl's bottom (0.52) and the foot's
    // neck (0.80), with a knop merged in at 0.64 s; the bowl drawn next covers its top.
    stem.addRect(QRectF(cx - 0.045 * s, top + 0.48 * s, 0.09 * s, 0.34 * s));
    stem.addEllipse(QPointF(cx, top + 0.64 * s), 0.09 * s, 0.05 * s);
    fillOutlined(painter, mergedOutline(stem), metal, ink, line);

    QPainterPath bowl;
    bowl.moveTo(cx - halfWidth, rim);
    bowl.cubicTo(cx - halfWidth, top + 0.40 * s, cx - 0.14 * s, top + 0.52 * s, cx, top + 0.52 * s);
    bowl.cubicTo(cx + 0.14 * s, top + 0.52 * s, cx + halfWidth, top + 0.40 * s, cx + halfWidth,
                 rim);
    bowl.closeSubpath();
    fillOutlined(painter, bowl, metal, ink, line);

    // The open mouth of the cup, darker inside.
    QPainterPath mouth;
    // The mouth ellipse is drawn after the bowl so it covers the bowl's straight top edge along
    // the rim.
    mouth.addEllipse(QPointF(cx, rim), halfWidth, 0.07 * s);
    fillOutlined(painter, mouth, body.darker(150), ink, line);

    // A band of light across the bowl sells the metal.
    QPainterPath band;
    band.addEllipse(QPointF(cx - 0.16 * s, top + 0.24 * s), 0.06 * s, 0.12 * s);
    QColor shine = light;
    shine.setAlpha(200);
    // A transparent pen with zero width gives the highlight a fill with no outline.
    fillOutlined(painter, band, shine, Qt::transparent, 0);
}

void drawPentacle(QPainter &painter, const QRectF &box, const QColor &disc, const QColor &light,
                  const QColor &star, const QColor &ink, qreal outline)
{
    const auto [s, cx, top, line] = squareIn(box, outline);
    const QPointF centre(cx, top + s / 2);
    // Disc of radius 0.46 s; the ring at 0.37 s and the star tips at 0.33 s lie inside it.
    fillCircle(painter, centre, 0.46 * s, radialShade(centre, 0.46 * s, light, disc), ink, line);

    painter.save();
    // Pen only, no brush, so just the ring line is drawn; its width is 3.5% of the side and at
    // least 1.
    painter.setPen(QPen(star, std::max<qreal>(1.0, s * 0.035)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 0.37 * s, 0.37 * s);
    painter.restore();

    fillOutlined(painter, starPath(centre, 0.33 * s, 0.135 * s, 5), star, star.darker(140),
                 line * 0.6);
}

void drawSword(QPainter &painter, const QRectF &box, const QColor &blade, const QColor &light,
               const QColor &hilt, const QColor &ink, qreal outline, SwordCut cut)
{
    const auto [s, cx, top, line] = squareIn(box, outline);
    // The blade's width comes from the cut; its point is at 0.01 s, its shoulders at 0.12 s and it
    // ends at the guard at 0.68 s.
    const qreal half = cut.bladeHalfWidth * s;
    const qreal guardY = top + 0.68 * s;

    QPainterPath edge;
    edge.moveTo(cx, top + 0.01 * s);
    edge.lineTo(cx + half, top + 0.12 * s);
    edge.lineTo(cx + half, guardY);
    edge.lineTo(cx - half, guardY);
    edge.lineTo(cx - half, top + 0.12 * s);
    edge.closeSubpath();
    fillOutlined(painter, edge,
                 linearShade(QPointF(cx - half, 0), QPointF(cx + half, 0), light, blade), ink,
                 line);
    // Fuller: the groove down the middle of the blade.
    strokeLine(painter, QPointF(cx, top + 0.14 * s), QPointF(cx, guardY - 0.04 * s),
               blade.darker(135), std::max<qreal>(0.6, s * 0.014));

    // A thinner guard keeps its rounded ends in proportion, and the grip
    // below it grows by what the guard gives up.
    const qreal guardDepth = cut.guardDepth * s;
    // The corner radius follows the guard's depth relative to 0.075: a depth of 0.075 gives 0.035
    // s, and half that depth gives half the radius.
    const qreal guardRound = 0.035 * (cut.guardDepth / 0.075) * s;
    QPainterPath guard;
    guard.addRoundedRect(
        QRectF(cx - cut.guardHalfSpan * s, guardY, 2 * cut.guardHalfSpan * s, guardDepth),
        guardRound, guardRound);
    fillOutlined(painter, guard, hilt, ink, line);
    QPainterPath grip;
    // The grip is 0.16 s long plus whatever the guard falls short of 0.075 s, so its bottom stays
    // at 0.68 + d + 0.16 + 0.075 - d = 0.915 s for any guard depth d.
    grip.addRoundedRect(QRectF(cx - cut.gripHalfWidth * s, guardY + guardDepth,
                               2 * cut.gripHalfWidth * s, 0.16 * s + (0.075 * s - guardDepth)),
                        0.025 * s, 0.025 * s);
    fillOutlined(painter, grip, hilt.darker(130), ink, line);
    // The pommel is centred at 0.935 s and drawn last, so it covers the grip's lower end.
    fillCircle(painter, QPointF(cx, top + 0.935 * s), cut.pommelRadius * s, hilt, ink, line);
}

void drawWand(QPainter &painter, const QRectF &box, const QColor &wood, const QColor &light,
              const QColor &leaf, const QColor &ink, qreal outline)
{
    const auto [s, cx, top, line] = squareIn(box, outline);
    const qreal half = 0.075 * s;

    // Leaves first so the staff covers where they sprout.
    const struct
    {
        // Fraction of the side down from the top.
        qreal y;
        // Leaf direction in degrees with -90 straight up: -35 and -30 lean up and right, -145 up
        // and left.
        qreal angle;
    } sprouts[] = {{0.22, -35}, {0.42, -145}, {0.64, -30}};
    for (const auto &sprout : sprouts) {
        const QPointF base(cx, top + sprout.y * s);
        fillOutlined(painter, leafPath(base, 0.24 * s, 0.075 * s, sprout.angle), leaf,
                     leaf.darker(170), line * 0.7);
    }

    QPainterPath staff;
    // The staff tapers to 0.8 of its half-width at the top.
    staff.moveTo(cx - half * 0.8, top + 0.05 * s);
    staff.lineTo(cx + half * 0.8, top + 0.05 * s);
    staff.lineTo(cx + half, top + 0.95 * s);
    staff.lineTo(cx - half, top + 0.95 * s);
    staff.closeSubpath();
    fillOutlined(painter, staff,
                 linearShade(QPointF(cx - half, 0), QPointF(cx + half, 0), light, wood), ink, line);
    // Knots on the wood.
    strokeLine(painter, QPointF(cx - half * 0.5, top + 0.33 * s),
               QPointF(cx + half * 0.3, top + 0.36 * s), wood.darker(150), line * 0.8);
    strokeLine(painter, QPointF(cx - half * 0.3, top + 0.55 * s),
               QPointF(cx + half * 0.5, top + 0.52 * s), wood.darker(150), line * 0.8);

    // The end caps are drawn last so they cover the staff's flat top and bottom.
    QPainterPath ends;
    ends.addEllipse(QPointF(cx, top + 0.05 * s), half * 1.3, 0.035 * s);
    ends.addEllipse(QPointF(cx, top + 0.95 * s), half * 1.4, 0.04 * s);
    fillOutlined(painter, ends, wood.darker(120), ink, line);
}

void drawStaff(QPainter &painter, QPointF foot, QPointF head, qreal thickness,
               const CardStyle &style, qreal leafAngle)
{
    const QPointF along = head - foot;
    const qreal length = std::hypot(along.x(), along.y());
    const qreal half = thickness / 2;
    // Outline width is 12% of the thickness but never under 0.9.
    const qreal line = std::max<qreal>(0.9, thickness * 0.12);
    painter.save();
    painter.translate(foot);
    // atan2(x, -y) is the turn from straight up to the foot-to-head direction: a head directly
    // right of the foot gives 90 degrees, and Qt's clockwise rotation then turns the upright
    // layout to point right.
    painter.rotate(qRadiansToDegrees(std::atan2(along.x(), -along.y())));
    // Laid out upright from the foot at 0 to the head at -length.
    for (int i = 0; i < 4; ++i) {
        // Four leaves at 55%, 68%, 81% and 94% of the length, alternating sides by leafAngle
        // either side of straight up; they are drawn before the staff so its body covers their
        // bases.
        const qreal at = -length * (0.55 + 0.13 * i);
        const qreal angle = i % 2 ? -90 - leafAngle : -90 + leafAngle;
        fillOutlined(painter, leafPath(QPointF(0, at), thickness * 2.3, thickness * 0.7, angle),
                     style.symbolAccent, style.symbolAccent.darker(170), line * 0.7);
    }
    QPainterPath staff;
    staff.moveTo(-half * 0.8, -length);
    staff.lineTo(half * 0.8, -length);
    staff.lineTo(half, 0);
    staff.lineTo(-half, 0);
    staff.closeSubpath();
    fillOutlined(
        painter, staff,
        linearShade(QPointF(-half, 0), QPointF(half, 0), style.symbolLight, style.symbolMain),
        style.ink, line);
    // Two knots at 30% and 62% of the length, each slanting up by 0.3 of the thickness.
    for (const qreal at : {0.3, 0.62}) {
        const qreal y = -length * at;
        strokeLine(painter, QPointF(-half * 0.5, y), QPointF(half * 0.3, y - thickness * 0.3),
                   style.symbolMain.darker(150), line * 0.8);
    }
    QPainterPath ends;
    ends.addEllipse(QPointF(0, -length), half * 1.3, thickness * 0.28);
    ends.addEllipse(QPointF(0, 0), half * 1.35, thickness * 0.3);
    fillOutlined(painter, ends, style.symbolMain.darker(120), style.ink, line);
    // Undoes the translate and rotate so the caller's transform is untouched.
    painter.restore();
}

void drawSuitSymbol(QPainter &painter, Suit suit, const QRectF &box, const CardStyle &style,
                    qreal outline)
{
    // Swords and wands are narrow, so they may grow a little past the box
    // and still keep clear of their neighbours.
    const bool narrow = suit == Suit::Swords || suit == Suit::Wands;
    // Each side moves out by 10% of the box height: a 40 by 40 box becomes 48 by 48, so a sword or
    // wand comes out 20% larger than a cup in the same box.
    const qreal grow = box.height() * 0.1;
    const QRectF tall = narrow ? box.adjusted(-grow, -grow, grow, grow) : box;
    // There is no default branch, so a suit not listed here draws nothing.
    switch (suit) {
    case Suit::Cups:
        drawCup(painter, box, style.symbolMain, style.symbolLight, style.ink, outline);
        break;
    case Suit::Pentacles:
        drawPentacle(painter, box, style.symbolMain, style.symbolLight, style.symbolAccent,
                     style.ink, outline);
        break;
    case Suit::Swords:
        drawSword(painter, tall, style.symbolMain, style.symbolLight, style.symbolAccent, style.ink,
                  outline);
        break;
    case Suit::Wands:
        drawWand(painter, tall, style.symbolMain, style.symbolLight, style.symbolAccent, style.ink,
                 outline);
        break;
    }
}

} // namespace drawassets
