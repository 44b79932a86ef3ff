#pragma once

#include <QRectF>

class QPainter;

namespace drawassets {

struct CardStyle;

// The emblem that tells the court cards apart: a feathered cap for the Page,
// a horse's head for the Knight, an open crown with pearls for the Queen and a
// closed crown with a cross for the King, in the suit's colours.
void drawCourtEmblem(QPainter &painter, int rank, const QRectF &area, const CardStyle &style);

} // namespace drawassets
