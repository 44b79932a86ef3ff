#pragma once

class QPainter;

namespace drawassets {
struct CardStyle;
}

// One function per card of the Swords, each drawn in the 100 x 168 design
// box that drawSwordsScene sets up over the picture area.
namespace drawassets::swords {

// swordsscenes.cpp: the Ace to the Five
void drawAce(QPainter &painter, const CardStyle &style);
void drawTwo(QPainter &painter, const CardStyle &style);
void drawThree(QPainter &painter, const CardStyle &style);
void drawFour(QPainter &painter, const CardStyle &style);
void drawFive(QPainter &painter, const CardStyle &style);

// swordslaterscenes.cpp: the Six to the Ten
void drawSix(QPainter &painter, const CardStyle &style);
void drawSeven(QPainter &painter, const CardStyle &style);
void drawEight(QPainter &painter, const CardStyle &style);
void drawNine(QPainter &painter, const CardStyle &style);
void drawTen(QPainter &painter, const CardStyle &style);

} // namespace drawassets::swords
