/*
 * Places the cards and labels of a spread inside a layer of a given size. forLayer first works out
 * one card size and the anchor points for a grid of two rows of five; the placing methods then
 * derive their points and rectangles from those values, so cards are equally large whatever the
 * spread size. Coordinates are floored to whole pixels as they are made.
 */
#include "spread/spreadlayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double cardRatio = 0.569;
constexpr double gapRatio = 0.14;
constexpr int labelGap = 12;
constexpr int captionHeight = 22;

int floorToInt(double value)
{
    return int(std::floor(value));
}

// Takes 56 off the width and 152 off the height; forLayer subtracts the same totals, so the two
// must change together.
QRect areaOf(const QSize &layer)
{
    return QRect(0, 0, layer.width(), layer.height()).adjusted(28, 28, -28, -124);
}

} // namespace

bool SpreadGeometry::fits(const QSize &layer)
{
    const auto area = areaOf(layer);
    // Holds from a layer of 96 by 192 up.
    return area.width() >= 40 && area.height() >= 40;
}

SpreadGeometry SpreadGeometry::forLayer(const QSize &layer)
{
    const double w = layer.width();
    const double h = layer.height();
    const double byHeight = (h - 152) / (2 / cardRatio + gapRatio) * 0.96;
    const double byWidth = (w - 56) / (5 + 4 * gapRatio) * 0.96;
    SpreadGeometry g;
    // The tighter of height and width wins, held between 68 and 184. A 1000 by 800 layer allows
    // about 170 by height and 162.99 by width, so cards are 162 wide.
    g.cardW = std::trunc(std::max(68.0, std::min(184.0, std::min(byHeight, byWidth))));
    g.cardH = g.cardW / cardRatio;
    g.gap = gapRatio * g.cardW;
    const auto centre = areaOf(layer).center();
    g.cx = centre.x();
    g.cy = centre.y();
    g.rowW = 5 * g.cardW + 4 * g.gap;
    // The two rows leave one and a half gaps between them, centred on cy.
    g.topY = floorToInt(g.cy - g.cardH - g.gap * 1.5 * 0.5);
    g.bottomY = floorToInt(g.cy + g.gap * 1.5 * 0.5);
    g.leftX = floorToInt(g.cx - 0.5 * g.rowW);
    return g;
}

QSize SpreadGeometry::viewSize() const
{
    return QSize(int(cardW), int(cardH) + captionHeight);
}

int SpreadGeometry::timelineStartX() const
{
    // Half the width left over by three cards is one card and one gap, so the Timeline starts at
    // the second of the five columns.
    return leftX + floorToInt((rowW - (3 * cardW + 2 * gap)) * 0.5);
}

QList<QPoint> SpreadGeometry::cardPositions(int spreadSize) const
{
    QList<QPoint> positions;
    switch (spreadSize) {
    case 1:
        positions.append(QPoint(floorToInt(cx - 0.5 * cardW), topY));
        break;
    case 3:
        for (int i = 0; i < 3; ++i)
            positions.append(QPoint(floorToInt(i * (gap + cardW) + timelineStartX()), topY));
        break;
    case 10:
        for (int i = 0; i < 5; ++i)
            positions.append(QPoint(floorToInt(i * (gap + cardW) + leftX), topY));
        for (int i = 0; i < 5; ++i)
            positions.append(QPoint(floorToInt(i * (gap + cardW) + leftX), bottomY));
        break;
    default:
        break;
    }
    return positions;
}

QPoint SpreadGeometry::idleCardPosition() const
{
    // The middle Timeline place, moved a little to the left.
    const int off = floorToInt((rowW - (2 * gap + 3 * cardW)) * 0.5);
    return QPoint(floorToInt(gap + cardW + (off + leftX) - cardW * 0.18), topY);
}

QRect SpreadGeometry::titleRect(int idleCardX, int labelWidth) const
{
    return QRect(floorToInt(cardW * 0.5 + idleCardX - labelWidth / 2),
        floorToInt(topY + cardH + captionHeight + 10), labelWidth, 48);
}

QRect SpreadGeometry::answerRect(int textWidth) const
{
    return QRect(floorToInt(cx - (textWidth + 14) * 0.5),
        floorToInt(topY + cardH + captionHeight + labelGap), textWidth + 14, 40);
}

QRect SpreadGeometry::positionLabelRect(int index, int textWidth) const
{
    // Same column step as the Timeline cards, moved on by half a card so that the label is centred
    // under its card.
    return QRect(
        floorToInt((gap + cardW) * index + timelineStartX() + cardW * 0.5 - (textWidth + 14) * 0.5),
        floorToInt(topY + cardH + captionHeight + labelGap), textWidth + 14, 40);
}
