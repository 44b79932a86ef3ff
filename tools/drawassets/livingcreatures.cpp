/*
 * Draws the four creatures' heads, each on a cloud and optionally in front of wings, and places
 * the set in the card's corners. drawCreature moves and scales the painter so each head is drawn
 * in a fixed frame of radius 8 round its middle. It derives one outline width for that scale, then
 * draws wings, head and cloud in that order, so the wings stay behind and the cloud lies over the
 * head's lower edge. drawFourCreatures only computes the four corner centres from the 100 by 140
 * box and calls drawCreature for each.
 */
#include "livingcreatures.h"

#include "emblemprops.h"
#include "face.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::emblems {

namespace {

// Every creature is drawn in head units round the middle of its head, the
// head 8 in radius like a figure's. The eagle, seen side on, looks left: from
// its top right corner, in towards the middle of the card.

const QColor kCloud(0xf0f4fc);
const QColor kCloudInk(0x7a8ab0);

void drawAngelHead(QPainter &painter, qreal line)
{
    // The translucent gold disc of radius 11, against the head unit of 8, goes first as a halo so
    // drawFace paints over it.
    fillCircle(painter, QPointF(0, -1), 11, QColor(255, 226, 120, 110), QColor(0xe8b840), line);
    Look look;
    look.hair = QColor(0xe8b040);
    // Only the hair colour is set; every other part of the face uses Look's defaults.
    drawFace(painter, look, line);
}

void drawEagleHead(QPainter &painter, qreal line)
{
    const QColor feathers(0x7a5230);
    const QColor feathersInk(0x2a1808);
    // The neck comes first and runs down to y 16, then the white head over it, then the beak, eye
    // and brow line.
    QPainterPath neck;
    neck.moveTo(-7, 16);
    neck.quadTo(-8, 4, -2, -1);
    neck.lineTo(6, 2);
    neck.quadTo(11, 8, 10, 16);
    neck.closeSubpath();
    fillOutlined(painter, neck, feathers, feathersInk, line);
    QPainterPath head;
    head.moveTo(-6, 4);
    head.cubicTo(-9, -6, -2, -10, 4, -8);
    head.cubicTo(9, -6, 10, 2, 7, 7);
    head.quadTo(0, 6, -6, 4);
    head.closeSubpath();
    fillOutlined(painter, head, QColor(0xfaf6ec), QColor(0x5a5448), line);
    QPainterPath beak;
    beak.moveTo(-5, -4);
    // The beak reaches out to x -14, so the head faces negative x as the frame note above
    // describes.
    beak.quadTo(-11, -5, -14, -1);
    beak.quadTo(-14.5, 2.5, -12, 4);
    beak.quadTo(-12, 1, -9.5, 1);
    beak.quadTo(-7, 1.5, -5, 2);
    beak.closeSubpath();
    fillOutlined(painter, beak, QColor(0xf2c030), QColor(0x6a4a00), line);
    fillCircle(painter, QPointF(-2.5, -3), 1.3, QColor(0x2a1a10), Qt::transparent, 0);
    strokeLine(painter, QPointF(-5, -5.5), QPointF(0, -5.2), QColor(0x5a5448), line * 0.8);
}

void drawBullHead(QPainter &painter, qreal line)
{
    const QColor hide(0x9a5a2e);
    const QColor hideInk(0x3a1a08);
    // For each side, x offsets are multiplied by ±1: a horn curving up to y -16, and an ear leaf
    // at 170° on the left or 10° on the right. Both are drawn before the face so it covers their
    // roots.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath horn;
        horn.moveTo(side * 5, -6);
        horn.cubicTo(side * 10, -7, side * 13, -10, side * 12, -16);
        horn.cubicTo(side * 15, -11, side * 13, -4, side * 6, -2);
        horn.closeSubpath();
        fillOutlined(painter, horn, QColor(0xf4ecd8), QColor(0x5a4a30), line);
        fillOutlined(painter, leafPath(QPointF(side * 6, -3), 8, 2.4, side < 0 ? 170 : 10), hide,
                     hideInk, line);
    }
    QPainterPath face;
    face.moveTo(-7, -7);
    face.quadTo(0, -10, 7, -7);
    face.quadTo(8, 2, 5.5, 8);
    face.lineTo(-5.5, 8);
    face.quadTo(-8, 2, -7, -7);
    face.closeSubpath();
    fillOutlined(painter, face, linearShade(QPointF(0, -9), QPointF(0, 8), hide.lighter(120), hide),
                 hideInk, line);
    QPainterPath muzzle;
    // The muzzle overlaps the face's bottom edge at y 8 and reaches y 11.5; the nostrils sit on it
    // at y 7.8.
    muzzle.addRoundedRect(QRectF(-6.5, 4, 13, 7.5), 3.5, 3.5);
    fillOutlined(painter, muzzle, QColor(0xe8b8a0), hideInk, line);
    for (const qreal side : {-1.0, 1.0}) {
        fillCircle(painter, QPointF(side * 2.6, 7.8), 1, QColor(0x4a2a1a), Qt::transparent, 0);
        fillCircle(painter, QPointF(side * 3.6, -2), 1.1, QColor(0x1a1008), Qt::transparent, 0);
    }
}

void drawLionHead(QPainter &painter, qreal line)
{
    const QColor mane(0xb8662a);
    const QColor fur(0xe6b05a);
    // The mane is a radially shaded star shape round (0, 1), drawn first so the ears and then the
    // 7.5-radius face disc lie on it.
    fillOutlined(painter, starPath(QPointF(0, 1), 13, 10, 14, -90),
                 radialShade(QPointF(0, 1), 13, mane.lighter(130), mane.darker(110)), inkFor(mane),
                 line);
    for (const qreal side : {-1.0, 1.0})
        fillCircle(painter, QPointF(side * 5.5, -6), 2.4, fur.darker(110), inkFor(fur), line);
    fillCircle(painter, QPointF(0, 1), 7.5, fur, inkFor(fur), line);
    for (const qreal side : {-1.0, 1.0}) {
        // Cheek pads go below the nose and the eyes above it, mirrored by side.
        fillCircle(painter, QPointF(side * 1.9, 4.6), 2.4, QColor(0xf8e0b0), Qt::transparent, 0);
        fillCircle(painter, QPointF(side * 3, -0.5), 1.1, QColor(0x2a1a0a), Qt::transparent, 0);
    }
    QPainterPath nose;
    nose.moveTo(-1.8, 2.4);
    nose.lineTo(1.8, 2.4);
    nose.lineTo(0, 4.4);
    nose.closeSubpath();
    fillOutlined(painter, nose, QColor(0x5a3020), QColor(0x2a140a), line * 0.6);
    QPainterPath mouth;
    mouth.moveTo(-2.4, 6.4);
    mouth.quadTo(0, 7.6, 2.4, 6.4);
    strokePath(painter, mouth, QColor(0x5a3020), line * 0.8);
}

// Each creature has its own wing fill. The angel breaks out of the switch to the pale default,
// which is also returned for any other value.
QColor wingColour(Creature creature)
{
    switch (creature) {
    case Creature::Eagle:
        return QColor(0x9a6a3a);
    case Creature::Lion:
        return QColor(0xe8c070);
    case Creature::Bull:
        return QColor(0xd8a878);
    case Creature::Angel:
        break;
    }
    return QColor(0xfdf6f0);
}

} // namespace

void drawCreature(QPainter &painter, Creature creature, QPointF centre, qreal radius, bool winged)
{
    painter.save();
    painter.translate(centre);
    // The scale maps the head's 8 units to `radius`; with 7.5, as the World passes, the scale is
    // 0.9375.
    const qreal scale = radius / 8;
    painter.scale(scale, scale);
    // The outline width is computed once from this scale and passed to every part, so all the
    // head's lines share it.
    const qreal line = outlineWidthAt(scale);
    // The wings are rooted at (0, 9) below the head's middle, with both sizes 17. Their ink is the
    // same fill darkened to 150%.
    if (winged)
        drawWings(painter, QPointF(0, 9), 17, 17, wingColour(creature),
                  wingColour(creature).darker(150));
    switch (creature) {
    case Creature::Angel:
        drawAngelHead(painter, line);
        break;
    case Creature::Eagle:
        drawEagleHead(painter, line);
        break;
    case Creature::Bull:
        drawBullHead(painter, line);
        break;
    case Creature::Lion:
        drawLionHead(painter, line);
        break;
    }
    // Drawn last so it lies over the bottom of the head, the neck and the wing roots.
    fillOutlined(painter, cloudPath(QPointF(0, 14), 34, 8), kCloud, kCloudInk, line);
    painter.restore();
}

void drawFourCreatures(QPainter &painter, QPointF inset, qreal radius, bool winged)
{
    // The corners of the 100 by 140 design box, moved in by the inset on each edge; for example,
    // inset (10, 10) gives centres at x 10 and 90 and y 10 and 130.
    const qreal left = inset.x();
    const qreal right = 100 - inset.x();
    const qreal top = inset.y();
    const qreal bottom = 140 - inset.y();
    drawCreature(painter, Creature::Angel, QPointF(left, top), radius, winged);
    drawCreature(painter, Creature::Eagle, QPointF(right, top), radius, winged);
    drawCreature(painter, Creature::Bull, QPointF(left, bottom), radius, winged);
    drawCreature(painter, Creature::Lion, QPointF(right, bottom), radius, winged);
}

} // namespace drawassets::emblems
