#pragma once

#include <QGraphicsOpacityEffect>
#include <QPixmap>
#include <QTransform>

// An opacity effect that keeps what its widget drew while only the opacity changes. Qt draws a
// faded widget anew into a pixmap for every frame of a fade; this one blends the same pixmap,
// drawn exactly as Qt draws it, until the widget says its look changed. Fully opaque, it draws
// the widget directly, as Qt does.
//
// No Q_OBJECT: to the meta-object system it stays a QGraphicsOpacityEffect, which is what the
// window's fades look for and animate.
class FadeEffect : public QGraphicsOpacityEffect
{
public:
    explicit FadeEffect(QObject *parent = nullptr) : QGraphicsOpacityEffect(parent) { }

    // The widget will draw differently from now on: its picture, text, focus mark or size.
    void forgetDrawing() { drawing = QPixmap(); }

protected:
    void draw(QPainter *painter) override;

private:
    QPixmap drawing;
    QPoint drawingOffset;
    // The painter's transform and device pixel ratio the drawing was made for.
    QTransform drawnTransform;
    qreal drawnRatio = 0;
};
