#include "suitscenes.h"

#include "beasts.h"
#include "cardstyle.h"
#include "cloudhand.h"
#include "courtcreatures.h"
#include "courtparts.h"
#include "courtscenery.h"
#include "emblemprops.h"
#include "headwear.h"
#include "heldsymbol.h"
#include "painthelpers.h"
#include "pentaclesfigures.h"
#include "pentaclesmasonry.h"
#include "pentaclesprops.h"
#include "pentaclesscenery.h"
#include "person.h"
#include "throne.h"

#include <QPainter>
#include <QPainterPath>

#include <tuple>

// The Ace to the Five of Pentacles, each in its traditional scene, drawn in a
// 100 x 168 design box like the court cards.
namespace drawassets::pentacles {

using court::drawPentacleAt;
using court::kGold;

void drawAce(QPainter &painter, const CardStyle &style)
{
    // A hand reaches out of a cloud holding up the pentacle over a garden:
    // lilies in the foreground, a path leading out through an arch in the
    // hedge towards far mountains.
    court::drawSky(painter, QColor(0xdfe6e0), QColor(0xf6f7ee), 120);
    // Far mountains, blue with distance.
    court::drawPeaks(painter,
                     {{-2, 108},
                      {10, 101},
                      {22, 106},
                      {36, 94},
                      {50, 105},
                      {62, 98},
                      {76, 107},
                      {88, 96},
                      {102, 105}},
                     QColor(0x9fb0c8), 101);
    court::drawGround(painter, 112, QColor(0xa8c888));
    QPainterPath path;
    path.moveTo(62, 140);
    path.lineTo(70, 140);
    path.quadTo(76, 156, 86, 172);
    path.lineTo(50, 172);
    path.quadTo(58, 156, 62, 140);
    path.closeSubpath();
    fillOutlined(painter, path,
                 linearShade(QPointF(0, 140), QPointF(0, 170), QColor(0xeadfc0), QColor(0xd0bf94)),
                 QColor(0x8a7a50), 0.8);
    drawHedgeArch(painter, QPointF(66, 141), 34, 40);
    for (const auto &[x, height, lean] :
         {std::tuple(6.0, 52.0, 2.0), std::tuple(15.0, 44.0, -3.0), std::tuple(25.0, 36.0, 2.0),
          std::tuple(92.0, 48.0, -2.0), std::tuple(84.0, 34.0, 3.0)})
        drawLily(painter, QPointF(x, 170), height, lean);

    const QPointF pentacle(48, 50);
    const qreal size = 46;
    drawGlow(painter, pentacle, size * 1.05, QColor(0xfff2a0));
    drawPentacleAt(painter, pentacle, size, style);
    drawCloudHand(painter, aceHand(pentacle + QPointF(0, 0.46 * size), CloudHandHold::Palm));
}

void drawTwo(QPainter &painter, const CardStyle &style)
{
    // A young man dances on the shore, keeping two pentacles in the air
    // within an endless band, while ships pitch on high waves behind him.
    court::drawSky(painter, QColor(0xc2d2e4), QColor(0xeef2f2), 50);
    court::drawCloud(painter, QPointF(22, 18), 26, 9);
    court::drawCloud(painter, QPointF(80, 10), 22, 8);
    drawStormySea(painter, 50, 142);
    court::drawGround(painter, 140, QColor(0xc8c890));

    Body body = standingBody(QPointF(50, 162), 92);
    body.leftFoot = QPointF(-11, 0);
    body.rightFoot = QPointF(11, -9);
    body.lean = -3;
    const Look look =
        tunicLook(QColor(0xd0602e), QColor(0xe0b040), QColor(0x8a5a2a), QPointF(-0.6, -0.2));
    drawBody(painter, body, look);
    drawTallHat(painter, body, QColor(0xb83a22));

    const qreal coin = 21;
    const QPointF high(28, 84);
    const QPointF low(72, 120);
    drawEndlessBand(painter, high, low, coin * 0.46, QColor(0x3a8a3a));
    const QPointF highHand = high + QPointF(0, coin * 0.4);
    const QPointF lowHand = low + QPointF(0, coin * 0.4);
    // The sleeves go behind the discs so that each pentacle shows whole;
    // only the fingers close over its rim.
    drawArm(painter, body, Side::Left, highHand, look);
    drawArm(painter, body, Side::Right, lowHand, look);
    drawHeldSymbol(painter, Suit::Pentacles, highHand, coin, 0, style);
    drawHeldSymbol(painter, Suit::Pentacles, lowHand, coin, 0, style);
    drawHand(painter, body, highHand, look);
    drawHand(painter, body, lowHand, look);
}

void drawThree(QPainter &painter, const CardStyle &style)
{
    // Inside a church a young mason stands on a bench, carving the arch in
    // whose head three pentacles are set; a monk and the architect, the
    // plans unrolled in his hands, look up at the work.
    drawStoneWall(painter, kSceneBounds, QColor(0xcfc6b4));
    const qreal springY = 86;
    QPainterPath doorway;
    doorway.addRect(QRectF(14, springY, 72, 84));
    fillOutlined(
        painter, doorway,
        linearShade(QPointF(0, springY), QPointF(0, 170), QColor(0x4a4038), QColor(0x2a2420)),
        QColor(0x1a1410), 0.9);
    QPainterPath lintel;
    lintel.addRect(QRectF(14, springY - 3, 72, 4));
    fillOutlined(painter, lintel, QColor(0xbcb2a0), QColor(0x4a4236), 0.8);
    drawPointedArch(painter, 14, 86, springY, 170, 7, QColor(0xbcb2a0));
    drawPavement(painter, 158, QColor(0xa89c88));

    const qreal coin = 19;
    for (const QPointF &at : {QPointF(39, 52), QPointF(61, 52), QPointF(50, 72)})
        drawPentacleAt(painter, at, coin, style);

    // The monk behind, the architect before him.
    const Body monk = standingBody(QPointF(16, 166), 76);
    Look monkLook;
    monkLook.robe = QColor(0x8a7458);
    monkLook.trim = QColor(0x5a4a36);
    monkLook.hair = QColor(0x6a5040);
    monkLook.gaze = QPointF(0.8, -0.4);
    drawBody(painter, monk, monkLook);
    drawHeadwear(painter, monk, Headwear::Hood, monkLook.robe);
    const QPointF clasped = monk.map(QPointF(2, -56));
    drawArm(painter, monk, Side::Left, clasped, monkLook);
    drawArm(painter, monk, Side::Right, clasped + QPointF(1.5, -1), monkLook);

    const Body architect = standingBody(QPointF(40, 167), 80);
    Look architectLook;
    architectLook.robe = QColor(0x3a6a8a);
    architectLook.cloak = QColor(0x8a3a6a);
    architectLook.trim = kGold;
    architectLook.hair = QColor(0x4a3020);
    architectLook.beard = true;
    architectLook.gaze = QPointF(0.8, -0.3);
    drawBody(painter, architect, architectLook);
    const QPointF planLeft = architect.map(QPointF(-17, -52));
    const QPointF planRight = architect.map(QPointF(17, -54));
    drawPlans(painter, planLeft, planRight, 18);
    drawArm(painter, architect, Side::Left, planLeft, architectLook, Elbow::Out);
    drawArm(painter, architect, Side::Right, planRight, architectLook, Elbow::Out);

    // The mason up on his bench, mallet raised to the chisel.
    drawBench(painter, 62, 96, 122, 168);
    Body mason = standingBody(QPointF(79, 120), 66);
    mason.leftFoot = QPointF(-8, 0);
    mason.rightFoot = QPointF(8, 0);
    Look masonLook;
    masonLook.robe = QColor(0x6a7a4a);
    masonLook.trim = QColor(0x8a6a3a);
    masonLook.garment = Garment::Tunic;
    masonLook.legs = QColor(0x8a3a2a);
    masonLook.hair = QColor(0x9a6a34);
    masonLook.gaze = QPointF(-0.8, -0.3);
    drawBody(painter, mason, masonLook);
    const QPointF chiselHand = QPointF(66, 80);
    drawChisel(painter, chiselHand, QPointF(60, 75));
    const QPointF malletHand = QPointF(93, 64);
    drawMallet(painter, malletHand, 0);
    drawArm(painter, mason, Side::Left, chiselHand, masonLook);
    drawArm(painter, mason, Side::Right, malletHand, masonLook, Elbow::Out);
}

void drawFour(QPainter &painter, const CardStyle &style)
{
    // A crowned man sits on a block of stone before his city, a pentacle
    // clutched to his chest, another on his crown and one under each foot.
    court::drawSky(painter, QColor(0xd6e2ec), QColor(0xf4f4ea), 120);
    drawCity(painter, 122, -2, 102, 34);
    court::drawGround(painter, 120, QColor(0xb8c898));

    Body body = seatedBody(QPointF(50, 104), 1.1);
    body.leftFoot = QPointF(-11, 0);
    body.rightFoot = QPointF(11, 0);
    drawStoneBlock(painter, QRectF(18, 108, 64, 54), 6, court::kStone);

    const qreal coin = 20;
    for (const qreal x : {-1.0, 1.0})
        drawPentacleAt(painter, QPointF(50 + x * 12.1, 150), coin, style);

    Look look;
    look.robe = QColor(0xb0302a);
    look.trim = kGold;
    look.cloak = QColor(0x2a3a6a);
    look.hair = QColor(0x5a4030);
    look.beard = true;
    look.gaze = QPointF(0, 0.1);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::QueenCrown, QColor(0x2a3a6a));
    drawPentacleAt(painter, body.head() + QPointF(0, -body.headRadius() - coin * 0.62), coin,
                   style);

    // He hugs the last one to his chest, arms wrapped round it.
    const QPointF chest = body.map(QPointF(0, -22));
    drawPentacleAt(painter, chest, coin, style);
    drawArm(painter, body, Side::Left, chest + QPointF(-coin * 0.32, coin * 0.3), look, Elbow::Out);
    drawArm(painter, body, Side::Right, chest + QPointF(coin * 0.32, coin * 0.3), look, Elbow::Out);
}

void drawFive(QPainter &painter, const CardStyle &style)
{
    // Two beggars struggle through the snow at night past a church window,
    // lit from within, with five pentacles in its glass: a lame man on
    // crutches, his head bandaged, and a woman huddled in her shawl.
    court::drawSky(painter, QColor(0x161e36), QColor(0x3a4a6c), 140);
    drawStoneWall(painter, QRectF(40, -2, 62, 132), QColor(0x6a6c7a));
    drawLitWindow(painter, QRectF(50, 4, 42, 80));
    const qreal coin = 14;
    for (const QPointF &at :
         {QPointF(62, 34), QPointF(80, 34), QPointF(71, 52), QPointF(62, 70), QPointF(80, 70)})
        drawPentacleAt(painter, at, coin, style);
    drawSnowGround(painter, 128);

    Body woman = standingBody(QPointF(70, 164), 76);
    woman.lean = -8;
    woman.leftFoot = QPointF(-9, 0);
    woman.rightFoot = QPointF(6, 0);
    Look womanLook;
    womanLook.robe = QColor(0x6a5a7a);
    womanLook.cloak = QColor(0x4a5a6a);
    womanLook.hair = QColor(0x5a3a2a);
    womanLook.hairStyle = Hair::Long;
    womanLook.gaze = QPointF(-0.6, 0.5);
    drawBody(painter, woman, womanLook);
    drawPatches(painter, woman, womanLook.robe);
    drawHeadwear(painter, woman, Headwear::Hood, QColor(0x5a6a4a));
    const QPointF clutch = woman.map(QPointF(-1, -70));
    drawArm(painter, woman, Side::Left, clutch + QPointF(4, 0), womanLook);
    drawArm(painter, woman, Side::Right, clutch, womanLook);

    Body lame = standingBody(QPointF(30, 162), 80);
    lame.lean = -6;
    lame.leftFoot = QPointF(-4, 0);
    lame.rightFoot = QPointF(10, -7);
    Look lameLook;
    lameLook.robe = QColor(0x8a7a5a);
    lameLook.garment = Garment::Tunic;
    lameLook.legs = QColor(0x6a6a6a);
    lameLook.hair = QColor(0x6a5a4a);
    lameLook.beard = true;
    lameLook.gaze = QPointF(-0.3, -0.2);
    drawBody(painter, lame, lameLook);
    drawPatches(painter, lame, lameLook.robe);
    drawHeadwear(painter, lame, Headwear::Bandage, QColor(0xf6f3ea));
    for (const Side side : {Side::Left, Side::Right}) {
        const QPointF armpit = lame.shoulder(side) + QPointF(side == Side::Left ? -1 : 1, 4);
        const QPointF foot(armpit.x() - 12, 164);
        drawCrutch(painter, armpit, foot);
        drawArm(painter, lame, side, armpit + (foot - armpit) * 0.3, lameLook);
    }
    drawSnowfall(painter, QRectF(0, 0, 100, 168), 60);
}

} // namespace drawassets::pentacles
