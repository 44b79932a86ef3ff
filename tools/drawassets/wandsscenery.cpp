/*
 * Paints the Wands scenery pieces in design-box units. Each function builds QPainterPaths and
 * paints them through the shared fill and stroke helpers, back parts first and outlines last where
 * they must overlap. Any function that clips or transforms the painter saves it first and restores
 * it before it returns. landBelow runs two units past every edge of the 100 x 168 box, so its
 * outline strokes fall outside the picture.
 */
#include "wandsscenery.h"

#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace drawassets::wands {

namespace {

const QColor kRoof(0xb0583a);
const QColor kRoofInk(0x5a2a18);

// Splits left..right into count equal steps and puts a merlon half a step wide in the middle of
// each. For example, left 0, right 20 and size 2 give count round(20 / 4) = 5 and step 4, so the
// merlons are 2 wide and start at x = 1, 5, 9, 13 and 17. Each merlon rises size above top and
// reaches 0.5 below it, so it overlaps the body it sits on.
void addBattlements(QPainterPath &path, qreal left, qreal right, qreal top, qreal size)
{
    const int count = qMax(2, qRound((right - left) / (size * 2)));
    const qreal step = (right - left) / count;
    for (int i = 0; i < count; ++i)
        path.addRect(QRectF(left + i * step + step * 0.25, top - size, step * 0.5, size + 0.5));
}

} // namespace

// The skyline must end on the right. Its current point is joined to the bottom-right corner, then
// the bottom-left corner, and closeSubpath returns to the skyline's first point.
QPainterPath landBelow(const QPainterPath &skyline)
{
    QPainterPath land = skyline;
    land.lineTo(102, 170);
    land.lineTo(-2, 170);
    land.closeSubpath();
    return land;
}

// Every size is a fraction of width. Width 16 gives a keep 8.32 wide and 8.8 tall, towers 3.2 wide
// and 8 tall centred 6.72 either side, roofs rising another 4.16, and a line width of qMax(0.6,
// 0.32) = 0.6.
void drawCastle(QPainter &painter, QPointF base, qreal width, const QColor &stone)
{
    const QColor ink = stone.darker(230);
    const qreal line = qMax<qreal>(0.6, width * 0.02);
    const qreal x = base.x();
    const qreal y = base.y();
    const qreal keepHalf = width * 0.26;
    const qreal keepTop = y - width * 0.55;

    QPainterPath keep;
    keep.addRect(QRectF(x - keepHalf, keepTop, 2 * keepHalf, y - keepTop));
    addBattlements(keep, x - keepHalf, x + keepHalf, keepTop, width * 0.06);
    QPainterPath wall;
    wall.addRect(QRectF(x - width / 2, y - width * 0.28, width, width * 0.28));
    addBattlements(wall, x - width / 2, x + width / 2, y - width * 0.28, width * 0.05);
    // The wall is painted before the keep, so the keep covers the middle of it.
    fillOutlined(painter, mergedOutline(wall), stone.darker(108), ink, line);
    fillOutlined(painter, mergedOutline(keep), stone, ink, line);

    // The towers come after the keep and wall, so they cover both ends of the wall. They stand
    // from 0.32 to 0.52 of width out, a little past the wall's end at 0.5.
    for (const qreal side : {-1.0, 1.0}) {
        const qreal tx = x + side * width * 0.42;
        const qreal half = width * 0.1;
        const qreal top = y - width * 0.5;
        QPainterPath tower;
        tower.addRect(QRectF(tx - half, top, 2 * half, y - top));
        // Only the x positions matter for this horizontal shade, which runs lighter on the left to
        // darker on the right.
        fillOutlined(painter, tower,
                     linearShade(QPointF(tx - half, 0), QPointF(tx + half, 0), stone.lighter(110),
                                 stone.darker(115)),
                     ink, line);
        QPainterPath roof;
        roof.moveTo(tx - half * 1.3, top);
        roof.lineTo(tx, top - width * 0.26);
        roof.lineTo(tx + half * 1.3, top);
        roof.closeSubpath();
        fillOutlined(painter, roof, kRoof, kRoofInk, line);
    }
    // A gate and a few windows, dark against the stone.
    QPainterPath openings;
    openings.addRoundedRect(QRectF(x - width * 0.07, y - width * 0.16, width * 0.14, width * 0.16),
                            width * 0.06, width * 0.06);
    for (const qreal at : {-0.12, 0.12})
        openings.addRoundedRect(QRectF(x + at * width - width * 0.025, keepTop + width * 0.1,
                                       width * 0.05, width * 0.09),
                                width * 0.02, width * 0.02);
    // The openings are painted last, in the outline colour and with no stroke, so they show on top
    // of the stone.
    fillOutlined(painter, openings, ink, Qt::transparent, 0);
}

// The wall starts 4 below top and the 5-tall coping starts at top, so the coping overlaps the wall
// by 1. The coping is painted after the restore, so the clip does not cut it.
void drawParapet(QPainter &painter, qreal top, const QColor &stone)
{
    const QColor ink = stone.darker(230);
    QPainterPath wall;
    wall.addRect(QRectF(-2, top + 4, 104, 170 - top - 4));
    fillOutlined(painter, wall,
                 linearShade(QPointF(0, top), QPointF(0, 170), stone, stone.darker(125)), ink, 1);
    painter.save();
    painter.setClipPath(wall);
    // Courses are 9 apart, and the vertical joints are every 20, starting at 16 or 6 in alternate
    // rows so they stagger. With top 140, rows fall at 144, 153 and 162, and row 0 has joints at
    // 16, 36, 56, 76 and 96. The clip cuts off the joints of the last course that run past 170.
    int row = 0;
    for (qreal y = top + 4; y < 170; y += 9, ++row) {
        strokeLine(painter, QPointF(-2, y), QPointF(102, y), stone.darker(150), 0.6);
        for (qreal x = row % 2 ? 6 : 16; x < 102; x += 20)
            strokeLine(painter, QPointF(x, y), QPointF(x, y + 9), stone.darker(150), 0.6);
    }
    painter.restore();
    QPainterPath coping;
    coping.addRect(QRectF(-2, top, 104, 5));
    fillOutlined(painter, coping,
                 linearShade(QPointF(0, top), QPointF(0, top + 5), stone.lighter(118), stone), ink,
                 1);
}

// The sea is filled without an outline. The lands and meridians are clipped to the ball, so the
// left land, which reaches x = -1.1, is trimmed. The outline is stroked last, over those clipped
// edges.
void drawGlobe(QPainter &painter, QPointF centre, qreal radius)
{
    const QColor sea(0x4a86c0);
    const QColor land(0x7aa84a);
    const qreal line = qMax<qreal>(0.7, radius * 0.1);
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    fillOutlined(painter, ball, radialShade(centre, radius, sea.lighter(150), sea), Qt::transparent,
                 0);
    painter.save();
    painter.setClipPath(ball);
    // Maps coordinates given in units of radius around centre.
    const auto at = [&](qreal x, qreal y) { return centre + QPointF(x, y) * radius; };
    QPainterPath lands;
    lands.moveTo(at(-0.9, -0.5));
    lands.cubicTo(at(-0.4, -0.9), at(0.1, -0.6), at(-0.1, -0.2));
    lands.cubicTo(at(-0.3, 0.2), at(-0.1, 0.6), at(-0.5, 0.8));
    lands.cubicTo(at(-0.9, 0.5), at(-1.1, 0), at(-0.9, -0.5));
    lands.moveTo(at(0.3, 0.1));
    lands.cubicTo(at(0.7, -0.2), at(1.0, 0.2), at(0.8, 0.5));
    lands.cubicTo(at(0.6, 0.8), at(0.3, 0.6), at(0.3, 0.1));
    fillOutlined(painter, lands, land, land.darker(200), line * 0.6);
    QPainterPath meridians;
    meridians.addEllipse(centre, radius * 0.45, radius);
    meridians.moveTo(at(-1, 0));
    meridians.lineTo(at(1, 0));
    strokePath(painter, meridians, QColor(255, 255, 255, 110), line * 0.5);
    painter.restore();
    fillOutlined(painter, ball, Qt::NoBrush, QColor(0x1a3050), line);
}

void drawLily(QPainter &painter, QPointF base, QPointF head, qreal size)
{
    const QColor petals(0xfbfbf4);
    const QColor edge(0x8a8a80);
    strokeLine(painter, base, head, QColor(0x3f8a2a), size * 0.18);
    const QPointF along = head - base;
    // The stem's direction in degrees, from the y-down painter coordinates. The leaf is turned 40
    // degrees off it and the three petals lie at -38, +38 and 0 degrees.
    const qreal angle = qRadiansToDegrees(std::atan2(along.y(), along.x()));
    fillOutlined(painter, leafPath(base + along * 0.4, size * 0.9, size * 0.22, angle - 40),
                 QColor(0x4fa83a), QColor(0x1a4010), 0.5);
    // The middle petal is drawn last, so it lies over the side petals.
    for (const qreal turn : {-38.0, 38.0, 0.0})
        fillOutlined(painter, leafPath(head, size, size * 0.3, angle + turn), petals, edge, 0.5);
}

void drawGarland(QPainter &painter, QPointF from, QPointF to, qreal sag)
{
    const QColor leaf(0x4a9a46);
    const QColor leafInk(0x1e4a1a);
    // A quadratic curve passes its midpoint halfway between the chord's middle and the control
    // point, so doubling sag makes the rope hang exactly sag below the chord. From (0, 0) to (40,
    // 0) with sag 5, the control point is (20, 10) and the curve's middle is (20, 5).
    const QPointF middle = (from + to) / 2 + QPointF(0, 2 * sag);
    QPainterPath rope;
    rope.moveTo(from);
    rope.quadTo(middle, to);
    // A wide dark stroke under a narrower light one gives the rope an outline.
    strokePath(painter, rope, leafInk, 4.2);
    strokePath(painter, rope, leaf.darker(115), 2.6);
    // About one leaf every 3.2 units along the rope, with at least 4 intervals. The loop includes
    // both ends, so a rope of length 32 gets 11 leaves.
    const int count = qMax(4, qRound(rope.length() / 3.2));
    for (int i = 0; i <= count; ++i) {
        const qreal t = qreal(i) / count;
        const QPointF at = rope.pointAtPercent(t);
        // angleAtPercent counts counter-clockwise, while the painter's y axis points down, hence
        // the sign flip. The ±55 alternates the leaves to either side.
        const qreal heading = -rope.angleAtPercent(t);
        fillOutlined(painter, leafPath(at, 4.6, 1.5, heading + (i % 2 ? 55 : -55) + 90), leaf,
                     leafInk, 0.5);
    }
    // Flowers and fruit tucked in along it.
    const QColor blooms[] = {QColor(0xe04a3a), QColor(0xf6d04a), QColor(0xfbf6f0),
                             QColor(0xe87aa0)};
    // About one flower every 8 units. i runs from 1 to flowers - 1, so there are none at the ends,
    // and the minimum of 2 still gives one flower.
    const int flowers = qMax(2, qRound(rope.length() / 8));
    for (int i = 1; i < flowers; ++i) {
        const QPointF at = rope.pointAtPercent(qreal(i) / flowers);
        const QColor &petals = blooms[i % 4];
        for (int p = 0; p < 5; ++p)
            fillCircle(painter, pointOnCircle(at, 1.5, p * 72.0 - 90), 1.3, petals,
                       petals.darker(190), 0.4);
        fillCircle(painter, at, 0.9, QColor(0xf2c744), QColor(0x8a6000), 0.3);
    }
}

// heads and blooms are indexed together up to 5, so the two arrays must stay the same length. The
// stems go first, then the two leaves, then the flowers over them.
void drawBouquet(QPainter &painter, QPointF hand, qreal size)
{
    const QColor stalk(0x3f8a2a);
    const QPointF heads[] = {{-0.5, -0.8}, {0.0, -1.05}, {0.5, -0.8}, {-0.25, -0.55}, {0.3, -0.5}};
    const QColor blooms[] = {QColor(0xe04a3a), QColor(0xfbf6f0), QColor(0xf6d04a), QColor(0xe87aa0),
                             QColor(0xfbf6f0)};
    for (const QPointF &head : heads)
        strokeLine(painter, hand, hand + head * size, stalk, qMax<qreal>(0.6, size * 0.06));
    fillOutlined(painter, leafPath(hand + QPointF(0, -size * 0.2), size * 0.5, size * 0.14, -150),
                 QColor(0x4fa83a), QColor(0x1a4010), 0.5);
    fillOutlined(painter, leafPath(hand + QPointF(0, -size * 0.2), size * 0.5, size * 0.14, -30),
                 QColor(0x4fa83a), QColor(0x1a4010), 0.5);
    for (int i = 0; i < 5; ++i) {
        const QPointF at = hand + heads[i] * size;
        const qreal r = size * 0.12;
        for (int p = 0; p < 5; ++p)
            fillCircle(painter, pointOnCircle(at, r * 1.1, p * 72.0 - 90), r, blooms[i],
                       blooms[i].darker(190), 0.4);
        fillCircle(painter, at, r * 0.7, QColor(0xf2c744), QColor(0x8a6000), 0.3);
    }
}

void drawWreath(QPainter &painter, QPointF centre, qreal radius)
{
    const QColor leaf(0x4a9a46);
    const QColor ink(0x1e4a1a);
    // Seen a little from above, so the ring is flattened.
    painter.save();
    // The y scale of 0.8 flattens the ring and its leaves together. The leaves are placed every
    // 360 / 14 ≈ 25.7 degrees, each turned 110 degrees from its spoke so it lies roughly along the
    // ring.
    painter.translate(centre);
    painter.scale(1, 0.8);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), radius, radius);
    strokePath(painter, ring, ink, 3);
    strokePath(painter, ring, leaf.darker(120), 1.6);
    constexpr int kLeaves = 14;
    for (int i = 0; i < kLeaves; ++i) {
        const qreal angle = 360.0 * i / kLeaves;
        fillOutlined(painter,
                     leafPath(pointOnCircle(QPointF(0, 0), radius, angle), radius * 0.7,
                              radius * 0.2, angle + 110),
                     leaf, ink, 0.5);
    }
    // The restore comes before the ribbons, so they are not flattened.
    painter.restore();
    // Ribbons where it is tied on, fluttering out behind.
    for (const qreal drop : {0.0, 2.6}) {
        // At 0.75 of radius the knot sits just inside the flattened ring's bottom, which is at 0.8
        // of radius. The second ribbon drops 2.6 lower, and its tail drops 3.9 lower.
        const QPointF knot = centre + QPointF(1, radius * 0.75);
        QPainterPath ribbon;
        ribbon.moveTo(knot);
        ribbon.cubicTo(knot + QPointF(4, 1 + drop), knot + QPointF(6, -2 + drop),
                       knot + QPointF(10, 1 + drop * 1.5));
        strokePath(painter, ribbon, QColor(0x8a1a10), 2.2);
        strokePath(painter, ribbon, QColor(0xd83a2a), 1.2);
    }
}

} // namespace drawassets::wands
