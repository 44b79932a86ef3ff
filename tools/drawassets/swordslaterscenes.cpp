#include "suitscenes.h"
#include "swordsfigures.h"
#include "swordsparts.h"
#include "swordsproneman.h"
#include "swordsprops.h"
#include "swordsscenery.h"

#include "cardstyle.h"
#include "courtscenery.h"
#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace drawassets::swords {

void drawSix(QPainter &painter, const CardStyle &style)
{
    // A ferryman poles a boat across still water towards a wooded shore. In
    // its bow six swords stand upright in a row; behind them a woman sits
    // hooded and bowed with a child close beside her.
    court::drawSky(painter, QColor(0xc4ccd8), QColor(0xeef0f3), 66);
    court::drawCloud(painter, QPointF(28, 22), 30, 9);
    court::drawCloud(painter, QPointF(78, 34), 24, 7);
    court::drawHills(painter, 66, 10, 0.8, QColor(0x9ab08a));
    court::drawTree(painter, QPointF(10, 64), 22, 0, QColor(0x5f8a4a));
    court::drawTree(painter, QPointF(22, 66), 16, 0, QColor(0x6f9a54));
    court::drawTree(painter, QPointF(90, 62), 14, 0, QColor(0x6f9a54));
    court::drawSea(painter, 66, 170, -2, 102);

    const qreal gunwale = 126;
    const qreal bow = 2;
    const qreal stern = 97;
    drawPuntFarSide(painter, bow, stern, gunwale);

    Body ferryman = standingBody(QPointF(87, 136), 70);
    Look oarsman;
    oarsman.robe = QColor(0xb8642a);
    oarsman.trim = QColor(0x6a3a1a);
    oarsman.garment = Garment::Tunic;
    oarsman.legs = QColor(0x4a3a2a);
    oarsman.hair = QColor(0x3a2a1a);
    oarsman.beard = true;
    oarsman.gaze = QPointF(-0.6, 0.2);
    drawBody(painter, ferryman, oarsman);

    // The passengers sit low in the boat, the hull hiding them below the
    // waist; she is wrapped in her cloak, arms and all.
    painter.save();
    painter.setClipRect(QRectF(-2, -2, 104, gunwale + 6), Qt::IntersectClip);
    Look hooded;
    hooded.robe = QColor(0x5a5f7a);
    hooded.hair = QColor(0x5a4030);
    hooded.gaze = QPointF(-0.3, 0.9);
    const Body woman = seatedBody(QPointF(62, 122), 0.78);
    drawBody(painter, woman, hooded);
    drawHeadwear(painter, woman, Headwear::Hood, QColor(0x6a6f8c));
    Look child;
    child.robe = QColor(0xd8c8a8);
    child.hair = QColor(0xb08040);
    child.gaze = QPointF(-0.4, 0.3);
    const Body little = seatedBody(QPointF(74, 124), 0.52);
    drawBody(painter, little, child);
    painter.restore();

    // The swords are planted in the bottom of the boat, so they rise with
    // the bow; the near side of the hull hides their lower blades.
    const qreal size = 42;
    const SwordCut slim{0.036, 0.068, 0.045, 0.028, 0.04};
    for (int i = 0; i < 6; ++i) {
        const qreal x = 9 + i * 8;
        const qreal rise = std::max<qreal>(0, 24 - (x - bow)) * 0.3;
        drawPlantedSword(painter, QPointF(x, gunwale + 3 - rise), size, 0, 10, style, slim);
    }
    drawPuntNearSide(painter, bow, stern, gunwale);

    const QPointF poleTop(97, 46);
    const QPointF poleFoot(72, 162);
    drawPole(painter, poleTop, poleFoot, 2.2);
    const auto onPole = [&](qreal y) {
        return poleTop + (poleFoot - poleTop) * ((y - poleTop.y()) / (poleFoot.y() - poleTop.y()));
    };
    drawArm(painter, ferryman, Side::Right, onPole(80), oarsman);
    drawArm(painter, ferryman, Side::Left, onPole(102), oarsman);
}

void drawSeven(QPainter &painter, const CardStyle &style)
{
    // Under a yellow sky a man slips away from an army's camp on tiptoe,
    // five swords bundled in his arms, looking back over his shoulder; two
    // swords are left standing in the ground behind him.
    court::drawSky(painter, QColor(0xf0cc58), QColor(0xfaeab0), 110);
    court::drawHills(painter, 104, 8, 1.9, QColor(0xc8c088));
    court::drawGround(painter, 104, QColor(0xd8cc90));
    drawTent(painter, QPointF(8, 104), 16, 18, QColor(0xe8e0cc), QColor(0xc04040));
    drawTent(painter, QPointF(38, 102), 14, 15, QColor(0xe8e0cc), QColor(0x3a6ab0));
    drawTent(painter, QPointF(23, 108), 18, 20, QColor(0xf0e8d4), QColor(0x4a8a4a));

    // The two he leaves behind stand further back, a little smaller.
    drawPlantedSword(painter, QPointF(9, 132), 36, -4, 6, style);
    drawPlantedSword(painter, QPointF(24, 126), 36, 5, 6, style);

    const qreal size = 38;
    Body thief = standingBody(QPointF(51, 160), 96);
    thief.leftFoot = QPointF(-14, 0);
    thief.rightFoot = QPointF(12, -3);
    thief.lean = 6;
    const Look look =
        tunicLook(QColor(0xc84a3a), QColor(0xe8c070), QColor(0x5a3a1a), QPointF(-1, 0));
    drawBody(painter, thief, look);
    drawHeadwear(painter, thief, Headwear::PageCap, QColor(0xb83a2a));
    // Three swords fanned upwards in the hand before him, two trailing
    // downwards from the one behind, each blade well apart from the next.
    const QPointF front = thief.map(QPointF(17, -50));
    for (const qreal tilt : {0.0, 24.0, 48.0})
        drawSwordAt(painter, front, size, tilt, style);
    drawArm(painter, thief, Side::Right, front, look);
    const QPointF back = thief.map(QPointF(-19, -40));
    for (const qreal tilt : {-158.0, -132.0})
        drawSwordAt(painter, back, size, tilt, style);
    drawArm(painter, thief, Side::Left, back, look);
}

void drawEight(QPainter &painter, const CardStyle &style)
{
    // On wet, marshy ground a woman stands bound and blindfolded, hemmed in
    // by eight swords stuck in the earth round her; a castle stands on a
    // crag behind.
    court::drawSky(painter, QColor(0xa4aebb), QColor(0xdadfe6), 96);
    court::drawCloud(painter, QPointF(24, 30), 30, 9);
    court::drawCloud(painter, QPointF(80, 16), 24, 8);
    drawCastleCrag(painter, QPointF(66, 88), 50);
    court::drawGround(painter, 90, QColor(0xa89c84));
    drawPuddle(painter, QPointF(50, 164), 16, 2.6);
    drawPuddle(painter, QPointF(14, 132), 10, 1.8);
    drawPuddle(painter, QPointF(84, 138), 12, 2);

    // Four swords either side of her, the further ones first.
    const qreal size = 40;
    const QPointF back[] = {{13, 106}, {29, 116}, {71, 114}, {87, 104}};
    const QPointF front[] = {{14, 144}, {30, 158}, {70, 156}, {86, 142}};
    for (const QPointF &entry : back)
        drawPlantedSword(painter, entry, size, 0, 6, style);

    Body body = standingBody(QPointF(50, 160), 108);
    Look look;
    look.robe = QColor(0xc8503a);
    look.trim = QColor(0x8a2a1a);
    look.hair = QColor(0x6a4a2a);
    look.hairStyle = Hair::Long;
    drawBody(painter, body, look);
    drawArm(painter, body, Side::Left, body.map(QPointF(-12, -44)), look);
    drawArm(painter, body, Side::Right, body.map(QPointF(12, -44)), look);
    drawBindings(painter, body);
    drawHeadwear(painter, body, Headwear::Blindfold, QColor(0xf4f2ea));

    for (const QPointF &entry : front)
        drawPlantedSword(painter, entry, size, 0, 6, style);
}

void drawNine(QPainter &painter, const CardStyle &style)
{
    // In the dark of night someone sits up in bed with their face in their
    // hands; nine long swords hang level one above another on the black wall
    // behind, hilts to the left, all clear of the sleeper's head.
    court::drawSky(painter, QColor(0x16181e), QColor(0x2a2e38));
    // A little cold light on the wall, so that the dark hilts still show.
    drawGlow(painter, QPointF(50, 42), 64, QColor(0x7a869c));
    const qreal size = 72;
    const SwordCut slender{0.022, 0.042, 0.03, 0.018, 0.028};
    for (int i = 0; i < 9; ++i)
        drawSwordAt(painter, QPointF(20, 8 + i * 8.8), size, 90, style, slender);

    const qreal mattress = 140;
    drawBed(painter, 4, 96, mattress, 164, Side::Right);
    Look look;
    look.robe = QColor(0xe8e4da);
    look.hair = QColor(0x4a3424);
    look.hairStyle = Hair::Long;
    look.gaze = QPointF(0, 1);
    const Body body = seatedBody(QPointF(62, mattress), 0.95);
    // Below the waist the sleeper is under the quilt.
    painter.save();
    painter.setClipRect(QRectF(-2, -2, 104, mattress - 6), Qt::IntersectClip);
    drawBody(painter, body, look);
    painter.restore();
    drawFaceInHands(painter, body, look);
    drawQuilt(painter, 10, 90, mattress - 14, mattress + 8);
}

void drawTen(QPainter &painter, const CardStyle &style)
{
    // Under a black sky, with a yellow dawn breaking over still water and
    // dark hills, a man lies face down on the shore with ten swords standing
    // in his back from his neck to his knees. The horizon is low, so that
    // the hilts stand out against the dawn.
    const qreal horizon = 126;
    fillDawnSky(painter, 40, horizon, QColor(0xf0c050));
    court::drawHills(painter, horizon, 6, 1.0, QColor(0x3a4050));
    fillOutlined(
        painter,
        [&] {
            QPainterPath water;
            water.addRect(QRectF(-2, horizon, 104, 16));
            return water;
        }(),
        linearShade(QPointF(0, horizon), QPointF(0, horizon + 16), QColor(0x4a5a78),
                    QColor(0x1e2636)),
        Qt::transparent, 0);
    for (const qreal y : {horizon + 3, horizon + 7})
        strokeLine(painter, QPointF(34, y), QPointF(66, y), QColor(240, 192, 80, 110), 0.8);
    court::drawGround(painter, horizon + 14, QColor(0x7a6a50));

    Look look;
    look.robe = QColor(0x3c4766);
    look.legs = QColor(0x3a3f52);
    look.hair = QColor(0x3a2a1a);
    const ProneMan man = drawProneMan(painter, QPointF(9, 160), 88, look);

    // Everything above his outline stays in sight; the blades go into him.
    QPainterPath outside;
    outside.addRect(QRectF(-2, -2, kDesignWidth + 4, kDesignHeight + 4));
    outside = outside.subtracted(man.outline);
    painter.save();
    painter.setClipPath(outside, Qt::IntersectClip);
    const qreal size = 46;
    const SwordCut slender{0.035, 0.07, 0.045, 0.028, 0.04};
    for (int i = 0; i < 10; ++i) {
        const qreal x = man.napeX + (man.kneesX - man.napeX) * (i / 9.0);
        const QPointF entry = topOf(man.outline, x);
        // Those nearer his head lean back a little and those nearer his feet
        // forward, and every other one is driven deeper, so that no hilt
        // stands in front of the next.
        const qreal lean = -13 + i * 26 / 9.0;
        drawPlantedSword(painter, entry + QPointF(0, 3), size, lean, i % 2 ? 13 : 4, style,
                         slender);
    }
    painter.restore();
}

} // namespace drawassets::swords
