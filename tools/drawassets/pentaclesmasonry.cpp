/*
 * Builds the stonework of the Pentacles scenes from filled and stroked Qt paths in design-box
 * units. The two opening functions return closed outlines that run from the floor up the left
 * pier, over the head and down the right pier. The arch functions use each opening twice: once
 * widened by the thickness for the outer edge, and once as given for the hole. The private
 * fillArch then fills the difference. Callers can also use an opening as a clip, as drawTen does
 * to keep its wall out of the gateway, and drawLitWindow reuses the pointed one for its glass.
 */
#include "pentaclesmasonry.h"

#include "painthelpers.h"
#include "pentaclesscenery.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::pentacles {

namespace {

// The stone of an arch: its outer outline with the opening cut out, lit
// from the left.
void fillArch(QPainter &painter, const QPainterPath &outer, const QPainterPath &opening,
              const QColor &stone)
{
    // The shade spans the arch's whole outer width, so the left pier is always lighter than the
    // right.
    const QRectF bounds = outer.boundingRect();
    // Subtracting the opening leaves an inverted U of stone: both piers joined over the head and
    // open between them at the floor.
    fillOutlined(painter, outer.subtracted(opening),
                 linearShade(QPointF(bounds.left(), 0), QPointF(bounds.right(), 0),
                             stone.lighter(112), stone.darker(110)),
                 stone.darker(260), 0.9);
}

} // namespace

void drawStoneWall(QPainter &painter, const QRectF &area, const QColor &stone)
{
    QPainterPath wall;
    wall.addRect(area);
    fillOutlined(
        painter, wall,
        linearShade(area.topLeft(), area.bottomLeft(), stone.lighter(108), stone.darker(108)),
        Qt::transparent, 0);
    // Courses of blocks, each course's joints offset from the one below.
    painter.save();
    // The clip keeps the last course, which can run past the bottom edge, inside the area.
    painter.setClipRect(area, Qt::IntersectClip);
    const QColor joint = stone.darker(130);
    constexpr qreal kCourse = 9;
    constexpr qreal kBlock = 16;
    int row = 0;
    // The bound runs one course past the bottom so a partial course at the foot still gets its
    // joints; with the top at 0, bed lines fall at 9, 18, 27 and so on.
    for (qreal y = area.top() + kCourse; y < area.bottom() + kCourse; y += kCourse, ++row) {
        strokeLine(painter, QPointF(area.left(), y), QPointF(area.right(), y), joint, 0.6);
        // Odd rows start half a block in, so joints alternate: row 0 at left, left+16 and so on,
        // and row 1 at left+8, left+24. Each joint spans the course above its bed line.
        for (qreal x = area.left() + (row % 2 ? kBlock / 2 : 0); x < area.right(); x += kBlock)
            strokeLine(painter, QPointF(x, y - kCourse), QPointF(x, y), joint, 0.6);
    }
    painter.restore();
}

QPainterPath pointedArchOpening(qreal left, qreal right, qreal springY, qreal floorY)
{
    // Two arcs struck from the opposite springing points meet at the apex.
    const qreal span = right - left;
    QPainterPath opening;
    opening.moveTo(left, floorY);
    opening.lineTo(left, springY);
    // Centred on (right, springY) with the span as radius, the arc starts on the current point
    // (left, springY). Sweeping -60 degrees ends it at x = left + span/2, about 0.866 of the span
    // above springY.
    opening.arcTo(QRectF(right - span, springY - span, 2 * span, 2 * span), 180, -60);
    // Centred on the left springing point, this arc starts on the same apex and ends at (right,
    // springY); for a span of 20 the apex stands about 17.3 above springY.
    opening.arcTo(QRectF(left - span, springY - span, 2 * span, 2 * span), 60, -60);
    opening.lineTo(right, floorY);
    opening.closeSubpath();
    return opening;
}

void drawPointedArch(QPainter &painter, qreal left, qreal right, qreal springY, qreal floorY,
                     qreal thickness, const QColor &stone)
{
    const QColor ink = stone.darker(260);
    const qreal grow = thickness;
    // Widening by the thickness keeps springY but adds twice the thickness to the span, so the
    // outer apex rises further and the crown is thicker than the piers: about 8.7 for a thickness
    // of 5.
    fillArch(painter, pointedArchOpening(left - grow, right + grow, springY, floorY),
             pointedArchOpening(left, right, springY, floorY), stone);
    // A moulding runs round the arch halfway through its thickness.
    const QPainterPath moulding =
        pointedArchOpening(left - grow / 2, right + grow / 2, springY, floorY);
    painter.save();
    // The clip stops half a unit above the floor, so the moulding's closing segment along floorY
    // is not drawn.
    painter.setClipRect(QRectF(QPointF(kSceneBounds.left(), kSceneBounds.top()),
                               QPointF(kSceneBounds.right(), floorY - 0.5)));
    strokePath(painter, moulding, stone.darker(135), 0.7);
    painter.restore();
    // Capitals where the arch springs from its piers.
    for (const qreal x : {left - grow / 2, right + grow / 2}) {
        QPainterPath capital;
        // Each capital is 1.5 thicknesses wide and 3 tall, centred on its pier at springY.
        capital.addRect(QRectF(x - grow * 0.75, springY - 1.5, grow * 1.5, 3));
        fillOutlined(painter, capital, stone.lighter(115), ink, 0.8);
    }
}

QPainterPath roundArchOpening(qreal left, qreal right, qreal springY, qreal floorY)
{
    const qreal radius = (right - left) / 2;
    QPainterPath opening;
    opening.moveTo(left, floorY);
    opening.lineTo(left, springY);
    // The radius is half the span, so starting at 180 degrees on (left, springY) and sweeping -180
    // passes over the top to (right, springY).
    opening.arcTo(QRectF(left, springY - radius, 2 * radius, 2 * radius), 180, -180);
    opening.lineTo(right, floorY);
    opening.closeSubpath();
    return opening;
}

void drawRoundArch(QPainter &painter, qreal left, qreal right, qreal springY, qreal floorY,
                   qreal thickness, const QColor &stone)
{
    const QColor ink = stone.darker(260);
    // Both openings share the centre, so the outer edge is concentric with the inner one and wider
    // in radius by exactly the thickness.
    fillArch(painter, roundArchOpening(left - thickness, right + thickness, springY, floorY),
             roundArchOpening(left, right, springY, floorY), stone);
    // The voussoirs of the arch, fanning from its centre.
    const qreal radius = (right - left) / 2;
    const QPointF centre(left + radius, springY);
    // With i from 0 to 8 inclusive there are nine joints 22.5 degrees apart, covering the half
    // circle including both ends.
    for (int i = 0; i <= 8; ++i) {
        const qreal angle = 180 + 22.5 * i;
        strokeLine(painter, pointOnCircle(centre, radius, angle),
                   pointOnCircle(centre, radius + thickness, angle), ink, 0.6);
    }
    // Bed joints every 8 units below the springing, across each pier's thickness.
    for (qreal y = springY + 8; y < floorY; y += 8)
        for (const qreal x : {left - thickness, right})
            strokeLine(painter, QPointF(x, y), QPointF(x + thickness, y), ink, 0.6);
}

QPainterPath drawLitWindow(QPainter &painter, const QRectF &glass)
{
    // The pointed apex stands about 0.866 of the span above springY, so springing at 0.87 of the
    // width below the top puts the apex at about glass.top.
    const qreal springY = glass.top() + glass.width() * 0.87;
    const QPainterPath pane =
        pointedArchOpening(glass.left(), glass.right(), springY, glass.bottom());
    // Widened by 4 at the sides and below with the same springing, the surround minus the pane
    // leaves a frame 4 wide.
    const QPainterPath surround =
        pointedArchOpening(glass.left() - 4, glass.right() + 4, springY, glass.bottom() + 4);
    // The glow is painted first, so only its spill around the frame shows.
    drawGlow(painter, glass.center(), glass.height() * 0.75, QColor(0xffd070));
    fillOutlined(painter, surround.subtracted(pane), QColor(0x8a8478), QColor(0x2a2620), 0.9);
    fillOutlined(
        painter, pane,
        radialShade(glass.center(), glass.height() * 0.6, QColor(0xfff2b0), QColor(0xf0a030)),
        QColor(0x2a2620), 0.9);
    // Lead lines divide the glass into small panes of coloured light.
    painter.save();
    painter.setClipPath(pane, Qt::IntersectClip);
    const QColor tints[] = {QColor(255, 120, 80, 70), QColor(120, 200, 120, 60),
                            QColor(120, 160, 255, 60), QColor(255, 230, 120, 60)};
    constexpr qreal kPane = 7;
    int i = 0;
    for (qreal y = glass.top(); y < glass.bottom(); y += kPane)
        for (qreal x = glass.left(); x < glass.right(); x += kPane, ++i) {
            QPainterPath square;
            square.addRect(QRectF(x, y, kPane, kPane));
            // i counts squares across all rows, so tints shift between rows as well as along them;
            // with glass.top at 20 the first squares take tints 0, 3, 2, 1.
            fillOutlined(painter, square, tints[(i * 7 + int(y)) % 4], Qt::transparent, 0);
        }
    for (qreal y = glass.top() + kPane; y < glass.bottom(); y += kPane)
        strokeLine(painter, QPointF(glass.left(), y), QPointF(glass.right(), y), QColor(0x5a4a2a),
                   0.5);
    for (qreal x = glass.left() + kPane; x < glass.right(); x += kPane)
        strokeLine(painter, QPointF(x, glass.top()), QPointF(x, glass.bottom()), QColor(0x5a4a2a),
                   0.5);
    painter.restore();
    // Drawn after the restore, the sill is not clipped and reaches 1 beyond the surround on each
    // side.
    strokeLine(painter, QPointF(glass.left() - 5, glass.bottom() + 4),
               QPointF(glass.right() + 5, glass.bottom() + 4), QColor(0x2a2620), 1.4);
    // The returned path is the pointed pane, not the rectangle passed in.
    return pane;
}

void drawPavement(QPainter &painter, qreal top, const QColor &stone)
{
    const QRectF floor(QPointF(kSceneBounds.left(), top), kSceneBounds.bottomRight());
    QPainterPath flags;
    flags.addRect(floor);
    fillOutlined(
        painter, flags,
        linearShade(floor.topLeft(), floor.bottomLeft(), stone.darker(105), stone.lighter(108)),
        stone.darker(220), 0.8);
    // Joints run towards a point far behind, the rows widening to the front.
    const QColor joint = stone.darker(135);
    strokeLine(painter, QPointF(floor.left(), top + 4), QPointF(floor.right(), top + 4), joint,
               0.5);
    // Thirteen joints fan about x = 50, 9 apart at the top and 16 at the bottom; for example i = 6
    // runs from 104 to 146. Extended, they would all meet 9/7 of the floor's height above its top.
    for (int i = -6; i <= 6; ++i)
        strokeLine(painter, QPointF(50 + i * 9, top), QPointF(50 + i * 16, floor.bottom()), joint,
                   0.5);
}

void drawStoneBlock(QPainter &painter, const QRectF &front, qreal depth, const QColor &stone)
{
    const QColor ink = stone.darker(300);
    QPainterPath top;
    top.moveTo(front.topLeft());
    // The top face narrows by half the depth at each side as it rises by the depth.
    top.lineTo(front.topLeft() + QPointF(depth * 0.5, -depth));
    top.lineTo(front.topRight() + QPointF(-depth * 0.5, -depth));
    top.lineTo(front.topRight());
    top.closeSubpath();
    // The top is filled first, so the front face's outline lies over their shared edge.
    fillOutlined(painter, top, stone.lighter(118), ink, 1);
    QPainterPath face;
    face.addRect(front);
    fillOutlined(
        painter, face,
        linearShade(front.topLeft(), front.topRight(), stone.lighter(105), stone.darker(115)), ink,
        1);
    // A short mark at mid-height, from 2 in to 30% of the width.
    strokeLine(painter, front.topLeft() + QPointF(2, front.height() * 0.5),
               front.topLeft() + QPointF(front.width() * 0.3, front.height() * 0.5),
               stone.darker(125), 0.6);
}

} // namespace drawassets::pentacles
