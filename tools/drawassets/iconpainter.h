#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace drawassets {

// The program icon: a hexagram of solid and broken lines on a tarot card.
// Drawn on a 16-unit grid so every edge lands on whole pixels at 16, 32, 48 ...
void paintIcon(QPainter &painter, qreal size);

QImage renderIcon(int size);
bool writeIconSvg(const QString &path);

} // namespace drawassets
