#include "numberscenes.h"

#include "beasts.h"
#include "cardstyle.h"
#include "cloudhand.h"
#include "courtcreatures.h"
#include "courtparts.h"
#include "courtscenery.h"
#include "designbox.h"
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

// The Ace to the Ten of Pentacles, each in its traditional scene, drawn in a
// 100 x 168 design box like the court cards.
namespace drawassets {

namespace {

using namespace pentacles;
using court::drawPentacleAt;
using court::kGold;

void aceOfPentacles(QPainter &painter, const CardStyle &style)
{
    // A hand reaches out of a cloud holding up the pentacle over a garden:
    // lilies in the foreground, a path leading out through an arch in the
    // hedge towards far mountains.
    drawSky(painter, 120, QColor(0xdfe6e0), QColor(0xf6f7ee));
    drawMountains(painter, 116, 22, QColor(0x9fb0c8));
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

void twoOfPentacles(QPainter &painter, const CardStyle &style)
{
    // A young man dances on the shore, keeping two pentacles in the air
    // within an endless band, while ships pitch on high waves behind him.
    drawSky(painter, 50, QColor(0xc2d2e4), QColor(0xeef2f2));
    court::drawCloud(painter, QPointF(22, 18), 26, 9);
    court::drawCloud(painter, QPointF(80, 10), 22, 8);
    drawStormySea(painter, 50, 142);
    court::drawGround(painter, 140, QColor(0xc8c890));

    Body body = standingBody(QPointF(50, 162), 92);
    body.leftFoot = QPointF(-11, 0);
    body.rightFoot = QPointF(11, -9);
    body.lean = -3;
    Look look;
    look.robe = QColor(0xd0602e);
    look.trim = kGold;
    look.garment = Garment::Tunic;
    look.legs = QColor(0xe0b040);
    look.hair = QColor(0x8a5a2a);
    look.gaze = QPointF(-0.6, -0.2);
    drawBody(painter, body, look);
    drawTallHat(painter, body, QColor(0xb83a22));

    const qreal coin = 21;
    const QPointF high(28, 84);
    const QPointF low(72, 120);
    drawEndlessBand(painter, high, low, coin * 0.46, QColor(0x3a8a3a));
    const QPointF highHand = high + QPointF(0, coin * 0.4);
    const QPointF lowHand = low + QPointF(0, coin * 0.4);
    drawHeldSymbol(painter, Suit::Pentacles, highHand, coin, 0, style);
    drawHeldSymbol(painter, Suit::Pentacles, lowHand, coin, 0, style);
    drawArm(painter, body, Side::Left, highHand, look);
    drawArm(painter, body, Side::Right, lowHand, look);
}

void threeOfPentacles(QPainter &painter, const CardStyle &style)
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

void fourOfPentacles(QPainter &painter, const CardStyle &style)
{
    // A crowned man sits on a block of stone before his city, a pentacle
    // clutched to his chest, another on his crown and one under each foot.
    drawSky(painter, 120, QColor(0xd6e2ec), QColor(0xf4f4ea));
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

void fiveOfPentacles(QPainter &painter, const CardStyle &style)
{
    // Two beggars struggle through the snow at night past a church window,
    // lit from within, with five pentacles in its glass: a lame man on
    // crutches, his head bandaged, and a woman huddled in her shawl.
    drawSky(painter, 140, QColor(0x161e36), QColor(0x3a4a6c));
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
    drawHeadBandage(painter, lame);
    for (const Side side : {Side::Left, Side::Right}) {
        const QPointF armpit = lame.shoulder(side) + QPointF(side == Side::Left ? -1 : 1, 4);
        const QPointF foot(armpit.x() - 12, 164);
        drawCrutch(painter, armpit, foot);
        drawArm(painter, lame, side, armpit + (foot - armpit) * 0.3, lameLook);
    }
    drawSnowfall(painter, QRectF(0, 0, 100, 168), 60);
}

void sixOfPentacles(QPainter &painter, const CardStyle &style)
{
    // A merchant weighs out his charity: scales in one hand, coins dropping
    // from the other into the hands of a beggar kneeling at his feet, a
    // second beggar waiting on the other side.
    drawSky(painter, 120, QColor(0xdce6ee), QColor(0xf6f4e6));
    drawCity(painter, 122, 62, 102, 22);
    court::drawHills(painter, 126, 8, 1.0, QColor(0xb8cc98));
    court::drawGround(painter, 136, QColor(0xa8c080));

    const qreal coin = 18;
    for (const qreal y : {16.0, 38.0})
        for (const qreal x : {22.0, 50.0, 78.0})
            drawPentacleAt(painter, QPointF(x, y), coin, style);

    const Body merchant = standingBody(QPointF(50, 158), 96);
    Look look;
    look.robe = QColor(0xb8342a);
    look.trim = kGold;
    look.cloak = QColor(0x7a2a4a);
    look.hair = QColor(0x4a3020);
    look.beard = true;
    look.gaze = QPointF(-0.6, 0.4);
    drawBody(painter, merchant, look);
    drawHeadwear(painter, merchant, Headwear::PageCap, QColor(0xb8342a));

    const QPointF scalesHand = merchant.map(QPointF(26, -78));
    emblems::drawScales(painter, scalesHand, 18);
    drawArm(painter, merchant, Side::Right, scalesHand, look);
    const QPointF givingHand = merchant.map(QPointF(-24, -58));
    drawArm(painter, merchant, Side::Left, givingHand, look);

    Look rags;
    rags.robe = QColor(0x8a7a5a);
    rags.hair = QColor(0x6a5a4a);
    rags.beard = true;
    rags.gaze = QPointF(0.6, -0.6);
    const Body receiving = kneelingBody(QPointF(16, 164), 0.66);
    drawBody(painter, receiving, rags);
    drawPatches(painter, receiving, rags.robe);
    const QPointF cupped = receiving.map(QPointF(20, -64));
    drawArm(painter, receiving, Side::Left, cupped + QPointF(-2, 0), rags);
    drawArm(painter, receiving, Side::Right, cupped + QPointF(2, 0), rags, Elbow::Out);
    drawFallingCoins(painter, givingHand + QPointF(0, 3), cupped + QPointF(0, -3), 3);

    Look waiting = rags;
    waiting.robe = QColor(0x6a7a8a);
    waiting.beard = false;
    waiting.hairStyle = Hair::Long;
    waiting.gaze = QPointF(-0.6, -0.5);
    const Body other = kneelingBody(QPointF(84, 164), 0.66);
    drawBody(painter, other, waiting);
    drawPatches(painter, other, waiting.robe);
    drawHeadwear(painter, other, Headwear::Hood, QColor(0x5a6a4a));
    const QPointF pleading = other.map(QPointF(-12, -62));
    drawArm(painter, other, Side::Left, pleading, waiting);
    drawArm(painter, other, Side::Right, pleading + QPointF(3, 1), waiting);
}

void sevenOfPentacles(QPainter &painter, const CardStyle &style)
{
    // A young farmer rests on his hoe and looks at the bush he has tended,
    // six pentacles grown on it and one lying at his feet.
    drawSky(painter, 110, QColor(0xf0dcae), QColor(0xfbf2d8));
    court::drawHills(painter, 106, 12, 2.6, QColor(0xb4c890));
    court::drawGround(painter, 136, QColor(0xa8c07a));

    drawBush(painter, QRectF(0, 34, 56, 100), 150);
    const qreal coin = 18;
    const QPointF grown[] = {{16, 50}, {38, 46}, {10, 76}, {32, 72}, {18, 102}, {42, 98}};
    for (const QPointF &at : grown)
        drawPentacleAt(painter, at, coin, style);

    Body body = standingBody(QPointF(76, 160), 98);
    body.lean = -4;
    Look look;
    look.robe = QColor(0xc0782e);
    look.trim = QColor(0x7a4a1e);
    look.garment = Garment::Tunic;
    look.legs = QColor(0x4a6a9a);
    look.hair = QColor(0x6a4420);
    look.gaze = QPointF(-0.9, 0.4);
    drawBody(painter, body, look);
    const QPointF handleTop = body.map(QPointF(-20, -70));
    drawHoe(painter, QPointF(52, 162), handleTop, -1);
    drawArm(painter, body, Side::Left, handleTop + QPointF(0.5, 2), look);
    drawArm(painter, body, Side::Right, handleTop + QPointF(1.5, 6), look);

    drawPentacleAt(painter, QPointF(36, 152), coin, style);
    for (const qreal x : {28.0, 44.0})
        court::drawFlowers(painter, QPointF(x, 162), 4, QColor(0xf6e8a0));
}

void eightOfPentacles(QPainter &painter, const CardStyle &style)
{
    // A craftsman sits at his bench carving a pentacle; six he has finished
    // hang on a post beside him and one more leans against the bench. The
    // road runs off to the town behind.
    drawSky(painter, 110, QColor(0xd8e4ee), QColor(0xf4f4e8));
    court::drawHills(painter, 104, 10, 4.2, QColor(0xb4cc94));
    court::drawTown(painter, QPointF(40, 103), 24, QColor(0xd8d0b8));
    court::drawGround(painter, 118, QColor(0xb0c488));
    QPainterPath road;
    road.moveTo(38, 112);
    road.quadTo(30, 140, 40, 170);
    road.lineTo(62, 170);
    road.quadTo(40, 140, 42, 112);
    road.closeSubpath();
    fillOutlined(painter, road, QColor(0xe0d0a8), QColor(0x9a8a60), 0.7);

    const qreal coin = 17;
    drawPost(painter, 14, 4, 160, 7);
    for (int i = 0; i < 6; ++i)
        drawPentacleAt(painter, QPointF(14, 16 + i * 20), coin, style);

    Body body = seatedBody(QPointF(70, 122), 0.95);
    body.leftFoot = QPointF(-8, 0);
    drawBench(painter, 52, 92, 124, 164);
    Look look;
    look.robe = QColor(0x3a5a9a);
    look.trim = QColor(0x2a3a6a);
    look.hair = QColor(0x3a2a1a);
    look.gaze = QPointF(-0.8, 0.45);
    drawBody(painter, body, look);
    drawApron(painter, body, QColor(0x8a5a30));

    // The work stands on a block before him; the chisel is set to it and
    // the hammer raised.
    drawStoneBlock(painter, QRectF(30, 124, 18, 40), 3, QColor(0x9a7a56));
    const QPointF work(39, 115);
    drawPentacleAt(painter, work, coin, style);
    const QPointF chiselHand = work + QPointF(11, -4);
    drawChisel(painter, chiselHand, work + QPointF(3, -1));
    drawArm(painter, body, Side::Left, chiselHand, look);
    const QPointF hammerHand = body.map(QPointF(24, -52));
    drawMallet(painter, hammerHand, -60);
    drawArm(painter, body, Side::Right, hammerHand, look, Elbow::Out);

    painter.save();
    painter.translate(60, 156);
    painter.rotate(-12);
    drawPentacleAt(painter, QPointF(0, 0), coin, style);
    painter.restore();
}

void nineOfPentacles(QPainter &painter, const CardStyle &style)
{
    // A woman in a flowered gown stands alone in her vineyard, a hooded
    // falcon on her gloved hand, her other hand resting on the pentacles
    // grown among the vines. Her house stands behind; a snail creeps by.
    drawSky(painter, 110, QColor(0xf2e0a4), QColor(0xfbf4d8));
    court::drawHills(painter, 74, 14, 0.4, QColor(0xb8cc8a));
    drawManor(painter, QPointF(24, 70), 30);
    court::drawGround(painter, 118, QColor(0xa8c078));
    for (const qreal x : {8.0, 23.0, 38.0})
        court::drawVine(painter, QPointF(x, 158), QPointF(x + 2, 76));
    for (const qreal x : {84.0, 96.0})
        court::drawVine(painter, QPointF(x, 158), QPointF(x + 2, 60));

    const qreal coin = 17;
    const QPointF vines[] = {{12, 88},  {32, 84}, {10, 110}, {30, 106}, {12, 132},
                             {32, 128}, {89, 96}, {89, 118}, {89, 140}};
    for (const QPointF &at : vines)
        drawPentacleAt(painter, at, coin, style);

    Body body = standingBody(QPointF(60, 164), 104);
    Look look;
    look.robe = QColor(0xe8b83a);
    look.trim = QColor(0xb8302a);
    look.cloak = QColor(0xc84a2a);
    look.hair = QColor(0x8a5a2a);
    look.hairStyle = Hair::Long;
    look.gaze = QPointF(0.7, -0.2);
    drawBody(painter, body, look);
    for (const QPointF &spot :
         {QPointF(-5, -60), QPointF(4, -44), QPointF(-6, -30), QPointF(6, -16), QPointF(-3, -10)})
        court::drawBloom(painter, body.map(spot), 2.6, QColor(0xd04a3a));

    const QPointF restingHand = QPointF(34, 111);
    drawArm(painter, body, Side::Left, restingHand, look);
    const QPointF glove = body.map(QPointF(28, -92));
    drawArm(painter, body, Side::Right, glove, look);
    drawFalcon(painter, glove + QPointF(0, -1), 20, -1);
    drawSnail(painter, QPointF(30, 163), 6);
}

void tenOfPentacles(QPainter &painter, const CardStyle &style)
{
    // An old man sits at the gate of his house with his two dogs; under the
    // arch a man and a woman talk while their child clings to her. Ten
    // pentacles hang over the scene in the pattern of the tree of life.
    const qreal left = 46;
    const qreal right = 98;
    const qreal springY = 86;
    drawSky(painter, 130, QColor(0xdde6ee), QColor(0xf6f2e2));
    drawCity(painter, 128, left, right, 30);
    court::drawGround(painter, 140, QColor(0xc8c0a0));
    painter.save();
    QPainterPath wall;
    wall.addRect(kSceneBounds);
    painter.setClipPath(wall.subtracted(roundArchOpening(left, right, springY, 170)),
                        Qt::IntersectClip);
    drawStoneWall(painter, kSceneBounds, QColor(0xcbbfa6));
    painter.restore();
    drawRoundArch(painter, left, right, springY, 170, 5, QColor(0xbcb09a));
    drawPavement(painter, 156, QColor(0xb8ae98));

    // Under the arch: the man turned to the woman, the child at her side.
    const Body man = standingBody(QPointF(60, 164), 70);
    Look manLook;
    manLook.robe = QColor(0x3a5a9a);
    manLook.trim = kGold;
    manLook.garment = Garment::Tunic;
    manLook.legs = QColor(0x8a3a2a);
    manLook.hair = QColor(0x5a3a1a);
    manLook.gaze = QPointF(0.8, 0);
    drawBody(painter, man, manLook);
    drawArm(painter, man, Side::Left, man.map(QPointF(-14, -50)), manLook);
    drawArm(painter, man, Side::Right, man.map(QPointF(24, -64)), manLook);

    const Body woman = standingBody(QPointF(88, 164), 66);
    Look womanLook;
    womanLook.robe = QColor(0xc84a3a);
    womanLook.trim = kGold;
    womanLook.hair = QColor(0x9a6a30);
    womanLook.hairStyle = Hair::Long;
    womanLook.gaze = QPointF(-0.8, 0);
    drawBody(painter, woman, womanLook);
    drawArm(painter, woman, Side::Right, woman.map(QPointF(13, -50)), womanLook, Elbow::Out);

    const Body child = standingBody(QPointF(76, 166), 36);
    Look childLook;
    childLook.robe = QColor(0x5a9a4a);
    childLook.trim = QColor(0xe8d8b0);
    childLook.garment = Garment::Tunic;
    childLook.legs = QColor(0xe8d8b0);
    childLook.hair = QColor(0xd8a848);
    childLook.gaze = QPointF(0.6, -0.5);
    drawBody(painter, child, childLook);
    drawArm(painter, child, Side::Right, woman.map(QPointF(-10, -36)), childLook);
    drawArm(painter, child, Side::Left, child.map(QPointF(-14, -48)), childLook);
    drawArm(painter, woman, Side::Left, child.head() + QPointF(1, -child.headRadius()), womanLook,
            Elbow::Out);

    // Outside the gate the old man sits in his chair, one hand on a dog's
    // head.
    const Body elder = seatedBody(QPointF(27, 130), 0.76);
    drawThrone(painter, elder, ThroneBack::Square, QColor(0x9a7a5a), QColor(0x3a6a8a));
    Look elderLook;
    elderLook.robe = QColor(0x7a3a8a);
    elderLook.trim = kGold;
    elderLook.cloak = QColor(0xc89a3a);
    elderLook.hair = QColor(0xf2f2f4);
    elderLook.beard = true;
    elderLook.gaze = QPointF(0.6, 0.4);
    drawBody(painter, elder, elderLook);
    for (const QPointF &spot : {QPointF(-6, -24), QPointF(5, -12), QPointF(-5, 6), QPointF(6, 16)})
        court::drawBloom(painter, elder.map(spot), 2.2, kGold);
    drawArm(painter, elder, Side::Left, elder.map(QPointF(-12, 6)), elderLook);
    drawDog(painter, QPointF(50, 166), 0.75, Facing::Left, QColor(0xf2eee6), false);
    drawDog(painter, QPointF(12, 168), 0.65, Facing::Right, QColor(0xd8d0c4), false);
    drawArm(painter, elder, Side::Right, QPointF(42, 149), elderLook);

    const qreal coin = 14;
    const QPointF tree[] = {{50, 9},  {30, 21}, {70, 21}, {30, 41}, {70, 41},
                            {50, 48}, {30, 61}, {70, 61}, {50, 70}, {50, 89}};
    for (const QPointF &at : tree)
        drawPentacleAt(painter, at, coin, style);
}

using Scene = void (*)(QPainter &painter, const CardStyle &style);

Scene sceneFor(int rank)
{
    switch (rank) {
    case 1:
        return aceOfPentacles;
    case 2:
        return twoOfPentacles;
    case 3:
        return threeOfPentacles;
    case 4:
        return fourOfPentacles;
    case 5:
        return fiveOfPentacles;
    case 6:
        return sixOfPentacles;
    case 7:
        return sevenOfPentacles;
    case 8:
        return eightOfPentacles;
    case 9:
        return nineOfPentacles;
    case 10:
        return tenOfPentacles;
    }
    return nullptr;
}

} // namespace

bool drawPentaclesScene(QPainter &painter, int rank, const QRectF &area, const CardStyle &style)
{
    const Scene scene = sceneFor(rank);
    if (!scene)
        return false;
    const DesignBox box(painter, area, QSizeF(kDesignWidth, kDesignHeight));
    // The scenes paint their own skies; rounded corners keep them inside the
    // frame's inner rule.
    QPainterPath bounds;
    bounds.addRoundedRect(kSceneBounds, 3, 3);
    painter.setClipPath(bounds, Qt::IntersectClip);
    scene(painter, style);
    return true;
}

} // namespace drawassets
