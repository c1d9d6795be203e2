#pragma once

#include "art.h"

#include <QImage>
#include <QString>

// One card of the deck as the renderer needs it.
struct CardFace
{
    QString name;
    bool major = false;
    int number = 0; // majors: 0 to 21
    art::Suit suit = art::Suit::Wands;
    int rank = 1; // minors: art::Rank, 1 to 14
};

namespace card {

inline constexpr int width = 683;
inline constexpr int height = 1200;

// "0" for the Fool, then I to XXI.
QString romanNumeral(int number);

// The full card picture, frame and scene, at width x height.
QImage render(const CardFace &face);

} // namespace card
