#pragma once

#include "chinesenames.h"
#include "trigrams.h"

#include <QString>

#include <optional>

// What a reader looks at besides the judgement and the image: the two
// trigrams a hexagram is built of, its Chinese name, and the hexagram hidden
// in its middle lines.
struct HexagramParts
{
    int number;
    Trigram lower; // lines 1 to 3
    Trigram upper; // lines 4 to 6
    ChineseName chineseName;
    // Lines 2 to 4 as its lower trigram, 3 to 5 as its upper.
    int nuclearNumber;
    const char *nuclearTitle;
};

// The number, 1 to 64, of the hexagram with the given key (six "0"/"1"
// characters, bottom line first), if it is one.
[[nodiscard]] std::optional<int> hexagramNumber(const QString &key);

// The key of the hexagram hidden in lines 2 to 5 of the given key.
[[nodiscard]] QString nuclearKey(const QString &key);

// The parts of the hexagram with the given key, if it is one.
[[nodiscard]] std::optional<HexagramParts> findHexagramParts(const QString &key);

// The parts of the hexagram numbered 1 to 64.
[[nodiscard]] HexagramParts hexagramParts(int number);
