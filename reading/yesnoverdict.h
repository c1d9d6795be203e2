#pragma once

#include "deck/card.h"

#include <QString>

struct YesNoVerdict
{
    QString answer;
    QString reason;
};

// Scores the card's meaning in its orientation against two word lists.
YesNoVerdict yesNoVerdict(const Card &card, bool reversed);
