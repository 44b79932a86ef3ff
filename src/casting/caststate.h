#pragma once

#include <QtGlobal>

#include <array>

namespace platform {
class Random;
}

// The value of one cast line: the sum of three coins, heads 3 and tails 2.
using LineValue = qint16;

namespace line {
inline constexpr LineValue NotCast = 0;
inline constexpr LineValue OldYin = 6;
inline constexpr LineValue YoungYang = 7;
inline constexpr LineValue YoungYin = 8;
inline constexpr LineValue OldYang = 9;

// An old line changes into its opposite.
[[nodiscard]] inline constexpr bool isChanging(LineValue value)
{
    return value == OldYin || value == OldYang;
}
} // namespace line

// Seven slots: slot k holds line k + 1 (line 1 is the bottom line and the
// first toss). Slot 6 is never written.
using Marks = std::array<LineValue, 7>;

inline constexpr int kLineCount = 6;
inline constexpr int kCoinsPerToss = 3;

// Six line values, line 1 (the bottom line) first.
using CastLines = std::array<LineValue, kLineCount>;

// Heads when the draw rounds to 1, halves to even, so a draw of 0.5 is tails.
[[nodiscard]] bool coinIsHeads(double draw);

// What one toss showed, for the form to draw.
struct TossOutcome
{
    std::array<bool, kCoinsPerToss> heads{};
    LineValue value = line::NotCast;
    bool completedFigure = false; // this was the sixth toss
};

// The lines cast so far on the reading form.
struct CastState
{
    Marks marks{};
    qint16 tossIndex = 0; // the slot the next toss writes; stays 5 after the sixth
    qint16 lineSum = 0;   // coin counts while a toss is made, 0 between tosses

    // Reseeds the source, throws three coins and stores their sum.
    TossOutcome toss(platform::Random &random);
    // Takes six values cast elsewhere (with the user's own coins or stalks)
    // in place of whatever was tossed, and leaves the state as a sixth toss
    // leaves it.
    void enterByHand(const CastLines &lines);
    void clearMarks() { marks.fill(line::NotCast); }
};
