#include "majoremblemparts.h"

#include "beasts.h"
#include "emblemgold.h"
#include "emblemprops.h"
#include "headwear.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"
#include "suitsymbols.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace drawassets::emblems {

namespace {

const QColor kWoodInk(0x3a220c);

void drawFoolsLandscape(QPainter &painter)
{
    const QPointF sun(80, 22);
    drawGlow(painter, sun, 30, QColor(0xffe08a));
    for (int i = 0; i < 12; ++i)
        strokeLine(painter, pointOnCircle(sun, 14, 30.0 * i), pointOnCircle(sun, 20, 30.0 * i),
                   QColor(0xffd54a), 2);
    fillCircle(painter, sun, 11, radialShade(sun, 11, QColor(0xfff6b0), QColor(0xf5b821)),
               QColor(0xa86a00), 1);

    QPainterPath peaks;
    peaks.moveTo(50, 140);
    peaks.lineTo(50, 116);
    peaks.lineTo(66, 98);
    peaks.lineTo(76, 110);
    peaks.lineTo(88, 92);
    peaks.lineTo(100, 106);
    peaks.lineTo(100, 140);
    peaks.closeSubpath();
    fillOutlined(painter, peaks,
                 linearShade(QPointF(0, 92), QPointF(0, 140), QColor(0xdfe7f7), QColor(0x6f84b8)),
                 QColor(0x3a4a78), 1);

    QPainterPath cliff;
    cliff.moveTo(0, 140);
    cliff.lineTo(0, 96);
    cliff.cubicTo(14, 90, 30, 94, 44, 92);
    cliff.lineTo(60, 94);
    cliff.lineTo(64, 102);
    cliff.lineTo(57, 112);
    cliff.lineTo(63, 124);
    cliff.lineTo(55, 140);
    cliff.closeSubpath();
    fillOutlined(painter, cliff,
                 linearShade(QPointF(0, 90), QPointF(0, 140), QColor(0xa07a4c), QColor(0x4d3520)),
                 QColor(0x24180c), 1.4);
    QPainterPath grass;
    grass.moveTo(0, 96);
    grass.cubicTo(14, 90, 30, 94, 44, 92);
    grass.lineTo(60, 94);
    strokePath(painter, grass, QColor(0x5aa83c), 3);
}

// The traveller's bundle, tied to the end of his stick.
void drawBundle(QPainter &painter, QPointF knot)
{
    QPainterPath bundle;
    bundle.moveTo(knot);
    bundle.cubicTo(knot + QPointF(-12, -2), knot + QPointF(-16, 16), knot + QPointF(-6, 19));
    bundle.cubicTo(knot + QPointF(4, 20), knot + QPointF(8, 6), knot);
    bundle.closeSubpath();
    fillOutlined(painter, bundle,
                 radialShade(knot + QPointF(-4, 10), 14, QColor(0xf06a50), QColor(0xa02418)),
                 QColor(0x4a0c06), 1.1);
    QPainterPath seam;
    seam.moveTo(knot + QPointF(-10, 9));
    seam.quadTo(knot + QPointF(-4, 13), knot + QPointF(2, 8));
    strokePath(painter, seam, QColor(0xffd08a), 0.8);
}

// The Magician's wand: a white rod with a knob at either end.
void drawBaton(QPainter &painter, QPointF from, QPointF to)
{
    strokeOutlinedLine(painter, from, to, QColor(0xfbfbf4), QColor(0x404048), 3, 1);
    fillCircle(painter, from, 2.6, Qt::white, QColor(0x404048), 1);
    fillCircle(painter, to, 2.6, Qt::white, QColor(0x404048), 1);
}

// Draws a suit symbol turned to lie on its side round the given centre.
template<typename Draw> void layFlat(QPainter &painter, QPointF centre, qreal length, Draw draw)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(-90);
    draw(QRectF(-length / 2, -length / 2, length, length));
    painter.restore();
}

} // namespace

void drawFool(QPainter &painter)
{
    // The traveller steps out towards the cliff's edge, his bundle on his
    // shoulder and a white rose in his hand, his little dog at his heels.
    drawFoolsLandscape(painter);
    drawDog(painter, QPointF(17, 93), 0.85, Facing::Right, QColor(0xf4f2ec), false);

    Body body = standingBody(QPointF(42, 93), 76);
    body.leftFoot = QPointF(-10, 0);
    body.rightFoot = QPointF(11, -1);
    Look look;
    look.robe = QColor(0xf0b848);
    look.trim = QColor(0xc8402a);
    look.garment = Garment::Tunic;
    look.legs = QColor(0xf4f0e6);
    look.hair = QColor(0xd8a040);

    // The stick rests on his shoulder, gripped at the chest, its lower end
    // showing under his fist and the bundle hanging from it behind him.
    const QPointF stickHand = body.map(QPointF(1, -60));
    const QPointF overShoulder = body.map(QPointF(-12, -80));
    const QPointF along = overShoulder - stickHand;
    const QPointF unit = along / std::hypot(along.x(), along.y());
    const QPointF stickEnd = stickHand + unit * 36;
    drawBundle(painter, stickEnd + QPointF(1, 1));

    drawBody(painter, body, look);
    drawHeadwear(painter, body, Headwear::Laurel, QColor());
    drawArm(painter, body, Side::Left, stickHand, look);
    strokeOutlinedLine(painter, stickHand - unit * 6, stickEnd, QColor(0xb07838), kWoodInk, 2.4,
                       0.8);
    drawHand(painter, body, stickHand, look);
    const QPointF roseHand = body.map(QPointF(23, -66));
    drawArm(painter, body, Side::Right, roseHand, look);
    drawRose(painter, roseHand + QPointF(1, -4), 3.4);
}

void drawMagician(QPainter &painter)
{
    // Sign of infinity over his head, the wand raised in one hand, the other
    // pointing down, and the four tools of the suits on the table before him.
    const QPointF sign(50, 15);
    drawGlow(painter, sign, 24, QColor(0xffe48a));
    const QPainterPath infinity = lemniscatePath(sign, 15);
    strokePath(painter, infinity, kGoldInk, 5);
    strokePath(painter, infinity, kGold, 3.2);

    const Body body = standingBody(QPointF(50, 134), 98);
    Look look;
    look.robe = QColor(0xf4f2ea);
    look.trim = QColor(0x3a62b0);
    look.cloak = QColor(0xc0302a);
    look.sleeve = QColor(0xf4f2ea);
    look.hair = QColor(0x3a2a1e);
    drawBody(painter, body, look);

    const QPointF raised(26, 40);
    drawBaton(painter, raised + QPointF(1.5, -15), raised + QPointF(-1, 10));
    drawArm(painter, body, Side::Left, raised, look);
    drawArm(painter, body, Side::Right, QPointF(68, 90), look, Elbow::Out);

    QPainterPath table;
    table.addRect(QRectF(2, 104, 96, 8));
    table.addRect(QRectF(8, 112, 7, 28));
    table.addRect(QRectF(85, 112, 7, 28));
    fillOutlined(painter, mergedOutline(table),
                 linearShade(QPointF(0, 104), QPointF(0, 140), QColor(0xc0542c), QColor(0x6a2410)),
                 QColor(0x2a0c04), 1.2);
    drawCup(painter, QRectF(4, 81, 23, 23), kGold, kGoldLight, kGoldInk);
    layFlat(painter, QPointF(35, 101), 20, [&painter](const QRectF &box) {
        drawWand(painter, box, QColor(0x9a5b2a), QColor(0xd99a5a), QColor(0x5a8f2e),
                 QColor(0x3a1a06));
    });
    layFlat(painter, QPointF(59, 99.5), 26, [&painter](const QRectF &box) {
        drawSword(painter, box, QColor(0xb8c2d0), Qt::white, kGold, QColor(0x22262e));
    });
    drawPentacle(painter, QRectF(75, 83, 21, 21), kGold, kGoldLight, QColor(0x2f6a33), kGoldInk);
}

} // namespace drawassets::emblems
