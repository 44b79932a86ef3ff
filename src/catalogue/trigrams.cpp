/*
 * Keeps the eight trigrams in one constant table and looks them up by their three lines.
 */
#include "trigrams.h"

#include <QLatin1String>

namespace {

// "1" is a solid (yang) line, "0" a broken (yin) one.
constexpr std::array<Trigram, kTrigramCount> kTrigrams{{
    {"111", u8"\u2630", u8"Ch'ien", "heaven"},
    {"110", u8"\u2631", u8"Tui", "lake"},
    {"101", u8"\u2632", u8"Li", "fire"},
    {"100", u8"\u2633", u8"Ch\u00ean", "thunder"},
    {"011", u8"\u2634", u8"Sun", "wind"},
    {"010", u8"\u2635", u8"K'an", "water"},
    {"001", u8"\u2636", u8"K\u00ean", "mountain"},
    {"000", u8"\u2637", u8"K'un", "earth"},
}};

} // namespace

const std::array<Trigram, kTrigramCount> &allTrigrams()
{
    // A reference to the one static table, valid for the whole run.
    return kTrigrams;
}

std::optional<Trigram> findTrigram(QStringView lines)
{
    for (const Trigram &trigram : kTrigrams) {
        // Exact comparison with each row in turn, so "101" gives Li. Text of any other length, or
        // with spaces in it, matches no row and gives nothing.
        if (lines == QLatin1String(trigram.lines))
            return trigram;
    }
    return std::nullopt;
}
