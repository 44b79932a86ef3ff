#pragma once

#include <QStringView>

#include <array>
#include <optional>

// One of the eight trigrams. The texts are UTF-8.
struct Trigram
{
    const char *lines;  // three "0"/"1" characters, bottom line first
    const char *symbol; // its Unicode sign, one of U+2630 to U+2637
    const char *name;   // romanised as the hexagram titles are, e.g. "Chên"
    const char *image;  // what it stands for in nature, one word
};

inline constexpr int kTrigramCount = 8;

// The eight trigrams in the order of their Unicode signs, from heaven to
// earth.
[[nodiscard]] const std::array<Trigram, kTrigramCount> &allTrigrams();

// The trigram drawn by three "0"/"1" characters, bottom line first.
[[nodiscard]] std::optional<Trigram> findTrigram(QStringView lines);
