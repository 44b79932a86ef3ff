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

// The Six to the Ten of Pentacles, each in its traditional scene, drawn in a
// 100 x 168 design box like the court cards.
namespace drawassets::pentacles {

using court::drawPentacleAt;
using court::kGold;

void drawSix(QPainter &painter, const CardStyle &style)
{
    // A merchant weighs out his charity: scales in one hand, coins dropping
    // from the other into the hands of a beggar kneeling at his feet, a
    // second beggar waiting on the other side.
    court::drawSky(painter, QColor(0xdce6ee), QColor(0xf6f4e6), 120);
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

void drawSeven(QPainter &painter, const CardStyle &style)
{
    // A young farmer rests on his hoe and looks at the bush he has tended,
    // six pentacles grown on it and one lying at his feet.
    court::drawSky(painter, QColor(0xf0dcae), QColor(0xfbf2d8), 110);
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

void drawEight(QPainter &painter, const CardStyle &style)
{
    // A craftsman sits at his bench carving a pentacle; six he has finished
    // hang on a post beside him and one more leans against the bench. The
    // road runs off to the town behind.
    court::drawSky(painter, QColor(0xd8e4ee), QColor(0xf4f4e8), 110);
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

void drawNine(QPainter &painter, const CardStyle &style)
{
    // A woman in a flowered gown stands alone in her vineyard, a hooded
    // falcon on her gloved hand, her other hand resting on the pentacles
    // grown among the vines. Her house stands behind; a snail creeps by.
    court::drawSky(painter, QColor(0xf2e0a4), QColor(0xfbf4d8), 110);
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

void drawTen(QPainter &painter, const CardStyle &style)
{
    // An old man sits at the gate of his house with his two dogs; under the
    // arch a man and a woman talk while their child clings to her. Ten
    // pentacles hang over the scene in the pattern of the tree of life.
    const qreal left = 46;
    const qreal right = 98;
    const qreal springY = 86;
    court::drawSky(painter, QColor(0xdde6ee), QColor(0xf6f2e2), 130);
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
    const Look manLook =
        tunicLook(QColor(0x3a5a9a), QColor(0x8a3a2a), QColor(0x5a3a1a), QPointF(0.8, 0));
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

} // namespace drawassets::pentacles
