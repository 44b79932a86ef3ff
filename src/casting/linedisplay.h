#pragma once

#include "caststate.h"

#include <QString>

#include <array>

// The four row texts of a hexagram line.
namespace glyph {
inline constexpr char OldYin[] = "------ x ------";
inline constexpr char Broken[] = "------    ------";
inline constexpr char OldYang[] = "------ o ------";
inline constexpr char Solid[] = "----------------";
} // namespace glyph

// The key characters of the bottom and top halves of the figure: slots 0 to 2
// hold lines 1 to 3 (or 4 to 6); slot 3 is never written.
using KeyHalf = std::array<QString, 4>;

// What the line rows and the changing-lines box show for a set of marks.
struct LineDisplay
{
    // Per line (index 0 is line 1): the row text of the cast figure and of the
    // changed figure, or nullptr for a line not yet cast (its rows are kept).
    std::array<const char *, kLineCount> castRow{};
    std::array<const char *, kLineCount> changedRow{};
    QString changingLines; // "Line n Changed" CR LF per changing line, bottom first
    KeyHalf bottom;
    KeyHalf top;
};

[[nodiscard]] LineDisplay describeLines(const Marks &marks);

// The row text of a line of the cast figure; nullptr for a line not cast.
[[nodiscard]] const char *castRowText(LineValue value);

// The figure's key, bottom line first: "1" solid, "0" broken.
[[nodiscard]] QString hexagramKey(const KeyHalf &bottom, const KeyHalf &top);

// The kind of a cast line: "old yin", "young yang", "young yin", "old yang";
// empty for a line not cast yet.
[[nodiscard]] QString lineKind(LineValue value);

// How a screen reader names a line of the cast figure, and of the figure the
// changing lines lead to.
[[nodiscard]] QString castLineDescription(LineValue value);
[[nodiscard]] QString changedLineDescription(LineValue value);
