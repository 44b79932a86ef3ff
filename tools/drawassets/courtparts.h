#pragma once

#include "cardidentity.h"

#include <QColor>
#include <QPointF>

class QPainter;

namespace drawassets {

struct CardStyle;

// What the court cards of every rank share. Each rank's cards are drawn in a
// 100 x 168 design box over the picture area.
namespace court {

inline constexpr qreal kDesignHeight = 168;

inline const QColor kGold(0xe8bf3a);
inline const QColor kStone(0xb9b0a2);

// How tall a held suit symbol is: swords and wands are long things to hold,
// cups and pentacles small ones.
qreal symbolSize(Suit suit);

// A short gold rod topped with a knob and a small cross, held at `hand` and
// tilted `tilt` degrees clockwise.
void drawSceptre(QPainter &painter, QPointF hand, qreal length, qreal tilt);

void drawKing(QPainter &painter, Suit suit, const CardStyle &style);
void drawQueen(QPainter &painter, Suit suit, const CardStyle &style);
void drawKnight(QPainter &painter, Suit suit, const CardStyle &style);
void drawPage(QPainter &painter, Suit suit, const CardStyle &style);

} // namespace court

} // namespace drawassets
