#include "majoremblemparts.h"

#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::emblems {

namespace {

const QColor kFlesh(0xb02a22);
const QColor kFleshInk(0x2a0606);

// Mirrors a path drawn for the left side onto the right, about x = 50.
QPainterPath mirrored(const QPainterPath &left)
{
    QTransform flip;
    flip.translate(100, 0);
    flip.scale(-1, 1);
    return flip.map(left);
}

// The wings and the head are laid out large, centred on x = 50 with the
// face at about y = 70, and shrunk onto the figure by the caller.
void drawBatWings(QPainter &painter)
{
    QPainterPath wing;
    wing.moveTo(44, 62);
    wing.cubicTo(32, 40, 16, 30, 2, 24);
    wing.quadTo(8, 38, 5, 52);
    wing.quadTo(13, 51, 15, 62);
    wing.quadTo(23, 59, 27, 70);
    wing.quadTo(35, 66, 44, 76);
    wing.closeSubpath();
    const QColor wingFill(0x3a1f4a);
    const QColor wingEdge(0xa07ac0);
    fillOutlined(painter, wing, wingFill, wingEdge, 1.2);
    fillOutlined(painter, mirrored(wing), wingFill, wingEdge, 1.2);
    QPainterPath ribs;
    ribs.moveTo(40, 62);
    ribs.lineTo(5, 52);
    ribs.moveTo(40, 64);
    ribs.lineTo(15, 62);
    ribs.moveTo(41, 68);
    ribs.lineTo(27, 70);
    strokePath(painter, ribs, wingEdge, 0.8);
    strokePath(painter, mirrored(ribs), wingEdge, 0.8);
}

void drawHornedHead(QPainter &painter)
{
    QPainterPath horn;
    horn.moveTo(38, 46);
    horn.cubicTo(28, 36, 22, 20, 28, 4);
    horn.cubicTo(30, 20, 38, 32, 47, 40);
    horn.closeSubpath();
    const QLinearGradient ivory =
        linearShade(QPointF(0, 4), QPointF(0, 46), QColor(0xfff8e8), QColor(0xb8a078));
    fillOutlined(painter, horn, ivory, QColor(0x3a2a10), 1.2);
    fillOutlined(painter, mirrored(horn), ivory, QColor(0x3a2a10), 1.2);

    const QColor flesh(0xb02a22);
    const QColor fleshInk(0x2a0606);
    QPainterPath ear;
    ear.moveTo(36, 54);
    ear.lineTo(22, 48);
    ear.lineTo(35, 64);
    ear.closeSubpath();
    fillOutlined(painter, ear, flesh.darker(120), fleshInk, 1);
    fillOutlined(painter, mirrored(ear), flesh.darker(120), fleshInk, 1);

    QPainterPath head;
    head.moveTo(35, 50);
    head.quadTo(50, 34, 65, 50);
    head.quadTo(69, 70, 58, 86);
    head.quadTo(54, 94, 50, 104);
    head.quadTo(46, 94, 42, 86);
    head.quadTo(31, 70, 35, 50);
    head.closeSubpath();
    fillOutlined(painter, head,
                 radialShade(QPointF(50, 64), 30, QColor(0xe0503a), QColor(0x6a1010)), fleshInk,
                 1.4);
    // The beard: a dark point under the chin.
    QPainterPath beard;
    beard.moveTo(44, 88);
    beard.quadTo(50, 92, 56, 88);
    beard.lineTo(50, 106);
    beard.closeSubpath();
    fillOutlined(painter, beard, QColor(0x2a0a0a), fleshInk, 0.8);

    QPainterPath eye;
    eye.moveTo(39, 60);
    eye.lineTo(47, 64);
    eye.lineTo(40, 66);
    eye.closeSubpath();
    fillOutlined(painter, eye, QColor(0xffe040), fleshInk, 0.8);
    fillOutlined(painter, mirrored(eye), QColor(0xffe040), fleshInk, 0.8);
    QPainterPath brows;
    brows.moveTo(37, 55);
    brows.lineTo(48, 60);
    brows.moveTo(63, 55);
    brows.lineTo(52, 60);
    strokePath(painter, brows, fleshInk, 2);
    QPainterPath mouth;
    mouth.moveTo(42, 78);
    mouth.quadTo(50, 84, 58, 78);
    strokePath(painter, mouth, fleshInk, 1.6);
    for (const qreal x : {45.0, 55.0}) {
        QPainterPath fang;
        fang.moveTo(x - 1.6, 80);
        fang.lineTo(x + 1.6, 80);
        fang.lineTo(x, 85);
        fang.closeSubpath();
        fillOutlined(painter, fang, Qt::white, fleshInk, 0.5);
    }
}

// Neck, torso and the goat's legs he crouches on, the hooves gripping the
// top of the block. The shaggy haunches start at his waist, over the foot of
// the torso, so the man's body turns into the goat's legs.
void drawCrouchingBody(QPainter &painter)
{
    const QColor fur(0x5e3826);
    const QColor furEdge(0xa88a7a);
    for (const qreal side : {-1.0, 1.0}) {
        // The shin from the knee back in and down to the hoof.
        const QPointF knee(50 + side * 19, 100);
        const QPointF hock(50 + side * 13, 110);
        strokeOutlinedLine(painter, knee, hock, fur, furEdge, 4.5, 0.9);
        QPainterPath hoof;
        hoof.moveTo(hock + QPointF(-3, -1));
        hoof.lineTo(hock + QPointF(3, -1));
        hoof.lineTo(hock + QPointF(3.5, 2));
        hoof.lineTo(hock + QPointF(-3.5, 2));
        hoof.closeSubpath();
        fillOutlined(painter, hoof, QColor(0x101010), QColor(0x6a6a70), 0.7);
    }

    QPainterPath neck;
    neck.addRect(QRectF(44, 52, 12, 18));
    fillOutlined(painter, neck, kFlesh.darker(115), kFleshInk, 1);

    QPainterPath torso;
    torso.moveTo(39, 68);
    torso.quadTo(50, 65, 61, 68);
    torso.quadTo(66, 70, 65, 75);
    torso.quadTo(60, 84, 60, 93);
    torso.lineTo(40, 93);
    torso.quadTo(40, 84, 35, 75);
    torso.quadTo(34, 70, 39, 68);
    torso.closeSubpath();
    fillOutlined(
        painter, torso,
        linearShade(QPointF(34, 0), QPointF(66, 0), kFlesh.lighter(125), kFlesh.darker(115)),
        kFleshInk, 1.2);
    QPainterPath chest;
    chest.moveTo(41, 77);
    chest.quadTo(45.5, 80, 50, 76);
    chest.quadTo(54.5, 80, 59, 77);
    chest.moveTo(50, 81);
    chest.lineTo(50, 87);
    strokePath(painter, chest, kFleshInk, 0.8);

    // Hips and thighs as one shaggy shape, its ragged top edge a fringe of
    // fur across the belly.
    QPainterPath haunches;
    haunches.moveTo(37.5, 89);
    const int kTufts = 7;
    for (int i = 0; i < kTufts; ++i) {
        const qreal x = 37.5 + 25.0 * (i + 0.5) / kTufts;
        haunches.lineTo(x, 85.5 + (i % 2) * 0.8);
        haunches.lineTo(37.5 + 25.0 * (i + 1) / kTufts, 89);
    }
    haunches.cubicTo(67, 91, 72, 95, 71.5, 100);
    haunches.quadTo(70, 104, 66, 103);
    haunches.quadTo(58, 100, 50, 99.5);
    haunches.quadTo(42, 100, 34, 103);
    haunches.quadTo(30, 104, 28.5, 100);
    haunches.cubicTo(28, 95, 33, 91, 37.5, 89);
    haunches.closeSubpath();
    fillOutlined(painter, haunches,
                 linearShade(QPointF(0, 86), QPointF(0, 104), fur.lighter(125), fur), furEdge, 0.9);
    QPainterPath tufts;
    for (const qreal side : {-1.0, 1.0}) {
        tufts.moveTo(50 + side * 4, 94);
        tufts.quadTo(50 + side * 10, 95, 50 + side * 15, 99);
        tufts.moveTo(50 + side * 16, 96.5);
        tufts.lineTo(50 + side * 18.5, 98);
    }
    strokePath(painter, tufts, QColor(0x8a6050), 0.7);
}

void drawDevilsArms(QPainter &painter)
{
    // The right hand is raised with the palm open, fingers spread.
    QPainterPath raised;
    raised.moveTo(38, 71);
    raised.lineTo(27, 76);
    raised.lineTo(23, 61);
    strokePath(painter, raised, kFleshInk, 6);
    strokePath(painter, raised, kFlesh, 4.2);
    for (const qreal dx : {-3.4, -1.2, 1.2, 3.4})
        strokeOutlinedLine(painter, QPointF(23 + dx * 0.4, 58), QPointF(23 + dx, 52.5), kFlesh,
                           kFleshInk, 1.4, 0.5);
    fillCircle(painter, QPointF(23, 59), 2.8, kFlesh, kFleshInk, 0.8);

    // The torch he holds points down at the pair.
    strokeOutlinedLine(painter, QPointF(71, 90), QPointF(73, 104), QColor(0x8a5a2a),
                       QColor(0x2a1408), 2.4, 0.8);
    painter.save();
    painter.translate(73, 106);
    painter.rotate(180);
    fillOutlined(painter, dropPath(QPointF(0, 2), 3.4), QColor(0xf06a1a), QColor(0x7a2000), 0.7);
    fillOutlined(painter, dropPath(QPointF(0, 3), 1.7), QColor(0xffd84a), Qt::transparent, 0);
    painter.restore();
    QPainterPath lowered;
    lowered.moveTo(62, 71);
    lowered.lineTo(71, 82);
    lowered.lineTo(71, 94);
    strokePath(painter, lowered, kFleshInk, 6);
    strokePath(painter, lowered, kFlesh, 4.2);
    fillCircle(painter, QPointF(71, 94), 2.8, kFlesh, kFleshInk, 0.8);
}

// One of the chained pair: small horns and a tail show whose they are.
void drawCaptive(QPainter &painter, qreal x, Hair hair, const QColor &hairColour, qreal tailSide)
{
    const Body body = standingBody(QPointF(x, 138), 46);
    Look look;
    look.robe = kSkin.darker(110);
    look.legs = kSkin.darker(110);
    look.garment = Garment::Tunic;
    look.hair = hairColour;
    look.hairStyle = hair;

    QPainterPath tail;
    tail.moveTo(body.map(QPointF(tailSide * 6, -40)));
    tail.cubicTo(body.map(QPointF(tailSide * 22, -36)), body.map(QPointF(tailSide * 20, -18)),
                 body.map(QPointF(tailSide * 28, -14)));
    strokePath(painter, tail, kFleshInk, 2.4);
    strokePath(painter, tail, kFlesh, 1.3);
    drawBody(painter, body, look);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath horn;
        horn.moveTo(body.map(QPointF(side * 4, -95)));
        horn.quadTo(body.map(QPointF(side * 8, -100)), body.map(QPointF(side * 6, -104)));
        strokePath(painter, horn, QColor(0x3a2a10), 2.2);
        strokePath(painter, horn, QColor(0xf0e0c0), 1.2);
    }
    drawArm(painter, body, Side::Left, body.map(QPointF(-15.5, -44)), look, Elbow::Out);
    drawArm(painter, body, Side::Right, body.map(QPointF(15.5, -44)), look, Elbow::Out);
}

void drawChain(QPainter &painter, QPointF from, QPointF to)
{
    constexpr int kLinks = 7;
    for (int i = 0; i <= kLinks; ++i) {
        const QPointF at = from + (to - from) * (qreal(i) / kLinks);
        painter.save();
        painter.setPen(QPen(QColor(0xc0c4cc), 1.1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, i % 2 ? 1.2 : 2.2, i % 2 ? 2.2 : 1.2);
        painter.restore();
    }
}

} // namespace

void drawDevil(QPainter &painter)
{
    // The horned, bat-winged devil crouches on his black block under an
    // inverted pentagram, hand raised and torch lowered; a man and a woman
    // stand chained to the block below him.
    const QPainterPath pentagram = starPath(QPointF(50, 12), 7, 7, 5, 90);
    QPainterPath lines;
    // Joining every second corner draws the star as five crossing strokes,
    // its single point at the bottom.
    for (int i = 0; i <= 5; ++i) {
        const QPointF corner = pentagram.elementAt((i * 4) % 10);
        if (i == 0)
            lines.moveTo(corner);
        else
            lines.lineTo(corner);
    }
    strokePath(painter, lines, QColor(0x5a3c00), 2.6);
    strokePath(painter, lines, QColor(0xf2c744), 1.3);

    painter.save();
    painter.translate(12.5, 20.5);
    painter.scale(0.75, 0.75);
    drawBatWings(painter);
    painter.restore();
    drawCrouchingBody(painter);
    painter.save();
    painter.translate(20, 3);
    painter.scale(0.6, 0.6);
    drawHornedHead(painter);
    painter.restore();
    drawDevilsArms(painter);

    QPainterPath block;
    block.addRect(QRectF(35, 112, 30, 20));
    fillOutlined(painter, block,
                 linearShade(QPointF(0, 112), QPointF(0, 132), QColor(0x5a5a66), QColor(0x26262e)),
                 QColor(0x8a8a96), 1.2);
    const QPointF ring(50, 120);
    fillCircle(painter, ring, 2.6, Qt::NoBrush, QColor(0xc0c4cc), 1.3);
    drawChain(painter, ring, QPointF(21, 106));
    drawChain(painter, ring, QPointF(79, 106));
    drawCaptive(painter, 20, Hair::Short, QColor(0x5a3a1a), -1);
    drawCaptive(painter, 80, Hair::Long, QColor(0xc88a3a), 1);
}

} // namespace drawassets::emblems
