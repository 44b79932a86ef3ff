#include "suitscenes.h"
#include "wandsparts.h"

#include "cardstyle.h"
#include "cloudhand.h"
#include "courtscenery.h"
#include "emblemprops.h"
#include "figurefrombehind.h"
#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"
#include "wandsfigures.h"
#include "wandsscenery.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::wands {

namespace {

const QColor kMeadow(0x8cc068);

// A river winding from the hills on the horizon down out of the picture.
void drawRiver(QPainter &painter, qreal horizon)
{
    QPainterPath river;
    river.moveTo(54, horizon);
    river.cubicTo(44, horizon + 8, 70, horizon + 14, 58, horizon + 24);
    river.cubicTo(48, horizon + 32, 26, horizon + 34, 22, 170);
    river.lineTo(44, 170);
    river.cubicTo(46, horizon + 36, 74, horizon + 28, 70, horizon + 18);
    river.cubicTo(66, horizon + 10, 54, horizon + 6, 58, horizon);
    river.closeSubpath();
    fillOutlined(
        painter, river,
        linearShade(QPointF(0, horizon), QPointF(0, 170), QColor(0xc4dcf2), QColor(0x6a98cc)),
        QColor(0x36608f), 0.8);
}

// A calm sea under an evening sky, gilded by the low sun.
void drawGoldenSea(QPainter &painter, qreal horizon, qreal bottom)
{
    QPainterPath sea;
    sea.addRect(QRectF(QPointF(-2, horizon), QPointF(102, bottom)));
    fillOutlined(
        painter, sea,
        linearShade(QPointF(0, horizon), QPointF(0, bottom), QColor(0xf6d88a), QColor(0xd8a050)),
        Qt::transparent, 0);
    strokeLine(painter, QPointF(-2, horizon), QPointF(102, horizon), QColor(0x9a6a2a), 0.8);
    for (int row = 0; row < 7; ++row) {
        const qreal y = horizon + 5 + row * row * 1.2 + row * 3;
        const qreal size = 2 + row * 0.8;
        for (qreal x = (row % 2 ? 4 : 9) - 2; x < 100; x += size * 4) {
            QPainterPath ripple;
            ripple.moveTo(x, y);
            ripple.quadTo(x + size * 0.5, y - size * 0.35, x + size, y);
            strokePath(painter, ripple, QColor(0xfff4d0), 0.5 + row * 0.1);
        }
    }
}

} // namespace

void drawAce(QPainter &painter, const CardStyle &style)
{
    // Out of a cloud a hand holds up a wand in leaf; more leaves drift down
    // over green country with a castle on its hill and a river below.
    court::drawHills(painter, 124, 10, 2.2, QColor(0xb8cc98));
    QPainterPath mound;
    mound.moveTo(-2, 122);
    mound.cubicTo(8, 108, 32, 106, 46, 128);
    mound.lineTo(-2, 130);
    mound.closeSubpath();
    fillOutlined(painter, mound, QColor(0x9cc070), QColor(0x4a6a30), 0.8);
    drawCastle(painter, QPointF(20, 113), 20, QColor(0xd8d0c0));
    court::drawGround(painter, 128, kMeadow);
    drawRiver(painter, 128);
    court::drawTree(painter, QPointF(86, 146), 26, 0, QColor(0x5a8a3a));
    court::drawTree(painter, QPointF(74, 138), 18, 0, QColor(0x6a9a44));
    court::drawTree(painter, QPointF(10, 154), 22, 0, QColor(0x5a8a3a));

    const QPointF grip(50, 84);
    drawGlow(painter, grip, 30, QColor(0xffd35a));
    drawStaff(painter, QPointF(47, 146), QPointF(54, 10), 9, style);
    drawCloudHand(painter, aceHand(grip, CloudHandHold::Fist, 9));

    // Loose leaves falling from the living wood.
    const struct
    {
        QPointF at;
        qreal angle;
    } falling[] = {{{22, 30}, 110}, {{30, 62}, 70},  {{12, 70}, 130},
                   {{76, 28}, 60},  {{84, 56}, 120}, {{72, 72}, 95}};
    for (const auto &leaf : falling)
        fillOutlined(painter, leafPath(leaf.at, 9, 2.8, leaf.angle), style.symbolAccent,
                     style.symbolAccent.darker(170), 0.7);
}

void drawTwo(QPainter &painter, const CardStyle &style)
{
    // On the battlements of his castle a lord looks out over sea and land,
    // the world in one hand and a wand in the other; a second wand is made
    // fast to the wall beside him. A rose and a lily are carved crosswise
    // on the stone.
    constexpr qreal kWallTop = 126;
    court::drawSea(painter, 98, kWallTop, -2, 102);
    QPainterPath coast;
    coast.moveTo(40, kWallTop);
    coast.cubicTo(50, 108, 60, 102, 72, 96);
    coast.cubicTo(82, 92, 94, 94, 102, 92);
    coast.lineTo(102, kWallTop);
    coast.closeSubpath();
    fillOutlined(
        painter, coast,
        linearShade(QPointF(0, 86), QPointF(0, kWallTop), QColor(0xb8cc90), QColor(0x8aa868)),
        QColor(0x4a6a30), 0.8);
    court::drawTown(painter, QPointF(88, 102), 16, QColor(0xe0d4c0));
    court::drawTree(painter, QPointF(72, 112), 12, 0, QColor(0x5a8a3a));
    court::drawShip(painter, QPointF(28, 106), 7);

    Body body = standingBody(QPointF(50, 160), 100);
    Look look;
    look.robe = QColor(0xc0502a);
    look.trim = QColor(0xe8bf3a);
    look.cloak = QColor(0x7a4a2a);
    look.hair = QColor(0x5a3a1a);
    look.beard = true;
    look.gaze = QPointF(-0.7, 0.3);
    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::PageCap, QColor(0xc83a2a));

    drawParapet(painter, kWallTop, QColor(0xc8beae));
    // The carving on the wall: a red rose and a white lily crossed.
    drawLily(painter, QPointF(20, 160), QPointF(36, 139), 7);
    strokeLine(painter, QPointF(36, 160), QPointF(22, 143), QColor(0x3f8a2a), 1.3);
    emblems::drawRose(painter, QPointF(22, 142), 4, QColor(0xd8403a));

    const qreal wand = 108;
    // The fixed wand stands in an iron socket set into the coping.
    drawStaff(painter, QPointF(12, kWallTop + 1), QPointF(12, kWallTop + 1 - wand), kWandThickness,
              style);
    QPainterPath socket;
    socket.addRoundedRect(QRectF(7.5, kWallTop - 7, 9, 9), 1, 1);
    fillOutlined(painter, socket,
                 linearShade(QPointF(7.5, 0), QPointF(16.5, 0), QColor(0x7a7a82), QColor(0x3a3a40)),
                 QColor(0x1a1a20), 0.8);
    for (const qreal y : {kWallTop - 4.5, kWallTop - 0.5})
        fillCircle(painter, QPointF(14.5, y), 0.8, QColor(0xb0b0b8), Qt::transparent, 0);

    const QPointF wandHand = body.map(QPointF(22, -70));
    drawStaff(painter, QPointF(wandHand.x() + 1, kWallTop),
              QPointF(wandHand.x() - 1, kWallTop - wand), kWandThickness, style);
    drawArm(painter, body, Side::Right, wandHand, look);

    const QPointF globeHand = body.map(QPointF(-20, -62));
    drawGlobe(painter, globeHand + QPointF(-1, -6), 7.5);
    drawArm(painter, body, Side::Left, globeHand + QPointF(2, 3), look);
}

void drawThree(QPainter &painter, const CardStyle &style)
{
    // From the top of a cliff a man, his back to us, watches his ships come
    // in across a golden bay, one hand on one of three wands planted by him.
    constexpr qreal kHorizon = 84;
    // The sun low over the far hills.
    const QPointF sun(50, 66);
    drawGlow(painter, sun, 30, QColor(0xffd060));
    fillCircle(painter, sun, 8, radialShade(sun, 8, QColor(0xfff6c0), QColor(0xf5b830)),
               QColor(0xb07010), 0.8);
    QPainterPath peaks;
    peaks.moveTo(-2, kHorizon);
    peaks.lineTo(-2, 74);
    peaks.lineTo(12, 66);
    peaks.lineTo(24, 74);
    peaks.lineTo(40, 62);
    peaks.lineTo(58, 76);
    peaks.lineTo(74, 68);
    peaks.lineTo(90, 76);
    peaks.lineTo(102, 70);
    peaks.lineTo(102, kHorizon);
    peaks.closeSubpath();
    fillOutlined(
        painter, peaks,
        linearShade(QPointF(0, 60), QPointF(0, kHorizon), QColor(0xc8b8d0), QColor(0x9a8aa8)),
        QColor(0x5a4a68), 0.8);
    drawGoldenSea(painter, kHorizon, 140);
    court::drawShip(painter, QPointF(22, 98), 7);
    court::drawShip(painter, QPointF(46, 92), 5.5);
    court::drawShip(painter, QPointF(24, 124), 9);

    QPainterPath brow;
    brow.moveTo(-2, 146);
    brow.cubicTo(20, 140, 40, 136, 60, 137);
    brow.cubicTo(80, 138, 94, 140, 102, 142);
    fillOutlined(painter, landBelow(brow),
                 linearShade(QPointF(0, 136), QPointF(0, 170), QColor(0xa08a5a), QColor(0x6a5434)),
                 QColor(0x3a2a14), 1);
    // Grass along the top of the cliff.
    strokePath(painter, brow, QColor(0x6a9a3a), 2.4);

    const qreal wand = 112;
    drawStaff(painter, QPointF(14, 150), QPointF(13.5, 150 - wand), kWandThickness, style);
    drawStaff(painter, QPointF(34, 146), QPointF(35, 146 - wand), kWandThickness, style);

    Body body = standingBody(QPointF(64, 158), 90);
    body.leftFoot = QPointF(-7, 0);
    body.rightFoot = QPointF(7, 0);
    Look look;
    look.robe = QColor(0xc0502a);
    look.trim = QColor(0xe8bf3a);
    look.cloak = QColor(0x3a7a4a);
    look.hair = QColor(0x6a4a2a);
    drawBodyFromBehind(painter, body, look);
    QPainterPath band;
    band.addRoundedRect(QRectF(body.head().x() - 7.6, body.head().y() - 4.5, 15.2, 3), 1.5, 1.5);
    fillOutlined(painter, band, QColor(0xc83a2a), QColor(0x5a1a10), 0.7);

    const QPointF hand = body.map(QPointF(25, -60));
    drawStaff(painter, QPointF(hand.x() + 1, 156), QPointF(hand.x(), 156 - wand), kWandThickness,
              style);
    drawArm(painter, body, Side::Right, hand, look);
    drawArm(painter, body, Side::Left, body.map(QPointF(-17, -46)), look);
}

} // namespace drawassets::wands
