#include "courtcreatures.h"
#include "courtparts.h"
#include "courtscenery.h"

#include "cardstyle.h"
#include "headwear.h"
#include "heldsymbol.h"
#include "painthelpers.h"
#include "person.h"
#include "suitsymbols.h"
#include "throne.h"

#include <QPainter>

namespace drawassets::court {

namespace {

Body kingOnThrone()
{
    return seatedBody(QPointF(50, 112), 1.2);
}

Look kingLook(const CardStyle &style)
{
    Look look;
    look.robe = style.bannerFill;
    look.trim = kGold;
    look.cloak = style.bannerFill.darker(150);
    look.hair = QColor(0x8a7460);
    look.beard = true;
    return look;
}

void kingOfCups(QPainter &painter, const CardStyle &style)
{
    // His throne stands on a block of stone out in the open sea: a ship sails
    // on the horizon and a fish leaps beside him.
    drawSea(painter, 92, 170, -2, 102);
    drawShip(painter, QPointF(87, 92), 10);
    drawFish(painter, QPointF(9, 110), 20, -70, QColor(0x6a98cc));
    drawWaveCrests(painter, 124, -2, 22, 5);

    Body body = kingOnThrone();
    drawThrone(painter, body, ThroneBack::Shell, kStone, style.frame);
    drawWaveCrests(painter, body.map(QPointF(0, 38)).y(), -2, 102, 7);

    // A calm man in his prime: long face, brown hair and full beard.
    Look look = kingLook(style);
    look.hair = QColor(0x7a5232);
    look.features.shape = FaceShape::Long;
    look.features.brows = Brows::Arched;
    look.features.nose = Nose::Long;
    look.gaze = QPointF(-0.45, 0.1);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::KingCrown, style.bannerFill);

    // Cup raised in one hand, a short sceptre resting in the other.
    const QPointF cupHand = body.map(QPointF(-22, -28));
    drawHeldSymbol(painter, Suit::Cups, cupHand, 28, 0, style);
    drawArm(painter, body, Side::Left, cupHand, look);
    const QPointF sceptreHand = body.map(QPointF(20, -6));
    drawSceptre(painter, sceptreHand, 30, 14);
    drawArm(painter, body, Side::Right, sceptreHand, look);
}

void kingOfPentacles(QPainter &painter, const CardStyle &style)
{
    // A walled town on green hills behind him, vines heavy with grapes about
    // his throne, and bulls' heads on its posts.
    drawHills(painter, 100, 16, 0.6, QColor(0xa8c888));
    drawTown(painter, QPointF(12, 90), 22, QColor(0xd8d0b8));
    drawGround(painter, 150, style.panelBottom.darker(112));

    // Heavy-set and well fed, a broad face with a short black beard.
    Body body = kingOnThrone();
    body.breadth = 1.16;
    body.leftFoot = QPointF(-9, 0);
    body.rightFoot = QPointF(9, 1.5);
    drawThrone(painter, body, ThroneBack::Square, kStone, style.frame);
    drawVine(painter, body.map(QPointF(-26, 36)), body.map(QPointF(-24, -70)));
    drawVine(painter, body.map(QPointF(26, 36)), body.map(QPointF(24, -70)));
    for (const qreal x : {-21.0, 21.0})
        drawBullHead(painter, body.map(QPointF(x, -76)), 11, QColor(0x9a7a5a));
    drawFlowers(painter, QPointF(8, 160), 5, QColor(0xf2e8f0));
    drawFlowers(painter, QPointF(92, 158), 5, QColor(0xf0d040));

    Look look = kingLook(style);
    look.hair = QColor(0x2e241c);
    look.skin = QColor(0xf0bf98);
    look.features.shape = FaceShape::Broad;
    look.features.brows = Brows::Straight;
    look.features.nose = Nose::Button;
    look.features.beardCut = BeardCut::Short;
    look.gaze = QPointF(0.5, 0.45);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::KingCrown, style.bannerFill);

    // The pentacle rests on his knee under one hand; the other holds up a sceptre.
    const QPointF knee = body.map(QPointF(12, 0));
    const qreal coin = 26;
    drawPentacleAt(painter, knee + QPointF(0, -coin / 2 + 2), coin, style);
    const QPointF coinHand = knee + QPointF(coin * 0.42, -coin * 0.45);
    drawArm(painter, body, Side::Right, coinHand, look);
    const QPointF sceptreHand = body.map(QPointF(-21, -20));
    drawSceptre(painter, sceptreHand, 34, -6);
    drawArm(painter, body, Side::Left, sceptreHand, look);
}

void kingOfSwords(QPainter &painter, const CardStyle &style)
{
    // Alone under the sky among the clouds, birds overhead; butterflies and
    // a crescent carved on his throne. He faces straight out, the sword
    // held upright beside him.
    drawHills(painter, 118, 10, 2.2, QColor(0xb8bec8));
    drawCloud(painter, QPointF(12, 96), 28, 12);
    drawCloud(painter, QPointF(90, 88), 26, 11);
    drawBird(painter, QPointF(12, 18), 10, QColor(0x4a5360));
    drawBird(painter, QPointF(84, 10), 7, QColor(0x4a5360));
    drawBird(painter, QPointF(93, 20), 6, QColor(0x4a5360));
    drawGround(painter, 150, style.panelBottom.darker(110));

    // Old, lean and stern: a grey pointed beard, a hooked nose, knitted brows.
    Body body = kingOnThrone();
    body.breadth = 0.93;
    drawThrone(painter, body, ThroneBack::Pointed, kStone, style.frame);
    for (const qreal x : {-15.5, 15.5})
        drawButterfly(painter, body.map(QPointF(x, -52)), 9, QColor(0x9ab8e0));
    Look look = kingLook(style);
    look.hair = QColor(0xc4c4cc);
    look.features.age = Age::Old;
    look.features.shape = FaceShape::Long;
    look.features.brows = Brows::Frowning;
    look.features.nose = Nose::Hooked;
    look.features.beardCut = BeardCut::Pointed;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::KingCrown, style.bannerFill);

    const QPointF swordHand = body.map(QPointF(-22, -10));
    drawHeldSymbol(painter, Suit::Swords, swordHand, 58, 0, style, figureLine(body));
    drawArm(painter, body, Side::Left, swordHand, look);
    drawArm(painter, body, Side::Right, body.map(QPointF(11, 4)), look);
}

void kingOfWands(QPainter &painter, const CardStyle &style)
{
    // Pyramids stand in the desert behind him; a salamander basks at his
    // feet and a lion's head crowns his throne. He turns aside, one hand
    // high on a flowering staff planted in the sand.
    drawPyramid(painter, QPointF(14, 112), 30, 24);
    drawPyramid(painter, QPointF(4, 114), 18, 13);
    drawDunes(painter, 110, QColor(0xeac38a));

    Body body = kingOnThrone();
    body.rightFoot = QPointF(8, 2);
    body.lean = 4;
    drawThrone(painter, body, ThroneBack::Square, kStone, style.frame);
    for (const qreal x : {-21.0, 21.0})
        drawLionHead(painter, body.map(QPointF(x, -75)), 15, QColor(0xb8602a));
    drawSalamander(painter, QPointF(16, 161), 28, 0);

    // Sun-browned and fiery, with a forked red beard.
    Look look = kingLook(style);
    look.hair = QColor(0xb0502a);
    look.skin = QColor(0xe8b48c);
    look.features.brows = Brows::Straight;
    look.features.nose = Nose::Long;
    look.features.beardCut = BeardCut::Forked;
    look.gaze = QPointF(0.7, 0);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::KingCrown, style.bannerFill);

    const QPointF staffHand = body.map(QPointF(27, -26));
    drawStaff(painter, QPointF(staffHand.x() + 3, 158), QPointF(staffHand.x() - 1, 40), 6.5, style);
    drawArm(painter, body, Side::Right, staffHand, look, Elbow::Out);
    drawArm(painter, body, Side::Left, body.map(QPointF(-12, 2)), look);
}

} // namespace

RankPictures kingPictures()
{
    return {kingOfCups, kingOfPentacles, kingOfSwords, kingOfWands};
}

} // namespace drawassets::court
