/*
 * Holds the card tables and fills them from the built-in names and the meaning pairs in two
 * include files. Each call to LoadTarotCards overwrites all 78 entries.
 */
#include "modtarotiching.h"

namespace modTarotIChing {

std::array<const char *, kCardCount> TarotCardName{};
std::array<const char *, kCardCount> TarotCardDesc{};
std::array<const char *, kCardCount> TarotCardReverseDesc{};

namespace {

struct Meaning
{
    const char *upright;
    const char *reversed;
};

constexpr Meaning kMeanings[] = {
#include "cardmeanings_0_38.inc"
#include "cardmeanings_39_77.inc"
};

// The build fails unless the include files give exactly one meaning pair per card.
static_assert(std::size(kMeanings) == kCardCount);

} // namespace

void LoadTarotCards()
{
    for (int card = 0; card < kCardCount; ++card)
        TarotCardName[card] = tarot::kCardNames[card];
    for (int card = 0; card < kCardCount; ++card)
        TarotCardDesc[card] = kMeanings[card].upright;
    for (int card = 0; card < kCardCount; ++card)
        TarotCardReverseDesc[card] = kMeanings[card].reversed;
}

} // namespace modTarotIChing
