#pragma once

#include <QPointF>

class QPainter;

namespace drawassets {
struct Body;
} // namespace drawassets

// Figures and parts of figures that only the Wands scenes need, in the style
// of person.h: flat-shaded shapes with dark outlines.
namespace drawassets::wands {

// A standing figure bent forward from the hips by `lean` degrees, as under
// a heavy load, with its feet planted at the two points given on the card.
// Draw it with drawBody.
Body bentBody(QPointF hips, qreal scale, qreal lean, QPointF leftFoot, QPointF rightFoot);

} // namespace drawassets::wands
