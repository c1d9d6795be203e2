#pragma once

#include "deck/dealtcard.h"

#include <QString>

// How a card on the table is announced: its name, orientation and place in the spread.

// The short name of a place in the spread: "Answer"; "Past", "Present", "Future"; or the
// Celtic Cross position's own name ("What crosses him"). Empty outside the spread.
QString positionName(int spreadSize, int index);
// "The Tower, reversed — Present"; a spread size of 0 (the idle card) names the card alone.
QString cardInSpreadName(int spreadSize, int index, const DealtCard &dealt);
// The position's description in the Celtic Cross, then the meaning in the card's orientation.
QString cardInSpreadDescription(int spreadSize, int index, const DealtCard &dealt);
