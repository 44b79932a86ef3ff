#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace drawassets {
struct Body;
struct CardStyle;
} // namespace drawassets

// Figures and parts of figures the Pentacles scenes need beyond the shared
// bodies, in the units of the 100 x 168 design box.
namespace drawassets::pentacles {

// Patches of odd cloth sewn on a figure's clothes, for the ragged poor.
void drawPatches(QPainter &painter, const Body &body, const QColor &cloth);

// An apron of leather tied over the lap of a seated figure.
void drawApron(QPainter &painter, const Body &body, const QColor &leather);

} // namespace drawassets::pentacles
