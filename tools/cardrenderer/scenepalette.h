/*
 * Holds the fixed colours the scenes share, with two helpers that derive new colours from them.
 * Both helpers return a fresh colour, so the constants never change.
 */
#pragma once

#include <QColor>

// The colours every scene shares, so the 22 pictures read as one deck.
namespace scenes::palette {

// Being inline, each colour is one object for the whole program, however many sources include this
// header.
inline const QColor kInk(0x2A, 0x22, 0x38);
inline const QColor kSkin(0xF1, 0xC9, 0xA5);
inline const QColor kSkinShade(0xD9, 0xA7, 0x7E);
inline const QColor kHairDark(0x4A, 0x2E, 0x1F);
inline const QColor kHairGrey(0xB8, 0xB8, 0xC0);
inline const QColor kHairGold(0xD8, 0xA7, 0x41);
inline const QColor kWhite(0xF7, 0xF3, 0xEA);
inline const QColor kWhiteShade(0xD9, 0xD2, 0xC3);
inline const QColor kRed(0xB8, 0x32, 0x2A);
inline const QColor kBlue(0x2F, 0x5C, 0x9E);
inline const QColor kGold(0xD9, 0xA6, 0x2E);
inline const QColor kGoldLight(0xF4, 0xD5, 0x7A);
inline const QColor kGreen(0x3F, 0x8A, 0x4A);
inline const QColor kNightTop(0x1C, 0x24, 0x50);
inline const QColor kNightLow(0x3A, 0x4A, 0x8A);
inline const QColor kDayTop(0xF2, 0xD9, 0x8A);
inline const QColor kDayLow(0xF8, 0xEF, 0xC8);
inline const QColor kBlueTop(0x9C, 0xC3, 0xE6);
inline const QColor kBlueLow(0xE3, 0xF0, 0xFA);
inline const QColor kRedShade(0x86, 0x20, 0x1C);
inline const QColor kBlueShade(0x1F, 0x3E, 0x6E);
inline const QColor kGreenShade(0x2A, 0x5E, 0x33);
inline const QColor kStone(0x9B, 0x97, 0x92);
inline const QColor kStoneShade(0x6C, 0x6A, 0x78);
inline const QColor kSteel(0x9A, 0xA4, 0xB4);
inline const QColor kWood(0x8A, 0x5A, 0x34);
inline const QColor kShoe(0x5A, 0x3A, 0x26);

// Blend of two colours, t from 0 (a) to 1 (b).
inline QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Every channel moves in a straight line, opacity included: kRed to kRedShade at t = 0.5 takes
    // red from 184 towards 134 and gives 159. t isn't clamped here, so callers keep it in range.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Replaces the opacity, 0 clear to 1 solid, instead of scaling what the colour had; c is a copy.
inline QColor alpha(QColor c, qreal a)
{
    c.setAlphaF(float(a));
    return c;
}

} // namespace scenes::palette
