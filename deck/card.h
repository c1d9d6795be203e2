#pragma once

#include <QMetaType>
#include <QString>

// One card of the deck as the manifest lists it. Cards are told apart by id alone; the
// orientation on the table is not part of the card.
struct Card
{
    QString id;
    QString name;
    QString arcana;
    QString suit;
    QString rank;
    QString file;
};

struct CardMeaning
{
    QString upright;
    QString reversed;
};

Q_DECLARE_METATYPE(Card)
