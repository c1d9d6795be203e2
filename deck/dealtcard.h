#pragma once

#include "deck/card.h"

#include <QList>

// A card lying on the table: a copy of the deck's card and how it fell.
struct DealtCard
{
    Card card;
    bool reversed = false;
};

using DealtCards = QList<DealtCard>;
