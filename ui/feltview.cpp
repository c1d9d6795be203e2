#include "ui/feltview.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr std::size_t speckCount = 1800;

void paintClothOn(QPainter &painter, int w, int h)
{
    painter.fillRect(QRect(0, 0, w, h), QColor(0x2B, 0x16, 0x0C));
    const QRect felt(14, 14, w - 28, h - 28);
    QRadialGradient gradient(QPointF((w - 1) / 2, (h - 1) / 2), std::max(w - 28, h - 28) * 0.7);
    gradient.setColorAt(0, QColor(0x1B, 0x7A, 0x3A));
    gradient.setColorAt(1, QColor(0x0D, 0x3D, 0x1F));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(felt, 18, 18, Qt::AbsoluteSize);
}

// The ratio as a whole number of device pixels per pixel; 0 for any other.
int wholeRatio(qreal ratio)
{
    return ratio >= 1 && ratio == std::floor(ratio) ? int(ratio) : 0;
}

// The cloth can be copied only into an image in memory, at a whole number of device pixels per
// pixel and at whole device pixels: there the gradient's arithmetic and the edges' coverage come
// out exactly as when painted in place.
int wholeRatioOf(const QPainter &painter)
{
    const auto *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return 0;
    const auto transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22()
        || transform.dx() != std::floor(transform.dx())
        || transform.dy() != std::floor(transform.dy()))
        return 0;
    return wholeRatio(transform.m11());
}

bool coversAQuarter(const QRegion &region, const QRect &whole)
{
    qint64 area = 0;
    for (const auto &part : region)
        area += qint64(part.width()) * part.height();
    return 4 * area >= qint64(whole.width()) * whole.height();
}

} // namespace

FeltView::FeltView(QWidget *parent) : QWidget(parent)
{
    // The paint covers every pixel, so skip the background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage FeltView::renderCloth(QSize size, int ratio, QImage::Format format)
{
    QImage image(size * ratio, format);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintClothOn(painter, size.width(), size.height());
    return image;
}

void FeltView::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    if (!copyCloth(painter, event->region()))
        paintClothOn(painter, w, h);

    // One call for all the specks: each point is drawn as a call of its own would draw it, in
    // the same order, without setting the pen's rasteriser up 1800 times.
    std::array<QPoint, speckCount> specks;
    auto *random = QRandomGenerator::global();
    for (auto &speck : specks) {
        const int x = 14 + int(random->bounded(quint32(w - 28)));
        const int y = 14 + int(random->bounded(quint32(h - 28)));
        speck = QPoint(x, y);
    }
    painter.setPen(QColor(255, 255, 255, 18));
    painter.drawPoints(specks.data(), int(specks.size()));
}

bool FeltView::copyCloth(QPainter &painter, const QRegion &region)
{
    const auto ratio = wholeRatioOf(painter);
    if (ratio == 0)
        return false;
    // The painter knows the frame's format only now, during the paint.
    const auto format = static_cast<const QImage *>(painter.paintEngine()->paintDevice())->format();
    const bool firstAtThisSize = std::exchange(resizedSincePaint, false);
    if (!clothFits(ratio, format)) {
        // Laying the whole cloth down costs about what painting a large part in place does;
        // a small part is painted in place. So is the whole felt the first time at a size, as
        // at every step of a drag, which would otherwise take the cloth's memory afresh at each.
        if (!coversAQuarter(region, rect())
            || (firstAtThisSize && (QRegion(rect()) - region).isEmpty()))
            return false;
        cloth = renderCloth(size(), ratio, format);
    }
    // One plain rectangle at a time is a straight copy of rows.
    for (const auto &area : region) {
        painter.setClipRect(area);
        painter.drawImage(
            area.topLeft(), cloth, QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
    painter.setClipping(false);
    return true;
}

bool FeltView::clothFits(int ratio, QImage::Format format) const
{
    return cloth.size() == size() * ratio && cloth.format() == format;
}

void FeltView::resizeEvent(QResizeEvent *event)
{
    // A cloth of another size is of no more use; its memory goes back.
    cloth = QImage();
    resizedSincePaint = true;
    QWidget::resizeEvent(event);
}
