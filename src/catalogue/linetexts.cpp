/*
 * Holds the changing-line texts of all 64 hexagrams and the two all-lines-changing texts in
 * constant tables filled from included data, and hands them out by hexagram number.
 */
#include "linetexts.h"

#include <QtGlobal>

namespace {

constexpr std::array<const char *, 6> kLineTexts[] = {
#include "linetexts_1_32.inc"
#include "linetexts_33_64.inc"
};
// Stops the build unless the included data gives exactly 64 rows.
static_assert(std::size(kLineTexts) == 64);

constexpr const char *kAllLinesChanging[] = {
#include "alllineschanging.inc"
};
static_assert(std::size(kAllLinesChanging) == 2);

} // namespace

const std::array<const char *, 6> &lineTexts(int number)
{
    Q_ASSERT(number >= 1 && number <= 64);
    return kLineTexts[number - 1];
}

const char *allLinesChangingText(int number)
{
    // Any other number, in range or not, gets nullptr; 2 reads the table's second entry.
    return number == 1 || number == 2 ? kAllLinesChanging[number - 1] : nullptr;
}
