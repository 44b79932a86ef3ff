/*
 * Draws the lion, sphinx and dog in a beast's own units: each function first opens a BeastUnits,
 * which saves the painter, moves the origin to the ground point and scales it, flipping x for
 * Facing::Right. Shapes are then laid back to front, later ones covering earlier, and any further
 * translate or scale inside a function is undone with the rest when its BeastUnits is destroyed at
 * return. y grows downward, so points above the ground have negative y. drawLion also hands back
 * its muzzle in the painter's coordinates from before the call.
 */
#include "beasts.h"

#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace drawassets {

namespace {

// Each beast is drawn facing left in its own units round its ground point;
// facing right mirrors it.
class BeastUnits
{
public:
    // Holds the painter's state for its own lifetime; it must be made before any drawing in a
    // beast function so its restore runs after everything there, early returns included.
    BeastUnits(QPainter &painter, QPointF ground, qreal scale, Facing facing) : m_painter(painter)
    {
        m_painter.save();
        m_painter.translate(ground);
        // A negative x scale mirrors the beast, which is drawn facing left.
        m_painter.scale(facing == Facing::Left ? scale : -scale, scale);
    }
    ~BeastUnits() { m_painter.restore(); }
    BeastUnits(const BeastUnits &) = delete;
    BeastUnits &operator=(const BeastUnits &) = delete;

private:
    QPainter &m_painter;
};

void drawLimb(QPainter &painter, QPointF from, QPointF to, qreal width, const QColor &colour,
              qreal line)
{
    // The outline colour comes from the fill through inkFor, so each limb is edged to match its
    // own shade.
    strokeOutlinedLine(painter, from, to, colour, inkFor(colour), width, line);
}

void drawPaw(QPainter &painter, QPointF at, qreal rx, qreal ry, const QColor &colour, qreal line)
{
    QPainterPath paw;
    paw.addEllipse(at, rx, ry);
    fillOutlined(painter, paw, colour, inkFor(colour), line);
}

} // namespace

QPointF drawLion(QPainter &painter, QPointF ground, qreal scale, Facing facing, qreal headLift)
{
    const BeastUnits units(painter, ground, scale, facing);
    const qreal line = outlineWidthAt(scale);
    const QColor fur(0xe6b05a);
    const QColor farFur = fur.darker(120);
    const QColor mane(0xb8662a);

    QPainterPath tail;
    tail.moveTo(30, -32);
    tail.cubicTo(42, -28, 46, -42, 42, -50);
    // A wide ink stroke under a narrower fur stroke gives the tail an outline of width line on
    // each side; the tuft at its tip takes the mane colour.
    strokePath(painter, tail, inkFor(fur), 3 + 2 * line);
    strokePath(painter, tail, fur, 3);
    fillOutlined(painter, dropPath(QPointF(42, -49), 3), mane, inkFor(mane), line);

    // The far legs are darker and drawn first so the near legs and the body cover them; legs run
    // from y -22 down to -2, with paws just above the ground.
    for (const qreal x : {-13.0, 19.0}) {
        drawLimb(painter, QPointF(x, -22), QPointF(x + 1, -2), 8, farFur, line);
        drawPaw(painter, QPointF(x - 0.5, -1.5), 5, 2.4, farFur, line);
    }
    for (const qreal x : {-20.0, 25.0}) {
        drawLimb(painter, QPointF(x, -22), QPointF(x - 1, -2), 8.5, fur, line);
        drawPaw(painter, QPointF(x - 2, -1.5), 5.5, 2.6, fur, line);
    }

    QPainterPath body;
    body.moveTo(-24, -38);
    body.cubicTo(-10, -42, 20, -40, 28, -38);
    body.cubicTo(36, -36, 36, -22, 28, -18);
    body.cubicTo(14, -15, -10, -15, -22, -18);
    body.cubicTo(-30, -22, -30, -34, -24, -38);
    body.closeSubpath();
    fillOutlined(painter, body,
                 linearShade(QPointF(0, -42), QPointF(0, -16), fur.lighter(112), fur.darker(110)),
                 inkFor(fur), line);

    // With no headLift there is no neck, since the head sits straight on the body.
    if (headLift > 0) {
        // The neck rising from the chest; the mane hides where it meets the head.
        QPainterPath neck;
        neck.moveTo(-30, -26);
        neck.lineTo(-33, -40 - headLift);
        neck.lineTo(-20, -40 - headLift);
        neck.quadTo(-17, -44, -20, -37);
        neck.closeSubpath();
        fillOutlined(painter, neck, fur.darker(104), inkFor(fur), line);
    }
    // Everything after this is raised by headLift; the shift stays in force until BeastUnits
    // restores the painter.
    painter.translate(0, -headLift);
    const QPointF maneCentre(-25, -38);
    fillOutlined(painter, starPath(maneCentre, 20, 15, 15, -80),
                 radialShade(maneCentre, 20, mane.lighter(130), mane.darker(115)), inkFor(mane),
                 line);
    fillCircle(painter, QPointF(-22, -50), 3.6, fur.darker(110), inkFor(fur), line);

    QPainterPath face;
    face.addEllipse(QPointF(-30, -37), 10, 11);
    fillOutlined(painter, face, fur, inkFor(fur), line);
    QPainterPath muzzle;
    muzzle.addEllipse(QPointF(-37, -31), 6.5, 5);
    fillOutlined(painter, muzzle, QColor(0xf8e0b0), inkFor(fur), line);
    QPainterPath nose;
    nose.moveTo(-44, -35);
    nose.lineTo(-40, -35);
    nose.lineTo(-42, -32);
    nose.closeSubpath();
    fillOutlined(painter, nose, QColor(0x5a3020), QColor(0x2a140a), line * 0.6);
    QPainterPath mouth;
    mouth.moveTo(-42, -32);
    mouth.quadTo(-40, -28, -35, -28.5);
    strokePath(painter, mouth, QColor(0x5a3020), line);
    fillCircle(painter, QPointF(-32, -42), 1.4, QColor(0x2a1a0a), Qt::transparent, 0);
    // Computed rather than read from the painter: about (-40, -30 - headLift) in lion units, near
    // the drawn nose, mirrored for Right, scaled and added to ground. For ground (59, 137), scale
    // 0.88, Left and headLift 17 it is (59 - 35.2, 137 - 41.36) = (23.8, 95.64).
    return ground +
           QPointF(facing == Facing::Left ? -40 * scale : 40 * scale, -(30 + headLift) * scale);
}

void drawSphinx(QPainter &painter, QPointF base, qreal scale, const QColor &body, Facing facing)
{
    const BeastUnits units(painter, base, scale, facing);
    const qreal line = outlineWidthAt(scale);
    // A black sphinx drawn in black ink would vanish on the night-blue
    // ground, so dark ones get a pale outline and a face a few shades lighter.
    const bool dark = body.lightness() < 80;
    const QColor ink = dark ? QColor(0xa8a8b8) : inkFor(body);
    // Dark bodies are lightened more at the top of the gradient so their shading still shows.
    const QBrush shade = linearShade(QPointF(0, -20), QPointF(0, 0), body.lighter(dark ? 150 : 108),
                                     body.darker(112));

    QPainterPath tail;
    tail.moveTo(19, -5);
    tail.cubicTo(25, -6, 26, -15, 21, -19);
    strokePath(painter, tail, ink, 2 + 2 * line);
    strokePath(painter, tail, body, 2);

    // Lion's body lying along the ground, its forelegs stretched out in front.
    const QRectF farPaw(-25, -6.5, 14, 4.5);
    QPainterPath paw;
    paw.addRoundedRect(farPaw, 2.2, 2.2);
    // darker(100) leaves the colour as it is, so a dark sphinx's far paw keeps the body colour
    // while a light one's is shaded.
    fillOutlined(painter, paw, body.darker(dark ? 100 : 112), ink, line);
    QPainterPath lion;
    lion.moveTo(-12, -17);
    lion.cubicTo(-2, -20, 14, -19, 19, -13);
    lion.cubicTo(23, -7, 22, 0, 16, 0);
    lion.lineTo(-12, 0);
    lion.cubicTo(-16, -5, -16, -13, -12, -17);
    lion.closeSubpath();
    fillOutlined(painter, lion, shade, ink, line);
    QPainterPath haunch;
    haunch.moveTo(6, -1);
    haunch.cubicTo(5, -11, 16, -14, 19, -7);
    // The haunch is only a stroked curve over the body fill, marking the hind leg.
    strokePath(painter, haunch, ink, line);
    QPainterPath nearPaw;
    nearPaw.addRoundedRect(QRectF(-28, -4.5, 18, 4.5), 2.2, 2.2);
    nearPaw.addRoundedRect(QRectF(4, -3.5, 12, 3.5), 1.7, 1.7);
    // One path holds both near paws, the foreleg stretched to x -28 and a hind foot from x 4 to
    // 16, drawn over the body.
    fillOutlined(painter, nearPaw, shade, ink, line);

    // The head turned to look out of the card, framed by a striped headdress
    // whose lappets fall on the chest; drawn a little large, so the face can
    // be read on a small card.
    painter.translate(-11, -24);
    painter.scale(1.2, 1.2);
    const QPointF face(0, 0);
    QPainterPath headdress;
    headdress.moveTo(face + QPointF(-6.5, -5));
    headdress.cubicTo(face + QPointF(-6, -11.5), face + QPointF(6, -11.5), face + QPointF(6.5, -5));
    headdress.lineTo(face + QPointF(9.5, 12));
    headdress.lineTo(face + QPointF(4, 12));
    headdress.lineTo(face + QPointF(3, 5));
    headdress.lineTo(face + QPointF(-3, 5));
    headdress.lineTo(face + QPointF(-4, 12));
    headdress.lineTo(face + QPointF(-9.5, 12));
    headdress.closeSubpath();
    const QColor cloth = dark ? QColor(0x3c3c48) : QColor(0x3a5aa8);
    fillOutlined(painter, headdress, cloth, ink, line);
    // The clip is set inside save and restore so it confines the stripes to the headdress and does
    // not cut the head drawn next.
    painter.save();
    painter.setClipPath(headdress, Qt::IntersectClip);
    // Stripes start 12 above the face and step 3.2 while below 12, which gives eight.
    for (qreal y = face.y() - 12; y < face.y() + 12; y += 3.2)
        strokeLine(painter, QPointF(face.x() - 12, y), QPointF(face.x() + 12, y), QColor(0xe8bf3a),
                   1.3);
    painter.restore();

    QPainterPath head;
    head.addEllipse(face, 4.8, 5.8);
    const QColor skin = dark ? QColor(0x5c5c6a) : QColor(0xf4ead8);
    fillOutlined(painter, head, skin, ink, line);
    // The eyes and mouth are light on a dark face and dark on a light one.
    const QColor eye = dark ? QColor(0xf4f4f8) : QColor(0x1a1410);
    for (const qreal x : {-1.9, 1.9})
        fillCircle(painter, face + QPointF(x, -0.8), 0.9, eye, Qt::transparent, 0);
    strokeLine(painter, face + QPointF(-1.5, 2.6), face + QPointF(1.5, 2.6),
               dark ? QColor(0xd8d8e0) : skin.darker(170), 0.7);
}

void drawDog(QPainter &painter, QPointF ground, qreal scale, Facing facing, const QColor &coat,
             bool howling)
{
    const BeastUnits units(painter, ground, scale, facing);
    const qreal line = outlineWidthAt(scale);
    const QColor ink = inkFor(coat);
    const QBrush shade =
        linearShade(QPointF(0, -24), QPointF(0, 0), coat.lighter(115), coat.darker(112));

    // The howling pose draws its own tail, body and head and returns early; BeastUnits still
    // restores the painter.
    if (howling) {
        // Sitting back on its haunches, muzzle to the sky, ears laid back.
        QPainterPath tail;
        tail.moveTo(9, -2);
        tail.quadTo(15, -1, 16, -6);
        strokePath(painter, tail, ink, 2.6 + 2 * line);
        strokePath(painter, tail, coat, 2.6);
        QPainterPath haunch;
        haunch.addEllipse(QPointF(5, -6), 7, 6);
        fillOutlined(painter, haunch, shade, ink, line);
        QPainterPath body;
        body.moveTo(9, -3);
        body.cubicTo(10, -13, 4, -21, -1, -25);
        body.lineTo(-7, -21);
        body.cubicTo(-8, -13, -7, -6, -4, -1);
        body.lineTo(6, -1);
        body.closeSubpath();
        fillOutlined(painter, body, shade, ink, line);
        // Only one foreleg shows in the sitting pose.
        drawLimb(painter, QPointF(-5, -9), QPointF(-6, -1), 3.2, coat, line);
        drawPaw(painter, QPointF(-7, -1), 2.4, 1.2, coat, line);
        QPainterPath head;
        head.moveTo(-1, -31);
        head.lineTo(-10, -39);
        head.lineTo(-12, -37);
        head.lineTo(-8, -27);
        head.quadTo(-4, -24, 0, -26);
        head.quadTo(2, -29, -1, -31);
        head.closeSubpath();
        fillOutlined(painter, head, coat, ink, line);
        fillOutlined(painter, leafPath(QPointF(-1, -29), 6, 1.8, -10), coat.darker(115), ink,
                     line * 0.8);
        // The nose dot sits at the tip of the raised snout, between its points at (-10, -39) and
        // (-12, -37).
        fillCircle(painter, QPointF(-11.2, -38.4), 1, QColor(0x1a1410), Qt::transparent, 0);
        fillCircle(painter, QPointF(-4, -30), 0.8, QColor(0x1a1410), Qt::transparent, 0);
        return;
    }

    QPainterPath tail;
    tail.moveTo(9, -11);
    tail.quadTo(14, -14, 13, -20);
    strokePath(painter, tail, ink, 2.4 + 2 * line);
    strokePath(painter, tail, coat, 2.4);
    // Legs come before the body so its ellipse covers their tops.
    for (const qreal x : {-6.0, 7.0})
        drawLimb(painter, QPointF(x, -9), QPointF(x - 1, -1), 3.2, coat, line);
    QPainterPath body;
    body.addEllipse(QPointF(0, -11), 10, 5.5);
    fillOutlined(painter, body, shade, ink, line);
    const QPointF head(-10, -17);
    const QPointF snoutTip(-17, -16);
    QPainterPath muzzle;
    muzzle.moveTo(head + QPointF(-1, -2.5));
    muzzle.lineTo(snoutTip);
    muzzle.lineTo(head + QPointF(0, 3));
    muzzle.closeSubpath();
    fillOutlined(painter, muzzle, coat, ink, line);
    // The head circle is drawn after the muzzle triangle and covers its base; the nose dot then
    // goes on the snout tip.
    fillCircle(painter, head, 4.8, coat, ink, line);
    fillCircle(painter, snoutTip, 1.2, QColor(0x1a1410), Qt::transparent, 0);
    fillOutlined(painter, leafPath(head + QPointF(1.5, -2.5), 6, 2, 110), coat.darker(125), ink,
                 line * 0.8);
    fillCircle(painter, head + QPointF(-1.8, -1), 0.9, QColor(0x1a1410), Qt::transparent, 0);
}

} // namespace drawassets
