#pragma once

#include <QString>

#include <array>
#include <optional>

// A card index into the tarot catalogue, 0 to 77.
using CardIndex = qint16;

struct HexagramCards
{
    std::array<CardIndex, 3> index{};
    int count = 0;
};

// One of the 64 hexagrams. The judgement's and the image's lines are joined
// by CR LF.
struct HexagramEntry
{
    const char *key;   // six "0"/"1" characters, bottom line first
    const char *title; // number and names, e.g. "1 Ch'ien The Creative"
    const char *judgement;
    const char *image;
    HexagramCards cards;
    // What each line says when it changes, line 1 (bottom) first: one
    // paragraph each.
    std::array<const char *, 6> lines;
    // What the hexagram says when all six lines change; only 1 and 2 have it.
    const char *allLinesChanging;
};

inline constexpr int kHexagramCount = 64;

// The entry whose key equals the given text exactly (nothing is trimmed or
// converted), if any.
[[nodiscard]] std::optional<HexagramEntry> findHexagram(const QString &key);

// The entry numbered 1 to 64.
[[nodiscard]] HexagramEntry hexagramByNumber(int number);
