#pragma once

#include <cmath>

// Rounds to the nearest whole number, a half going to the even neighbour
// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2). The coin toss and the promotional draw
// both count on this rule.
inline long roundHalfEven(double value)
{
    return std::lrint(value); // the default rounding mode is to nearest, ties to even
}
