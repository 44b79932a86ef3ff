#pragma once

#include <QPointF>

class QPainter;

namespace drawassets {
struct Body;
struct Look;
enum class Side;
} // namespace drawassets

// Figures and parts of figures the Swords need and the shared bodies do not
// draw, in the same flat-shaded style with dark outlines.
namespace drawassets::swords {

// An arm of a shared body bent at a given elbow, for poses where the
// forearm comes towards the viewer and looks shorter than it is, such as
// hands raised to the face with the elbows at the sides.
void drawBentArm(QPainter &painter, const Body &body, Side side, QPointF elbow, QPointF hand,
                 const Look &look);

// Both arms of a shared body raised to its face, elbows at its sides and
// the palms over the face, as someone weeping or in despair holds it.
void drawFaceInHands(QPainter &painter, const Body &body, const Look &look);

// Bands of cloth wound round a standing body from the shoulders to below
// the hands, binding its arms to its sides.
void drawBindings(QPainter &painter, const Body &body);

// A knight carved lying on his back on a tomb, seen from the side with his
// head to the left on a cushion and his hands joined in prayer. `rest` is
// where the back of his head lies; at scale 1 he is 70 long.
void drawEffigy(QPainter &painter, QPointF rest, qreal scale);

} // namespace drawassets::swords
