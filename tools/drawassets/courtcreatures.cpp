/*
 * Draws the small creatures and plants set on court cards: fish, bird, butterfly, salamander, cat,
 * rabbit, bull and lion heads, shell, sunflower, grapes, vine and bloom. Most functions open a
 * Local, which saves the painter, moves it to the creature's place and scales it so the shape is
 * drawn in units of its own size; the destructor restores the painter when the function returns.
 * Outline widths are divided by that size, so a pen of 0.7 stays 0.7 wide in the caller's units
 * whatever the creature's size. Inside each function the drawing order decides what covers what.
 * The plants draw in the caller's units directly.
 */
#include "courtcreatures.h"

#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace drawassets::court {

namespace {

// Draws in a creature's own units: origin at `centre`, one unit = `size`,
// turned by `angle` degrees clockwise.
class Local
{
public:
    // The order of operations matters: translating first makes the rotation turn about centre, and
    // scaling last makes 1 unit equal size in every direction.
    Local(QPainter &painter, QPointF centre, qreal size, qreal angle = 0) : m_painter(painter)
    {
        m_painter.save();
        m_painter.translate(centre);
        if (angle != 0)
            m_painter.rotate(angle);
        m_painter.scale(size, size);
    }
    // Pairs with the save in the constructor; copying is deleted so that restore runs exactly once
    // for each save.
    ~Local() { m_painter.restore(); }
    Local(const Local &) = delete;
    Local &operator=(const Local &) = delete;

private:
    QPainter &m_painter;
};

const QColor kEye(0x1a1410);

} // namespace

void drawFish(QPainter &painter, QPointF centre, qreal length, qreal angle, const QColor &scales)
{
    // The fish runs from nose +0.5 to tail -0.52 and faces +x before the turn; at length 14 the
    // line is 0.05 units, which is 0.7 after scaling.
    const Local units(painter, centre, length, angle);
    const qreal line = 0.7 / length;
    const QColor ink = inkFor(scales);
    // The tail is drawn first so that the body covers its root.
    QPainterPath tail;
    tail.moveTo(-0.3, 0);
    tail.lineTo(-0.52, -0.2);
    tail.quadTo(-0.45, 0, -0.52, 0.2);
    tail.closeSubpath();
    fillOutlined(painter, tail, scales.darker(115), ink, line);
    QPainterPath body;
    body.moveTo(0.5, 0);
    body.cubicTo(0.35, -0.22, -0.15, -0.22, -0.34, 0);
    body.cubicTo(-0.15, 0.2, 0.35, 0.2, 0.5, 0);
    body.closeSubpath();
    fillOutlined(painter, body,
                 linearShade(QPointF(0, -0.18), QPointF(0, 0.18), scales.lighter(140), scales), ink,
                 line);
    QPainterPath gill;
    gill.moveTo(0.22, -0.1);
    gill.quadTo(0.16, 0, 0.22, 0.1);
    strokePath(painter, gill, ink, line);
    // The eye sits near +x, at the nose end.
    fillCircle(painter, QPointF(0.33, -0.03), 0.035, kEye, Qt::transparent, 0);
}

void drawBird(QPainter &painter, QPointF centre, qreal span, const QColor &colour)
{
    // No angle is passed, so Local skips the rotation; the bird is one closed outline, both wings
    // spanning x from -0.5 to 0.5 and meeting at the middle.
    const Local units(painter, centre, span);
    QPainterPath bird;
    bird.moveTo(0, 0.06);
    bird.cubicTo(-0.12, -0.14, -0.3, -0.2, -0.5, -0.08);
    bird.cubicTo(-0.3, -0.1, -0.14, -0.02, 0, 0.14);
    bird.cubicTo(0.14, -0.02, 0.3, -0.1, 0.5, -0.08);
    bird.cubicTo(0.3, -0.2, 0.12, -0.14, 0, 0.06);
    bird.closeSubpath();
    fillOutlined(painter, bird, colour, colour.darker(150), 0.4 / span);
}

void drawButterfly(QPainter &painter, QPointF centre, qreal span, const QColor &wings)
{
    const Local units(painter, centre, span);
    const qreal line = 0.6 / span;
    const QColor ink = wings.darker(230);
    // On each side the lower wing goes down before the upper one, which overlaps it, and the white
    // spot goes on top.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath upper;
        upper.addEllipse(QPointF(side * 0.24, -0.14), 0.24, 0.2);
        QPainterPath lower;
        lower.addEllipse(QPointF(side * 0.17, 0.16), 0.15, 0.13);
        fillOutlined(painter, lower, wings.darker(115), ink, line);
        fillOutlined(painter, upper, wings, ink, line);
        fillCircle(painter, QPointF(side * 0.27, -0.16), 0.06, Qt::white, Qt::transparent, 0);
    }
    // Body and feelers come after both wing pairs so they sit over the wing roots.
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 0.045, 0.26);
    fillOutlined(painter, body, ink, ink, line * 0.5);
    QPainterPath feelers;
    feelers.moveTo(0, -0.24);
    feelers.quadTo(-0.05, -0.36, -0.14, -0.4);
    feelers.moveTo(0, -0.24);
    feelers.quadTo(0.05, -0.36, 0.14, -0.4);
    strokePath(painter, feelers, ink, line);
}

void drawSalamander(QPainter &painter, QPointF centre, qreal length, qreal angle)
{
    const Local units(painter, centre, length, angle);
    const qreal line = 0.7 / length;
    const QColor skin(0xe85a24);
    const QColor ink = inkFor(skin);
    // Seen from the side, crawling towards +x: four short bent legs under a
    // long body whose tail curls up at the end.
    QPainterPath legs;
    // Two leg positions, near the head and near the tail, each with a leg forward and back: four
    // legs, each bent in two segments.
    for (const qreal x : {0.2, -0.12}) {
        for (const qreal reach : {-0.05, 0.05}) {
            legs.moveTo(x, 0.0);
            legs.lineTo(x + reach, 0.07);
            legs.lineTo(x + reach + 0.05, 0.09);
        }
    }
    // Drawn plump: a lifelike lizard is too thin to read at card size.
    const QTransform plump = QTransform::fromScale(1, 1.9);
    legs = plump.map(legs);
    // Two strokes give an outlined leg: ink wider by one line on each side, then the skin colour
    // on top.
    strokePath(painter, legs, ink, 0.06 + 2 * line);
    strokePath(painter, legs, skin.darker(115), 0.06);
    QPainterPath body;
    body.moveTo(0.44, 0.0);
    body.cubicTo(0.44, -0.05, 0.36, -0.07, 0.28, -0.05);
    body.cubicTo(0.12, -0.08, -0.1, -0.08, -0.22, -0.04);
    // These segments make the tail end, curling back on itself near x -0.5 before the underside
    // returns to the head.
    body.cubicTo(-0.36, -0.02, -0.46, -0.06, -0.5, -0.16);
    body.cubicTo(-0.52, -0.22, -0.46, -0.26, -0.42, -0.22);
    body.cubicTo(-0.44, -0.18, -0.44, -0.06, -0.3, 0.02);
    body.cubicTo(-0.16, 0.05, 0.1, 0.05, 0.28, 0.04);
    body.cubicTo(0.36, 0.05, 0.44, 0.04, 0.44, 0.0);
    body.closeSubpath();
    fillOutlined(painter, plump.map(body),
                 linearShade(QPointF(0, -0.15), QPointF(0, 0.1), QColor(0xf8a040), skin), ink,
                 line);
    // A row of dark spots down its back, and the eye.
    for (const qreal x : {0.14, 0.02, -0.1})
        fillCircle(painter, QPointF(x, -0.065), 0.03, QColor(0x7a1a08), Qt::transparent, 0);
    // The eye goes near the head at +x, on top of the body fill.
    fillCircle(painter, QPointF(0.36, -0.045), 0.024, kEye, Qt::transparent, 0);
}

void drawCat(QPainter &painter, QPointF ground, qreal height)
{
    // Origin is on the ground with y negative upwards, so height is the distance to the ear tips
    // at -0.93; the tail is drawn first so the body covers its root.
    const Local units(painter, ground, height);
    const qreal line = 0.8 / height;
    const QColor fur(0x2a2630);
    const QColor ink(0x0a080c);
    QPainterPath tail;
    tail.moveTo(0.18, -0.05);
    tail.cubicTo(0.45, -0.02, 0.5, -0.3, 0.36, -0.42);
    strokePath(painter, tail, ink, 0.09 + 2 * line);
    strokePath(painter, tail, fur, 0.09);
    QPainterPath body;
    body.moveTo(-0.22, 0);
    body.cubicTo(-0.26, -0.3, -0.16, -0.56, 0, -0.58);
    body.cubicTo(0.16, -0.56, 0.26, -0.3, 0.22, 0);
    body.closeSubpath();
    fillOutlined(painter, body, fur, ink, line);
    QPainterPath head;
    head.addEllipse(QPointF(0, -0.7), 0.17, 0.15);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.moveTo(side * 0.15, -0.74);
        ear.lineTo(side * 0.16, -0.93);
        ear.lineTo(side * 0.03, -0.83);
        ear.closeSubpath();
        head.addPath(ear);
    }
    // Head and ears are merged into one outline so no line is drawn where the ears join the head.
    fillOutlined(painter, mergedOutline(head), fur, ink, line);
    for (const qreal side : {-1.0, 1.0}) {
        // Each eye is a coloured iris with a smaller pupil on the same centre.
        fillCircle(painter, QPointF(side * 0.065, -0.72), 0.035, QColor(0xf2d030), Qt::transparent,
                   0);
        fillCircle(painter, QPointF(side * 0.065, -0.72), 0.013, kEye, Qt::transparent, 0);
    }
    fillCircle(painter, QPointF(0, -0.655), 0.018, QColor(0xc07080), Qt::transparent, 0);
    // Front paws, a lighter line marking them off from the chest.
    strokeLine(painter, QPointF(-0.05, -0.25), QPointF(-0.05, 0), QColor(0x4a4652), line);
    strokeLine(painter, QPointF(0.05, -0.25), QPointF(0.05, 0), QColor(0x4a4652), line);
}

void drawRabbit(QPainter &painter, QPointF ground, qreal height)
{
    const Local units(painter, ground, height);
    const qreal line = 0.8 / height;
    const QColor fur(0xb89a7a);
    const QColor ink = inkFor(fur);
    // Two ears, each turned about its base: lean 0 gives -10 degrees and the darker back ear, lean
    // 0.1 gives +10 degrees and the front ear in full fur.
    for (const qreal lean : {0.0, 0.1}) {
        QPainterPath ear;
        ear.addEllipse(QPointF(-0.2 + lean, -0.98), 0.06, 0.22);
        QTransform tilt;
        tilt.translate(-0.2 + lean, -0.8);
        tilt.rotate(lean * 200 - 10);
        tilt.translate(0.2 - lean, 0.8);
        fillOutlined(painter, tilt.map(ear), lean ? fur : fur.darker(115), ink, line);
    }
    QPainterPath body;
    // Body and head ellipses are merged into one outline; the head is towards -x, and the tail at
    // +x is drawn after so it overlaps the body.
    body.addEllipse(QPointF(0.12, -0.3), 0.38, 0.3);
    body.addEllipse(QPointF(-0.24, -0.66), 0.2, 0.18);
    fillOutlined(painter, mergedOutline(body),
                 linearShade(QPointF(0, -0.8), QPointF(0, 0), fur.lighter(115), fur.darker(105)),
                 ink, line);
    fillCircle(painter, QPointF(0.5, -0.32), 0.09, QColor(0xf8f4ee), ink, line);
    fillCircle(painter, QPointF(-0.3, -0.7), 0.035, kEye, Qt::transparent, 0);
    fillCircle(painter, QPointF(-0.43, -0.62), 0.025, QColor(0x8a5050), Qt::transparent, 0);
}

void drawBullHead(QPainter &painter, QPointF centre, qreal size, const QColor &stone)
{
    const Local units(painter, centre, size);
    const qreal line = 0.7 / size;
    const QColor ink = stone.darker(260);
    // Horns and ears go first so the head covers their roots.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath horn;
        horn.moveTo(side * 0.2, -0.22);
        horn.cubicTo(side * 0.5, -0.22, side * 0.62, -0.42, side * 0.52, -0.62);
        horn.cubicTo(side * 0.5, -0.46, side * 0.4, -0.36, side * 0.2, -0.08);
        horn.closeSubpath();
        fillOutlined(painter, horn, QColor(0xf4ecd8), ink, line);
        QPainterPath ear;
        ear.addEllipse(QPointF(side * 0.34, -0.08), 0.14, 0.07);
        fillOutlined(painter, ear, stone.darker(110), ink, line);
    }
    QPainterPath head;
    head.moveTo(-0.24, -0.28);
    head.cubicTo(-0.1, -0.34, 0.1, -0.34, 0.24, -0.28);
    head.cubicTo(0.26, 0, 0.2, 0.2, 0.16, 0.36);
    head.quadTo(0, 0.44, -0.16, 0.36);
    head.cubicTo(-0.2, 0.2, -0.26, 0, -0.24, -0.28);
    head.closeSubpath();
    // The light centre sits above the middle, so the brow is brightest and the shading darkens
    // towards the edge.
    fillOutlined(painter, head, radialShade(QPointF(0, -0.1), 0.4, stone.lighter(125), stone), ink,
                 line);
    QPainterPath muzzle;
    muzzle.addEllipse(QPointF(0, 0.3), 0.15, 0.1);
    fillOutlined(painter, muzzle, stone.lighter(110), ink, line);
    // Nostrils on the muzzle at y 0.3, eyes higher at -0.08.
    for (const qreal side : {-1.0, 1.0}) {
        fillCircle(painter, QPointF(side * 0.06, 0.3), 0.025, ink, Qt::transparent, 0);
        fillCircle(painter, QPointF(side * 0.12, -0.08), 0.035, ink, Qt::transparent, 0);
    }
}

void drawLionHead(QPainter &painter, QPointF centre, qreal size, const QColor &mane)
{
    const Local units(painter, centre, size);
    const qreal line = 0.7 / size;
    // A ring of shaggy locks round the face.
    QPainterPath locks;
    // Ten locks 36 degrees apart, offset by 18, plus a central disc, merged so only the shaggy
    // outer edge is outlined.
    for (int i = 0; i < 10; ++i)
        locks.addEllipse(pointOnCircle(QPointF(0, 0.02), 0.36, i * 36 + 18), 0.16, 0.16);
    locks.addEllipse(QPointF(0, 0.02), 0.4, 0.4);
    fillOutlined(painter, mergedOutline(locks),
                 radialShade(QPointF(0, 0), 0.55, mane.lighter(120), mane.darker(115)),
                 inkFor(mane), line);
    const QColor face(0xf0c878);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0.04), 0.25, 0.27);
    // The face ellipse and two ear circles are merged into one outline.
    for (const qreal side : {-1.0, 1.0})
        head.addEllipse(QPointF(side * 0.2, -0.18), 0.07, 0.07);
    fillOutlined(painter, mergedOutline(head), face, inkFor(face), line);
    QPainterPath muzzle;
    muzzle.addEllipse(QPointF(0, 0.16), 0.13, 0.09);
    fillOutlined(painter, muzzle, QColor(0xfbeed0), inkFor(face), line * 0.7);
    for (const qreal side : {-1.0, 1.0})
        fillCircle(painter, QPointF(side * 0.1, -0.02), 0.035, kEye, Qt::transparent, 0);
    QPainterPath nose;
    nose.moveTo(-0.06, 0.08);
    nose.lineTo(0.06, 0.08);
    nose.lineTo(0, 0.14);
    nose.closeSubpath();
    // A transparent pen of width 0 fills the nose with no outline.
    fillOutlined(painter, nose, QColor(0x4a2818), Qt::transparent, 0);
}

void drawShell(QPainter &painter, QPointF hinge, qreal size, const QColor &colour)
{
    // Origin is the hinge; the shell spans the half circle of angles 180 to 360 at radius 0.5.
    const Local units(painter, hinge, size);
    const qreal line = 0.7 / size;
    const QColor ink = colour.darker(230);
    QPainterPath shell;
    shell.moveTo(0, 0);
    constexpr int kRibs = 7;
    // The first tip is reached with a straight line; each later tip comes by a curve whose control
    // point lies at radius 0.56, half a rib back, giving a scalloped edge. With 7 ribs the tips
    // are about 25.7 degrees apart.
    for (int i = 0; i <= kRibs; ++i) {
        const qreal angle = 180 + 180.0 * i / kRibs;
        const QPointF tip = pointOnCircle(QPointF(0, 0), 0.5, angle);
        if (i == 0) {
            shell.lineTo(tip);
            continue;
        }
        const QPointF middle = pointOnCircle(QPointF(0, 0), 0.56, angle - 90.0 / kRibs);
        shell.quadTo(middle, tip);
    }
    shell.closeSubpath();
    fillOutlined(painter, shell, radialShade(QPointF(0, -0.2), 0.6, colour.lighter(130), colour),
                 ink, line);
    // The inner rib lines skip the two outermost tips and stop at 0.48, just inside the edge.
    for (int i = 1; i < kRibs; ++i)
        strokeLine(painter, QPointF(0, 0),
                   pointOnCircle(QPointF(0, 0), 0.48, 180 + 180.0 * i / kRibs), ink, line * 0.7);
}

void drawSunflower(QPainter &painter, QPointF centre, qreal radius)
{
    const QColor petal(0xf6c21c);
    // Twelve petals 30 degrees apart, offset by 15; the centre disc of 0.45 radius, drawn after,
    // covers their bases.
    for (int i = 0; i < 12; ++i)
        fillOutlined(painter, leafPath(centre, radius, radius * 0.22, i * 30 + 15), petal,
                     petal.darker(170), 0.5);
    fillCircle(painter, centre, radius * 0.45,
               radialShade(centre, radius * 0.45, QColor(0x8a5a2a), QColor(0x4a2a10)),
               QColor(0x2a1808), 0.5);
}

void drawGrapes(QPainter &painter, QPointF stalk, qreal size)
{
    const QColor grape(0x6a3a8a);
    // The leaf is drawn before the grapes so the bunch lies over it.
    fillOutlined(painter, leafPath(stalk, size * 0.6, size * 0.22, -20), QColor(0x5a9a3a),
                 QColor(0x2a4a1a), 0.5);
    // Rows of 4, 3, 2 and 1 make ten grapes, each row centred on stalk.x: for 4 the offsets are
    // -1.5, -0.5, 0.5 and 1.5 times 0.17 size, the rows 0.15 size apart.
    const int rows[] = {4, 3, 2, 1};
    qreal y = stalk.y() + size * 0.12;
    for (const int count : rows) {
        for (int i = 0; i < count; ++i) {
            const QPointF at(stalk.x() + (i - (count - 1) / 2.0) * size * 0.17, y);
            fillCircle(painter, at, size * 0.1,
                       radialShade(at, size * 0.1, grape.lighter(150), grape), grape.darker(200),
                       0.4);
        }
        y += size * 0.15;
    }
}

void drawVine(QPainter &painter, QPointF root, QPointF tip)
{
    const QColor stem(0x6a5030);
    const QColor leaf(0x5a9a3a);
    const QPointF along = tip - root;
    const qreal length = std::hypot(along.x(), along.y());
    // across is the unit normal to the line from root to tip, used for the winding and to place
    // leaves to either side.
    const QPointF across = QPointF(-along.y(), along.x()) / length;
    // The stem winds to and fro round the line from root to tip.
    QPainterPath vine;
    vine.moveTo(root);
    constexpr int kSteps = 40;
    for (int i = 1; i <= kSteps; ++i) {
        const qreal t = qreal(i) / kSteps;
        // The sine over 4 pi makes two full waves, 2.6 units either side of the line, in 40
        // straight segments.
        vine.lineTo(root + along * t + across * 2.6 * qSin(t * 4 * M_PI));
    }
    strokePath(painter, vine, inkFor(stem), 2.0);
    strokePath(painter, vine, stem, 1.1);
    // Seven leaves at each eighth along the wavy path, alternating sides; at i 1, 4 and 7 a bunch
    // of grapes hangs just off the stem.
    for (int i = 1; i < 8; ++i) {
        const qreal t = i / 8.0;
        const QPointF at = vine.pointAtPercent(t);
        const qreal side = i % 2 ? -1 : 1;
        const qreal angle = qRadiansToDegrees(std::atan2(across.y(), across.x())) * side;
        fillOutlined(painter, leafPath(at, 6.5, 2.6, side > 0 ? angle : angle + 180), leaf,
                     leaf.darker(190), 0.5);
        if (i % 3 == 1)
            drawGrapes(painter, at - across * side * 2.5, 8);
    }
}

void drawBloom(QPainter &painter, QPointF centre, qreal radius, const QColor &petals)
{
    const QColor ink = petals.darker(220);
    // Five petal circles 72 degrees apart at half the radius; the darker centre disc and the
    // spiral go on top.
    for (int i = 0; i < 5; ++i)
        fillCircle(painter, pointOnCircle(centre, radius * 0.5, i * 72 - 90), radius * 0.55, petals,
                   ink, 0.4);
    fillCircle(painter, centre, radius * 0.45, petals.darker(115), ink, 0.4);
    strokePath(painter, spiralPath(centre, radius * 0.35, 0.3, 1.3, 0, true), ink, 0.4);
}

} // namespace drawassets::court
