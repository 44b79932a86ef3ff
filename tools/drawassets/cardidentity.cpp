/*
 * Turns a card's name into a CardIdentity by looking it up in three fixed tables: the major card
 * names with their numbers, the rank words and the suit words. A major name is tried first and
 * must match the whole string exactly. Any other name must be exactly three words, "<rank> of
 * <suit>". The tables are function-local statics, built on first use and shared by every later
 * call. faceTitle maps the program's name for a card to the title printed on its face.
 */
#include "cardidentity.h"

#include <QHash>

namespace drawassets {

namespace {

// Keys are case-sensitive and spelled as the program spells them, so the wheel is "Wheel Fortune";
// faceTitle restores the full title for printing.
const QHash<QString, int> &majorNumbers()
{
    static const QHash<QString, int> numbers = {
        {QStringLiteral("The Fool"), 0},           {QStringLiteral("The Magician"), 1},
        {QStringLiteral("The High Priestess"), 2}, {QStringLiteral("The Empress"), 3},
        {QStringLiteral("The Emperor"), 4},        {QStringLiteral("The Hierophant"), 5},
        {QStringLiteral("The Lovers"), 6},         {QStringLiteral("The Chariot"), 7},
        {QStringLiteral("Strength"), 8},           {QStringLiteral("The Hermit"), 9},
        {QStringLiteral("Wheel Fortune"), 10},     {QStringLiteral("Justice"), 11},
        {QStringLiteral("The Hanged Man"), 12},    {QStringLiteral("Death"), 13},
        {QStringLiteral("Temperance"), 14},        {QStringLiteral("The Devil"), 15},
        {QStringLiteral("The Tower"), 16},         {QStringLiteral("The Star"), 17},
        {QStringLiteral("The Moon"), 18},          {QStringLiteral("The Sun"), 19},
        {QStringLiteral("Judgement"), 20},         {QStringLiteral("The World"), 21},
    };
    return numbers;
}

// Court cards reuse the header constants, so Page to King follow on after Ten as 11 to 14.
const QHash<QString, int> &rankWords()
{
    static const QHash<QString, int> ranks = {
        {QStringLiteral("Ace"), 1},        {QStringLiteral("Two"), 2},
        {QStringLiteral("Three"), 3},      {QStringLiteral("Four"), 4},
        {QStringLiteral("Five"), 5},       {QStringLiteral("Six"), 6},
        {QStringLiteral("Seven"), 7},      {QStringLiteral("Eight"), 8},
        {QStringLiteral("Nine"), 9},       {QStringLiteral("Ten"), 10},
        {QStringLiteral("Page"), kPage},   {QStringLiteral("Knight"), kKnight},
        {QStringLiteral("Queen"), kQueen}, {QStringLiteral("King"), kKing},
    };
    return ranks;
}

const QHash<QString, Suit> &suitWords()
{
    static const QHash<QString, Suit> suits = {
        {QStringLiteral("Cups"), Suit::Cups},
        {QStringLiteral("Pentacles"), Suit::Pentacles},
        {QStringLiteral("Swords"), Suit::Swords},
        {QStringLiteral("Wands"), Suit::Wands},
    };
    return suits;
}

} // namespace

std::optional<CardIdentity> identifyCard(const QString &name)
{
    CardIdentity card;
    // Whole-name match: a found major returns at once with rank and suit left at their defaults.
    if (const auto major = majorNumbers().constFind(name); major != majorNumbers().cend()) {
        card.major = true;
        card.majorNumber = *major;
        return card;
    }

    // Splitting on single spaces means a doubled space yields an empty word and the name is
    // rejected; "Page of Wands" gives rank 11 and Suit::Wands.
    const QStringList words = name.split(QLatin1Char(' '));
    if (words.size() != 3 || words.at(1) != QLatin1String("of"))
        return std::nullopt;
    const auto rank = rankWords().constFind(words.at(0));
    const auto suit = suitWords().constFind(words.at(2));
    // A minor card needs both words known; it keeps major false and majorNumber -1.
    if (rank == rankWords().cend() || suit == suitWords().cend())
        return std::nullopt;
    card.rank = *rank;
    card.suit = *suit;
    return card;
}

QString faceTitle(const QString &name)
{
    // This is the only name whose face title differs from its program name.
    if (name == QLatin1String("Wheel Fortune"))
        return QStringLiteral("Wheel of Fortune");
    return name;
}

} // namespace drawassets
