/*
 * Cup props built on the suit's own cup, plus a few loose props that are painted straight with the
 * shared path helpers. drawSuitSymbol is asked to paint the cup into a square box, and the four
 * constants place that box so the cup's parts land where wanted. drawStandingCup returns the mouth
 * point, and drawCupOfFlowers plants its leaves and blossoms there. drawFallenCup turns the same
 * box on its side about the middle of the cup's axis. In every function, later fills cover earlier
 * ones, so the order of the steps decides what shows in front.
 */
#include "cupsprops.h"

#include "cardidentity.h"
#include "cardstyle.h"
#include "cupsparts.h"
#include "emblemprops.h"
#include "painthelpers.h"
#include "shapes.h"
#include "suitsymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::cups {

namespace {

// Where the suit's cup puts its parts, as shares of its height: the open
// mouth near the top and the flat underside of the foot near the bottom.
constexpr qreal kMouth = 0.06;
constexpr qreal kFootSole = 0.98;
// Taken as the half-widths of the cup's rim and foot, as shares of its height. Only their sum and
// difference are used, in drawFallenCup.
constexpr qreal kRimHalfWidth = 0.36;
constexpr qreal kFootHalfWidth = 0.28;

// A size-by-size square centred on foot.x, set so that the foot sole falls on foot.y. For example,
// foot (50, 150) and size 20 give a box top of 150 − 19.6 = 130.4.
QRectF cupBox(QPointF foot, qreal size)
{
    return QRectF(foot.x() - size / 2, foot.y() - kFootSole * size, size, size);
}

} // namespace

QPointF drawStandingCup(QPainter &painter, QPointF foot, qreal size, const CardStyle &style)
{
    const QRectF box = cupBox(foot, size);
    drawSuitSymbol(painter, Suit::Cups, box, style);
    // With the numbers above, the mouth comes at 130.4 + 0.06 × 20 = 131.6.
    return QPointF(foot.x(), box.top() + kMouth * size);
}

void drawFallenCup(QPainter &painter, QPointF rest, qreal size, qreal side, const QColor &spill,
                   const CardStyle &style)
{
    // The puddle spreads from the mouth, so it goes down first.
    QPainterPath puddle;
    puddle.addEllipse(rest + QPointF(side * 0.62 * size, -0.02 * size), 0.34 * size, 0.075 * size);
    fillOutlined(painter, puddle, spill, spill.darker(200), 0.5);

    // Lying down, the cup rests on its rim and the edge of its foot; the rim
    // is the wider, so the mouth tips up a little off the level.
    const qreal axisLength = kFootSole - kMouth;
    // The cup is tipped by the angle whose tangent is the rim's extra half-width over the axis
    // length. That is atan(0.08 / 0.92), about 5°, so the rotation below is about ±85° rather than
    // ±90°.
    const qreal tip = qRadiansToDegrees(std::atan((kRimHalfWidth - kFootHalfWidth) / axisLength));
    // The cup's axis is raised by the mean of the two half-widths, 0.32 × size, so the cup's side
    // rests on the ground rather than being cut through by it.
    const qreal lift = (kRimHalfWidth + kFootHalfWidth) / 2 * size;
    painter.save();
    painter.translate(rest + QPointF(0, -lift));
    // Positive rotation is clockwise on screen. With side 1, the mouth, which points up, turns to
    // the right; with side −1, it turns to the left.
    painter.rotate(side * (90 - tip));
    const qreal middle = (kMouth + kFootSole) / 2;
    // The box's top is set at −0.52 × size, so the mouth lies at −0.46 × size and the sole at
    // +0.46 × size. The midpoint of the axis therefore sits on the pivot.
    drawSuitSymbol(painter, Suit::Cups, QRectF(-size / 2, -middle * size, size, size), style);
    painter.restore();

    // A last trickle still running out over the lip.
    const QPointF lip = rest + QPointF(side * axisLength / 2 * size, -0.08 * size);
    QPainterPath trickle;
    trickle.moveTo(lip);
    trickle.quadTo(lip + QPointF(side * 0.12 * size, 0),
                   lip + QPointF(side * 0.2 * size, 0.07 * size));
    // A wider dark stroke is laid first and a narrower one in the spill's colour over it, leaving
    // a thin edge on each side of the trickle.
    strokePath(painter, trickle, spill.darker(180), 0.16 * size);
    strokePath(painter, trickle, spill, 0.1 * size);
}

void drawCupOfFlowers(QPainter &painter, QPointF foot, qreal size, const CardStyle &style)
{
    const QPointF mouth = drawStandingCup(painter, foot, size, style);
    const QColor leaf(0x4a8a3a);
    // The four leaf angles come in two pairs about −90, and they are drawn before the blossoms so
    // that the blossoms lie over them.
    for (const qreal angle : {-160.0, -120.0, -60.0, -20.0})
        fillOutlined(painter, leafPath(mouth, 0.34 * size, 0.11 * size, angle), leaf,
                     leaf.darker(190), 0.5);
    // Star-shaped white blossoms heaped above the rim.
    const QPointF blossoms[] = {
        {-0.2, -0.06}, {0.2, -0.06}, {0, -0.1}, {-0.1, -0.22}, {0.11, -0.23}};
    // The offsets are shares of size with negative y, so the blossoms rise above the mouth
    // whatever the cup's size.
    for (const QPointF &at : blossoms)
        emblems::drawRose(painter, mouth + at * size, 0.1 * size);
}

void drawDove(QPainter &painter, QPointF centre, qreal span)
{
    // From here on, one unit is the whole wingspan, and each wing reaches 0.5 either side of the
    // centre.
    const PropUnits units(painter, centre, span);
    // The outline width is divided by span so that it comes out 0.8 design units after PropUnits
    // scales it up.
    const qreal line = 0.8 / span;
    const QColor white(0xfdfdfb);
    const QColor ink(0x6a7080);
    // Raised wings first, so the body covers their roots.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.moveTo(side * 0.06, 0.02);
        wing.cubicTo(side * 0.2, -0.16, side * 0.36, -0.3, side * 0.5, -0.34);
        // The ends of the long feathers, scalloped along the lower edge.
        wing.quadTo(side * 0.44, -0.22, side * 0.42, -0.16);
        wing.quadTo(side * 0.34, -0.12, side * 0.33, -0.06);
        wing.quadTo(side * 0.24, -0.03, side * 0.22, 0.03);
        wing.quadTo(side * 0.14, 0.06, side * 0.08, 0.12);
        wing.closeSubpath();
        fillOutlined(painter, wing,
                     linearShade(QPointF(0, -0.3), QPointF(0, 0.1), white, QColor(0xdfe4ee)), ink,
                     line);
    }
    // The tail is at negative y and the head at positive y, so the bird points down the picture.
    QPainterPath tail;
    tail.moveTo(-0.04, -0.12);
    tail.lineTo(-0.11, -0.36);
    tail.quadTo(0, -0.4, 0.11, -0.36);
    tail.lineTo(0.04, -0.12);
    tail.closeSubpath();
    fillOutlined(painter, tail, QColor(0xeef0f4), ink, line);
    QPainterPath body;
    // The head circle at y 0.24 overlaps the body ellipse, which reaches 0.24, and both go through
    // mergedOutline before the single fill.
    body.addEllipse(QPointF(0, 0.04), 0.1, 0.2);
    body.addEllipse(QPointF(0, 0.24), 0.075, 0.075);
    fillOutlined(painter, mergedOutline(body), white, ink, line);
    QPainterPath beak;
    beak.moveTo(-0.025, 0.3);
    beak.lineTo(0.025, 0.3);
    beak.lineTo(0, 0.35);
    beak.closeSubpath();
    fillOutlined(painter, beak, QColor(0xe89a3a), QColor(0x7a4a10), line * 0.6);
    for (const qreal side : {-1.0, 1.0})
        fillCircle(painter, QPointF(side * 0.032, 0.245), 0.012, QColor(0x2a1a10), Qt::transparent,
                   0);
    // The wafer, marked with an equal cross.
    const QPointF wafer(0, 0.42);
    // The wafer, centred at 0.42 with radius 0.075, begins at 0.345. That is just short of the
    // beak's tip at 0.35, and the wafer is drawn last so it covers the tip.
    fillCircle(painter, wafer, 0.075, QColor(0xfbf6e6), QColor(0x8a7a50), line);
    strokeLine(painter, wafer + QPointF(0, -0.045), wafer + QPointF(0, 0.045), QColor(0x8a7a50),
               0.012);
    strokeLine(painter, wafer + QPointF(-0.045, 0), wafer + QPointF(0.045, 0), QColor(0x8a7a50),
               0.012);
}

void drawWaterLily(QPainter &painter, QPointF centre, qreal size, bool flowering)
{
    const QColor pad(0x4a9a4a);
    // A round leaf with a notch cut to its middle, flattened by the low view.
    QPainterPath leaf;
    leaf.moveTo(centre);
    // The ellipse is 0.36 as tall as it is wide. The sweep starts at 100° and runs 330° to 70°.
    // Because the path starts and closes at the centre, the 30° left open becomes a wedge cut to
    // the middle near the top.
    leaf.arcTo(QRectF(centre.x() - size / 2, centre.y() - size * 0.18, size, size * 0.36), 100,
               330);
    leaf.closeSubpath();
    fillOutlined(painter, leaf,
                 linearShade(centre - QPointF(0, size * 0.18), centre + QPointF(0, size * 0.18),
                             pad.lighter(125), pad),
                 pad.darker(200), 0.6);
    if (!flowering)
        return;
    const QPointF base = centre + QPointF(0, -size * 0.04);
    const QColor outer(0xf6d6e2);
    const QColor inner(0xfdf4f6);
    // The outer petals go down first, then the three inner petals over them, then the yellow
    // centre over all.
    for (const qreal angle : {-170.0, -140.0, -40.0, -10.0})
        fillOutlined(painter, leafPath(base, size * 0.34, size * 0.13, angle), outer,
                     QColor(0xa0506a), 0.5);
    for (const qreal angle : {-125.0, -90.0, -55.0})
        fillOutlined(painter, leafPath(base, size * 0.36, size * 0.14, angle), inner,
                     QColor(0xa0506a), 0.5);
    fillCircle(painter, base + QPointF(0, -size * 0.06), size * 0.05, QColor(0xf2c744),
               QColor(0x8a6000), 0.4);
}

void drawCaduceus(QPainter &painter, QPointF foot, QPointF top, qreal thickness)
{
    const QColor rod(0xd8a838);
    strokeOutlinedLine(painter, foot, top, rod, QColor(0x6a4a00), thickness, 0.7);
    fillCircle(painter, top, thickness * 1.1, rod.lighter(115), QColor(0x6a4a00), 0.7);
    // Two serpents winding up round the rod in opposite turns, meeting face
    // to face below its knob.
    const QColor scales(0x4a9a3a);
    // This assumes that foot is below top. The serpents run from 10% to 82% of this height, ending
    // under the knob.
    const qreal height = foot.y() - top.y();
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath serpent;
        constexpr int kSteps = 40;
        for (int i = 0; i <= kSteps; ++i) {
            const qreal t = qreal(i) / kSteps;
            const qreal y = foot.y() - height * (0.1 + 0.72 * t);
            // 3.5π over the climb makes 1.75 swings of the sine. The two serpents mirror each
            // other, so they cross at the rod. At t = 1, sin(3.5π) = −1, so each ends on the side
            // opposite its sign.
            const qreal x = foot.x() + side * thickness * 2.2 * qSin(t * M_PI * 3.5);
            if (i == 0)
                serpent.moveTo(x, y);
            else
                serpent.lineTo(x, y);
        }
        strokePath(painter, serpent, scales.darker(220), thickness * 0.9 + 1.2);
        strokePath(painter, serpent, scales, thickness * 0.9);
        // The head is set a further 0.4 × thickness outward from the end of its serpent's body.
        const QPointF head = serpent.currentPosition() + QPointF(-side * thickness * 0.4, 0);
        QPainterPath skull;
        skull.addEllipse(head, thickness * 0.9, thickness * 0.65);
        fillOutlined(painter, skull, scales.lighter(110), scales.darker(220), 0.6);
    }
}

void drawGourd(QPainter &painter, QPointF ground, qreal size, const QColor &skin)
{
    // The centre is raised by the ellipse's half-height of 0.36 × size, so the gourd's underside
    // touches the ground point.
    const QPointF centre = ground + QPointF(0, -size * 0.36);
    QPainterPath body;
    body.addEllipse(centre, size * 0.5, size * 0.36);
    fillOutlined(painter, body,
                 radialShade(centre - QPointF(size * 0.15, size * 0.15), size * 0.6,
                             skin.lighter(125), skin.darker(110)),
                 inkFor(skin), 0.7);
    // The ribs run from the stalk round to the ground.
    for (const qreal across : {-0.25, 0.0, 0.25}) {
        QPainterPath rib;
        rib.moveTo(centre + QPointF(across * 0.4 * size, -size * 0.34));
        // The control point lies 1.9 × across out, which bows the side ribs outward. The middle
        // rib, with across 0, stays straight.
        rib.quadTo(centre + QPointF(across * 1.9 * size, 0),
                   centre + QPointF(across * 0.5 * size, size * 0.34));
        strokePath(painter, rib, skin.darker(135), 0.5);
    }
    QPainterPath stalk;
    stalk.moveTo(centre + QPointF(0, -size * 0.33));
    stalk.quadTo(centre + QPointF(size * 0.02, -size * 0.5),
                 centre + QPointF(size * 0.16, -size * 0.48));
    strokePath(painter, stalk, QColor(0x3a2a10), size * 0.09 + 0.8);
    strokePath(painter, stalk, QColor(0x6a8a3a), size * 0.09);
}

} // namespace drawassets::cups
