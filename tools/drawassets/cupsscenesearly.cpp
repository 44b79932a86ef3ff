#include "cupsparts.h"
#include "suitscenes.h"

#include "cardstyle.h"
#include "cloudhand.h"
#include "courtcreatures.h"
#include "courtscenery.h"
#include "cupsfigures.h"
#include "cupsprops.h"
#include "cupsscenery.h"
#include "emblemprops.h"
#include "figurefrombehind.h"
#include "headwear.h"
#include "heldsymbol.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace drawassets::cups {

namespace {

const QColor kGrass(0x9cc48a);
const QColor kGold(0xe8bf3a);

// A stream of water leaping from the cup's mouth and falling to `landing`,
// thinning as it falls, with a ring where it strikes the pool.
void drawStream(QPainter &painter, QPointF from, QPointF landing, qreal rise)
{
    QPainterPath centre;
    centre.moveTo(from);
    centre.cubicTo(from + QPointF((landing.x() - from.x()) * 0.5, -rise),
                   QPointF(landing.x(), from.y()), landing);
    constexpr int kSteps = 24;
    QPolygonF left;
    QPolygonF right;
    for (int i = 0; i <= kSteps; ++i) {
        const qreal t = qreal(i) / kSteps;
        const QPointF at = centre.pointAtPercent(t);
        const qreal heading = qDegreesToRadians(-centre.angleAtPercent(t));
        const QPointF across(-qSin(heading), qCos(heading));
        const qreal half = 2.0 - 0.9 * t;
        left << at + across * half;
        right.prepend(at - across * half);
    }
    QPainterPath ribbon;
    ribbon.addPolygon(left + right);
    ribbon.closeSubpath();
    fillOutlined(painter, ribbon,
                 linearShade(QPointF(0, from.y()), QPointF(0, landing.y()), QColor(0xe4f2fe),
                             QColor(0x9ac8f0)),
                 QColor(0x3a6aa8), 0.6);
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 200), 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(landing, 3.2, 1.1);
    painter.restore();
}

} // namespace

void drawAce(QPainter &painter, const CardStyle &style)
{
    // A hand reaches out of a cloud holding up the cup. Five streams leap
    // from it into a pool of water lilies, drops of dew fall round it, and a
    // dove dives towards its mouth with a wafer in its beak.
    const QPointF grip(44, 96);
    const qreal size = 52;
    drawGlow(painter, grip + QPointF(0, -18), 52, QColor(0xfff1b8));
    court::drawGround(painter, 138, kGrass);
    emblems::drawPool(painter, QPointF(50, 152), 46, 11);

    const QPointF mouth = grip + QPointF(0, (0.06 - 0.64) * size);
    const qreal rim = 0.3 * size;
    const struct
    {
        qreal start;
        qreal landing;
    } streams[] = {{-0.8, 8}, {-0.45, 18}, {-0.1, 30}, {0.35, 64}, {0.75, 80}};
    for (const auto &stream : streams)
        drawStream(painter, mouth + QPointF(stream.start * rim, 0), QPointF(stream.landing, 151),
                   12);
    for (const QPointF &drop : {QPointF(12, 70), QPointF(20, 54), QPointF(8, 100), QPointF(78, 50),
                                QPointF(88, 68), QPointF(70, 38), QPointF(24, 120)})
        fillOutlined(painter, dropPath(drop, 2.2), QColor(0xfbe89a), QColor(0x9a7a20), 0.6);

    for (const auto &[at, size, flowering] :
         {std::tuple(QPointF(22, 156), 14.0, true), std::tuple(QPointF(40, 160), 10.0, false),
          std::tuple(QPointF(62, 158), 13.0, true), std::tuple(QPointF(82, 154), 11.0, false)})
        drawWaterLily(painter, at, size, flowering);

    drawHeldSymbol(painter, Suit::Cups, grip, size, 0, style);
    drawCloudHand(painter, aceHand(grip, CloudHandHold::Fist, 7));
    drawDove(painter, QPointF(44, 20), 38);
}

void drawTwo(QPainter &painter, const CardStyle &style)
{
    // A young man and a young woman, both crowned with leaves, pledge each
    // other with their cups. Over them rises the staff with the two
    // serpents, and on it the lion's head between wings. A house stands on
    // the hill behind.
    court::drawHills(painter, 132, 14, 1.2, QColor(0xb8d4a0));
    drawHouse(painter, QPointF(50, 138), 14, QColor(0xf0e4cc), QColor(0xb0583a));
    court::drawGround(painter, 146, kGrass);

    drawCaduceus(painter, QPointF(50, 91), QPointF(50, 50), 2.4);
    emblems::drawWings(painter, QPointF(50, 44), 26, 14, QColor(0xf2d488), QColor(0xc08a3a));
    court::drawLionHead(painter, QPointF(50, 38), 22, QColor(0xc0502a));

    const Body man = standingBody(QPointF(20, 160), 90);
    Look his;
    his.robe = QColor(0xe8c04a);
    his.trim = QColor(0xb8402a);
    his.garment = Garment::Tunic;
    his.legs = QColor(0x8a3a2a);
    his.hair = QColor(0x6a4020);
    his.gaze = QPointF(0.7, 0);
    drawBody(painter, man, his);
    drawHeadwear(painter, man, Headwear::Laurel, kGold);

    const Body woman = standingBody(QPointF(80, 160), 86);
    Look hers;
    hers.robe = QColor(0xf6f3ea);
    hers.trim = kGold;
    hers.cloak = QColor(0xc0504a);
    hers.hair = QColor(0xc08a3a);
    hers.hairStyle = Hair::Long;
    hers.gaze = QPointF(-0.7, 0);
    drawBody(painter, woman, hers);
    drawHeadwear(painter, woman, Headwear::Laurel, kGold);

    // Each holds a cup out to the other, close enough to touch rims.
    const qreal cup = 18;
    const QPointF hisCup(42, 110);
    const QPointF herCup(58, 110);
    drawHeldSymbol(painter, Suit::Cups, hisCup, cup, 0, style);
    drawHeldSymbol(painter, Suit::Cups, herCup, cup, 0, style);
    drawArm(painter, man, Side::Right, hisCup, his);
    drawArm(painter, man, Side::Left, man.map(QPointF(-16, -52)), his);
    drawArm(painter, woman, Side::Left, herCup, hers);
    drawArm(painter, woman, Side::Right, woman.map(QPointF(16, -52)), hers);
}

void drawThree(QPainter &painter, const CardStyle &style)
{
    // Three women dance in a ring in a garden, each lifting her cup high so
    // the three meet; the fruit of the harvest lies at their feet.
    court::drawCloud(painter, QPointF(20, 30), 24, 9);
    court::drawCloud(painter, QPointF(80, 20), 28, 10);
    court::drawHills(painter, 128, 12, 2.6, QColor(0xc8dcaa));
    court::drawGround(painter, 140, kGrass);

    struct Dancer
    {
        Body body;
        Look look;
        bool fromBehind;
        Side raised;
        QPointF cupHand;
        qreal tilt;
    };
    auto dancer = [](QPointF feet, qreal height, const QColor &robe, const QColor &hair) {
        Dancer d{standingBody(feet, height), {}, false, Side::Right, {}, 0};
        d.look.robe = robe;
        d.look.trim = kGold;
        d.look.hair = hair;
        d.look.hairStyle = Hair::Long;
        return d;
    };
    // The one in the middle stands a step further off, her back to us.
    Dancer middle = dancer(QPointF(43, 150), 88, QColor(0xf6f0e0), QColor(0xc0802a));
    middle.fromBehind = true;
    middle.cupHand = QPointF(52, 60);
    Dancer left = dancer(QPointF(24, 162), 90, QColor(0xd04a3a), QColor(0x6a3a1a));
    left.body.leftFoot = QPointF(-10, -1);
    left.body.rightFoot = QPointF(5, 0);
    left.look.gaze = QPointF(0.5, -0.4);
    left.cupHand = QPointF(37, 68);
    left.tilt = -8;
    Dancer right = dancer(QPointF(76, 162), 90, QColor(0xe8a23a), QColor(0xe0b050));
    right.body.leftFoot = QPointF(-5, 0);
    right.body.rightFoot = QPointF(10, -1);
    right.look.gaze = QPointF(-0.5, -0.4);
    right.raised = Side::Left;
    right.cupHand = QPointF(67, 68);
    right.tilt = 8;

    for (const Dancer &d : {middle, left, right}) {
        if (d.fromBehind)
            drawBodyFromBehind(painter, d.body, d.look);
        else
            drawBody(painter, d.body, d.look);
        drawHeadwear(painter, d.body, Headwear::Laurel, kGold);
        drawHeldSymbol(painter, Suit::Cups, d.cupHand, 17, d.tilt, style);
        drawArm(painter, d.body, d.raised, d.cupHand, d.look);
        // The free hand rests on the hip, elbow out, as the dance turns.
        const Side free = d.raised == Side::Left ? Side::Right : Side::Left;
        const qreal out = free == Side::Left ? -1 : 1;
        drawArm(painter, d.body, free, d.body.map(QPointF(out * 13, -50)), d.look, Elbow::Out);
    }

    drawGourd(painter, QPointF(10, 164), 12, QColor(0xe89a3a));
    drawGourd(painter, QPointF(90, 164), 10, QColor(0xf0c040));
    court::drawGrapes(painter, QPointF(30, 158), 10);
    court::drawGrapes(painter, QPointF(68, 158), 10);
    court::drawFlowers(painter, QPointF(50, 164), 5, QColor(0xf4f0f0));
}

void drawFour(QPainter &painter, const CardStyle &style)
{
    // A young man sits under a tree with his arms folded, brooding over three
    // cups on the grass before him, and does not see the hand that reaches
    // out of a cloud to offer him a fourth.
    court::drawHills(painter, 120, 12, 0.4, QColor(0xc0d8a8));
    court::drawTree(painter, QPointF(72, 126), 70, 0, QColor(0x5a9a4a));
    court::drawGround(painter, 132, kGrass);

    const Body body = seatedBody(QPointF(54, 128), 0.82);
    Look look;
    look.robe = QColor(0x4a8a5a);
    look.trim = kGold;
    look.cloak = QColor(0xb84a3a);
    look.legs = QColor(0xa84a3a);
    look.hair = QColor(0x8a5a2a);
    look.gaze = QPointF(-0.3, 1);
    drawCrossLegged(painter, body, look);
    // Arms folded across his chest.
    drawArm(painter, body, Side::Left, body.map(QPointF(10, -20)), look);
    drawArm(painter, body, Side::Right, body.map(QPointF(-10, -18)), look);

    const qreal cup = 18;
    for (const qreal x : {26.0, 50.0, 74.0})
        drawStandingCup(painter, QPointF(x, 164), cup, style);

    const QPointF grip(34, 80);
    drawHeldSymbol(painter, Suit::Cups, grip, cup, 0, style);
    CloudHand hand;
    hand.grip = grip;
    hand.size = 10;
    hand.stemWidth = 3.5;
    hand.towards = 185;
    hand.reach = 1.9;
    drawCloudHand(painter, hand);
}

void drawFive(QPainter &painter, const CardStyle &style)
{
    // Under a grey sky a figure wrapped in a black cloak hangs its head over
    // three spilled cups, not turning to the two still standing behind it. A
    // river runs past, and a bridge crosses it to a keep on the far side.
    court::drawSky(painter, QColor(0x8a94a6), QColor(0xcfd4dc), 104);
    court::drawHills(painter, 104, 10, 2.2, QColor(0x9aa88a));
    drawKeep(painter, QPointF(84, 100), 12, 22, QColor(0xb9b0a2));
    QPainterPath river;
    river.moveTo(-1.5, 102);
    river.lineTo(101.5, 100);
    river.lineTo(101.5, 122);
    river.lineTo(-1.5, 126);
    river.closeSubpath();
    drawWater(painter, river, QColor(0x9ab4d0), QColor(0x4a6a90));
    drawStoneBridge(painter, 62, 101.5, 96, 112, 2, QColor(0xb9b0a2));
    court::drawGround(painter, 124, QColor(0x8a9a6a));

    const Body body = standingBody(QPointF(44, 152), 92);
    Look look;
    look.robe = QColor(0x2a2a34);
    look.cloak = QColor(0x22222a);
    look.hair = QColor(0x2a2a34);
    look.gaze = QPointF(-0.6, 1);
    drawBody(painter, body, look);
    drawGrief(painter, body, look);
    drawHeadwear(painter, body, Headwear::Hood, QColor(0x2a2a34));

    const qreal cup = 18;
    drawStandingCup(painter, QPointF(74, 146), cup, style);
    drawStandingCup(painter, QPointF(90, 148), cup, style);
    drawFallenCup(painter, QPointF(14, 158), cup, -1, QColor(0xb02a2a), style);
    drawFallenCup(painter, QPointF(40, 163), cup, -1, QColor(0x3a8a3a), style);
    drawFallenCup(painter, QPointF(70, 164), cup, 1, QColor(0xb02a2a), style);
}

} // namespace drawassets::cups
