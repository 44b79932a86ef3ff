/*
 * Draws a figure's head in figure units round the centre of the face, the head being a circle of
 * radius 8 about the origin. drawHairBehind is meant to run before the body and drawFace after it,
 * so long hair shows behind the shoulders while locks and the top of the hair overlap the face.
 * drawFace either draws a bare skull and stops, or draws the face outline, eyes and cheeks moved
 * by the look's gaze, then the details from facedetails.cpp, then a beard or a mouth, and the hair
 * last so it sits over everything below it.
 */
#include "face.h"

#include "facedetails.h"
#include "hairstyles.h"
#include "painthelpers.h"
#include "person.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets {

namespace {

const QColor kEye(0x2a1a10);
constexpr qreal kHeadRadius = 8;

void drawSkull(QPainter &painter, const Look &look, qreal line)
{
    QPainterPath skull;
    // The jaw's rounded rectangle reaches from y 2 to 10, below the circle, and merging the two
    // paths gives one outline instead of a seam where they overlap.
    skull.addEllipse(QPointF(0, -0.5), kHeadRadius, kHeadRadius);
    skull.addRoundedRect(QRectF(-5, 2, 10, 8), 3, 3);
    fillOutlined(painter, mergedOutline(skull), look.skin, look.skin.darker(300), line);
    for (const qreal x : {-3.2, 3.2}) {
        QPainterPath socket;
        socket.addEllipse(QPointF(x, 0.5), 2.4, 2.8);
        fillOutlined(painter, socket, QColor(0x1a1410), Qt::transparent, 0);
    }
    QPainterPath nose;
    nose.moveTo(0, 3.2);
    nose.lineTo(-1.2, 5.6);
    nose.lineTo(1.2, 5.6);
    nose.closeSubpath();
    fillOutlined(painter, nose, QColor(0x1a1410), Qt::transparent, 0);
    QPainterPath teeth;
    teeth.moveTo(-3.6, 7.6);
    teeth.lineTo(3.6, 7.6);
    // The teeth are one horizontal stroke at y 7.6 crossed by three short upright strokes from 6.6
    // to 8.8.
    for (const qreal x : {-1.8, 0.0, 1.8}) {
        teeth.moveTo(x, 6.6);
        teeth.lineTo(x, 8.8);
    }
    strokePath(painter, teeth, look.skin.darker(300), 0.6);
}

} // namespace

void drawHairBehind(QPainter &painter, const Look &look, qreal line)
{
    // Styled hair is drawn elsewhere and returns before the Long check, so a styled look never
    // gets the plain long back piece.
    if (isStyledHair(look.hairStyle)) {
        drawStyledHairBehind(painter, look, line);
        return;
    }
    if (look.hairStyle != Hair::Long)
        return;
    QPainterPath back;
    // At 22 wide and 30 tall, running down to y 21, the panel is wider than the head's 16, so it
    // shows on both sides of the face and down onto the shoulders.
    back.addRoundedRect(QRectF(-11, -9, 22, 30), 8, 8);
    fillOutlined(painter, back, look.hair, inkFor(look.hair), line);
}

void drawFace(QPainter &painter, const Look &look, qreal line)
{
    // A skull stands in for the whole face: no eyes, details, beard, mouth or hair are drawn.
    if (look.skull) {
        drawSkull(painter, look, line);
        return;
    }
    const Features &features = look.features;
    if (features.shape == FaceShape::Round)
        fillCircle(painter, QPointF(0, 0), kHeadRadius, look.skin, kSkinInk, line);
    else
        fillOutlined(painter, faceOutline(features.shape), look.skin, kSkinInk, line);
    // A turned face keeps its outline; only the features slide across it.
    const qreal turn = look.gaze.x();
    const qreal down = look.gaze.y();
    const bool young = features.age == Age::Young;
    for (const qreal x : {-3.0, 3.0}) {
        // The eyes slide 1.6 per unit of turn and drop 1.4 per unit of down; with turn 0.5 the
        // eyes sit at x -2.2 and 3.8.
        const QPointF eye(x + 1.6 * turn, 0.3 + 1.4 * down);
        // Above half a unit of downward gaze the eyes become lids, whatever the age.
        if (down > 0.5) {
            // Eyes cast down show as lids, not pupils.
            QPainterPath lid;
            lid.moveTo(eye + QPointF(-1.3, -0.3));
            lid.quadTo(eye + QPointF(0, 0.9), eye + QPointF(1.3, -0.3));
            strokePath(painter, lid, kEye, 0.8);
        } else if (young) {
            fillCircle(painter, eye, 1.3, kEye, Qt::transparent, 0);
            fillCircle(painter, eye + QPointF(-0.4, -0.45), 0.42, Qt::white, Qt::transparent, 0);
        } else {
            fillCircle(painter, eye, 1.05, kEye, Qt::transparent, 0);
        }
        // Cheek blush sits at x ±4.95 and is skipped for old faces; young ones get a stronger
        // alpha of 85 against 60.
        if (features.age != Age::Old)
            fillCircle(painter, QPointF(x * 1.65 + turn, 3), 1.7,
                       QColor(240, 110, 90, young ? 85 : 60), Qt::transparent, 0);
    }
    // The details go on before the beard, so a beard drawn next covers any brows or lines beneath
    // it.
    drawFaceDetails(painter, look);

    // The mouth slides 1.4 per unit of turn, a little less than the eyes' 1.6.
    const qreal mouthX = 1.4 * turn;
    const bool cutBeard = look.beard && features.beardCut != BeardCut::Full;
    if (cutBeard) {
        drawCutBeard(painter, look, mouthX, line);
    } else if (look.beard) {
        // The outer edge runs from the jaw down to a point at y 15.5 under the mouth; the inner
        // edge then curves down to y 7.8 and back, leaving the area round the mouth uncovered for
        // the moustache.
        QPainterPath beard;
        beard.moveTo(-8, 0);
        beard.cubicTo(-8.4, 9, -4.5 + mouthX, 14.5, mouthX, 15.5);
        beard.cubicTo(4.5 + mouthX, 14.5, 8.4, 9, 8, 0);
        beard.lineTo(6.2, 2.2);
        beard.quadTo(mouthX, 7.8, -6.2, 2.2);
        beard.closeSubpath();
        fillOutlined(painter, beard, look.hair, inkFor(look.hair), line);
        QPainterPath moustache;
        moustache.moveTo(-4.2 + mouthX, 4.8);
        moustache.quadTo(mouthX, 2.6, 4.2 + mouthX, 4.8);
        strokePath(painter, moustache, look.hair.darker(120), 1.8);
    } else if (features.mouth != Mouth::Smile) {
        drawMouth(painter, features.mouth, mouthX);
    } else {
        QPainterPath mouth;
        mouth.moveTo(-1.8 + mouthX, 4.2);
        mouth.quadTo(mouthX, 5.4, 1.8 + mouthX, 4.2);
        strokePath(painter, mouth, QColor(0xa0483a), 0.9);
    }

    // A bald look gets no hair on top, even when it has a beard.
    if (look.hairStyle == Hair::Bald)
        return;
    if (isStyledHair(look.hairStyle)) {
        drawStyledHair(painter, look, line);
        return;
    }
    if (look.hairStyle == Hair::Long) {
        // A lock either side of the face, resting on the shoulders.
        for (const qreal side : {-1.0, 1.0}) {
            QPainterPath lock;
            lock.moveTo(side * 6, -4);
            lock.cubicTo(side * 9.5, 2, side * 9, 10, side * 11.5, 17);
            lock.lineTo(side * 7.5, 15);
            lock.cubicTo(side * 6.5, 9, side * 8, 3, side * 6, -4);
            lock.closeSubpath();
            fillOutlined(painter, lock, look.hair, inkFor(look.hair), line);
        }
    }
    QPainterPath top;
    // Long hair brings the cap down to y 1 at the temples so it meets the locks; other hair stops
    // at y -1.
    const qreal edge = look.hairStyle == Hair::Long ? 1 : -1;
    top.moveTo(-8.5, edge);
    top.cubicTo(-10, -12.5, 10, -12.5, 8.5, edge);
    top.quadTo(5.5, -5, 0, -5.5);
    top.quadTo(-5.5, -5, -8.5, edge);
    top.closeSubpath();
    fillOutlined(painter, top, look.hair, inkFor(look.hair), line);
}

} // namespace drawassets
