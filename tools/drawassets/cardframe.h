#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace drawassets {

struct CardStyle;

inline constexpr int kCardWidth = 142;
inline constexpr int kCardHeight = 250;

// Where the picture goes: majors leave room for the numeral plate on top.
QRectF majorPictureRect();
QRectF minorPictureRect();

void drawCardPanel(QPainter &painter, const CardStyle &style);

// Both return false when the text would not fit even at the smallest size.
bool drawNameBanner(QPainter &painter, const CardStyle &style, const QString &name);
bool drawNumeralPlate(QPainter &painter, const CardStyle &style, const QString &numeral);

} // namespace drawassets
