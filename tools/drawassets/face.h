#pragma once

#include <QtGlobal>

class QPainter;

namespace drawassets {

struct Look;

// The parts of a figure's head, drawn round the centre of the face in figure
// units (the head is 8 in radius) with the given outline width.

// Long hair falls behind the neck and shoulders, so it goes before the body.
void drawHairBehind(QPainter &painter, const Look &look, qreal line);

// Face, beard and the hair on top; or a bare skull.
void drawFace(QPainter &painter, const Look &look, qreal line);

} // namespace drawassets
