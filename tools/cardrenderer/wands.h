#pragma once

#include <QColor>

class QPainter;

// The warm land of the wands: sunset skies, sand, ochre hills and sandstone, and the few
// drawing words the numbered cards and the courts share.
namespace scenes::wands {

inline const QColor kSkyOrange(0xE4, 0x6E, 0x2C);
inline const QColor kSkyAmber(0xF0, 0x9C, 0x42);
inline const QColor kSkyPale(0xFB, 0xE6, 0xA6);
inline const QColor kSkyYellow(0xF7, 0xD3, 0x62);
inline const QColor kSand(0xEC, 0xCF, 0x92);
inline const QColor kSandShade(0xC9, 0x98, 0x58);
inline const QColor kOchre(0xD0, 0x8E, 0x42);
inline const QColor kOchreDark(0x9C, 0x5E, 0x2C);
inline const QColor kSandstone(0xE9, 0xBC, 0x84);
inline const QColor kSandstoneShade(0xB9, 0x7E, 0x4C);
inline const QColor kOrange(0xE6, 0x78, 0x24);
inline const QColor kYellow(0xF0, 0xC2, 0x30);
inline const QColor kRiver(0x4C, 0x8C, 0xC4);
inline const QColor kLaurel(0x6C, 0xB0, 0x44);

// Sandy ground from y down, with a few darker ripples of wind-blown sand.
void sandGround(QPainter &p, qreal y, const QColor &near = kSandShade, const QColor &far = kSand);

} // namespace scenes::wands
