#include "courtcreatures.h"
#include "courtparts.h"
#include "courtscenery.h"

#include "cardstyle.h"
#include "headwear.h"
#include "heldsymbol.h"
#include "painthelpers.h"
#include "person.h"
#include "suitsymbols.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::court {

namespace {

// Pages are youths of different ages, so they stand a little taller or
// shorter than one another.
Body pageStanding(qreal x, QPointF leftFoot, QPointF rightFoot, qreal height = 120)
{
    Body body = standingBody(QPointF(x, 160), height);
    body.leftFoot = leftFoot;
    body.rightFoot = rightFoot;
    return body;
}

Look pageLook(const CardStyle &style)
{
    return tunicLook(style.bannerFill, style.frame.darker(115), QColor(0x9a6a34));
}

void dressPage(QPainter &painter, const Body &body, const Look &look, const CardStyle &style)
{
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::PageCap, mixColours(style.bannerFill, Qt::white, 0.25));
}

// A hand resting on the hip, elbow out.
void handOnHip(QPainter &painter, const Body &body, Side side, const Look &look)
{
    const qreal x = side == Side::Left ? -13 : 13;
    drawArm(painter, body, side, body.map(QPointF(x, -52)), look, Elbow::Out);
}

void pageOfCups(QPainter &painter, const CardStyle &style)
{
    // On the shore with the sea behind him, one hand on his hip, he looks
    // into his cup, where a fish has put up its head.
    drawSea(painter, 112, 150, -2, 102);
    drawWaveCrests(painter, 140, -2, 102, 5);
    drawGround(painter, 146, QColor(0xe8dcc0));

    const Body body = pageStanding(56, QPointF(-9, 0), QPointF(5, -1), 112);
    // A soft-faced boy with fair curls.
    Look look = pageLook(style);
    look.hair = QColor(0xe0b050);
    look.hairStyle = Hair::Curly;
    look.features.age = Age::Young;
    look.features.brows = Brows::Arched;
    look.features.nose = Nose::Button;
    look.gaze = QPointF(-0.7, 0.3);
    dressPage(painter, body, look, style);
    const QPointF cupHand = body.map(QPointF(-24, -62));
    const qreal cup = 30;
    drawFish(painter, cupHand + QPointF(2, -cup * 0.66), 17, -62, QColor(0xe88a3a));
    drawHeldSymbol(painter, Suit::Cups, cupHand, cup, 0, style);
    drawArm(painter, body, Side::Left, cupHand, look);
    handOnHip(painter, body, Side::Right, look);
}

void pageOfPentacles(QPainter &painter, const CardStyle &style)
{
    // In a green field, ploughed land and a grove behind him, he holds the
    // pentacle up in both hands and gazes at it, feet together.
    drawHills(painter, 106, 12, 5.0, QColor(0xb0cc90));
    drawFurrows(painter, 110, 130, 50, 102, QColor(0xc8b46e));
    drawTree(painter, QPointF(14, 124), 30, 0, QColor(0x5a8a3a));
    drawTree(painter, QPointF(26, 118), 20, 0, QColor(0x6a9a44));
    drawGround(painter, 138, style.panelBottom.darker(115));
    drawFlowers(painter, QPointF(12, 156), 5, QColor(0xf6e8a0));
    drawFlowers(painter, QPointF(88, 150), 4.5, QColor(0xf0c0d0));

    const Body body = pageStanding(52, QPointF(-4, 0), QPointF(4, 0));
    // A dark-skinned, black-haired youth, absorbed in what he holds.
    Look look = pageLook(style);
    look.hair = QColor(0x1e1612);
    look.skin = QColor(0x9a6642);
    look.features.age = Age::Young;
    look.features.brows = Brows::Straight;
    look.features.nose = Nose::Button;
    look.features.mouth = Mouth::Level;
    look.gaze = QPointF(-0.8, 0);
    dressPage(painter, body, look, style);
    const qreal coin = 30;
    const QPointF centre = body.map(QPointF(-26, -84));
    drawPentacleAt(painter, centre, coin, style);
    drawArm(painter, body, Side::Left, centre + QPointF(-coin * 0.42, coin * 0.22), look);
    drawArm(painter, body, Side::Right, centre + QPointF(coin * 0.42, coin * 0.22), look);
}

void pageOfSwords(QPainter &painter, const CardStyle &style)
{
    // On a windy hilltop, clouds blown along and birds tossed about, a tree
    // bent over; he stands braced, feet wide, his sword swung up high.
    drawCloud(painter, QPointF(76, 40), 30, 10);
    drawCloud(painter, QPointF(20, 78), 26, 9);
    drawWindStreaks(painter, QPointF(8, 50), 20, 2);
    drawBird(painter, QPointF(80, 16), 9, QColor(0x4a5360));
    drawBird(painter, QPointF(90, 26), 7, QColor(0x4a5360));
    drawBird(painter, QPointF(68, 22), 6, QColor(0x4a5360));
    QPainterPath hill;
    hill.moveTo(-2, 170);
    hill.lineTo(-2, 136);
    hill.cubicTo(30, 126, 70, 128, 102, 144);
    hill.lineTo(102, 170);
    hill.closeSubpath();
    fillOutlined(painter, hill,
                 linearShade(QPointF(0, 126), QPointF(0, 170), style.panelBottom.darker(108),
                             style.panelBottom.darker(125)),
                 style.panelBottom.darker(160), 1);
    drawTree(painter, QPointF(72, 141), 28, 0.6, QColor(0x6a7a6a));

    // Lean and watchful, a long face under knitted brows.
    Body body = pageStanding(48, QPointF(-13, 0), QPointF(12, 0), 124);
    body.breadth = 0.92;
    Look look = pageLook(style);
    look.hair = QColor(0x4a3222);
    look.features.shape = FaceShape::Long;
    look.features.brows = Brows::Frowning;
    look.features.nose = Nose::Long;
    look.features.mouth = Mouth::Level;
    look.gaze = QPointF(-0.4, 0);
    dressPage(painter, body, look, style);
    // Swung up high but held in, so the point stays inside the picture.
    const QPointF swordHand = body.map(QPointF(-18, -95));
    drawHeldSymbol(painter, Suit::Swords, swordHand, 42, -22, style, figureLine(body));
    drawArm(painter, body, Side::Left, swordHand, look);
    drawArm(painter, body, Side::Right, body.map(QPointF(24, -66)), look);
}

void pageOfWands(QPainter &painter, const CardStyle &style)
{
    // Alone in the desert, pyramids far off, he leans on his tall staff and
    // looks up at the leaves sprouting from it.
    drawPyramid(painter, QPointF(84, 114), 30, 24);
    drawPyramid(painter, QPointF(66, 116), 18, 13);
    drawDunes(painter, 112, QColor(0xeac38a));

    const Body body = pageStanding(58, QPointF(-8, 0), QPointF(7, 0), 115);
    // A freckled red-haired boy, open-mouthed at the leaves sprouting.
    Look look = pageLook(style);
    look.hair = QColor(0xc0501e);
    look.features.age = Age::Young;
    look.features.freckles = true;
    look.features.brows = Brows::Arched;
    look.features.nose = Nose::Button;
    look.features.mouth = Mouth::Open;
    look.gaze = QPointF(-0.8, -0.3);
    dressPage(painter, body, look, style);
    const QPointF staffHand = body.map(QPointF(-24, -84));
    drawStaff(painter, QPointF(staffHand.x() - 3, 162), QPointF(staffHand.x() + 1, 22), 6.5, style);
    drawArm(painter, body, Side::Left, staffHand, look);
    handOnHip(painter, body, Side::Right, look);
}

} // namespace

RankPictures pagePictures()
{
    return {pageOfCups, pageOfPentacles, pageOfSwords, pageOfWands};
}

} // namespace drawassets::court
