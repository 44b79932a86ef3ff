/*
 * Paints the props of the Swords cards in design-box units. Each function builds its shapes from
 * its arguments and paints them through the shared fill and stroke helpers, so later shapes in a
 * function cover earlier ones. The functions share nothing but the constant colours. The tent and
 * the quilt save and restore the painter around their clips, so those clips end with them. The
 * olive sprig and the palm frond hang on one curve from sprigStem and set their leaves by its
 * angle.
 */
#include "swordsprops.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::swords {

namespace {

// Gold and its ink serve the crown and the yod; the boat colours serve both sides of the punt, and
// the boat ink also edges the pole.
const QColor kGold(0xe8bf3a);
const QColor kGoldInk(0x6a4a00);
const QColor kBoatWood(0x7a5434);
const QColor kBoatInk(0x2e1a0a);

// The curve a hanging sprig follows: out from the stalk, then drooping.
QPainterPath sprigStem(QPointF stalk, QPointF tip)
{
    // The control point sits at the tip's x but only 15% of the way down, so the stem leaves the
    // stalk almost level and droops near the tip: a stalk at (40, 52) and a tip at (26, 90) give a
    // control point of (26, 57.7).
    QPainterPath stem;
    stem.moveTo(stalk);
    stem.quadTo(QPointF(tip.x(), stalk.y() + (tip.y() - stalk.y()) * 0.15), tip);
    return stem;
}

qreal angleAt(const QPainterPath &path, qreal percent)
{
    // angleAtPercent counts degrees counter-clockwise with y pointing up; flipping the sign turns
    // the angle the way angles turn on the painter's y-down page, which the leaf offsets are added
    // to.
    return -path.angleAtPercent(percent);
}

} // namespace

void drawHeart(QPainter &painter, const QRectF &box)
{
    const QPainterPath heart = heartPath(box);
    fillOutlined(painter, heart,
                 radialShade(box.center() - QPointF(0, box.height() * 0.1), box.width() * 0.6,
                             QColor(0xf0606a), QColor(0xb01828)),
                 QColor(0x4a0610), 1.2);
    // A gleam on the left lobe makes it round rather than flat.
    QPainterPath gleam;
    // A small upright oval 24% across and 24% down the box, its radii 6% of the width and 9% of
    // the height.
    gleam.addEllipse(QPointF(box.left() + box.width() * 0.24, box.top() + box.height() * 0.24),
                     box.width() * 0.06, box.height() * 0.09);
    fillOutlined(painter, gleam, QColor(255, 235, 235, 170), Qt::transparent, 0);
}

void drawCrown(QPainter &painter, QPointF centre, qreal width)
{
    // band, a fifth of the width, sets every height in the crown: the lower edge hangs band/2
    // below centre and the points stand 1.6 or 2.2 bands above it.
    const qreal half = width / 2;
    const qreal band = width * 0.2;
    QPainterPath crown;
    crown.moveTo(centre + QPointF(-half, band / 2));
    crown.lineTo(centre + QPointF(-half * 1.05, -band * 1.6));
    for (int i = 0; i < 4; ++i) {
        // Each of the four teeth has its valley in the middle of its quarter of the width and its
        // point at the quarter's right end, with even teeth taller. With width 24 the points fall
        // at x -6, 0, 6 and 12 at heights -10.56, -7.68, -10.56 and -7.68, so the last point is
        // level with the right corner.
        const qreal x = -half + width * (i + 0.5) / 4;
        crown.lineTo(centre + QPointF(x, -band * 0.5));
        crown.lineTo(centre + QPointF(x + width / 8, -band * (i % 2 ? 1.6 : 2.2)));
    }
    crown.lineTo(centre + QPointF(half * 1.05, -band * 1.6));
    crown.lineTo(centre + QPointF(half, band / 2));
    // The base returns through a control point 1.1 bands below centre, bowing the lower edge
    // downward.
    crown.quadTo(centre + QPointF(0, band * 1.1), centre + QPointF(-half, band / 2));
    crown.closeSubpath();
    fillOutlined(painter, crown,
                 linearShade(centre + QPointF(-half, 0), centre + QPointF(half, 0),
                             kGold.lighter(135), kGold.darker(110)),
                 kGoldInk, 0.8);
    QPainterPath rim;
    rim.moveTo(centre + QPointF(-half, -band * 0.1));
    rim.quadTo(centre + QPointF(0, band * 0.5), centre + QPointF(half, -band * 0.1));
    strokePath(painter, rim, kGoldInk, 0.6);
    fillCircle(painter, centre + QPointF(0, band * 0.25), band * 0.35, QColor(0xd03040), kGoldInk,
               0.5);
    for (const qreal x : {-0.55, 0.55})
        fillCircle(painter, centre + QPointF(x * half, band * 0.15), band * 0.25, QColor(0x3060c0),
                   kGoldInk, 0.5);
}

void drawOliveSprig(QPainter &painter, QPointF stalk, QPointF tip)
{
    const QColor leaf(0x7f9c5a);
    const QPainterPath stem = sprigStem(stalk, tip);
    // Stroked before the leaves so they cover it where they join.
    strokePath(painter, stem, QColor(0x4a3a20), 1.0);
    for (int i = 1; i <= 6; ++i) {
        // Dividing by 6.5 spreads the six pairs from t ≈ 0.15 to t ≈ 0.92, clear of both the stalk
        // and the tip.
        const qreal t = i / 6.5;
        const QPointF at = stem.pointAtPercent(t);
        const qreal along = angleAt(stem, t);
        for (const qreal side : {-50.0, 50.0})
            fillOutlined(painter, leafPath(at, 5.5, 1.5, along + side), leaf, leaf.darker(200),
                         0.5);
    }
    for (const qreal t : {0.3, 0.62})
        fillCircle(painter, stem.pointAtPercent(t) + QPointF(1.5, 2), 1.3, QColor(0x3a3a4a),
                   QColor(0x101018), 0.4);
}

void drawPalmFrond(QPainter &painter, QPointF stalk, QPointF tip)
{
    const QColor leaf(0x4f9440);
    const QPainterPath stem = sprigStem(stalk, tip);
    // Narrow leaflets either side of the rib, shorter towards the tip.
    for (int i = 1; i <= 11; ++i) {
        // Eleven pairs run from t = 1/12 to 11/12, their length shrinking from about 7.2 near the
        // stalk to about 4.3 near the tip.
        const qreal t = i / 12.0;
        const QPointF at = stem.pointAtPercent(t);
        const qreal along = angleAt(stem, t);
        const qreal length = 7.5 - 3.5 * t;
        for (const qreal side : {-40.0, 40.0})
            fillOutlined(painter, leafPath(at, length, 0.9, along + side), leaf, leaf.darker(210),
                         0.4);
    }
    // Unlike the olive's stem, the rib is stroked after the leaflets, so it lies over their bases.
    strokePath(painter, stem, QColor(0x2f5a22), 1.1);
}

void drawYod(QPainter &painter, QPointF centre, qreal size)
{
    fillOutlined(painter, dropPath(centre, size), QColor(0xf6d25a), kGoldInk, 0.6);
}

void drawTomb(QPainter &painter, const QRectF &box)
{
    const QColor stone(0xc4bcae);
    const QColor ink = stone.darker(240);
    QPainterPath chest;
    // The chest is inset 2 at the sides and 5 at the top. The lid, drawn last, overlaps it by 0.5
    // and juts 2 past each side. For a box of (5, 108, 90, 46) the chest runs y 113–154 and the
    // lid y 108–113.5.
    chest.addRect(box.adjusted(2, 5, -2, 0));
    fillOutlined(painter, chest,
                 linearShade(box.topLeft(), box.bottomLeft(), stone, stone.darker(118)), ink, 0.9);
    QPainterPath panel;
    panel.addRect(box.adjusted(7, 11, -7, -6));
    fillOutlined(painter, panel, stone.darker(108), stone.darker(150), 0.7);
    QPainterPath lid;
    lid.addRect(QRectF(box.left(), box.top(), box.width(), 5.5));
    fillOutlined(painter, lid, stone.lighter(110), ink, 0.9);
}

void drawPuntFarSide(QPainter &painter, qreal left, qreal right, qreal gunwale)
{
    QPainterPath inside;
    // The top edge rises from gunwale - 3 at the stern to gunwale - 8 near the bow; the near side,
    // drawn later, covers everything below its gunwale.
    inside.moveTo(left + 4, gunwale - 8);
    inside.lineTo(right, gunwale - 3);
    inside.lineTo(right, gunwale + 2);
    inside.lineTo(left + 6, gunwale + 2);
    inside.closeSubpath();
    fillOutlined(painter, inside, kBoatWood.darker(140), kBoatInk, 0.8);
}

void drawPuntNearSide(QPainter &painter, qreal left, qreal right, qreal gunwale)
{
    const qreal depth = 13;
    QPainterPath hull;
    // From the raised bow point 7 above the gunwale, the top curves down to meet the gunwale 24
    // along. The bottom runs 13 below it, and the stern slants in by 2.
    hull.moveTo(left, gunwale - 7);
    hull.quadTo(left + 10, gunwale - 1, left + 24, gunwale);
    hull.lineTo(right, gunwale);
    hull.lineTo(right - 2, gunwale + depth);
    hull.lineTo(left + 22, gunwale + depth);
    hull.quadTo(left + 8, gunwale + depth - 2, left, gunwale - 7);
    hull.closeSubpath();
    fillOutlined(painter, hull,
                 linearShade(QPointF(0, gunwale), QPointF(0, gunwale + depth),
                             kBoatWood.lighter(115), kBoatWood.darker(115)),
                 kBoatInk, 1.0);
    // Planks along the side.
    for (const qreal y : {gunwale + 4.5, gunwale + 9}) {
        QPainterPath seam;
        seam.moveTo(left + 6 + (y - gunwale), y - 2.5 + (y - gunwale) * 0.25);
        seam.quadTo(left + 18, y, left + 30, y);
        seam.lineTo(right - 1.5, y);
        strokePath(painter, seam, kBoatWood.darker(150), 0.6);
    }
}

void drawPole(QPainter &painter, QPointF from, QPointF to, qreal thickness)
{
    const QColor wood(0x9a6a3a);
    // The ink goes first and 1.6 wider, leaving 0.8 of it showing along each edge of the wood.
    strokeLine(painter, from, to, kBoatInk, thickness + 1.6);
    strokeLine(painter, from, to, wood, thickness);
}

void drawTent(QPainter &painter, QPointF base, qreal width, qreal height, const QColor &canvas,
              const QColor &stripe)
{
    const qreal half = width / 2;
    const QPointF peak = base + QPointF(0, -height);
    QPainterPath tent;
    tent.moveTo(base + QPointF(-half, 0));
    tent.quadTo(base + QPointF(-half * 0.7, -height * 0.55), peak);
    tent.quadTo(base + QPointF(half * 0.7, -height * 0.55), base + QPointF(half, 0));
    tent.quadTo(base + QPointF(0, 1.5), base + QPointF(-half, 0));
    tent.closeSubpath();
    const QColor ink = canvas.darker(250);
    fillOutlined(painter, tent, canvas, ink, 0.7);
    painter.save();
    // IntersectClip narrows any clip the caller already set. The stripes reach 1 below base so
    // they meet the foot, whose curve sags 0.75 below it.
    painter.setClipPath(tent, Qt::IntersectClip);
    // Stripes of the second colour fanning down from the peak.
    for (const qreal at : {-0.66, -0.2, 0.26, 0.72}) {
        QPainterPath band;
        band.moveTo(peak);
        band.lineTo(base + QPointF(half * at, 1));
        band.lineTo(base + QPointF(half * (at + 0.22), 1));
        band.closeSubpath();
        fillOutlined(painter, band, stripe, Qt::transparent, 0);
    }
    painter.restore();
    // Stroked again because the stripes painted over the inner part of the first outline.
    strokePath(painter, tent, ink, 0.7);
    // The door flap, a dark slit.
    QPainterPath door;
    door.moveTo(base + QPointF(-2, 0.5));
    door.lineTo(base + QPointF(0, -height * 0.42));
    door.lineTo(base + QPointF(2, 0.5));
    door.closeSubpath();
    fillOutlined(painter, door, canvas.darker(200), ink, 0.5);
    // The pole rises a quarter of the height above the peak, and the pennant flies to the right
    // from its top.
    const QPointF top = peak + QPointF(0, -height * 0.25);
    strokeLine(painter, peak, top, QColor(0x4a3420), 0.7);
    QPainterPath pennant;
    pennant.moveTo(top);
    pennant.lineTo(top + QPointF(height * 0.3, 1.2));
    pennant.lineTo(top + QPointF(0, 2.4));
    pennant.closeSubpath();
    fillOutlined(painter, pennant, stripe, stripe.darker(220), 0.4);
}

void drawBed(QPainter &painter, qreal left, qreal right, qreal mattress, qreal floor, Side headEnd)
{
    const QColor wood(0x8a5a32);
    const QColor ink = wood.darker(260);
    const QBrush grain =
        linearShade(QPointF(0, mattress), QPointF(0, floor), wood.lighter(110), wood.darker(115));
    QPainterPath side;
    side.addRect(QRectF(left + 4, mattress, right - left - 8, floor - mattress));
    fillOutlined(painter, side, grain, ink, 0.9);
    // The carving on the side panel: one figure striking down another.
    const QColor carved = wood.darker(135);
    const QRectF panel(left + 14, mattress + 5, right - left - 28, floor - mattress - 10);
    QPainterPath sunk;
    sunk.addRect(panel);
    fillOutlined(painter, sunk, wood.darker(112), ink, 0.6);
    // The standing figure has one arm raised up and back to the left. The fallen one lies to its
    // left, a short slanted line with its head at the lower end.
    const QPointF standing(panel.center().x() + 4, panel.bottom() - 1);
    strokeLine(painter, standing, standing + QPointF(-1, -12), carved, 2.2);
    fillCircle(painter, standing + QPointF(-1, -14), 1.8, carved, Qt::transparent, 0);
    strokeLine(painter, standing + QPointF(-1, -10), standing + QPointF(-8, -14), carved, 1.2);
    const QPointF fallen(panel.center().x() - 10, panel.bottom() - 2);
    strokeLine(painter, fallen, fallen + QPointF(9, -3), carved, 2.2);
    fillCircle(painter, fallen + QPointF(-1.5, 0.5), 1.8, carved, Qt::transparent, 0);

    // headEnd picks which end gets the taller post: with Side::Left the left post tops out at
    // mattress - 30 and the one at right - 6 at mattress - 14.
    const qreal head = mattress - 30;
    const qreal foot = mattress - 14;
    const bool headLeft = headEnd == Side::Left;
    for (const auto &[x, top] :
         {std::pair(left, headLeft ? head : foot), std::pair(right - 6, headLeft ? foot : head)}) {
        QPainterPath post;
        post.addRoundedRect(QRectF(x, top, 6, floor - top), 1.5, 1.5);
        fillOutlined(painter, post, grain, ink, 0.9);
        fillCircle(painter, QPointF(x + 3, top - 2), 3, wood.lighter(112), ink, 0.8);
    }
}

void drawQuilt(QPainter &painter, qreal left, qreal right, qreal top, qreal hem)
{
    QPainterPath quilt;
    quilt.moveTo(left, top + 2);
    quilt.quadTo((left + right) / 2, top - 3, right, top + 1);
    quilt.lineTo(right + 1, hem);
    quilt.lineTo(left - 1, hem);
    quilt.closeSubpath();
    const QColor ink(0x1a1a2a);
    fillOutlined(painter, quilt, QColor(0x2a4a8a), ink, 0.9);
    painter.save();
    // The clip trims the square patches to the arched top and flared sides. Rows start at top - 3
    // so the arch is covered, and the last row may run past hem.
    painter.setClipPath(quilt, Qt::IntersectClip);
    // Patches: red ones with a rose, blue ones with a gold planet sign.
    constexpr qreal patch = 7;
    int row = 0;
    for (qreal y = top - 3; y < hem; y += patch, ++row) {
        int column = 0;
        for (qreal x = left; x < right; x += patch, ++column) {
            const QRectF square(x, y, patch, patch);
            const QPointF centre = square.center();
            // The patches alternate like a chessboard on row + column. Odd squares split again on
            // (row + column) % 4, with 1 taking the sun's sign and 3 Venus's, so row 0 runs red,
            // sun, red, Venus and row 1 runs sun, red, Venus.
            if ((row + column) % 2 == 0) {
                QPainterPath red;
                red.addRect(square);
                fillOutlined(painter, red, QColor(0xb83a3a), ink, 0.5);
                fillCircle(painter, centre, 1.8, QColor(0xf2a0a0), QColor(0x5a1010), 0.4);
            } else {
                QPainterPath blue;
                blue.addRect(square);
                fillOutlined(painter, blue, QColor(0x2a4a8a), ink, 0.5);
                const QColor gold(0xe8c050);
                if ((row + column) % 4 == 1) {
                    // The sun's sign: a ring with a dot.
                    painter.save();
                    painter.setPen(QPen(gold, 0.6));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawEllipse(centre, 1.7, 1.7);
                    painter.restore();
                    fillCircle(painter, centre, 0.5, gold, Qt::transparent, 0);
                } else {
                    // Venus's: a ring over a cross.
                    painter.save();
                    painter.setPen(QPen(gold, 0.6));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawEllipse(centre + QPointF(0, -1), 1.3, 1.3);
                    painter.restore();
                    strokeLine(painter, centre + QPointF(0, 0.3), centre + QPointF(0, 2.8), gold,
                               0.6);
                    strokeLine(painter, centre + QPointF(-1, 1.8), centre + QPointF(1, 1.8), gold,
                               0.6);
                }
            }
        }
    }
    painter.restore();
    // Stroked again over the patches once the clip is lifted.
    strokePath(painter, quilt, ink, 0.9);
}

} // namespace drawassets::swords
