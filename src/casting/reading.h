#pragma once

#include "caststate.h"
#include "catalogue/hexagramcatalogue.h"
#include "catalogue/hexagramparts.h"
#include "changingnotes.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// How the six lines of a reading came about.
enum class CastMethod {
    ThreeCoins, // tossed on the reading form
    ByHand,     // cast elsewhere and entered line by line
};

// What a reading knows beyond its lines: how and when it was cast, and who
// asked what.
struct Occasion
{
    CastMethod method = CastMethod::ThreeCoins;
    QDateTime castAt; // when the sixth line was tossed or the cast entered
    QString userName;
    QString userQuestion;
};

// One hexagram of a reading and its parts.
struct ReadingHexagram
{
    QString key; // six "0"/"1" characters, bottom line first
    HexagramEntry entry{};
    HexagramParts parts{};
};

// A complete reading, worked out once from its six lines. The form, its
// notes, Copy Reading and the printed page all read this one value, so that
// none of them can tell the reading differently.
struct Reading
{
    Occasion occasion;
    Marks marks{};
    ReadingHexagram cast;
    // The hexagram the changing lines lead to; the cast one when none
    // changes.
    ReadingHexagram changed;
    ChangingNotes changes;
    QList<CardIndex> cards; // in the viewer's order

    [[nodiscard]] bool hasChangingLines() const { return changed.key != cast.key; }
};

// The reading of a complete cast; none while a line of the six is missing.
[[nodiscard]] std::optional<Reading> workOutReading(const Marks &marks, const Occasion &occasion);
