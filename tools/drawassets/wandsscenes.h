#pragma once

#include <QtGlobal>

class QPainter;

namespace drawassets {

struct CardStyle;

// The Wands scenes, one function per card, each drawn in the 100 x 168
// design box the court cards use, so the figures, staffs and scenery come
// out at the same size as theirs.
namespace wands {

// Every wand on the number cards is as thick as the court cards' staffs.
inline constexpr qreal kWandThickness = 6;

// wandsacetothree.cpp
void drawAce(QPainter &painter, const CardStyle &style);
void drawTwo(QPainter &painter, const CardStyle &style);
void drawThree(QPainter &painter, const CardStyle &style);

// wandsfourtosix.cpp
void drawFour(QPainter &painter, const CardStyle &style);
void drawFive(QPainter &painter, const CardStyle &style);
void drawSix(QPainter &painter, const CardStyle &style);

// wandsseventoten.cpp
void drawSeven(QPainter &painter, const CardStyle &style);
void drawEight(QPainter &painter, const CardStyle &style);
void drawNine(QPainter &painter, const CardStyle &style);
void drawTen(QPainter &painter, const CardStyle &style);

} // namespace wands

} // namespace drawassets
