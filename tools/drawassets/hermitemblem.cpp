#include "majoremblemparts.h"

#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::emblems {

namespace {

const QColor kIron(0x4a4a54);
const QColor kIronInk(0x17171c);

// The snowy heights, the peak he stands on in front of two further off.
void drawSnowPeaks(QPainter &painter, QPointF summit)
{
    const QLinearGradient snow =
        linearShade(QPointF(0, 100), QPointF(0, 140), QColor(0xf4f8ff), QColor(0x8da2c8));
    QPainterPath far;
    far.moveTo(0, 140);
    far.lineTo(0, 116);
    far.lineTo(12, 104);
    far.lineTo(24, 118);
    far.lineTo(78, 118);
    far.lineTo(90, 102);
    far.lineTo(100, 112);
    far.lineTo(100, 140);
    far.closeSubpath();
    fillOutlined(painter, far,
                 linearShade(QPointF(0, 100), QPointF(0, 140), QColor(0xc8d4ec), QColor(0x6a7aa8)),
                 QColor(0x3a4670), 1);
    QPainterPath peak;
    peak.moveTo(0, 140);
    peak.lineTo(8, 134);
    peak.lineTo(summit + QPointF(-14, 3));
    peak.lineTo(summit + QPointF(-6, -1));
    peak.lineTo(summit + QPointF(8, -1));
    peak.lineTo(summit + QPointF(16, 4));
    peak.lineTo(92, 134);
    peak.lineTo(100, 140);
    peak.closeSubpath();
    fillOutlined(painter, peak, snow, QColor(0x42507a), 1);
}

// The ring the lantern hangs by, closed in a fist at `hand`: only the part
// below the fingers shows, in front of the sleeve, with the hook under it.
// Drawn after the arm.
void drawLanternRing(QPainter &painter, QPointF hand)
{
    const QColor ring(0xc8c8d0);
    const QRectF loop(hand + QPointF(-2.8, 0.6), QSizeF(5.6, 5.6));
    QPainterPath below;
    below.arcMoveTo(loop, 150);
    below.arcTo(loop, 150, 240);
    strokePath(painter, below, kIronInk, 2.2);
    strokePath(painter, below, ring, 1.1);
    strokeOutlinedLine(painter, hand + QPointF(0, 6.2), hand + QPointF(0, 8.2), ring, kIronInk, 1,
                       0.5);
}

// The lantern hanging under a hand at `hand`: a roof, glass panes with a
// six-pointed star shining inside and a base. The arm and then the ring go
// on afterwards.
void drawLantern(QPainter &painter, QPointF hand)
{
    const QPointF star = hand + QPointF(0, 19);
    drawGlow(painter, star, 30, QColor(0xffe070));
    QPainterPath roof;
    roof.moveTo(hand + QPointF(-8, 13));
    roof.lineTo(hand + QPointF(8, 13));
    roof.lineTo(hand + QPointF(3, 8));
    roof.lineTo(hand + QPointF(-3, 8));
    roof.closeSubpath();
    fillOutlined(painter, roof, kIron, kIronInk, 0.9);
    QPainterPath glass;
    glass.addRect(QRectF(hand + QPointF(-6.5, 13), QSizeF(13, 13)));
    fillOutlined(painter, glass, radialShade(star, 9, QColor(0xfffbe0), QColor(0xf0a820)), kIronInk,
                 0.9);
    fillOutlined(painter, starPath(star, 5, 2.4, 6), Qt::white, QColor(0xd08a00), 0.6);
    for (const qreal x : {-6.5, 6.5})
        strokeLine(painter, hand + QPointF(x, 13), hand + QPointF(x, 26), kIron, 1.6);
    QPainterPath base;
    base.moveTo(hand + QPointF(-8, 26));
    base.lineTo(hand + QPointF(8, 26));
    base.lineTo(hand + QPointF(5, 29));
    base.lineTo(hand + QPointF(-5, 29));
    base.closeSubpath();
    fillOutlined(painter, base, kIron, kIronInk, 0.9);
}

// The long white beard falling from the chin over the chest.
void drawLongBeard(QPainter &painter, const Body &body, const QColor &beard)
{
    const FigureUnits units(painter, body, body.head());
    QPainterPath fall;
    fall.moveTo(-6.5, 6);
    fall.cubicTo(-7, 14, -4, 22, 0, 25);
    fall.cubicTo(4, 22, 7, 14, 6.5, 6);
    fall.quadTo(0, 11, -6.5, 6);
    fall.closeSubpath();
    fillOutlined(painter, fall,
                 linearShade(QPointF(0, 6), QPointF(0, 25), beard, beard.darker(115)),
                 inkFor(beard), body.lineWidth());
    QPainterPath strands;
    strands.moveTo(-2.5, 12);
    strands.lineTo(-1.5, 20);
    strands.moveTo(2.5, 12);
    strands.lineTo(1.5, 20);
    strokePath(painter, strands, beard.darker(125), body.lineWidth() * 0.8);
}

} // namespace

void drawHermit(QPainter &painter)
{
    // The old man stands alone on the snowy summit, hooded and bearded,
    // leaning on his staff and holding up the lantern with its star.
    const QPointF summit(52, 128);
    drawSnowPeaks(painter, summit);

    const Body body = standingBody(summit, 104);
    Look look;
    look.robe = QColor(0x8a8c98);
    look.cloak = QColor(0x6a6c78);
    look.trim = QColor(0x5a5c66);
    look.hair = QColor(0xeeeef2);
    look.hairStyle = Hair::Bald;
    look.beard = true;
    drawBody(painter, body, look);
    drawLongBeard(painter, body, look.hair);
    drawHeadwear(painter, body, Headwear::Hood, look.cloak);

    // The staff stands on the rock beside his feet and rises above his head.
    const QPointF staffHand = body.map(QPointF(19, -52));
    QPainterPath staff;
    staff.moveTo(body.map(QPointF(22, 0)));
    staff.lineTo(body.map(QPointF(17, -112)));
    strokePath(painter, staff, QColor(0x3a220c), 3.4);
    strokePath(painter, staff, QColor(0xa8763e), 2);

    const QPointF lanternHand = body.map(QPointF(-38, -86));
    drawLantern(painter, lanternHand);
    drawArm(painter, body, Side::Left, lanternHand, look);
    drawLanternRing(painter, lanternHand);
    drawArm(painter, body, Side::Right, staffHand, look);
}

} // namespace drawassets::emblems
