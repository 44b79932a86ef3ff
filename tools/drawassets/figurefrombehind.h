#pragma once

class QPainter;

namespace drawassets {

struct Body;
struct Look;

// Figures turned away from the viewer, in the style of person.h.

// A figure seen from behind: the body as drawBody draws it, then, on a
// standing figure with a cloak, the cloak hanging over its back from the
// shoulders to the ground, and the back of the head. The arms are left to
// the caller, as with drawBody.
void drawBodyFromBehind(QPainter &painter, const Body &body, const Look &look);

// The back of a figure's head, drawn over its face: hair all round, falling
// down the back when it is long and gathered in a knot when it is put up,
// the ears showing beside short hair. Draw it after the arms, so that hands
// raised to the face go out of sight behind the head.
void drawBackOfHead(QPainter &painter, const Body &body, const Look &look);

} // namespace drawassets
