#pragma once

#include "facefeatures.h"

#include <QPainterPath>

class QPainter;

namespace drawassets {

struct Look;

// The parts of a face that tell one person from another, drawn round the
// centre of the face in figure units, as face.h's parts are.

// The outline of a face that is not round.
QPainterPath faceOutline(FaceShape shape);

// Brows, nose, the lines of age and freckles, each as the look asks.
void drawFaceDetails(QPainter &painter, const Look &look);

// A beard cut other than the full one, with its moustache. `mouthX` is how far
// the mouth has slid with a turned face.
void drawCutBeard(QPainter &painter, const Look &look, qreal mouthX, qreal line);

// A mouth other than the usual small smile.
void drawMouth(QPainter &painter, Mouth mouth, qreal mouthX);

} // namespace drawassets
