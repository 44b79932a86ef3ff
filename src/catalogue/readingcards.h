#pragma once

#include "hexagramcatalogue.h"

#include <QList>

// The tarot cards that belong to a hexagram, in the order the viewer shows
// them: one to three.
[[nodiscard]] QList<CardIndex> cardsOfHexagram(const HexagramEntry &hexagram);

// The reading's tarot cards, shared by the whole application: each completed
// reading replaces the list whole, and the interpretation viewer keeps its
// place in it.
struct ReadingCards
{
    QList<CardIndex> TarotCardList;
    qint16 TarotCardPosition = 0;

    // The cards of a newly cast hexagram; the viewer starts again at the
    // first, since its place belonged to the old list, which may have been
    // longer.
    void dealFor(const HexagramEntry &hexagram);
};
