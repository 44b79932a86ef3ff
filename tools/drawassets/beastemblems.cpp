/*
 * Paints the Chariot and Strength emblems in card units from shared shape, body and beast helpers.
 * Each picture is built back to front, so the order of calls sets what covers what: ground first,
 * then the figure, and the pieces meant to lie in front of him or her, such as the car, the
 * sphinxes or the lion, after it. Hands are placed through the body's map or the lion's returned
 * muzzle, and the arms are drawn once those points are known.
 */
#include "majoremblemparts.h"

#include "beasts.h"
#include "emblemprops.h"
#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::emblems {

namespace {

const QColor kGold(0xf0c040);
const QColor kGoldLight(0xfff3b0);
const QColor kGoldInk(0x5a3c00);

void drawSpokedWheel(QPainter &painter, QPointF centre, qreal radius, int spokes, qreal rimWidth)
{
    // Spokes go first and end at the middle of the rim, so the ring drawn next hides their ends;
    // with 8 spokes they lie 45 apart.
    for (int i = 0; i < spokes; ++i) {
        const qreal angle = 360.0 / spokes * i;
        strokeOutlinedLine(painter, centre, pointOnCircle(centre, radius - rimWidth / 2, angle),
                           kGold, kGoldInk, rimWidth * 0.4, 0.8);
    }
    fillOutlined(painter, ringPath(centre, radius, radius - rimWidth),
                 radialShade(centre, radius, kGoldLight, kGold.darker(115)), kGoldInk, 1.2);
    fillCircle(painter, centre, rimWidth * 0.8, radialShade(centre, rimWidth, kGoldLight, kGold),
               kGoldInk, 1);
}

void drawCanopy(QPainter &painter)
{
    QPainterPath posts;
    posts.moveTo(19, 20);
    posts.lineTo(19, 92);
    posts.moveTo(81, 20);
    posts.lineTo(81, 92);
    // Stroking in ink and then in thinner gold leaves a 0.7 wide dark edge on each side of each
    // post.
    strokePath(painter, posts, kGoldInk, 3.6);
    strokePath(painter, posts, kGold, 2.2);

    const QColor canopy(0x4a7ad0);
    QPainterPath roof;
    roof.moveTo(12, 22);
    roof.lineTo(88, 22);
    roof.lineTo(80, 8);
    roof.lineTo(20, 8);
    roof.closeSubpath();
    // Scallops hang along the roof's lower edge at y 22; stepping 7.8 from 15 gives nine, the last
    // at x 77.4, since the tenth at 85.2 passes the limit.
    for (qreal x = 15; x <= 85; x += 7.8)
        roof.addEllipse(QPointF(x, 22), 3.6, 3.6);
    fillOutlined(
        painter, mergedOutline(roof),
        linearShade(QPointF(0, 8), QPointF(0, 26), canopy.lighter(125), canopy.darker(120)),
        QColor(0x14285a), 1.2);
    for (const QPointF &at : {QPointF(30, 14), QPointF(43, 14), QPointF(57, 14), QPointF(70, 14)})
        fillOutlined(painter, starPath(at, 3.4, 1.4, 6), Qt::white, Qt::transparent, 0);
}

// The chariot's body seen from the front: a stone block with a winged disc.
void drawCar(QPainter &painter)
{
    // The wheels come before the body, whose sides at x 18 and 82 cover the inner part of each
    // wheel; a wheel of radius 12 at x 15 reaches from 3 to 27.
    drawSpokedWheel(painter, QPointF(15, 110), 12, 8, 3.5);
    drawSpokedWheel(painter, QPointF(85, 110), 12, 8, 3.5);
    QPainterPath body;
    body.addRoundedRect(QRectF(18, 86, 64, 30), 2, 2);
    fillOutlined(painter, body,
                 linearShade(QPointF(0, 86), QPointF(0, 116), QColor(0xe0604a), QColor(0x8a2418)),
                 QColor(0x3a0a04), 1.4);
    strokeLine(painter, QPointF(19, 90), QPointF(81, 90), kGold, 2);

    const QPointF disc(50, 103);
    // The two wings mirror each other through the sign of side; the disc drawn after them covers
    // their roots.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.moveTo(disc + QPointF(side * 4, -1));
        wing.quadTo(disc + QPointF(side * 14, -10), disc + QPointF(side * 22, -6));
        wing.quadTo(disc + QPointF(side * 14, 0), disc + QPointF(side * 4, 3));
        wing.closeSubpath();
        fillOutlined(painter, wing, kGold, kGoldInk, 0.8);
    }
    fillCircle(painter, disc, 4.5, radialShade(disc, 5, kGoldLight, kGold), kGoldInk, 0.8);
}

} // namespace

void drawChariot(QPainter &painter)
{
    // The armoured charioteer stands in his car under a starry canopy, wand
    // in hand, a black and a white sphinx lying before him.
    fillOutlined(painter, groundAcross(112, 106, 30),
                 linearShade(QPointF(0, 106), QPointF(0, 140), QColor(0x8a9a5a), QColor(0x3a4a2a)),
                 QColor(0x1a2410), 1);
    // The canopy is drawn before the figure so its posts stand behind him.
    drawCanopy(painter);
    const Body body = standingBody(QPointF(50, 118), 84);
    Look look;
    look.robe = QColor(0xb8c0cc);
    look.trim = kGold;
    look.cloak = QColor(0x3a62b0);
    look.hair = QColor(0x7a5030);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::Laurel, QColor());
    fillOutlined(painter, starPath(body.head() + QPointF(0, -9.5), 3.4, 1.4, 8), QColor(0xffe050),
                 kGoldInk, 0.6);

    // The wand lies in a 30 by 30 box centred across the hand, reaching 22 above it and 8 below,
    // and the arm drawn after it ends over it.
    const QPointF wandHand = body.map(QPointF(-22, -56));
    drawWand(painter, QRectF(wandHand.x() - 15, wandHand.y() - 22, 30, 30), QColor(0x9a5b2a),
             QColor(0xd99a5a), QColor(0x5a8f2e), QColor(0x3a1a06));
    drawArm(painter, body, Side::Left, wandHand, look);
    drawArm(painter, body, Side::Right, body.map(QPointF(20, -40)), look);
    // The car comes after the figure and covers his lower body; the sphinxes follow, in front of
    // the car, each facing the middle.
    drawCar(painter);

    drawSphinx(painter, QPointF(23, 136), 0.85, QColor(0x26262e), Facing::Right);
    drawSphinx(painter, QPointF(77, 136), 0.85, QColor(0xeeeae0), Facing::Left);
}

void drawStrength(QPainter &painter)
{
    // A woman in white, the sign of infinity over her head, gently closing
    // the jaws of a lion.
    fillOutlined(painter, groundAcross(130, 124, 30), QColor(0x3f8a3a), QColor(0x1a3a14), 1);

    const QPointF sign(25, 24);
    // The glow is laid first, then the sign is stroked wide in ink and narrower in gold to give it
    // an outline.
    drawGlow(painter, sign, 18, QColor(0xffe48a));
    const QPainterPath infinity = lemniscatePath(sign, 10);
    strokePath(painter, infinity, kGoldInk, 4);
    strokePath(painter, infinity, kGold, 2.4);

    // She stands behind the lion, which lifts its great head to her; one
    // hand rests on its brow and the other closes its jaw.
    Body body = standingBody(QPointF(24, 130), 88);
    body.lean = 5;
    Look look;
    look.robe = QColor(0xf6f4ee);
    look.trim = QColor(0xf0c848);
    look.sleeve = QColor(0xf6f4ee);
    look.hair = QColor(0xd8a040);
    look.hairStyle = Hair::Long;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::Laurel, QColor());

    constexpr qreal kLion = 0.88;
    // The lion is drawn after the woman so it stands in front of her, and the arms after the lion
    // so her hands lie on it; the offsets are in lion units, so multiplying by kLion keeps the
    // hands on its head at this scale.
    const QPointF muzzle = drawLion(painter, QPointF(59, 137), kLion, Facing::Left, 17);
    drawArm(painter, body, Side::Left, muzzle + QPointF(-1, -3) * kLion, look, Elbow::Out);
    drawArm(painter, body, Side::Right, muzzle + QPointF(12, -17) * kLion, look);
}

} // namespace drawassets::emblems
