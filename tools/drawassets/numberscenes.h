#pragma once

#include "cardidentity.h"

#include <QRectF>

class QPainter;

namespace drawassets {

struct CardStyle;

// A number card's picture, Ace to Ten: the traditional scene of the card with
// the suit's objects in it, as many as the card's number. Each suit draws its
// own scenes; a scene not drawn yet falls back to the plain pips.
void drawNumberScene(QPainter &painter, const CardIdentity &card, const QRectF &area,
                     const CardStyle &style);

// The scenes of one suit. Each returns false for a rank it has no scene for.
bool drawCupsScene(QPainter &painter, int rank, const QRectF &area, const CardStyle &style);
bool drawPentaclesScene(QPainter &painter, int rank, const QRectF &area, const CardStyle &style);
bool drawSwordsScene(QPainter &painter, int rank, const QRectF &area, const CardStyle &style);
bool drawWandsScene(QPainter &painter, int rank, const QRectF &area, const CardStyle &style);

} // namespace drawassets
