#pragma once

#include "hexagramcatalogue.h"

#include <QList>

// The reading's tarot cards, shared by the whole application: each completed
// reading replaces the list whole, and the interpretation viewer keeps its
// place in it.
struct ReadingCards
{
    QList<CardIndex> TarotCardList;
    qint16 TarotCardPosition = 0;
};
