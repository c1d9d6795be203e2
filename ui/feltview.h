#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

// The green card table: a brown surround, a rounded felt lit from the middle, cloth specks.
class FeltView : public QWidget
{
    Q_OBJECT

public:
    explicit FeltView(QWidget *parent = nullptr);

    // The surround and the lit felt, without specks, for a felt of `size` at `ratio` device
    // pixels per pixel, in `format`: what a paint lays down before its specks.
    static QImage renderCloth(QSize size, int ratio, QImage::Format format);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Copies the region out of the cloth, laying it down first if need be; false when the
    // region is better painted in place.
    bool copyCloth(QPainter &painter, const QRegion &region);
    bool clothFits(int ratio, QImage::Format format) const;

    // The cloth for the felt's present size, laid down by the first large repaint in the format
    // and at the device pixels that paint is drawn in. A deal repaints the felt under the cards
    // only, and copying those rectangles out of it is much cheaper than filling the gradient
    // again; it is laid down by the same calls at the same device pixels, so what shows is the
    // same.
    QImage cloth;
    bool resizedSincePaint = true;
};
