#include "suitscenes.h"
#include "swordsfigures.h"
#include "swordsparts.h"
#include "swordsprops.h"
#include "swordsscenery.h"

#include "cardstyle.h"
#include "cloudhand.h"
#include "courtscenery.h"
#include "designbox.h"
#include "figurefrombehind.h"
#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <QtMath>

#include <cmath>
#include <iterator>

// The Ace to the Ten of Swords, each in its traditional scene.
namespace drawassets {

namespace swords {

void drawAce(QPainter &painter, const CardStyle &style)
{
    // Over a range of bare peaks a hand reaches out of a cloud and holds a
    // sword straight up; its point passes through a crown hung with olive
    // and palm, and drops of light fall about it. A far range of peaks,
    // paler, stands behind a near one.
    court::drawPeaks(painter,
                     {{-2, 140}, {14, 122}, {30, 138}, {46, 120}, {60, 136}, {80, 116}, {102, 134}},
                     QColor(0xbcc4d0), 132);
    court::drawPeaks(painter,
                     {{-2, 160},
                      {10, 142},
                      {26, 156},
                      {40, 138},
                      {56, 158},
                      {70, 146},
                      {84, 160},
                      {96, 144},
                      {102, 150}},
                     QColor(0x8c96a6), 146);
    drawGlow(painter, QPointF(50, 56), 56, QColor(0xfff2c0));

    const QPointF grip(50, 118);
    const qreal size = 92;
    drawSwordAt(painter, grip, size, 0, style);
    const QPointF crown(50, 50);
    drawOliveSprig(painter, crown + QPointF(-10, 2), crown + QPointF(-24, 40));
    drawPalmFrond(painter, crown + QPointF(10, 2), crown + QPointF(25, 42));
    drawCrown(painter, crown, 24);
    for (const QPointF &at : {QPointF(22, 20), QPointF(12, 52), QPointF(14, 88), QPointF(78, 16),
                              QPointF(88, 50), QPointF(88, 86)})
        drawYod(painter, at, 2.2);

    drawGlow(painter, grip + QPointF(14, 0), 26, QColor(0xffffff));
    drawCloudHand(painter,
                  aceHand(grip, CloudHandHold::Fist, 2 * swords::kSceneCut.gripHalfWidth * size));
}

void drawTwo(QPainter &painter, const CardStyle &style)
{
    // Dusk over a still sea with rocks standing out of it and a crescent
    // moon. A blindfolded woman sits on a stone bench with her back to the
    // water, her arms crossed on her breast, a sword in each hand rising
    // past her shoulders.
    court::drawSky(painter, QColor(0x3e4a66), QColor(0xb4bdcc), 104);
    fillOutlined(painter, crescentPath(QPointF(84, 18), 7, QPointF(-3.2, -1.6), 6.2),
                 QColor(0xf4eec8), QColor(0x8a7a3a), 0.7);
    court::drawSea(painter, 104, 146, -2, 102);
    // The evening dims the sea.
    fillOutlined(
        painter,
        [] {
            QPainterPath dusk;
            dusk.addRect(QRectF(-2, 104, 104, 42));
            return dusk;
        }(),
        QColor(30, 40, 70, 80), Qt::transparent, 0);
    drawRock(painter, QPointF(12, 112), 16, 9);
    drawRock(painter, QPointF(88, 108), 10, 6);
    drawRock(painter, QPointF(74, 118), 14, 7);
    court::drawGround(painter, 144, QColor(0xc4c0b8));

    const Body body = seatedBody(QPointF(50, 124), 1.14);
    drawStoneBench(painter, QRectF(26, 122, 48, 32));
    Look look;
    look.robe = QColor(0xdfe2e8);
    look.sleeve = QColor(0xc9ced8);
    look.trim = QColor(0x8c96a4);
    look.hair = QColor(0x5a4030);
    look.hairStyle = Hair::Long;
    drawBody(painter, body, look);

    // Long, slender blades, as a pair of duelling swords would be.
    const qreal size = 72;
    const SwordCut slender{0.042, 0.12, 0.05, 0.034, 0.045};
    const QPointF rightHand = body.map(QPointF(6, -32));
    const QPointF leftHand = body.map(QPointF(-6, -32));
    drawSwordAt(painter, rightHand, size, 30, style, slender);
    drawSwordAt(painter, leftHand, size, -30, style, slender);
    // The head again over the guards, which pass behind her chin.
    drawHead(painter, body, look);
    drawHeadwear(painter, body, Headwear::Blindfold, QColor(0xfbfbf8));
    drawArm(painter, body, Side::Left, rightHand, look);
    drawArm(painter, body, Side::Right, leftHand, look);
    drawHand(painter, body, rightHand, look);
}

void drawThree(QPainter &painter, const CardStyle &style)
{
    // A heart hangs in a grey sky under storm clouds and driving rain,
    // pierced by three swords: one straight down through its middle and two
    // slanting in from either side. The blades cross inside it and their
    // points come out below.
    court::drawSky(painter, QColor(0x8a95a3), QColor(0xc2c9d2));
    drawStormClouds(painter, 34, QColor(0x7a8492));
    drawRain(painter, QRectF(-2, 26, 104, 144), QColor(60, 75, 95, 150));

    drawHeart(painter, QRectF(14, 72, 72, 64));
    const QPointF crossing(50, 112);
    const qreal size = 84;
    const qreal gripToCrossing = 56;
    const SwordCut slim{0.032, 0.09, 0.045, 0.026, 0.04};
    for (const qreal tilt : {145.0, 215.0, 180.0}) {
        const qreal radians = qDegreesToRadians(tilt);
        const QPointF along(std::sin(radians), -std::cos(radians));
        drawSwordAt(painter, crossing - along * gripToCrossing, size, tilt, style, slim);
    }
}

void drawFour(QPainter &painter, const CardStyle &style)
{
    // In a quiet chapel a knight lies carved on his tomb, hands joined in
    // prayer. Three swords hang point down on the wall above him, a fourth
    // is carved along the tomb's side, and light comes through a window of
    // stained glass.
    drawChapel(painter, 136);
    drawStainedWindow(painter, QRectF(8, 10, 30, 62));
    // Three swords hang point down from pegs in the wall.
    const qreal size = 40;
    for (const QPointF &grip : {QPointF(54, 24), QPointF(72, 18), QPointF(90, 24)}) {
        const QPointF peg = grip - QPointF(0, 12);
        strokeLine(painter, peg, grip - QPointF(0, 7), QColor(0x5a4a3a), 0.8);
        fillCircle(painter, peg, 1.3, QColor(0x4a4038), QColor(0x1a1612), 0.6);
        drawSwordAt(painter, grip, size, 180, style);
    }

    const QRectF tomb(5, 108, 90, 46);
    drawTomb(painter, tomb);
    drawSwordAt(painter, QPointF(26, tomb.center().y() + 3), size, 90, style);
    drawEffigy(painter, QPointF(14, 108), 1.14);
}

void drawFive(QPainter &painter, const CardStyle &style)
{
    // Under a torn, windy sky a man gathers up the swords of the beaten: two
    // rest on his shoulder, a third is in his other hand and two more lie on
    // the ground. He smirks after the two who walk away towards the water,
    // one of them weeping into his hands.
    court::drawSky(painter, QColor(0xa8b4c4), QColor(0xe4e8ee), 100);
    court::drawCloud(painter, QPointF(20, 30), 30, 9);
    court::drawCloud(painter, QPointF(76, 18), 34, 10);
    court::drawCloud(painter, QPointF(46, 58), 26, 8);
    court::drawWindStreaks(painter, QPointF(6, 48), 24, 2);
    court::drawWindStreaks(painter, QPointF(62, 36), 20, 2);
    court::drawHills(painter, 92, 7, 2.6, QColor(0x98a8b0));
    court::drawSea(painter, 92, 114, -2, 102);
    court::drawGround(painter, 110, QColor(0xb8b48a));

    // The two who walk away, seen from behind.
    Look beaten;
    beaten.robe = QColor(0x6a7fa8);
    beaten.garment = Garment::Tunic;
    beaten.legs = QColor(0x4a5060);
    beaten.hair = QColor(0x3a2a1a);
    Body far = standingBody(QPointF(10, 121), 34);
    far.leftFoot = QPointF(-4, -2);
    drawBody(painter, far, beaten);
    drawArm(painter, far, Side::Left, far.map(QPointF(-15, -45)), beaten);
    drawArm(painter, far, Side::Right, far.map(QPointF(15, -45)), beaten);
    drawBackOfHead(painter, far, beaten);
    Look weeping;
    weeping.robe = QColor(0x8a6a4a);
    weeping.garment = Garment::Tunic;
    weeping.legs = QColor(0x5a4a3a);
    weeping.hair = QColor(0x9a7040);
    Body near = standingBody(QPointF(27, 129), 44);
    near.rightFoot = QPointF(6, -3);
    near.lean = 6;
    drawBody(painter, near, weeping);
    drawArm(painter, near, Side::Left, near.map(QPointF(-3, -80)), weeping);
    drawArm(painter, near, Side::Right, near.map(QPointF(3, -80)), weeping);
    drawBackOfHead(painter, near, weeping);

    // The two swords of the beaten lie on the ground before him.
    const qreal size = 44;
    drawLyingSword(painter, QPointF(10, 140), size, 104, 0.55, style);
    drawLyingSword(painter, QPointF(9, 157), size, 90, 0.55, style);

    Body victor = standingBody(QPointF(69, 158), 100);
    const Look look =
        tunicLook(QColor(0xc0583a), QColor(0x4a7a3a), QColor(0xc06a2a), QPointF(-0.7, 0.1));
    drawBody(painter, victor, look);
    // Two swords rest against his shoulder, fanned apart and leaning away
    // from his face; the third he holds point down at his other side.
    const QPointF shoulderHand = victor.map(QPointF(-17, -50));
    drawSwordAt(painter, shoulderHand, size, -4, style);
    drawSwordAt(painter, shoulderHand, size, -26, style);
    drawArm(painter, victor, Side::Left, shoulderHand, look);
    const QPointF lowHand = victor.map(QPointF(20, -46));
    drawSwordAt(painter, lowHand, size, 176, style);
    drawArm(painter, victor, Side::Right, lowHand, look);
}

} // namespace swords

} // namespace drawassets
