#pragma once

#include <QColor>

// The cool land of the swords: high grey-violet skies, pale clouds and cold stone, shared by
// the numbered cards and the courts.
namespace scenes::swords {

inline const QColor kSkyViolet(0xA4, 0x9E, 0xC4);
inline const QColor kSkyPale(0xE8, 0xE4, 0xF0);
inline const QColor kCloud(0xF6, 0xF4, 0xFA);
inline const QColor kCloudShade(0xBC, 0xB6, 0xD2);
inline const QColor kCoolStone(0xA6, 0xA4, 0xB4);
inline const QColor kViolet(0x6E, 0x5A, 0x9E);
inline const QColor kGreyBlue(0x6A, 0x80, 0xA0);
inline const QColor kSea(0x9A, 0xA2, 0xB6);
inline const QColor kSeaDeep(0x56, 0x60, 0x7A);

} // namespace scenes::swords
