#include "courtcreatures.h"
#include "courtparts.h"
#include "courtscenery.h"

#include "cardstyle.h"
#include "headwear.h"
#include "heldsymbol.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"
#include "throne.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace drawassets::court {

namespace {

Body queenOnThrone(qreal x)
{
    return seatedBody(QPointF(x, 112), 1.2);
}

Look queenLook(const CardStyle &style)
{
    Look look;
    look.robe = mixColours(style.bannerFill, Qt::white, 0.35);
    look.trim = kGold;
    look.cloak = style.bannerFill;
    look.hair = QColor(0xb0702a);
    look.hairStyle = Hair::Long;
    return look;
}

void drawPebbles(QPainter &painter, qreal top, qreal left, qreal right)
{
    const QColor pebble(0xb8b0a4);
    int i = 0;
    for (qreal x = left + 3; x < right; x += 9, ++i) {
        QPainterPath stone;
        stone.addEllipse(QPointF(x + (i % 3) * 2, top + (i % 2) * 6 + (i % 3) * 2), 2.6, 1.5);
        fillOutlined(painter, stone, i % 2 ? pebble : pebble.lighter(112), pebble.darker(170), 0.5);
    }
}

// A tall gold cup with a domed lid and a handle either side, held by its
// stem at `hand` like the suit's other cups.
void drawCoveredCup(QPainter &painter, QPointF hand, qreal size)
{
    const QColor gold = kGold;
    const QColor light(0xfff2a8);
    const QColor ink = kGold.darker(300);
    const QRectF box(hand.x() - size / 2, hand.y() - size * 0.64, size, size);
    const qreal rim = box.top() + 0.06 * size;
    const qreal line = std::max<qreal>(0.9, size * 0.032);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath handle;
        handle.moveTo(hand.x() + side * size * 0.3, rim + size * 0.1);
        handle.cubicTo(hand.x() + side * size * 0.56, rim + size * 0.02,
                       hand.x() + side * size * 0.52, rim + size * 0.34,
                       hand.x() + side * size * 0.22, rim + size * 0.36);
        strokePath(painter, handle, ink, 2.6 + 2 * line);
        strokePath(painter, handle, gold, 2.6);
    }
    drawCup(painter, box, gold, light, ink);
    QPainterPath lid;
    lid.moveTo(hand.x() - size * 0.37, rim);
    lid.cubicTo(hand.x() - size * 0.34, rim - size * 0.2, hand.x() + size * 0.34, rim - size * 0.2,
                hand.x() + size * 0.37, rim);
    lid.closeSubpath();
    fillOutlined(painter, lid,
                 linearShade(QPointF(hand.x() - size * 0.37, 0), QPointF(hand.x() + size * 0.37, 0),
                             light, gold.darker(110)),
                 ink, line);
    const QPointF knob(hand.x(), rim - size * 0.18);
    QPainterPath cross;
    cross.addRect(QRectF(knob.x() - 0.7, knob.y() - 6.5, 1.4, 6.5));
    cross.addRect(QRectF(knob.x() - 2.4, knob.y() - 5, 4.8, 1.4));
    fillOutlined(painter, mergedOutline(cross), gold, ink, line * 0.7);
    fillCircle(painter, knob, 1.8, radialShade(knob, 2, light, gold), ink, line * 0.8);
}

void queenOfCups(QPainter &painter, const CardStyle &style)
{
    // She sits where the sea meets the shore, the waves breaking at her
    // side, gazing into the cup she holds in both hands. A shell crowns her
    // throne.
    drawSea(painter, 100, 150, -2, 102);
    drawShip(painter, QPointF(12, 100), 8);
    drawGround(painter, 146, QColor(0xe8dcc0));
    drawWaveCrests(painter, 146, -2, 40, 5);
    drawPebbles(painter, 156, 40, 100);

    const Body body = queenOnThrone(56);
    drawThrone(painter, body, ThroneBack::Arched, kStone, style.frame);
    drawShell(painter, body.map(QPointF(0, -84)), 16, QColor(0xeef2f8));
    for (const qreal x : {-24.0, 24.0})
        drawFish(painter, body.map(QPointF(x, -12)), 11, -90, QColor(0xa8c4e4));

    // Young and dreamy, her golden hair falling in waves.
    Look look = queenLook(style);
    look.hair = QColor(0xe0b860);
    look.hairStyle = Hair::Wavy;
    look.features.age = Age::Young;
    look.features.brows = Brows::Arched;
    look.features.nose = Nose::Button;
    look.gaze = QPointF(-0.2, 0.45);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::QueenCrown, style.bannerFill);

    // Her cup is the one closed cup of the suit, gold against her blue dress.
    const QPointF stemHand = body.map(QPointF(-2, -14));
    drawCoveredCup(painter, stemHand, 30);
    drawArm(painter, body, Side::Left, stemHand, look);
    drawArm(painter, body, Side::Right, stemHand + QPointF(8, -6), look);
}

void drawRoseBower(QPainter &painter, QPointF centre, qreal radius)
{
    // An arch of leaves over the throne, set with roses.
    const QColor leaf(0x5a9a3a);
    QPainterPath arch;
    arch.moveTo(centre + QPointF(-radius, 60));
    arch.lineTo(centre + QPointF(-radius, 0));
    arch.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 180, -180);
    arch.lineTo(centre + QPointF(radius, 60));
    strokePath(painter, arch, QColor(0x5a4030), 1.6);
    for (int i = 0; i <= 30; ++i) {
        const QPointF at = arch.pointAtPercent(i / 30.0);
        fillOutlined(painter, leafPath(at, 6, 2.4, i * 67 % 360), leaf, leaf.darker(190), 0.5);
    }
    for (int i = 1; i < 10; ++i) {
        const QPointF at = arch.pointAtPercent(i / 10.0);
        drawBloom(painter, at, 3.2, i % 2 ? QColor(0xe05060) : QColor(0xf8f0f0));
    }
}

void queenOfPentacles(QPainter &painter, const CardStyle &style)
{
    // In a garden under an arch of roses, fields beyond; a rabbit sits in
    // the grass. She looks down at the pentacle cradled in her lap.
    drawHills(painter, 104, 14, 3.4, QColor(0xb0cc90));
    drawGround(painter, 146, style.panelBottom.darker(115));

    // A warm, motherly woman, broad in face and build, her dark hair braided.
    Body body = queenOnThrone(48);
    body.breadth = 1.08;
    drawRoseBower(painter, body.map(QPointF(0, -62)), 38);
    drawThrone(painter, body, ThroneBack::Arched, kStone, style.frame);
    drawRabbit(painter, QPointF(87, 160), 14);
    drawFlowers(painter, QPointF(7, 161), 5, QColor(0xf0c0d0));

    Look look = queenLook(style);
    look.hair = QColor(0x4a2c1a);
    look.hairStyle = Hair::Braids;
    look.skin = QColor(0xe6b68e);
    look.features.shape = FaceShape::Broad;
    look.features.brows = Brows::Arched;
    look.features.nose = Nose::Button;
    look.gaze = QPointF(0.1, 1);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::QueenCrown, style.bannerFill);

    const QPointF lap = body.map(QPointF(0, 1));
    const qreal coin = 28;
    drawPentacleAt(painter, lap + QPointF(0, -coin / 2 + 4), coin, style);
    drawArm(painter, body, Side::Left, lap + QPointF(-coin * 0.44, -coin * 0.3), look);
    drawArm(painter, body, Side::Right, lap + QPointF(coin * 0.44, -coin * 0.3), look);
}

void queenOfSwords(QPainter &painter, const CardStyle &style)
{
    // High among the clouds, a bird overhead and butterflies carved on her
    // throne. She holds her sword straight up and lifts her other hand, open,
    // towards whoever comes.
    drawCloud(painter, QPointF(16, 86), 24, 10);
    drawCloud(painter, QPointF(84, 104), 24, 10);
    drawBird(painter, QPointF(84, 20), 11, QColor(0x4a5360));
    drawGround(painter, 148, style.panelBottom.darker(108));

    const Body body = queenOnThrone(44);
    drawThrone(painter, body, ThroneBack::Arched, kStone, style.frame);
    drawButterfly(painter, body.map(QPointF(0, -87)), 15, QColor(0x9ab8e0));
    // The clouds drift round the foot of her throne.
    drawCloud(painter, QPointF(16, 150), 26, 12);
    drawCloud(painter, QPointF(83, 152), 28, 13);

    // Older and stern, her grey hair drawn back into a knot.
    Look look = queenLook(style);
    look.hair = QColor(0x9c968f);
    look.hairStyle = Hair::Bun;
    look.features.age = Age::Old;
    look.features.shape = FaceShape::Long;
    look.features.brows = Brows::Straight;
    look.features.nose = Nose::Long;
    look.features.mouth = Mouth::Stern;
    look.gaze = QPointF(0.8, 0);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::QueenCrown, style.bannerFill);

    const QPointF swordHand = body.map(QPointF(-20, -14));
    drawHeldSymbol(painter, Suit::Swords, swordHand, 60, 0, style, figureLine(body));
    drawArm(painter, body, Side::Left, swordHand, look);
    const QPointF openHand = body.map(QPointF(34, -40));
    drawArm(painter, body, Side::Right, openHand, look);
    // Fingers spread on the raised hand, so it reads as held up open.
    for (int i = 0; i < 4; ++i)
        strokeOutlinedLine(painter, openHand, pointOnCircle(openHand, 4.6, -120 + 22 * i),
                           look.skin, QColor(0x6a4022), 1.3, 0.45);
}

void queenOfWands(QPainter &painter, const CardStyle &style)
{
    // Sunflowers stand tall beside her throne, lions' heads end its arms and
    // a black cat sits at her feet. She sits with her knees apart, a staff
    // planted at one side and a sunflower in her other hand.
    drawPyramid(painter, QPointF(88, 110), 26, 20);
    drawDunes(painter, 108, QColor(0xeac38a));
    for (const auto &[base, head] : {std::pair(QPointF(8, 150), QPointF(9, 78)),
                                     std::pair(QPointF(16, 152), QPointF(18, 96))}) {
        strokeLine(painter, base, head, QColor(0x3a6a2a), 2.2);
        fillOutlined(painter, leafPath((base + head) / 2, 9, 3, -30), QColor(0x5a8f2e),
                     QColor(0x2a4a14), 0.5);
        drawSunflower(painter, head, 7.5);
    }

    Body body = queenOnThrone(54);
    body.leftFoot = QPointF(-12, 0);
    body.rightFoot = QPointF(12, 0);
    drawThrone(painter, body, ThroneBack::Arched, kStone, style.frame);
    drawLionHead(painter, body.map(QPointF(0, -84)), 13, QColor(0xb8602a));
    for (const qreal x : {-24.0, 24.0})
        drawLionHead(painter, body.map(QPointF(x, -20)), 11, QColor(0xb8602a));

    // Bold and sunny, with long red hair.
    Look look = queenLook(style);
    look.hair = QColor(0xa8421c);
    look.skin = QColor(0xf0c29a);
    look.features.brows = Brows::Arched;
    look.features.nose = Nose::Long;
    look.gaze = QPointF(-0.5, 0);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::QueenCrown, style.bannerFill);
    drawCat(painter, QPointF(84, 162), 22);

    const QPointF staffHand = body.map(QPointF(-24, -14));
    drawStaff(painter, QPointF(staffHand.x() - 2, 158), QPointF(staffHand.x() + 1, 40), 6.5, style);
    drawArm(painter, body, Side::Left, staffHand, look);
    const QPointF flowerHand = body.map(QPointF(22, -18));
    strokeLine(painter, flowerHand + QPointF(0, 3), flowerHand + QPointF(4, -18), QColor(0x3a6a2a),
               1.6);
    drawSunflower(painter, flowerHand + QPointF(4.5, -21), 7);
    drawArm(painter, body, Side::Right, flowerHand, look);
}

} // namespace

RankPictures queenPictures()
{
    return {queenOfCups, queenOfPentacles, queenOfSwords, queenOfWands};
}

} // namespace drawassets::court
