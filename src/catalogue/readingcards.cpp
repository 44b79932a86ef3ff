/*
 * Copies a hexagram's card indices into the shared reading list and starts the viewer's place
 * again at the first card.
 */
#include "readingcards.h"

QList<CardIndex> cardsOfHexagram(const HexagramEntry &hexagram)
{
    QList<CardIndex> cards;
    // Only the first count indices are taken; a count of 0 gives an empty list.
    for (int i = 0; i < hexagram.cards.count; ++i)
        cards.append(hexagram.cards.index[i]);
    return cards;
}

void ReadingCards::dealFor(const HexagramEntry &hexagram)
{
    TarotCardList = cardsOfHexagram(hexagram);
    TarotCardPosition = 0;
}
