#pragma once

#include "deck/card.h"
#include "deck/dealtcard.h"

#include <QList>
#include <QString>

class QRandomGenerator;

// Indices, ascending, of the cards whose arcana is exactly `arcana`.
QList<int> indicesOfArcana(const QList<Card> &cards, const QString &arcana);

// Draws n different cards at random; empty when the deck holds fewer than n cards.
DealtCards dealCards(
    const QList<Card> &cards, int n, bool majorOnly, bool allowReversed, QRandomGenerator &random);
