#pragma once

#include "art.h"

#include <QColor>

// The land of the cups: water and feeling under cool skies, shared by the numbered cards and
// the courts.
namespace scenes::cups {

inline constexpr auto kCups = art::Suit::Cups;

inline const QColor kTurquoise(0x4C, 0xB4, 0xCE);
inline const QColor kPaleSky(0xDC, 0xF2, 0xF0);
inline const QColor kSea(0x3C, 0x9C, 0xC0);
inline const QColor kSeaDeep(0x1A, 0x55, 0x86);
inline const QColor kGrass(0x7C, 0xB8, 0x62);
inline const QColor kGrassDeep(0x3A, 0x78, 0x46);
inline const QColor kRose(0xE2, 0x8C, 0x9C);
inline const QColor kStoneWarm(0xD6, 0xBC, 0x92);
inline const QColor kWine(0xA8, 0x22, 0x2C);

} // namespace scenes::cups
