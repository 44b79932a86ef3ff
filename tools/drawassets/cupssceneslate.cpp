#include "cupsparts.h"
#include "suitscenes.h"

#include "cardstyle.h"
#include "courtcreatures.h"
#include "courtscenery.h"
#include "cupsfigures.h"
#include "cupsprops.h"
#include "cupsscenery.h"
#include "cupsvisions.h"
#include "figurefrombehind.h"
#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace drawassets::cups {

namespace {

const QColor kGrass(0x9cc48a);
const QColor kGold(0xe8bf3a);
const QColor kStone(0xc9bfae);

// A squared stone block, such as a cup is set on.
void drawPlinth(QPainter &painter, QPointF top, qreal width, qreal height)
{
    QPainterPath block;
    block.addRect(QRectF(top.x() - width / 2, top.y(), width, height));
    block.addRect(QRectF(top.x() - width * 0.6, top.y() - 1.5, width * 1.2, 2.5));
    fillOutlined(painter, mergedOutline(block),
                 linearShade(QPointF(top.x() - width / 2, 0), QPointF(top.x() + width / 2, 0),
                             kStone.lighter(110), kStone.darker(112)),
                 kStone.darker(220), 0.7);
}

} // namespace

void drawSix(QPainter &painter, const CardStyle &style)
{
    // In the courtyard of an old manor a boy bends to hand a little girl a
    // cup full of white flowers; more cups of flowers stand round them, one
    // raised on a stone block.
    court::drawCloud(painter, QPointF(58, 26), 30, 10);
    court::drawBird(painter, QPointF(76, 46), 7, QColor(0x5a6070));
    court::drawBird(painter, QPointF(86, 40), 6, QColor(0x5a6070));
    drawKeep(painter, QPointF(14, 116), 18, 50, kStone);
    drawKeep(painter, QPointF(91, 112), 12, 30, kStone);
    drawHouse(painter, QPointF(80, 118), 24, QColor(0xe8dcc4), QColor(0xa85a3a));
    court::drawGround(painter, 118, QColor(0xd8c8a8));
    drawPlinth(painter, QPointF(12, 130), 13, 24);

    Body boy = standingBody(QPointF(34, 152), 84);
    boy.lean = 5;
    const Look his =
        tunicLook(QColor(0xc0402a), QColor(0x6a5a3a), QColor(0x8a5a2a), QPointF(0.8, 0.45));
    drawBody(painter, boy, his);
    drawHeadwear(painter, boy, Headwear::Hood, QColor(0xc0402a));

    const Body girl = standingBody(QPointF(74, 152), 62);
    Look hers;
    hers.robe = QColor(0xf2d070);
    hers.trim = QColor(0xd86a3a);
    hers.hair = QColor(0xc08a3a);
    hers.hairStyle = Hair::Long;
    hers.gaze = QPointF(-0.8, -0.2);
    drawBody(painter, girl, hers);

    const qreal cup = 16;
    drawCupOfFlowers(painter, QPointF(12, 128.5), cup, style);
    // He holds the cup out by its stem; she puts up a hand to take it.
    const QPointF stem = handAt(boy, Side::Right, 72, 0.95);
    drawCupOfFlowers(painter, stem + QPointF(0, 0.34 * cup), cup, style);
    drawArm(painter, boy, Side::Right, stem, his);
    drawArm(painter, boy, Side::Left, boy.map(QPointF(-15, -50)), his);
    drawArm(painter, girl, Side::Left, stem + QPointF(6, -4), hers);
    drawArm(painter, girl, Side::Right, girl.map(QPointF(16, -50)), hers);

    for (const qreal x : {14.0, 38.0, 62.0, 86.0})
        drawCupOfFlowers(painter, QPointF(x, 166), cup, style);
}

void drawSeven(QPainter &painter, const CardStyle &style)
{
    // Seven cups float on banks of cloud, each holding its own vision; a
    // figure in shadow, seen from behind, starts back from them.
    court::drawSky(painter, QColor(0xd8d4ea), QColor(0xeef0f8), 168);

    using Vision = void (*)(QPainter &, QPointF, qreal);
    const qreal cup = 18;
    const struct
    {
        QPointF foot;
        Vision vision;
    } cups[] = {
        {{24, 62}, drawVisionHead},    {{50, 62}, drawVisionVeiled},  {{76, 62}, drawVisionSerpent},
        {{14, 110}, drawVisionCastle}, {{38, 110}, drawVisionJewels}, {{62, 110}, drawVisionWreath},
        {{86, 110}, drawVisionDragon},
    };
    // Each cup floats on its own puff of cloud, the puffs running together.
    for (const auto &held : cups)
        court::drawCloud(painter, held.foot + QPointF(0, 2), 30, 10);
    for (const auto &held : cups) {
        const QPointF mouth(held.foot.x(), held.foot.y() - (0.98 - 0.06) * cup);
        held.vision(painter, mouth, 18);
        drawStandingCup(painter, held.foot, cup, style);
    }

    court::drawGround(painter, 158, QColor(0x5a5468));
    const Body body = standingBody(QPointF(26, 166), 58);
    Look shadow;
    shadow.robe = QColor(0x2a2434);
    shadow.hair = QColor(0x1e1a26);
    shadow.skin = QColor(0x2a2434);
    drawBodyFromBehind(painter, body, shadow);
    drawArm(painter, body, Side::Right, handAt(body, Side::Right, -28), shadow);
    drawArm(painter, body, Side::Left, handAt(body, Side::Left, 105), shadow);
}

void drawEight(QPainter &painter, const CardStyle &style)
{
    // By night, under a waning moon, a man in a red cloak walks away with
    // his staff towards the mountains, leaving eight cups stacked behind him
    // with a gap where one is missing.
    court::drawSky(painter, QColor(0x1c2656), QColor(0x5a6a9c), 118);
    drawMoonFace(painter, QPointF(50, 24), 11);
    court::drawPeaks(painter,
                     {{-2, 97}, {14, 76}, {23, 88}, {44, 60}, {67, 93}, {84, 70}, {102, 96}},
                     QColor(0x8a8a9a), 86);
    court::drawGround(painter, 108, QColor(0x6a6a5a));
    QPainterPath stream;
    stream.moveTo(-1.5, 118);
    stream.quadTo(50, 113, 101.5, 116);
    stream.lineTo(101.5, 124);
    stream.quadTo(50, 121, -1.5, 128);
    stream.closeSubpath();
    drawWater(painter, stream, QColor(0x7a8ab8), QColor(0x2a3a6a));

    Body walker = standingBody(QPointF(66, 116), 40);
    walker.leftFoot = QPointF(-7, -2);
    walker.rightFoot = QPointF(6, 0);
    Look look;
    look.robe = QColor(0x9a7a5a);
    look.cloak = QColor(0xc03a2a);
    look.hair = QColor(0x5a3a20);
    drawBodyFromBehind(painter, walker, look);
    const QPointF staffHand = handAt(walker, Side::Right, 70, 0.8);
    const QPointF staffFoot(staffHand.x() + 4, walker.origin.y() + 1);
    strokeOutlinedLine(painter, staffFoot, staffFoot + (staffHand - staffFoot) * 1.6,
                       QColor(0x8a5a2c), QColor(0x3a220c), 1.4, 0.5);
    drawArm(painter, walker, Side::Right, staffHand, look);

    // A flat shelf of rock holds the upper row.
    court::drawGround(painter, 130, QColor(0x8a8470));
    QPainterPath front;
    front.moveTo(5, 150);
    front.lineTo(5, 136);
    front.lineTo(95, 136);
    front.lineTo(95, 150);
    front.closeSubpath();
    fillOutlined(painter, front,
                 linearShade(QPointF(0, 136), QPointF(0, 150), QColor(0xa8a090), QColor(0x6a6252)),
                 QColor(0x3a3428), 0.8);
    QPainterPath top;
    top.moveTo(5, 136);
    top.lineTo(9, 130);
    top.lineTo(91, 130);
    top.lineTo(95, 136);
    top.closeSubpath();
    fillOutlined(painter, top, QColor(0xc8c0b0), QColor(0x3a3428), 0.8);
    for (const auto &[from, to] : {std::pair(QPointF(20, 138), QPointF(24, 146)),
                                   std::pair(QPointF(54, 137), QPointF(50, 145)),
                                   std::pair(QPointF(80, 138), QPointF(86, 146))})
        strokeLine(painter, from, to, QColor(0x5a5242), 0.6);
    const qreal cup = 15;
    for (const qreal x : {22.0, 40.0, 76.0})
        drawStandingCup(painter, QPointF(x, 134.5), cup, style);
    for (const qreal x : {14.0, 32.0, 50.0, 68.0, 86.0})
        drawStandingCup(painter, QPointF(x, 162), cup, style);
}

void drawNine(QPainter &painter, const CardStyle &style)
{
    // A well-fed man sits on a bench with his arms folded, pleased with
    // himself; behind him nine cups stand in an arch on a table draped to
    // the floor.
    // The table curves round behind him; seen from a little above, its top
    // shows as a band that the cups stand on.
    const QPointF arch(50, 106);
    const qreal across = 42;
    const qreal up = 48;
    const QRectF curve(arch.x() - across, arch.y() - up, 2 * across, 2 * up);
    QPainterPath cloth;
    cloth.moveTo(arch + QPointF(-across, 40));
    cloth.lineTo(arch + QPointF(-across, 0));
    cloth.arcTo(curve, 180, -180);
    cloth.lineTo(arch + QPointF(across, 40));
    cloth.closeSubpath();
    const QColor drape(0xa83a3a);
    fillOutlined(
        painter, cloth,
        linearShade(QPointF(0, 50), QPointF(0, 150), drape.lighter(115), drape.darker(115)),
        drape.darker(220), 0.9);
    QPainterPath top;
    top.arcMoveTo(curve, 180);
    top.arcTo(curve, 180, -180);
    strokePath(painter, top, drape.darker(220), 11.6);
    strokePath(painter, top, QColor(0xe8d0a8), 10);
    court::drawGround(painter, 146, QColor(0xc8b090));

    const qreal cup = 14;
    for (int i = 0; i < 9; ++i) {
        const qreal angle = qDegreesToRadians(164 - 148.0 * i / 8);
        const QPointF foot = arch + QPointF(across * qCos(angle), -up * qSin(angle) + 2);
        drawStandingCup(painter, foot, cup, style);
    }

    // The bench he sits on.
    QPainterPath bench;
    bench.addRect(QRectF(26, 124, 48, 5));
    bench.addRect(QRectF(29, 128, 4, 22));
    bench.addRect(QRectF(67, 128, 4, 22));
    fillOutlined(painter, mergedOutline(bench), QColor(0x9a6a3a), QColor(0x3a200c), 0.8);

    Body body = seatedBody(QPointF(50, 124), 0.92);
    body.leftFoot = QPointF(-10, 0);
    body.rightFoot = QPointF(10, 0);
    Look look;
    look.robe = QColor(0xf4efe2);
    look.trim = kGold;
    look.cloak = QColor(0x4a7a5a);
    look.hair = QColor(0x6a4020);
    look.beard = true;
    drawBody(painter, body, look);
    drawFeltCap(painter, body, QColor(0xc8302a));
    drawArm(painter, body, Side::Left, body.map(QPointF(10, -21)), look);
    drawArm(painter, body, Side::Right, body.map(QPointF(-10, -19)), look);
}

void drawTen(QPainter &painter, const CardStyle &style)
{
    // Ten cups shine in a rainbow over a man and a woman who lift their
    // arms to it, his arm round her; their two children dance beside them,
    // and their house stands among trees on the hill beyond.
    const QPointF bow(50, 120);
    const QSizeF radii(49, 86);
    const qreal width = 9;
    drawRainbow(painter, bow, radii, width);

    court::drawHills(painter, 124, 14, 4.2, QColor(0xb8d4a0));
    court::drawTree(painter, QPointF(66, 120), 26, 0, QColor(0x5a9a4a));
    court::drawTree(painter, QPointF(90, 118), 22, 0, QColor(0x4a8a4a));
    drawHouse(painter, QPointF(78, 120), 14, QColor(0xf0e4cc), QColor(0xb0583a));
    court::drawGround(painter, 130, kGrass);

    const qreal cup = 12;
    for (const QPointF &at : pointsAlongRainbow(bow, radii, width, 146, 34, 10))
        drawStandingCup(painter, at + QPointF(0, cup * 0.45), cup, style);

    const Body man = standingBody(QPointF(32, 162), 72);
    const Look his =
        tunicLook(QColor(0xc0503a), QColor(0x4a5a7a), QColor(0x5a3a1a), QPointF(0.2, -0.6));
    const Body woman = standingBody(QPointF(48, 162), 67);
    Look hers;
    hers.robe = QColor(0x6aa0c8);
    hers.trim = QColor(0xf4f0e6);
    hers.hair = QColor(0xb0702a);
    hers.hairStyle = Hair::Long;
    hers.gaze = QPointF(0, -0.6);
    drawBody(painter, woman, hers);
    drawBody(painter, man, his);
    drawArm(painter, woman, Side::Right, handAt(woman, Side::Right, -68), hers);
    drawArm(painter, man, Side::Left, handAt(man, Side::Left, -116), his);
    drawArm(painter, man, Side::Right, woman.waist() + QPointF(2, 0), his);
    drawArm(painter, woman, Side::Left, man.waist() + QPointF(6, 0), hers);

    for (const auto &[x, height, robe, hair] :
         {std::tuple(72.0, 40.0, QColor(0xf2d070), QColor(0xc08a3a)),
          std::tuple(88.0, 36.0, QColor(0xd86a8a), QColor(0x8a5a2a))}) {
        Body child = standingBody(QPointF(x, 164), height);
        child.leftFoot = QPointF(-9, -3);
        child.rightFoot = QPointF(8, 0);
        Look look;
        look.robe = robe;
        look.trim = QColor(0xf4f0e6);
        look.hair = hair;
        look.gaze = QPointF(x < 80 ? 0.6 : -0.6, 0);
        drawBody(painter, child, look);
        const QPointF joined(80, 138);
        const bool left = x < 80;
        drawArm(painter, child, left ? Side::Right : Side::Left, joined, look);
        drawArm(painter, child, left ? Side::Left : Side::Right,
                handAt(child, left ? Side::Left : Side::Right, left ? -135 : -45), look);
    }
}

} // namespace drawassets::cups
