#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

class QPainter;
class QPainterPath;

// Shared vocabulary of the card renderer: the frame's palette, the suits and ranks of the minor
// arcana, the scene's size, and the frame's gold and suit emblems (scenes set the emblems
// through toolkit::emblem).
namespace art {

enum class Suit { Wands, Cups, Swords, Pentacles };

// Ranks 1 to 10 are Ace to Ten; the courts follow.
enum Rank { Ace = 1, Page = 11, Knight = 12, Queen = 13, King = 14 };

namespace colour {
inline const QColor ivory { 0xF4, 0xEC, 0xD8 };
inline const QColor indigo { 0x1F, 0x23, 0x46 };
inline const QColor gold { 0xC9, 0xA2, 0x4A };
} // namespace colour

// Logical size of the picture window that every scene draws into.
inline constexpr qreal sceneWidth = 500.0;
inline constexpr qreal sceneHeight = 720.0;

// Small deterministic generator for texture: same seed, same sequence, on every machine.
class Rng
{
public:
    explicit Rng(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) { }
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // A value in [lo, hi), from the top 24 bits so the mapping is exact in a double.
    double uniform(double lo, double hi)
    {
        return lo + (hi - lo) * double(next() >> 8) / double(1u << 24);
    }

private:
    std::uint32_t state;
};

// Gold lit from the upper left, across the horizontal span [x0, x1].
QLinearGradient goldAcross(qreal x0, qreal x1);
// Gold lit from above, down the vertical span [y0, y1].
QLinearGradient goldDown(qreal y0, qreal y1);

// Suit emblems, drawn centred on centre and height tall, always upright.
qreal emblemAspect(Suit suit); // width divided by height
void drawEmblem(QPainter &painter, Suit suit, const QPointF &centre, qreal height);

} // namespace art
