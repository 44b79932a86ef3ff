#pragma once

#include "caststate.h"

#include <QString>

// The six lines of a cast typed as one text, bottom line first: a digit 6
// to 9 per line ("787968"), a space for a line not chosen yet.
namespace typedlines {

// Why the text cannot be taken as typed lines (a character other than 6 to
// 9 or a space, or more than six of them), in words for the user; empty
// when it can.
[[nodiscard]] QString refusal(const QString &typed);

// The lines a text that is not refused gives, line 1 first; NotCast for a
// line it leaves out.
[[nodiscard]] CastLines linesOf(const QString &typed);

// The text that types the lines: nothing after the last line chosen.
[[nodiscard]] QString textOf(const CastLines &lines);

// Why the lines are not yet a whole cast, in words for the user; empty
// when every line is chosen.
[[nodiscard]] QString missing(const CastLines &lines);

} // namespace typedlines
