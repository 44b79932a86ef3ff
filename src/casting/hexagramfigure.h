#pragma once

#include "caststate.h"

#include <QColor>

class QPainter;
class QRectF;

// A hexagram drawn as its six lines, for paper: line 1 at the bottom, a
// solid bar for a yang line, two bars with a gap between them for a yin
// line.
namespace hexagramfigure {

// Which figure of a cast to draw.
enum class Figure {
    // The lines as cast, each changing line with the mark the tradition
    // gives it: a circle on an old yang line, a cross on an old yin line.
    Cast,
    // The lines after the changing ones have turned into their opposites.
    Changed,
};

// Whether a line is drawn solid in the given figure.
[[nodiscard]] bool isSolid(LineValue value, Figure figure);

// Draws the figure of the six values (line 1 first) to fill the area.
void draw(QPainter &painter, const QRectF &area, const CastLines &values, Figure figure,
          const QColor &ink);

// Where line `line` (1 to 6) lies in the area: the rows from the top are
// lines 6 down to 1, with gaps between them.
[[nodiscard]] QRectF lineArea(const QRectF &area, int line);

} // namespace hexagramfigure
