#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Card sizes and the two-row grid for a card layer of a given size. Every spread stands on
// the grid of two rows of five cards centred in the layer.
struct SpreadGeometry
{
    double cardW = 0;
    double cardH = 0;
    double gap = 0;
    int cx = 0;
    int cy = 0;
    double rowW = 0;
    int topY = 0;
    int bottomY = 0;
    int leftX = 0;

    static bool fits(const QSize &layer);
    static SpreadGeometry forLayer(const QSize &layer);

    QSize viewSize() const;
    int timelineStartX() const;
    // Top-left corners of the card views of a spread of 1, 3 or 10 cards.
    QList<QPoint> cardPositions(int spreadSize) const;
    QPoint idleCardPosition() const;
    QRect titleRect(int idleCardX, int labelWidth) const;
    QRect answerRect(int textWidth) const;
    QRect positionLabelRect(int index, int textWidth) const;
};
