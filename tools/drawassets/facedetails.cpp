/*
 * Draws the features that tell faces apart, in the same figure units as face.cpp, and builds the
 * non-round face outlines. drawFaceDetails reads the look's gaze and moves each part by its own
 * share of the turn: brows 1.6, nose 1.2 and the cheek lines by mouthX; freckles move by the raw
 * turn. It then draws freckles, age lines, brows and nose in that order. drawCutBeard and
 * drawMouth are called from drawFace in place of the full beard and the default smile, and take
 * the mouth's sideways shift from the caller.
 */
#include "facedetails.h"

#include "painthelpers.h"
#include "person.h"

#include <QPainter>

namespace drawassets {

namespace {

const QColor kLip(0xa0483a);

void drawBrows(QPainter &painter, const Look &look, QPointF shift)
{
    // A look with no brows returns before any path is built; the None case in the switch only
    // completes the enum.
    const Brows brows = look.features.brows;
    if (brows == Brows::None)
        return;
    QPainterPath path;
    for (const qreal x : {-3.0, 3.0}) {
        const QPointF eye = QPointF(x, 0) + shift;
        // inward is +1 for the left eye and -1 for the right, mirroring a frown: for the eye at -3
        // the stroke runs from (-4.9, -3.0) down to (-1.4, -1.6), lower by the nose.
        const qreal inward = x < 0 ? 1 : -1;
        switch (brows) {
        case Brows::None:
            break;
        case Brows::Straight:
            path.moveTo(eye + QPointF(-1.8, -2.4));
            path.lineTo(eye + QPointF(1.8, -2.4));
            break;
        case Brows::Arched:
            path.moveTo(eye + QPointF(-1.9, -2.0));
            path.quadTo(eye + QPointF(0, -3.6), eye + QPointF(1.9, -2.1));
            break;
        case Brows::Frowning:
            // Drawn down towards the nose.
            path.moveTo(eye + QPointF(-1.9 * inward, -3.0));
            path.lineTo(eye + QPointF(1.6 * inward, -1.6));
            break;
        }
    }
    // A bald, beardless look has no hair colour to borrow, so its brows are a darker shade of the
    // skin.
    const QColor hair = look.hairStyle == Hair::Bald && !look.beard ? look.skin : look.hair;
    strokePath(painter, path, hair.darker(135), 1.0);
}

void drawNose(QPainter &painter, const Look &look, qreal noseX)
{
    QPainterPath nose;
    switch (look.features.nose) {
    // No nose means nothing is stroked, so the case returns instead of breaking.
    case Nose::None:
        return;
    case Nose::Button:
        nose.moveTo(noseX - 0.9, 2.3);
        nose.quadTo(noseX, 3.3, noseX + 0.9, 2.3);
        break;
    case Nose::Long:
        nose.moveTo(noseX + 0.2, -0.4);
        nose.lineTo(noseX + 0.9, 2.5);
        nose.quadTo(noseX + 0.4, 3.2, noseX - 0.7, 2.8);
        break;
    case Nose::Hooked:
        nose.moveTo(noseX + 0.1, -0.6);
        nose.quadTo(noseX + 2.1, 1.0, noseX + 0.9, 3.0);
        nose.lineTo(noseX - 0.6, 2.7);
        break;
    }
    strokePath(painter, nose, look.skin.darker(165), 0.7);
}

void drawAgeLines(QPainter &painter, const Look &look, QPointF shift, qreal mouthX)
{
    // Eye lines and cheek lines are kept in separate paths because they are stroked with different
    // shades and widths.
    QPainterPath eyes;
    QPainterPath cheeks;
    for (const qreal x : {-3.0, 3.0}) {
        const QPointF eye = QPointF(x, 0.3) + shift;
        const qreal outward = x < 0 ? -1 : 1;
        // A crow's foot at the outer corner and a fold under the eye.
        eyes.moveTo(eye + QPointF(outward * 2.0, 0.1));
        eyes.lineTo(eye + QPointF(outward * 3.1, -0.5));
        eyes.moveTo(eye + QPointF(-1.1, 1.7));
        eyes.quadTo(eye + QPointF(0, 2.4), eye + QPointF(1.1, 1.7));
        // Cheek lines are left out under a beard, which would cover them.
        if (!look.beard) {
            // Lines from the nose down past the corners of the mouth.
            cheeks.moveTo(QPointF(mouthX + outward * 2.3, 2.7));
            cheeks.quadTo(QPointF(mouthX + outward * 3.3, 3.8),
                          QPointF(mouthX + outward * 2.9, 5.4));
        }
    }
    strokePath(painter, eyes, look.skin.darker(130), 0.4);
    strokePath(painter, cheeks, look.skin.darker(118), 0.45);
}

void drawFreckles(QPainter &painter, qreal turn)
{
    // Four spots per cheek, mirrored; they move sideways with the turn but do not drop with a
    // downward gaze.
    const QPointF spots[] = {{-4.2, 2.2}, {-3.2, 2.9}, {-2.4, 2.1}, {-3.6, 3.7},
                             {4.2, 2.2},  {3.2, 2.9},  {2.4, 2.1},  {3.6, 3.7}};
    for (const QPointF &spot : spots)
        fillCircle(painter, spot + QPointF(turn, 0), 0.32, QColor(0xb06a3a), Qt::transparent, 0);
}

} // namespace

// Round gives the same circle of radius 8 that drawFace fills directly; Long is narrower, taller
// and set 0.6 lower, and Broad is wider than it is tall.
QPainterPath faceOutline(FaceShape shape)
{
    QPainterPath outline;
    switch (shape) {
    case FaceShape::Round:
        outline.addEllipse(QPointF(0, 0), 8, 8);
        break;
    case FaceShape::Long:
        outline.addEllipse(QPointF(0, 0.6), 7.2, 8.6);
        break;
    case FaceShape::Broad:
        outline.addEllipse(QPointF(0, 0.2), 8.8, 7.9);
        break;
    }
    return outline;
}

void drawFaceDetails(QPainter &painter, const Look &look)
{
    const qreal turn = look.gaze.x();
    const qreal down = look.gaze.y();
    // Brows drop only 0.6 per unit of down, while the age lines get 1.4 so they stay with the
    // eyes, which drop by that much in drawFace.
    const QPointF shift(1.6 * turn, 0.6 * down);
    const qreal mouthX = 1.4 * turn;
    if (look.features.freckles)
        drawFreckles(painter, turn);
    if (look.features.age == Age::Old)
        drawAgeLines(painter, look, QPointF(shift.x(), 1.4 * down), mouthX);
    drawBrows(painter, look, shift);
    drawNose(painter, look, 1.2 * turn);
}

void drawCutBeard(QPainter &painter, const Look &look, qreal mouthX, qreal line)
{
    const qreal m = mouthX;
    QPainterPath beard;
    switch (look.features.beardCut) {
    // Full and Moustache leave the beard path empty, so no beard is filled: the full beard belongs
    // to drawFace, and Moustache has none.
    case BeardCut::Full:
    case BeardCut::Moustache:
        break;
    case BeardCut::Short:
        // Trimmed close along the jaw.
        beard.moveTo(-7.9, 0.5);
        // Short ends at the chin at y 11, Pointed at a point at y 17, and Forked in two tips at y
        // 16.5 with a notch rising to 13.2 between them.
        beard.cubicTo(-8.1, 6.5, -4.2 + m, 10.5, m, 11);
        beard.cubicTo(4.2 + m, 10.5, 8.1, 6.5, 7.9, 0.5);
        break;
    case BeardCut::Pointed:
        beard.moveTo(-7.8, 0.5);
        beard.cubicTo(-7.6, 7.5, -2.6 + m, 11.5, m, 17);
        beard.cubicTo(2.6 + m, 11.5, 7.6, 7.5, 7.8, 0.5);
        break;
    case BeardCut::Forked:
        beard.moveTo(-8, 0);
        beard.cubicTo(-8.3, 9, -5 + m, 13, -2.6 + m, 16.5);
        beard.lineTo(m, 13.2);
        beard.lineTo(2.6 + m, 16.5);
        beard.cubicTo(5 + m, 13, 8.3, 9, 8, 0);
        break;
    }
    if (!beard.isEmpty()) {
        // Every cut is closed along the same inner curve round the mouth as the full beard,
        // leaving the mouth area open.
        beard.lineTo(6.2, 2.2);
        beard.quadTo(m, 7.8, -6.2, 2.2);
        beard.closeSubpath();
        fillOutlined(painter, beard, look.hair, inkFor(look.hair), line);
    }
    QPainterPath moustache;
    if (look.features.beardCut == BeardCut::Moustache) {
        // Drooping past the corners of the mouth.
        moustache.moveTo(-4 + m, 6.2);
        moustache.quadTo(-3 + m, 3.2, m, 3.5);
        moustache.quadTo(3 + m, 3.2, 4 + m, 6.2);
    } else {
        moustache.moveTo(-4.2 + m, 4.8);
        moustache.quadTo(m, 2.6, 4.2 + m, 4.8);
    }
    strokePath(painter, moustache, look.hair.darker(120), 1.8);
}

void drawMouth(QPainter &painter, Mouth mouth, qreal mouthX)
{
    QPainterPath path;
    switch (mouth) {
    case Mouth::Smile:
        path.moveTo(-1.8 + mouthX, 4.2);
        path.quadTo(mouthX, 5.4, 1.8 + mouthX, 4.2);
        break;
    case Mouth::Level:
        path.moveTo(-1.6 + mouthX, 4.7);
        path.lineTo(1.6 + mouthX, 4.7);
        break;
    case Mouth::Stern:
        path.moveTo(-1.8 + mouthX, 5.1);
        path.quadTo(mouthX, 4.2, 1.8 + mouthX, 5.1);
        break;
    // The open mouth is a filled dark ellipse with a lip-coloured outline, so it returns rather
    // than reaching the stroke below.
    case Mouth::Open: {
        QPainterPath open;
        open.addEllipse(QPointF(mouthX, 4.9), 1.4, 1.05);
        fillOutlined(painter, open, QColor(0x6a1e18), kLip, 0.5);
        return;
    }
    }
    strokePath(painter, path, kLip, 0.9);
}

} // namespace drawassets
