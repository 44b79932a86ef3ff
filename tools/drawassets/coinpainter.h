#pragma once

#include <QImage>

namespace drawassets {

enum class CoinFace {
    Unthrown, // the same coin held tilted before the first toss, transparent round it
    Heads,    // brass, the legend 天下太平 round the square hole: counts 3
    Tails,    // the back of the same coin, plain but for a crescent: counts 2
};

inline constexpr int kCoinSize = 60;

// Unthrown comes back with an alpha channel; the two faces on white. At
// scale 2 the same coin comes out twice as large.
QImage paintCoin(CoinFace face, int scale = 1);

} // namespace drawassets
