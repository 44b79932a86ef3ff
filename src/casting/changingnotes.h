#pragma once

#include "caststate.h"
#include "catalogue/hexagramcatalogue.h"

#include <QString>

#include <array>

// What a complete cast tells beyond its rows: the own text of each changing
// line and the hexagram the changing lines lead to. Plain text, lines
// separated by LF; all empty until six lines are cast.
struct ChangingNotes
{
    // Per line (index 0 is line 1): "Line N: " and its text when the line
    // changes, otherwise empty.
    std::array<QString, kLineCount> rows;
    // Every changing line's note in order, then the hexagram the cast
    // changes into, then, when all six lines of hexagram 1 or 2 change,
    // their common text. Empty when no line changes.
    QString changingLines;
    // "All six lines: " and the cast hexagram's text for that case, when all
    // six lines of hexagram 1 or 2 change; otherwise empty.
    QString allSixLines;
};

// The figure of the second frame: each changing line flipped (a 6 becomes
// solid, a 9 broken). Empty until six lines are cast.
[[nodiscard]] QString changedHexagramKey(const Marks &marks);

// The notes of a complete cast, given the hexagram cast and the one it
// changes into (the same one when no line changes).
[[nodiscard]] ChangingNotes describeChanges(const Marks &marks, const HexagramEntry &cast,
                                            const HexagramEntry &changed);
