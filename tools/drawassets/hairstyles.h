#pragma once

#include <QtGlobal>

class QPainter;

namespace drawassets {

enum class Hair;
struct Look;

// The hair styles beyond the plain short, long and bald ones, drawn round the
// centre of the face in figure units (the head is 8 in radius).

bool isStyledHair(Hair hair);

// What falls behind the neck and shoulders, drawn before the body.
void drawStyledHairBehind(QPainter &painter, const Look &look, qreal line);

// The hair over the face: on top, round it and in front of the shoulders.
void drawStyledHair(QPainter &painter, const Look &look, qreal line);

} // namespace drawassets
