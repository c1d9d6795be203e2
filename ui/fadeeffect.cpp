#include "ui/fadeeffect.h"

#include <QPaintDevice>
#include <QPainter>

void FadeEffect::draw(QPainter *painter)
{
    const auto level = opacity();
    // Opaque, transparent or masked: nothing is drawn twice, or Qt knows best.
    if (level >= 1.0 || level <= 0.0 || opacityMask().style() != Qt::NoBrush || sourceIsPixmap()) {
        // A fade has ended: its drawing is of no more use.
        drawing = QPixmap();
        QGraphicsOpacityEffect::draw(painter);
        return;
    }
    const auto ratio = painter->device()->devicePixelRatio();
    if (drawing.isNull() || painter->worldTransform() != drawnTransform || ratio != drawnRatio) {
        drawing = sourcePixmap(Qt::DeviceCoordinates, &drawingOffset, QGraphicsEffect::NoPad);
        drawnTransform = painter->worldTransform();
        drawnRatio = ratio;
    }
    if (drawing.isNull())
        return;
    painter->save();
    painter->setOpacity(level);
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(drawingOffset, drawing);
    painter->restore();
}
