/*
 * Paints the Empress and Emperor emblems in a design space 100 wide and about 140 tall, from
 * private helpers for the ram throne, ram heads, ankh, orb and Venus shield. Each public function
 * paints back to front: glow or throne, then the seated body and headwear, then the held prop, and
 * the arm last so the hand lies over the prop. Hand points are given relative to the figure and
 * passed through body.map. The paths, fills and figure pieces come from the shapes, painthelpers,
 * person and throne helpers.
 */
#include "majoremblemparts.h"

#include "emblemgold.h"
#include "emblemprops.h"
#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "throne.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::emblems {

namespace {

// Ram's head with horns curling either side, for the Emperor's throne.
void drawRamHead(QPainter &painter, QPointF centre, qreal scale)
{
    const QColor horn(0xd9b47a);
    const QColor hornInk(0x4a3010);
    // Each pass mirrors the other: side flips the x offset, and the spiral starts at -30 or -150
    // degrees and winds the opposite way, so both horns curl outward.
    for (const bool left : {true, false}) {
        const qreal side = left ? -1 : 1;
        const QPointF curl = centre + QPointF(side * 9 * scale, -1 * scale);
        const QPainterPath spiral =
            spiralPath(curl, 8 * scale, 1.5 * scale, 1.2, left ? -30 : -150, !left);
        // Ink stroked first at 5.2 and the horn colour at 3.6 over it leaves a 0.8 * scale dark
        // edge on each side.
        strokePath(painter, spiral, hornInk, 5.2 * scale);
        strokePath(painter, spiral, horn, 3.6 * scale);
    }
    // Face outline in units of scale about centre: a domed top from (-6,-6) to (6,-6), sides
    // narrowing to a muzzle point at (0,12).
    QPainterPath face;
    face.moveTo(centre + QPointF(-6, -6) * scale);
    face.cubicTo(centre + QPointF(-2, -10) * scale, centre + QPointF(2, -10) * scale,
                 centre + QPointF(6, -6) * scale);
    face.cubicTo(centre + QPointF(6, 4) * scale, centre + QPointF(3, 12) * scale,
                 centre + QPointF(0, 12) * scale);
    face.cubicTo(centre + QPointF(-3, 12) * scale, centre + QPointF(-6, 4) * scale,
                 centre + QPointF(-6, -6) * scale);
    face.closeSubpath();
    fillOutlined(painter, face, QColor(0xf1e6cc), hornInk, 1.1 * scale);
    // Eyes are plain dots: fill and outline share the ink colour and the outline width is zero.
    fillCircle(painter, centre + QPointF(-2.8, -1) * scale, 1.1 * scale, hornInk, hornInk, 0);
    fillCircle(painter, centre + QPointF(2.8, -1) * scale, 1.1 * scale, hornInk, hornInk, 0);
}

// The Emperor's throne: a tall block of red stone with rams' heads on its
// back and arms.
void drawRamThrone(QPainter &painter)
{
    const QColor stone(0xc25a30);
    const QColor stoneInk(0x3a1206);
    // Back: straight sides at x 22 and 78 down to y 100, the top rounded by two quadratic curves
    // meeting at (50,6); the seat drawn later covers its lower edge.
    QPainterPath back;
    back.moveTo(22, 100);
    back.lineTo(22, 24);
    back.quadTo(22, 8, 50, 6);
    back.quadTo(78, 8, 78, 24);
    back.lineTo(78, 100);
    back.closeSubpath();
    fillOutlined(painter, back,
                 linearShade(QPointF(22, 0), QPointF(78, 0), stone.lighter(135), stone), stoneInk,
                 1.6);

    // The two steps overlap between y 128 and 130 and would cancel there under the path's default
    // odd-even fill, so mergedOutline turns them into one stepped outline.
    QPainterPath plinth;
    plinth.addRect(QRectF(18, 108, 64, 22));
    plinth.addRect(QRectF(8, 128, 84, 10));
    fillOutlined(
        painter, mergedOutline(plinth),
        linearShade(QPointF(0, 108), QPointF(0, 138), stone.darker(110), stone.darker(160)),
        stoneInk, 1.4);
    // The arms run from y 74 to 106 and are drawn before the seat (y 98 to 109), so the seat
    // covers their lower ends.
    QPainterPath arms;
    arms.addRoundedRect(QRectF(10, 74, 15, 32), 3, 3);
    arms.addRoundedRect(QRectF(75, 74, 15, 32), 3, 3);
    fillOutlined(
        painter, arms,
        linearShade(QPointF(0, 74), QPointF(0, 104), stone.lighter(120), stone.darker(115)),
        stoneInk, 1.4);
    QPainterPath seat;
    seat.addRoundedRect(QRectF(8, 98, 84, 11), 3, 3);
    fillOutlined(painter, seat,
                 linearShade(QPointF(0, 98), QPointF(0, 110), stone.lighter(140), stone), stoneInk,
                 1.4);

    // Large head at the top of the back; the two small heads sit at the middle of each arm: 10 +
    // 15/2 = 17.5 and 75 + 15/2 = 82.5.
    drawRamHead(painter, QPointF(50, 18), 1.3);
    drawRamHead(painter, QPointF(17.5, 80), 0.85);
    drawRamHead(painter, QPointF(82.5, 80), 0.85);
}

// The Emperor's sceptre: a gold ankh on a short rod.
void drawAnkh(QPainter &painter, QPointF hand)
{
    // Shaft from 8 below the hand to 20 above it, with the crossbar at -20 and the loop centred at
    // -26 with radii 3.6 by 5, so the loop's bottom at -21 sits just over the bar.
    QPainterPath ankh;
    ankh.moveTo(hand + QPointF(0, 8));
    ankh.lineTo(hand + QPointF(0, -20));
    ankh.moveTo(hand + QPointF(-5, -20));
    ankh.lineTo(hand + QPointF(5, -20));
    ankh.addEllipse(hand + QPointF(0, -26), 3.6, 5);
    // Wide ink stroke under a narrower gold one gives a 0.8 outline round the whole sceptre.
    strokePath(painter, ankh, kGoldInk, 3.6);
    strokePath(painter, ankh, kGold, 2);
}

void drawOrb(QPainter &painter, QPointF bottom, qreal radius)
{
    // The orb rests on bottom: its centre is one radius above it.
    const QPointF centre = bottom - QPointF(0, radius);
    fillCircle(painter, centre, radius, radialShade(centre, radius, kGoldLight, kGold), kGoldInk,
               1);
    strokeLine(painter, centre - QPointF(radius, 0), centre + QPointF(radius, 0), kGoldInk, 0.8);
    QPainterPath cross;
    // The cross stem reaches 0.5 into the disc so no gap shows, and its bar lies 3.6 above the
    // disc; mergedOutline joins stem and bar into one outline.
    cross.addRect(QRectF(centre.x() - 0.8, centre.y() - radius - 5, 1.6, 5.5));
    cross.addRect(QRectF(centre.x() - 2.4, centre.y() - radius - 3.6, 4.8, 1.6));
    fillOutlined(painter, mergedOutline(cross), kGold, kGoldInk, 0.6);
}

// The Empress's heart-shaped shield bearing the sign of Venus.
void drawVenusShield(QPainter &painter, const QRectF &box)
{
    fillOutlined(painter, heartPath(box),
                 radialShade(box.center(), box.width() * 0.7, QColor(0xf0a060), QColor(0xb8541e)),
                 QColor(0x4a1a04), 1.2);
    // The ring sits 8% of the height above the box centre with radius 16% of the width (4.16 for a
    // 26-wide box); the stem runs from the ring's bottom to 2.6 r below its centre and is crossed
    // at 1.8 r.
    const QPointF ring = box.center() + QPointF(0, -box.height() * 0.08);
    const qreal r = box.width() * 0.16;
    QPainterPath venus;
    venus.addEllipse(ring, r, r);
    venus.moveTo(ring + QPointF(0, r));
    venus.lineTo(ring + QPointF(0, r * 2.6));
    venus.moveTo(ring + QPointF(-r * 0.8, r * 1.8));
    venus.lineTo(ring + QPointF(r * 0.8, r * 1.8));
    strokePath(painter, venus, QColor(0x4a1a04), 3);
    strokePath(painter, venus, QColor(0xffe9b0), 1.6);
}

} // namespace

void drawEmpress(QPainter &painter)
{
    // Enthroned among cushions, crowned with twelve stars, sceptre raised,
    // her shield with the sign of Venus beside her and ripe wheat at her feet.
    drawGlow(painter, QPointF(50, 50), 50, QColor(0xffe9a0));
    // The throne is placed from the body, so the body is computed before anything on the throne is
    // drawn.
    const Body body = seatedBody(QPointF(50, 96), 0.98);
    drawThrone(painter, body, ThroneBack::Arched, QColor(0xe0d0b0), QColor(0xc04040));

    Look look;
    look.robe = QColor(0xf6efe0);
    look.trim = kGold;
    look.hair = QColor(0xe0a838);
    look.hairStyle = Hair::Long;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::StarCrown, QColor());

    const QPointF hand = body.map(QPointF(-23, -27));
    // The rod runs from 10 below the hand to 22 above it, with the knob at 24 above; it is drawn
    // before the left arm so the hand lies over it.
    strokeOutlinedLine(painter, hand + QPointF(0, 10), hand + QPointF(0, -22), kGold, kGoldInk, 2,
                       0.8);
    fillCircle(painter, hand + QPointF(0, -24), 3.2,
               radialShade(hand + QPointF(0, -24), 3, kGoldLight, kGold), kGoldInk, 0.8);
    drawArm(painter, body, Side::Left, hand, look);
    drawArm(painter, body, Side::Right, body.map(QPointF(6, -2)), look, Elbow::Out);
    drawVenusShield(painter, QRectF(70, 96, 26, 26));

    // Hill from (0,140) to (100,140) that bulges up toward y 124; closing the subpath gives it a
    // flat base along the bottom.
    QPainterPath field;
    field.moveTo(0, 140);
    field.cubicTo(20, 124, 80, 124, 100, 140);
    field.closeSubpath();
    fillOutlined(painter, field, QColor(0x3f8a3a), QColor(0x1a3a14), 1);
    drawWheatEar(painter, QPointF(10, 138), 30, -5);
    drawWheatEar(painter, QPointF(24, 138), 26, 2);
    drawWheatEar(painter, QPointF(60, 138), 24, -2);
}

void drawEmperor(QPainter &painter)
{
    // Bearded and crowned on his ram-headed throne, the ankh sceptre in one
    // hand and the orb in the other.
    drawRamThrone(painter);
    const Body body = seatedBody(QPointF(50, 98), 1.0);
    Look look;
    look.robe = QColor(0xc0302a);
    look.trim = kGold;
    look.cloak = QColor(0x7a1818);
    look.hair = QColor(0xeeeae0);
    look.beard = true;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::KingCrown, QColor(0xc0302a));

    // The same point anchors the ankh and the left hand; the ankh goes first so the hand covers
    // its shaft.
    const QPointF ankhHand = body.map(QPointF(-23, -27));
    drawAnkh(painter, ankhHand);
    drawArm(painter, body, Side::Left, ankhHand, look);
    const QPointF orbHand = body.map(QPointF(23, -24));
    // The orb's base sits 1.5 above the hand point and is drawn before the right arm so the
    // fingers lie over it.
    drawOrb(painter, orbHand + QPointF(0, -1.5), 5);
    drawArm(painter, body, Side::Right, orbHand, look);
}

} // namespace drawassets::emblems
