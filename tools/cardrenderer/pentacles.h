#pragma once

#include <QColor>

// The land of the pentacles: warm stone, leaves and russet earth, shared by the numbered cards
// and the courts.
namespace scenes::pentacles {

inline const QColor kWarmStone(0xC8, 0xA8, 0x76); // warm building stone
inline const QColor kLeaf(0x4E, 0x7E, 0x36);
inline const QColor kRusset(0xA2, 0x4E, 0x26);
inline const QColor kOchre(0xC8, 0x8A, 0x2E);
inline const QColor kRoof(0x9A, 0x4E, 0x2E);
inline const QColor kRag(0x8E, 0x86, 0x70);

} // namespace scenes::pentacles
