#include "suitscenes.h"
#include "wandsparts.h"

#include "cardstyle.h"
#include "courtscenery.h"
#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"
#include "wandsfigures.h"
#include "wandsscenery.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace drawassets::wands {

void drawSeven(QPainter &painter, const CardStyle &style)
{
    // A man on a hilltop braces his feet and fends off, with his one wand,
    // six wands thrust up at him from below the brow of the hill.
    court::drawSky(painter, QColor(0xbcd6f0), QColor(0xe8f0f6), 150);
    court::drawHills(painter, 132, 10, 4.2, QColor(0xb0c4d8));

    QPainterPath brow;
    brow.moveTo(-2, 148);
    brow.cubicTo(20, 144, 48, 134, 68, 130);
    brow.cubicTo(82, 126, 94, 125, 102, 125);
    const QPainterPath hill = landBelow(brow);

    // The six come up from below the brow, where those who wield them are
    // hidden, slanting in at him.
    const qreal wand = 110;
    const QPointF tops[] = {{20.5, 94}, {29.5, 84}, {38, 92}, {47.5, 80}, {56.5, 88}, {65, 80}};
    const qreal leans[] = {16, 14, 12, 9, 6, 3};
    painter.save();
    QPainterPath above;
    above.addRect(QRectF(-2, -2, 104, 172));
    painter.setClipPath(above.subtracted(hill));
    for (int i = 0; i < 6; ++i) {
        const QPointF down = pointOnCircle(QPointF(0, 0), wand, 90 + leans[i]);
        drawStaff(painter, tops[i] + down, tops[i], kWandThickness, style);
    }
    painter.restore();
    fillOutlined(painter, hill,
                 linearShade(QPointF(0, 126), QPointF(0, 170), QColor(0x9cc070), QColor(0x5a8a3a)),
                 QColor(0x2a4a1a), 1);

    Body body = standingBody(QPointF(82, 127), 96);
    body.leftFoot = QPointF(-12, 1);
    body.rightFoot = QPointF(9, -1);
    const Look look =
        tunicLook(QColor(0x3a8a4a), QColor(0xd8c8a0), QColor(0x8a5a2a), QPointF(-0.8, 0.4));
    drawBody(painter, body, look);
    // He holds his wand slantwise across his body in both hands, ready to
    // strike down at the others.
    const QPointF low = body.map(QPointF(12, -52));
    const QPointF high = body.map(QPointF(-17, -84));
    const QPointF along = (high - low) / std::hypot(high.x() - low.x(), high.y() - low.y());
    // His wand is nearer than theirs and would run out of the picture at
    // their length, so it is cut shorter to keep its head inside.
    const qreal his = 100;
    const QPointF foot = low - along * 5;
    drawStaff(painter, foot, foot + along * his, kWandThickness, style);
    drawArm(painter, body, Side::Right, low, look);
    drawArm(painter, body, Side::Left, high, look);
}

void drawEight(QPainter &painter, const CardStyle &style)
{
    // Eight wands fly side by side across a clear sky, slanting down over
    // open country as if about to land: a river, green hills and a house.
    court::drawSky(painter, QColor(0x8ab8e8), QColor(0xdcecf8), 150);
    court::drawHills(painter, 128, 14, 0.8, QColor(0xa8c888));
    drawCastle(painter, QPointF(78, 122), 16, QColor(0xe0d6c4));
    court::drawGround(painter, 136, QColor(0x8cc068));
    QPainterPath river;
    river.moveTo(20, 134);
    river.cubicTo(40, 140, 10, 150, 30, 170);
    river.lineTo(46, 170);
    river.cubicTo(26, 152, 52, 140, 30, 134);
    river.closeSubpath();
    fillOutlined(painter, river,
                 linearShade(QPointF(0, 134), QPointF(0, 170), QColor(0xc4dcf2), QColor(0x6a98cc)),
                 QColor(0x36608f), 0.8);
    court::drawTree(painter, QPointF(86, 156), 20, 0, QColor(0x5a8a3a));
    court::drawFlowers(painter, QPointF(60, 160), 5, QColor(0xf6e8a0));

    // The leaves stream back in the wind of their flight.
    constexpr qreal kStreaming = 155;
    // Parallel, each row a little further along its flight than the one
    // above and a little out of step with it, so no two sets of leaves meet.
    const qreal wand = 82;
    const QPointF heading = pointOnCircle(QPointF(0, 0), 1, 30);
    const QPointF across(-heading.y(), heading.x());
    const qreal outOfStep[] = {0, 5, -3, 4, -4, 3, -2, 5};
    const QPointF first(17, 10);
    for (int i = 0; i < 8; ++i) {
        const QPointF foot = first + across * (12.8 * i) + heading * (7 * i + outOfStep[i]);
        // A streak of wind trailing from each.
        QPainterPath trail;
        trail.moveTo(foot - heading * 4);
        trail.quadTo(foot - heading * 8 + across * 1.2, foot - heading * 12 - across * 0.4);
        strokePath(painter, trail, QColor(255, 255, 255, 200), 1.4);
        drawStaff(painter, foot, foot + heading * wand, kWandThickness, style, kStreaming);
    }
}

void drawNine(QPainter &painter, const CardStyle &style)
{
    // Wounded, his head bandaged, a man stands guard leaning on his wand and
    // looks back warily; behind him his other eight wands stand in a
    // palisade along the bank.
    court::drawSky(painter, QColor(0xc8ccd8), QColor(0xeee6d8), 150);
    court::drawHills(painter, 104, 10, 5.0, QColor(0xb8bca8));
    QPainterPath bank;
    bank.moveTo(-2, 112);
    bank.cubicTo(30, 104, 60, 104, 102, 110);
    fillOutlined(painter, landBelow(bank),
                 linearShade(QPointF(0, 104), QPointF(0, 170), QColor(0x9cb870), QColor(0x6a8a48)),
                 QColor(0x3a5a24), 1);

    // Further off than he is, so a little smaller than his own wand; their
    // leaves lie close to keep clear of one another.
    constexpr qreal kLeaves = 35;
    const qreal palisade = 78;
    for (int i = 0; i < 8; ++i) {
        const qreal x = 9 + 8.6 * i;
        const qreal foot = 110 - i * 0.4 + (i % 2) * 1.5;
        drawStaff(painter, QPointF(x, foot), QPointF(x, foot - palisade), kWandThickness * 0.75,
                  style, kLeaves);
    }
    court::drawGround(painter, 140, QColor(0x8aa860));

    Body body = standingBody(QPointF(80, 164), 86);
    body.leftFoot = QPointF(-8, 0);
    body.rightFoot = QPointF(7, 0);
    Look look = tunicLook(QColor(0xc0502a), QColor(0x6a4a3a), QColor(0x4a3020), QPointF(-0.9, 0));
    look.beard = true;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::Bandage, QColor(0xf6f3ea));
    const QPointF high = body.map(QPointF(13, -74));
    const QPointF low = body.map(QPointF(13, -56));
    // His wand's leaves start on the far side, so none grows across his face.
    drawStaff(painter, QPointF(high.x() + 1, 166), QPointF(high.x(), 166 - 104), kWandThickness,
              style, -kLeaves);
    drawArm(painter, body, Side::Right, high, look);
    drawArm(painter, body, Side::Left, low, look);
}
void drawTen(QPainter &painter, const CardStyle &style)
{
    // Bent double under ten wands gathered in his arms, his head bowed
    // among them, a man trudges the last stretch towards the town.
    court::drawHills(painter, 112, 8, 2.6, QColor(0xc4c890));
    court::drawTown(painter, QPointF(84, 110), 26, QColor(0xe0d4c0));
    court::drawTree(painter, QPointF(6, 116), 14, 0, QColor(0x6a9a44));
    court::drawFurrows(painter, 116, 140, -2, 102, QColor(0xc8b46e));
    court::drawGround(painter, 140, QColor(0x9ab86a));

    // Walking to the right, his body leaning well forward from the hips.
    constexpr qreal kLean = 30;
    const Body body = bentBody(QPointF(27, 126), 0.92, kLean, QPointF(13, 162), QPointF(41, 161));
    Look look = tunicLook(QColor(0xc0502a), QColor(0x5a4a3a), QColor(0x6a4a2a), QPointF(0.6, 1));
    // The strain of the load shows in his face.
    look.features.brows = Brows::Frowning;
    look.features.mouth = Mouth::Stern;
    drawBody(painter, body, look);

    // The bundle is gathered tight where his arms close round it and fans
    // out forward above his bowed head; every other wand rides higher, so
    // that the ten heads stand apart in two rows and can be counted.
    const qreal wand = 84;
    constexpr qreal kLeaves = 25;
    const QPointF clutch = body.map(QPointF(20, -64));
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -107 + 5.6 * i;
        const QPointF up = pointOnCircle(QPointF(0, 0), 1, angle);
        const qreal shift = i % 2 ? 0 : 10;
        const QPointF foot = clutch - up * (wand * 0.24 - shift);
        drawStaff(painter, foot, foot + up * wand, kWandThickness, style, kLeaves);
    }
    // His bowed head shows in front of the bundle's near side.
    drawHead(painter, body, look);
    // Both arms wrap round the bundle, one hand above the other.
    const auto nearClutch = [&](QPointF offset) { return clutch + body.map(offset) - body.origin; };
    drawArm(painter, body, Side::Left, nearClutch(QPointF(-2, 12)), look);
    drawArm(painter, body, Side::Right, nearClutch(QPointF(3, -4)), look);
}

} // namespace drawassets::wands
