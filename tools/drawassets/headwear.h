#pragma once

#include <QColor>

class QPainter;

namespace drawassets {

struct Body;

enum class Headwear {
    KingCrown,   // closed under arches, orb and cross on top
    QueenCrown,  // open circlet of pearl-tipped points
    PageCap,     // soft cap with a plume
    Helmet,      // open-faced, with a crest of feathers
    StarCrown,   // a ring of small stars floating over the head
    MoonCrown,   // full moon between two horns
    TripleCrown, // tall three-tiered crown
    Laurel,      // green wreath
    Blindfold,   // cloth band over the eyes
    Hood,        // cowl drawn up round the face, falling to the shoulders
    Bandage,     // linen wound round the brow and over the crown, knotted at the side
};

// Sits the headwear on the head of a figure already drawn. The accent colours
// the jewels, cap, plume or cloth.
void drawHeadwear(QPainter &painter, const Body &body, Headwear kind, const QColor &accent);

} // namespace drawassets
