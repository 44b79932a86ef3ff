#pragma once

#include <QString>

#include <optional>

namespace drawassets {

enum class Suit { Cups, Pentacles, Swords, Wands };

// Ace to Ten keep their face value; the court cards follow on.
inline constexpr int kPage = 11;
inline constexpr int kKnight = 12;
inline constexpr int kQueen = 13;
inline constexpr int kKing = 14;

struct CardIdentity
{
    bool major = false;
    int majorNumber = -1; // traditional number: The Fool 0 ... The World 21
    Suit suit = Suit::Cups;
    int rank = 0; // 1 (Ace) to 14 (King)
};

// Works out what a card shows from its name as the program spells it.
// Empty for a name it does not know, so a renamed card cannot slip through.
std::optional<CardIdentity> identifyCard(const QString &name);

// The title printed on the card's face: the program's own name for the card,
// except that the wheel keeps its traditional full title there.
QString faceTitle(const QString &name);

} // namespace drawassets
