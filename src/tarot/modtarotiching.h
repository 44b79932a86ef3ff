#pragma once

#include "cardnames.h"

#include <array>

// The tarot card tables, indexed by card number 0 to 77. They stay empty
// (null) until LoadTarotCards() fills them; every load writes the same
// built-in texts again.
namespace modTarotIChing {

using tarot::kCardCount;

extern std::array<const char *, kCardCount> TarotCardName;
extern std::array<const char *, kCardCount> TarotCardDesc;        // upright meaning
extern std::array<const char *, kCardCount> TarotCardReverseDesc; // reversed meaning

void LoadTarotCards();

} // namespace modTarotIChing
