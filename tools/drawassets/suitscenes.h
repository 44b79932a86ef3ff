#pragma once

class QPainter;

namespace drawassets {

struct CardStyle;

// The scenes of the number cards, one function per card, each drawn in the
// 100 x 168 design box that drawNumberScene sets up over the picture area,
// the box the court cards use, so figures and scenery come out at the same
// size as theirs. Every suit's namespace holds the same ten functions.

#define DRAWASSETS_NUMBER_SCENES                                                                   \
    void drawAce(QPainter &painter, const CardStyle &style);                                       \
    void drawTwo(QPainter &painter, const CardStyle &style);                                       \
    void drawThree(QPainter &painter, const CardStyle &style);                                     \
    void drawFour(QPainter &painter, const CardStyle &style);                                      \
    void drawFive(QPainter &painter, const CardStyle &style);                                      \
    void drawSix(QPainter &painter, const CardStyle &style);                                       \
    void drawSeven(QPainter &painter, const CardStyle &style);                                     \
    void drawEight(QPainter &painter, const CardStyle &style);                                     \
    void drawNine(QPainter &painter, const CardStyle &style);                                      \
    void drawTen(QPainter &painter, const CardStyle &style);

namespace cups {
DRAWASSETS_NUMBER_SCENES
}
namespace pentacles {
DRAWASSETS_NUMBER_SCENES
}
namespace swords {
DRAWASSETS_NUMBER_SCENES
}
namespace wands {
DRAWASSETS_NUMBER_SCENES
}

#undef DRAWASSETS_NUMBER_SCENES

} // namespace drawassets
