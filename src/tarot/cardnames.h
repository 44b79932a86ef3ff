#pragma once

#include <array>

// The 78 card names, indexed by card number. The numbering is the
// program's own and follows neither the cards' traditional numbers nor their
// names: the 22 major cards come first in a fixed order (Death is 0), then
// the minor cards rank by rank, Two to Ten followed by Ace, King, Knight,
// Page and Queen, suits in the order Cups, Pentacles, Swords, Wands, except
// that the Two of Pentacles stands last.
namespace tarot {

inline constexpr int kCardCount = 78;

inline constexpr std::array<const char *, kCardCount> kCardNames = {
    "Death",               // 0
    "The Hermit",          // 1
    "Judgement",           // 2
    "Justice",             // 3
    "Strength",            // 4
    "Temperance",          // 5
    "The Fool",            // 6
    "The Chariot",         // 7
    "The Devil",           // 8
    "The Emperor",         // 9
    "The Empress",         // 10
    "The Hanged Man",      // 11
    "The Hierophant",      // 12
    "The High Priestess",  // 13
    "The Lovers",          // 14
    "The Magician",        // 15
    "The Moon",            // 16
    "The Star",            // 17
    "The Sun",             // 18
    "The Tower",           // 19
    "The World",           // 20
    "Wheel Fortune",       // 21
    "Two of Cups",         // 22
    "Two of Swords",       // 23
    "Two of Wands",        // 24
    "Three of Cups",       // 25
    "Three of Pentacles",  // 26
    "Three of Swords",     // 27
    "Three of Wands",      // 28
    "Four of Cups",        // 29
    "Four of Pentacles",   // 30
    "Four of Swords",      // 31
    "Four of Wands",       // 32
    "Five of Cups",        // 33
    "Five of Pentacles",   // 34
    "Five of Swords",      // 35
    "Five of Wands",       // 36
    "Six of Cups",         // 37
    "Six of Pentacles",    // 38
    "Six of Swords",       // 39
    "Six of Wands",        // 40
    "Seven of Cups",       // 41
    "Seven of Pentacles",  // 42
    "Seven of Swords",     // 43
    "Seven of Wands",      // 44
    "Eight of Cups",       // 45
    "Eight of Pentacles",  // 46
    "Eight of Swords",     // 47
    "Eight of Wands",      // 48
    "Nine of Cups",        // 49
    "Nine of Pentacles",   // 50
    "Nine of Swords",      // 51
    "Nine of Wands",       // 52
    "Ten of Cups",         // 53
    "Ten of Pentacles",    // 54
    "Ten of Swords",       // 55
    "Ten of Wands",        // 56
    "Ace of Cups",         // 57
    "Ace of Pentacles",    // 58
    "Ace of Swords",       // 59
    "Ace of Wands",        // 60
    "King of Cups",        // 61
    "King of Pentacles",   // 62
    "King of Swords",      // 63
    "King of Wands",       // 64
    "Knight of Cups",      // 65
    "Knight of Pentacles", // 66
    "Knight of Swords",    // 67
    "Knight of Wands",     // 68
    "Page of Cups",        // 69
    "Page of Pentacles",   // 70
    "Page of Swords",      // 71
    "Page of Wands",       // 72
    "Queen of Cups",       // 73
    "Queen of Pentacles",  // 74
    "Queen of Swords",     // 75
    "Queen of Wands",      // 76
    "Two of Pentacles",    // 77
};

} // namespace tarot
