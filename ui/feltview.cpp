#include "ui/feltview.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>

FeltView::FeltView(QWidget *parent) : QWidget(parent)
{
    // The paint covers every pixel, so skip the background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FeltView::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, w, h), QColor(0x2B, 0x16, 0x0C));

    const QRect felt(14, 14, w - 28, h - 28);
    QRadialGradient gradient(QPointF((w - 1) / 2, (h - 1) / 2), std::max(w - 28, h - 28) * 0.7);
    gradient.setColorAt(0, QColor(0x1B, 0x7A, 0x3A));
    gradient.setColorAt(1, QColor(0x0D, 0x3D, 0x1F));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(felt, 18, 18, Qt::AbsoluteSize);

    painter.setPen(QColor(255, 255, 255, 18));
    auto *random = QRandomGenerator::global();
    for (int i = 0; i < 1800; ++i) {
        const int x = 14 + int(random->bounded(quint32(w - 28)));
        const int y = 14 + int(random->bounded(quint32(h - 28)));
        painter.drawPoint(x, y);
    }
}
