#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace drawassets {

// Draws bold DejaVu Sans text centred in the box at the largest pixel size
// that fits, trying a condensed face before giving up. Returns false when
// even the smallest allowed size is too wide.
bool drawFittedText(QPainter &painter, const QRectF &box, const QString &text, const QColor &colour,
                    int largestPixelSize, int smallestPixelSize);

// Draws a card's name centred in the box in the one size and face every card
// shares: a condensed bold narrow enough for the longest name. Returns false
// when the text is wider than the box.
bool drawCaption(QPainter &painter, const QRectF &box, const QString &text, const QColor &colour);

} // namespace drawassets
