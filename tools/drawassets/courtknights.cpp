#include "courtcreatures.h"
#include "courtparts.h"
#include "courtscenery.h"

#include "cardstyle.h"
#include "headwear.h"
#include "heldsymbol.h"
#include "horse.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::court {

namespace {

const QColor kReins(0x5a3418);

HorseLook horseLook(const CardStyle &style, const QColor &coat, const QColor &mane)
{
    return {coat, mane, style.frame, style.bannerFill};
}

Look knightLook(const CardStyle &style)
{
    Look look;
    look.robe = style.bannerFill;
    look.trim = kGold;
    look.cloak = mixColours(style.bannerFill, Qt::white, 0.3);
    look.legs = QColor(0xa8aeb8);
    look.hair = QColor(0x6a4a2a);
    return look;
}

// Seats the knight on the horse, leaning by `lean` degrees, and draws him
// with his helmet; the arms are left to the caller.
Body seatRider(QPainter &painter, const Horse &horse, qreal lean, const Look &look,
               const CardStyle &style, qreal scale = 1.0, qreal breadth = 1.0)
{
    Body body = ridingBody(horse.saddle, scale);
    body.lean = lean;
    body.breadth = breadth;
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::Helmet, style.bannerFill);
    return body;
}

void holdReins(QPainter &painter, const Body &body, const Horse &horse, const Look &look,
               Side side = Side::Right)
{
    const QPointF hand = body.map(QPointF(side == Side::Right ? -2 : -8, -8));
    strokeLine(painter, hand, horse.bit, kReins, 1.2);
    drawArm(painter, body, side, hand, look);
}

void drawHelmetWings(QPainter &painter, const Body &body)
{
    const QPointF head = body.head();
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF root = head + QPointF(side * 8.5, -6);
        for (int i = 0; i < 3; ++i)
            fillOutlined(painter,
                         leafPath(root, 11 - i * 2, 2.4, side < 0 ? -160 + i * 25 : -20 - i * 25),
                         QColor(0xfdfdff), QColor(0x5a6478), 0.6);
    }
}

void knightOfCups(QPainter &painter, const CardStyle &style)
{
    // A river winds down from the hills; his white horse steps calmly along
    // it while he holds the cup out before him like an offering. Wings on
    // his helmet.
    drawHills(painter, 104, 14, 1.2, QColor(0xb4cce0));
    drawGround(painter, 140, QColor(0xc8dcc0));
    QPainterPath river;
    river.moveTo(4, 108);
    river.cubicTo(30, 114, 44, 118, 40, 128);
    river.cubicTo(36, 138, 70, 146, 104, 150);
    river.lineTo(104, 166);
    river.cubicTo(60, 160, 18, 146, 26, 128);
    river.cubicTo(30, 118, 20, 112, 4, 110);
    river.closeSubpath();
    fillOutlined(painter, river,
                 linearShade(QPointF(0, 108), QPointF(0, 166), QColor(0xc4dcf2), QColor(0x6a98cc)),
                 QColor(0x36608f), 0.8);

    const Horse horse = drawHorse(painter, QPointF(60, 158), 1.0,
                                  horseLook(style, QColor(0xf2f0ea), QColor(0xb8b0a0)));
    // A gentle youth with a dreamer's face.
    Look look = knightLook(style);
    look.features.age = Age::Young;
    look.features.brows = Brows::Arched;
    look.features.nose = Nose::Button;
    const Body body = seatRider(painter, horse, 0, look, style);
    drawHelmetWings(painter, body);
    holdReins(painter, body, horse, look);
    const QPointF cupHand = body.map(QPointF(-27, -25));
    drawHeldSymbol(painter, Suit::Cups, cupHand, 28, 0, style);
    drawArm(painter, body, Side::Left, cupHand, look);
}

void knightOfPentacles(QPainter &painter, const CardStyle &style)
{
    // A heavy black horse stands square at the edge of a ploughed field; the
    // knight holds up the pentacle and studies it, in no hurry.
    drawHills(painter, 102, 10, 4.0, QColor(0xb0cc90));
    drawFurrows(painter, 106, 128, -2, 102, QColor(0xc8b46e));
    drawTree(painter, QPointF(90, 108), 26, 0, QColor(0x5a8a3a));
    drawTree(painter, QPointF(8, 106), 20, 0, QColor(0x6a9a44));
    drawGround(painter, 142, style.panelBottom.darker(118));

    const Horse horse =
        drawHorse(painter, QPointF(54, 158), 1.0,
                  horseLook(style, QColor(0x3a2a22), QColor(0x1a120c)), Gait::Stand);
    // Solid and weathered, a short dark beard on a broad face.
    Look look = knightLook(style);
    look.beard = true;
    look.hair = QColor(0x3a2a1e);
    look.skin = QColor(0xc8916a);
    look.features.shape = FaceShape::Broad;
    look.features.brows = Brows::Straight;
    look.features.nose = Nose::Button;
    look.features.beardCut = BeardCut::Short;
    look.gaze = QPointF(-0.7, 0.2);
    const Body body = seatRider(painter, horse, 0, look, style, 1.0, 1.1);
    fillOutlined(painter, leafPath(body.head() + QPointF(1, -12), 10, 3, -60), QColor(0x5a9a3a),
                 QColor(0x2a4a1a), 0.6);
    holdReins(painter, body, horse, look);
    const QPointF coinHand = body.map(QPointF(-24, -34));
    drawHeldSymbol(painter, Suit::Pentacles, coinHand, 28, 0, style);
    drawArm(painter, body, Side::Left, coinHand, look);
}

void knightOfSwords(QPainter &painter, const CardStyle &style)
{
    // Full gallop into the wind: clouds racing, trees bent over, birds
    // scattering; the knight leans forward with his sword raised high.
    drawCloud(painter, QPointF(78, 30), 30, 10);
    drawCloud(painter, QPointF(24, 62), 26, 9);
    drawWindStreaks(painter, QPointF(58, 50), 22, 2);
    drawBird(painter, QPointF(16, 20), 9, QColor(0x4a5360));
    drawBird(painter, QPointF(30, 14), 7, QColor(0x4a5360));
    drawHills(painter, 112, 12, 1.8, QColor(0xc0c6cf));
    drawTree(painter, QPointF(72, 124), 28, 0.7, QColor(0x6a7a6a));
    drawTree(painter, QPointF(59, 121), 18, 0.7, QColor(0x7a8a78));
    drawGround(painter, 146, style.panelBottom.darker(112));

    const Horse horse =
        drawHorse(painter, QPointF(49, 160), 0.86,
                  horseLook(style, QColor(0xc4c8d0), QColor(0x6a6e78)), Gait::Gallop);
    // Fierce, shouting as he charges, brows drawn down.
    Look look = knightLook(style);
    look.features.shape = FaceShape::Long;
    look.features.brows = Brows::Frowning;
    look.features.nose = Nose::Hooked;
    look.features.mouth = Mouth::Open;
    const Body body = seatRider(painter, horse, -12, look, style, 0.9, 0.94);
    holdReins(painter, body, horse, look);
    const QPointF swordHand = body.map(QPointF(-14, -58));
    drawHeldSymbol(painter, Suit::Swords, swordHand, 48, -24, style, figureLine(body));
    drawArm(painter, body, Side::Left, swordHand, look);
}

void knightOfWands(QPainter &painter, const CardStyle &style)
{
    // His chestnut horse rears up before the pyramids; he leans forward into
    // the rise to keep his seat, his flowering staff held high.
    drawPyramid(painter, QPointF(18, 112), 34, 28);
    drawPyramid(painter, QPointF(40, 114), 20, 15);
    drawDunes(painter, 110, QColor(0xeac38a));

    const Horse horse = drawHorse(painter, QPointF(40, 160), 1.0,
                                  horseLook(style, QColor(0xb8683a), QColor(0x6a3010)), Gait::Rear);
    // Sun-browned, with a drooping red moustache.
    Look look = knightLook(style);
    look.beard = true;
    look.hair = QColor(0xb85a2a);
    look.skin = QColor(0xe2ae84);
    look.features.brows = Brows::Straight;
    look.features.nose = Nose::Long;
    look.features.beardCut = BeardCut::Moustache;
    const Body body = seatRider(painter, horse, -17, look, style);
    holdReins(painter, body, horse, look, Side::Left);
    const QPointF staffHand = body.map(QPointF(20, -32));
    drawStaff(painter, staffHand + QPointF(7, 23), staffHand + QPointF(-11, -58), 6, style);
    drawArm(painter, body, Side::Right, staffHand, look);
}

} // namespace

RankPictures knightPictures()
{
    return {knightOfCups, knightOfPentacles, knightOfSwords, knightOfWands};
}

} // namespace drawassets::court
