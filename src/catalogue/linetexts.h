#pragma once

#include <array>

// The changing-line texts of the 64 hexagrams, constant data read through
// the hexagram catalogue.

// Lines 1 (bottom) to 6 of the hexagram numbered 1 to 64.
[[nodiscard]] const std::array<const char *, 6> &lineTexts(int number);

// The text for all six lines changing: hexagrams 1 and 2 have one, every
// other hexagram nullptr.
[[nodiscard]] const char *allLinesChangingText(int number);
