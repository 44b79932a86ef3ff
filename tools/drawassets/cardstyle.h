#pragma once

#include "cardidentity.h"

#include <QColor>

namespace drawassets {

// The colours one family of cards shares: the major cards have one set,
// each minor suit its own, so a suit can be told apart before reading.
struct CardStyle
{
    QColor frame;       // wide band round the card
    QColor frameEdge;   // thin lines either side of the band
    QColor panelTop;    // picture background, top of the gradient
    QColor panelBottom; // picture background, bottom of the gradient
    QColor bannerFill;
    QColor bannerText;
    QColor ink;          // outlines of the suit symbols
    QColor symbolMain;   // body of the suit symbol
    QColor symbolLight;  // its highlights
    QColor symbolAccent; // second colour: pentacle star, sword hilt, wand leaves
};

CardStyle majorStyle();
// The major card with the given traditional number: the night-blue style,
// but for the cards whose scene is set by day.
CardStyle majorStyle(int majorNumber);
CardStyle suitStyle(Suit suit);

} // namespace drawassets
