/*
 * Casts one line per toss by summing three coins, heads 3 and tails 2, so each value lies from 6
 * to 9. The value is stored in the slot tossIndex names.
 */
#include "caststate.h"

#include "platform/platform.h"
#include "platform/rounding.h"

#include <algorithm>

namespace {
constexpr qint16 kHeadsCount = 3;
constexpr qint16 kTailsCount = 2;
constexpr qint16 kLastSlot = kLineCount - 1;
} // namespace

bool coinIsHeads(double draw)
{
    return roundHalfEven(draw) == 1;
}

TossOutcome CastState::toss(platform::Random &random)
{
    TossOutcome outcome;
    lineSum = 0;
    random.reseedFromClock();
    for (int coin = 0; coin < kCoinsPerToss; ++coin) {
        const bool heads = coinIsHeads(random.draw());
        outcome.heads[coin] = heads;
        lineSum += heads ? kHeadsCount : kTailsCount;
    }
    outcome.value = lineSum;
    marks[tossIndex] = lineSum;
    lineSum = 0;
    // The index stops at slot 5, so the sixth toss sets completedFigure and any later toss
    // overwrites slot 5.
    if (tossIndex < kLastSlot)
        ++tossIndex;
    else
        outcome.completedFigure = true;
    return outcome;
}

void CastState::enterByHand(const CastLines &lines)
{
    clearMarks();
    std::copy(lines.begin(), lines.end(), marks.begin());
    tossIndex = kLastSlot;
    lineSum = 0;
}
