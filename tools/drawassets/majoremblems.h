#pragma once

#include <QRectF>

class QPainter;

namespace drawassets {

// Draws the emblem of the major card with the given traditional number
// (The Fool 0 ... The World 21) into the picture area.
void drawMajorEmblem(QPainter &painter, int majorNumber, const QRectF &area);

} // namespace drawassets
