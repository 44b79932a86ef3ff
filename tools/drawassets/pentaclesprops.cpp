/*
 * Draws the small props of the Pentacles scenes as Qt paths in design-box units: a hat, an endless
 * band, tools, furniture, a falcon, a snail and falling coins. Each function works from points the
 * caller supplies, such as hands, ends or a ground point, so a scene can fit the prop to its
 * figures. drawEndlessBand, drawMallet and drawFalcon turn or scale the painter between a save and
 * a restore, while the rest draw at the coordinates given. Most outlines take inkFor of the fill
 * colour. Where a path is stroked wide and dark and then narrower in colour, the result is an
 * outlined rail or band.
 */
#include "pentaclesprops.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace drawassets::pentacles {

void drawTallHat(QPainter &painter, const Body &body, const QColor &felt)
{
    // The hat's coordinates are taken with the head as origin through units; negative y is up, so
    // the crown rises from -6 to -31.
    const FigureUnits units(painter, body, body.head());
    const qreal line = body.lineWidth();
    const QColor ink = inkFor(felt);
    QPainterPath crown;
    crown.moveTo(-7.5, -6);
    crown.lineTo(-6.5, -31);
    crown.quadTo(0, -33, 6.5, -31);
    crown.lineTo(7.5, -6);
    // The crown narrows from 7.5 at its base to 6.5 at the top, which bows up to -33.
    crown.closeSubpath();
    fillOutlined(painter, crown,
                 linearShade(QPointF(-7, 0), QPointF(7, 0), felt.lighter(125), felt.darker(115)),
                 ink, line);
    QPainterPath band;
    band.moveTo(-7.3, -9);
    band.lineTo(-7.1, -13);
    band.lineTo(7.1, -13);
    band.lineTo(7.3, -9);
    band.closeSubpath();
    fillOutlined(painter, band, felt.darker(150), ink, line * 0.7);
    QPainterPath brim;
    // The brim is drawn last and is wider than the crown's base at -6, so it hides the crown's
    // bottom edge.
    brim.addEllipse(QPointF(0, -6), 11.5, 2.6);
    fillOutlined(painter, brim, felt.darker(108), ink, line);
}

void drawEndlessBand(QPainter &painter, QPointF first, QPointF second, qreal radius,
                     const QColor &colour)
{
    // A lemniscate of Gerono laid along the line between the two points:
    // x = L cos t, y = H sin t cos t, its loops stretched to clear the discs.
    const QPointF along = second - first;
    const qreal half = std::hypot(along.x(), along.y()) / 2;
    const qreal clearance = radius + 2;
    const qreal reach = half + clearance;
    const qreal c = half / reach;
    // At each disc centre x = ±half, so cos t = c and y = height·c·√(1−c²). Dividing the clearance
    // by that factor makes the band pass radius + 2 above and below each disc. For points 40 apart
    // with radius 8: half is 20, clearance 10, reach 30, c = 2/3, and height is about 20.1.
    const qreal height = clearance / (c * std::sqrt(1 - c * c));
    QPainterPath band;
    constexpr int kSteps = 120;
    // i runs to kSteps inclusive, so the point at t = 2π repeats the first and closes the figure.
    for (int i = 0; i <= kSteps; ++i) {
        const qreal t = 2 * M_PI * i / kSteps;
        // The curve is built about the origin along the x axis; the translate and rotate below lay
        // it between the two points.
        const QPointF point(reach * qCos(t), height * qSin(t) * qCos(t));
        if (i == 0)
            band.moveTo(point);
        else
            band.lineTo(point);
    }
    painter.save();
    painter.translate((first + second) / 2);
    painter.rotate(qRadiansToDegrees(std::atan2(along.y(), along.x())));
    // Widest and darkest first, the three strokes give a dark edge, the band's colour and a pale
    // sheen down its middle.
    strokePath(painter, band, inkFor(colour), 3.6);
    strokePath(painter, band, colour, 2);
    strokePath(painter, band, colour.lighter(150), 0.6);
    painter.restore();
}

} // namespace drawassets::pentacles

namespace drawassets::pentacles {

void drawHoe(QPainter &painter, QPointF blade, QPointF top, qreal facing)
{
    const QColor wood(0xa8763e);
    const QColor iron(0x6a6e78);
    // A facing of 1 or -1 mirrors the hoe. The heel sits 2 behind and 3 above the blade, and the
    // handle runs from the heel to top; in drawSeven, facing -1 with the blade at (52, 162) puts
    // the heel at (54, 159).
    const QPointF heel = blade + QPointF(-facing * 2, -3);
    strokeOutlinedLine(painter, heel, top, wood, inkFor(wood), 2.2, 0.8);
    QPainterPath head;
    head.moveTo(heel + QPointF(0, -1.5));
    head.lineTo(heel + QPointF(facing * 2, 1));
    // The cutting edge reaches 7 past the blade point in the facing direction.
    head.lineTo(blade + QPointF(facing * 7, 0));
    head.lineTo(blade + QPointF(facing * 6.5, -2.8));
    head.lineTo(heel + QPointF(facing * 1.5, -2));
    head.closeSubpath();
    fillOutlined(painter, head, linearShade(heel, blade, iron.lighter(140), iron), inkFor(iron),
                 0.8);
}

} // namespace drawassets::pentacles

namespace drawassets::pentacles {

namespace {

// Shared by drawMallet, drawChisel, drawPost and drawBench; drawHoe keeps local colours of the
// same values.
const QColor kWood(0xa8763e);
const QColor kIron(0x6a6e78);

} // namespace

void drawMallet(QPainter &painter, QPointF hand, qreal angle)
{
    painter.save();
    painter.translate(hand);
    // QPainter turns clockwise on screen for positive angles, so drawEight's -60 tips the mallet's
    // head back to the left of the hand.
    painter.rotate(angle);
    // The handle runs from 3 below the hand to 11 above, ending under the head, which spans -15.5
    // to -10.
    strokeOutlinedLine(painter, QPointF(0, 3), QPointF(0, -11), kWood, inkFor(kWood), 1.6, 0.7);
    QPainterPath head;
    head.addRoundedRect(QRectF(-5, -15.5, 10, 5.5), 1.2, 1.2);
    fillOutlined(
        painter, head,
        linearShade(QPointF(0, -15.5), QPointF(0, -10), kWood.lighter(120), kWood.darker(115)),
        inkFor(kWood), 0.8);
    painter.restore();
}

void drawChisel(QPainter &painter, QPointF hand, QPointF edge)
{
    const QPointF along = edge - hand;
    const qreal length = std::hypot(along.x(), along.y());
    // hand and edge must be distinct points, since unit divides by their distance.
    const QPointF unit = along / length;
    const QPointF butt = hand - unit * 3;
    // The wooden handle extends 3 either side of the hand, and the iron runs from its front end to
    // the edge. In drawEight the hand at (50, 111) and the edge at (42, 114) are about 8.5 apart,
    // leaving about 5.5 of iron.
    const QPointF shank = hand + unit * 3;
    strokeOutlinedLine(painter, butt, shank, kWood, inkFor(kWood), 2, 0.6);
    strokeOutlinedLine(painter, shank, edge, kIron.lighter(150), inkFor(kIron), 1, 0.6);
}

void drawPost(QPainter &painter, qreal x, qreal top, qreal groundY, qreal width)
{
    QPainterPath post;
    // The post is centred on x, shaded light on the left. Two grain lines run at -0.2 and 0.15 of
    // the width from the centre, inset 3 at each end; for width 7 they fall at x-1.4 and x+1.05.
    post.addRect(QRectF(x - width / 2, top, width, groundY - top));
    fillOutlined(painter, post,
                 linearShade(QPointF(x - width / 2, 0), QPointF(x + width / 2, 0),
                             kWood.lighter(115), kWood.darker(125)),
                 inkFor(kWood), 0.9);
    // The grain runs down the post.
    for (const qreal share : {-0.2, 0.15})
        strokeLine(painter, QPointF(x + share * width, top + 3),
                   QPointF(x + share * width, groundY - 3), kWood.darker(125), 0.4);
}

void drawBench(QPainter &painter, qreal left, qreal right, qreal topY, qreal groundY)
{
    const QColor ink = inkFor(kWood);
    // Each 3-wide leg is inset 3 from its end, so drawEight's bench from 52 to 92 gets legs at 55
    // and 86.
    for (const qreal x : {left + 3, right - 6}) {
        QPainterPath leg;
        leg.addRect(QRectF(x, topY, 3, groundY - topY));
        fillOutlined(painter, leg, kWood.darker(115), ink, 0.8);
    }
    QPainterPath board;
    // Drawn after the legs, the board covers their tops, running from 3 above topY to half a unit
    // below it.
    board.addRect(QRectF(left, topY - 3, right - left, 3.5));
    fillOutlined(painter, board,
                 linearShade(QPointF(0, topY - 3), QPointF(0, topY), kWood.lighter(120), kWood),
                 ink, 0.8);
}

void drawCrutch(QPainter &painter, QPointF top, QPointF foot)
{
    const QColor wood(0x8a6234);
    const QPointF along = foot - top;
    const qreal length = std::hypot(along.x(), along.y());
    // top and foot must be distinct, since unit divides by their distance; across is the unit
    // perpendicular to the crutch.
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    // Two rails from the pad under the arm join above the foot.
    const QPointF join = top + along * 0.62;
    QPainterPath rails;
    rails.moveTo(top + across * 2.2);
    rails.lineTo(join);
    rails.moveTo(top - across * 2.2);
    rails.lineTo(join);
    rails.moveTo(join);
    rails.lineTo(foot);
    // Stroking the same path dark and wide, then in wood and narrower, outlines all three rails at
    // once.
    strokePath(painter, rails, inkFor(wood), 2.6);
    strokePath(painter, rails, wood, 1.3);
    strokeOutlinedLine(painter, top + across * 3, top - across * 3, wood.lighter(110), inkFor(wood),
                       1.8, 0.7);
    // The grip, 30% down, spans 4.4 and so stands out past the rails, which have partly converged
    // there.
    const QPointF grip = top + along * 0.3;
    strokeOutlinedLine(painter, grip + across * 2.2, grip - across * 2.2, wood, inkFor(wood), 1.2,
                       0.6);
}

void drawPlans(QPainter &painter, QPointF leftHand, QPointF rightHand, qreal height)
{
    const QColor paper(0xf4ecd4);
    const QColor ink(0x6a5a3a);
    QPainterPath sheet;
    // The sheet spans from 0.55 of height above the hands to 0.45 below, both edges bowing upward
    // between the hands.
    sheet.moveTo(leftHand + QPointF(0, -height * 0.55));
    sheet.quadTo((leftHand + rightHand) / 2 + QPointF(0, -height * 0.62),
                 rightHand + QPointF(0, -height * 0.55));
    sheet.lineTo(rightHand + QPointF(0, height * 0.45));
    sheet.quadTo((leftHand + rightHand) / 2 + QPointF(0, height * 0.38),
                 leftHand + QPointF(0, height * 0.45));
    sheet.closeSubpath();
    fillOutlined(painter, sheet, paper, ink, 0.8);
    // The drawing on it: the outline of a church front with its arch.
    const QPointF middle = (leftHand + rightHand) / 2;
    // w is taken as an absolute value, so the drawing keeps its shape whichever hand is on the
    // left.
    const qreal w = std::abs(rightHand.x() - leftHand.x());
    QPainterPath drawing;
    // A gable front 0.6·w wide, rising from 0.3·height below the middle to a peak 0.4·height
    // above, with an arched doorway inside.
    drawing.moveTo(middle + QPointF(-w * 0.3, height * 0.3));
    drawing.lineTo(middle + QPointF(-w * 0.3, -height * 0.1));
    drawing.lineTo(middle + QPointF(0, -height * 0.4));
    drawing.lineTo(middle + QPointF(w * 0.3, -height * 0.1));
    drawing.lineTo(middle + QPointF(w * 0.3, height * 0.3));
    drawing.moveTo(middle + QPointF(-w * 0.1, height * 0.3));
    drawing.quadTo(middle + QPointF(0, -height * 0.15), middle + QPointF(w * 0.1, height * 0.3));
    strokePath(painter, drawing, QColor(0x3a5a9a), 0.5);
    // The rolls are drawn last, 1.1·height tall, and cover the sheet's ends at each hand.
    for (const QPointF &end : {leftHand, rightHand}) {
        QPainterPath roll;
        roll.addRoundedRect(QRectF(end.x() - 1.4, end.y() - height * 0.6, 2.8, height * 1.1), 1.4,
                            1.4);
        fillOutlined(painter, roll, paper.darker(110), ink, 0.7);
    }
}

void drawFalcon(QPainter &painter, QPointF perch, qreal height, qreal facing)
{
    painter.save();
    painter.translate(perch);
    // The scale maps the 20-tall design onto height; a facing of -1 mirrors the bird to face left.
    painter.scale(facing * height / 20, height / 20);
    // Drawn facing right in a 20-tall box standing on the perch.
    const QColor feathers(0x7a5a3a);
    const QColor ink(0x2a1a0c);
    // Dividing by the scale keeps outlines 0.9 wide after scaling: for height 10 the value is 1.8
    // in design units, halved by the scale. The fixed strokeLine widths below scale with the bird.
    const qreal line = 0.9 * 20 / height;
    QPainterPath tail;
    tail.moveTo(-3, -6);
    tail.lineTo(-6.5, 2);
    tail.lineTo(-3.5, 2.5);
    tail.lineTo(-0.5, -5);
    tail.closeSubpath();
    // The tail comes first, so the body overlaps its root.
    fillOutlined(painter, tail, feathers.darker(120), ink, line);
    QPainterPath body;
    body.moveTo(1.5, -17);
    body.cubicTo(6.5, -15, 6, -6, 2.5, -2.5);
    body.cubicTo(0, -0.5, -4.5, -3, -4.5, -8);
    body.cubicTo(-4.5, -13, -2, -16, 1.5, -17);
    body.closeSubpath();
    fillOutlined(painter, body,
                 linearShade(QPointF(0, -17), QPointF(0, -2), QColor(0xe8dcc4), QColor(0xc8b494)),
                 ink, line);
    // Speckles on the breast, the folded wing over the back.
    for (const QPointF &spot : {QPointF(2.5, -11), QPointF(3.5, -8), QPointF(1.5, -6.5)})
        fillCircle(painter, spot, 0.5, feathers, Qt::transparent, 0);
    QPainterPath wing;
    wing.moveTo(-1.5, -14);
    wing.cubicTo(-5, -12, -5.5, -6, -3.5, -2);
    wing.cubicTo(-1, -5, 0.5, -10, -1.5, -14);
    wing.closeSubpath();
    fillOutlined(painter, wing, feathers, ink, line);
    // The hood, a red leather cap with a small plume, over the head.
    QPainterPath hood;
    // The hood sits above the body's top at -17, and the beak drawn after it overlaps its front.
    hood.addEllipse(QPointF(2, -18.5), 3.4, 3);
    fillOutlined(painter, hood, QColor(0xb8302a), ink, line);
    strokeLine(painter, QPointF(1.5, -21.3), QPointF(0.5, -23.5), QColor(0xe8bf3a), 0.9);
    QPainterPath beak;
    beak.moveTo(5, -19.5);
    beak.quadTo(7.2, -19, 6.2, -16.8);
    beak.lineTo(5, -17.6);
    beak.closeSubpath();
    fillOutlined(painter, beak, QColor(0xe8c060), ink, line * 0.8);
    // The legs run down to y 0, so the feet stand on the perch point.
    for (const qreal x : {-0.5, 2.5})
        strokeLine(painter, QPointF(x, -2.5), QPointF(x, 0), QColor(0xe8c060), 1);
    painter.restore();
}

void drawSnail(QPainter &painter, QPointF ground, qreal size)
{
    const QColor body(0xc8b48a);
    QPainterPath foot;
    // The foot lies along the ground from -0.7 to 0.5 of size, its head end raised at the negative
    // x side.
    foot.moveTo(ground + QPointF(-size * 0.7, 0));
    foot.quadTo(ground + QPointF(-size * 0.8, -size * 0.45),
                ground + QPointF(-size * 0.55, -size * 0.4));
    foot.lineTo(ground + QPointF(size * 0.6, -size * 0.15));
    foot.quadTo(ground + QPointF(size * 0.7, 0), ground + QPointF(size * 0.5, 0));
    foot.closeSubpath();
    fillOutlined(painter, foot, body, inkFor(body), 0.6);
    // A feeler rising from the head end.
    strokeLine(painter, ground + QPointF(-size * 0.6, -size * 0.4),
               ground + QPointF(-size * 0.75, -size * 0.75), inkFor(body), 0.5);
    // The shell, radius 0.4·size, sits over the foot a little toward the tail.
    const QPointF shell = ground + QPointF(size * 0.1, -size * 0.45);
    fillCircle(painter, shell, size * 0.4,
               radialShade(shell, size * 0.4, QColor(0xd8a060), QColor(0x8a5a2a)), QColor(0x4a2a10),
               0.6);
    strokePath(painter, spiralPath(shell, size * 0.3, 0.3, 1.6, 0, true), QColor(0x4a2a10), 0.5);
}

void drawFallingCoins(QPainter &painter, QPointF from, QPointF to, int count)
{
    for (int i = 0; i < count; ++i) {
        // The half-step offset spreads the coins evenly with none at either end: for 3 coins t is
        // 1/6, 1/2 and 5/6. A count of 0 draws nothing.
        const qreal t = (i + 0.5) / count;
        // Odd coins shift 1.2 right and even ones 1.2 left, and odd coins are drawn taller, 1.5
        // against 1.2.
        const QPointF at = from + (to - from) * t + QPointF(i % 2 ? 1.2 : -1.2, 0);
        QPainterPath coin;
        coin.addEllipse(at, 1.6, 1.2 + 0.3 * (i % 2));
        fillOutlined(painter, coin, QColor(0xf2c744), QColor(0x6a4a00), 0.5);
    }
}

} // namespace drawassets::pentacles
