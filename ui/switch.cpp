/*
 * Draws a two-state button as a track with a knob and flips it on a left click, with paintEvent()
 * taking the colour and knob place from the checked state.
 */
#include "ui/switch.h"

#include <QMouseEvent>
#include <QPainter>

Switch::Switch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(44, 24);
}

QSize Switch::sizeHint() const
{
    return QSize(44, 24);
}

QRect Switch::knobRect(const QSize &size, bool checked)
{
    // At 44 by 24 the knob starts at x 2 when off and 22 when on, which leaves 2 pixels free at
    // either end.
    const int x = checked ? size.width() - 22 : 2;
    return QRect(x, (size.height() - 20) / 2, 20, 20);
}

void Switch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // The state flips before clicked goes out, so a slot already reads the new value from
        // isChecked().
        setChecked(!isChecked());
        emit clicked(isChecked());
        event->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void Switch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QColor track;
    if (!isEnabled())
        track = QColor(0x8A, 0x8A, 0x8A);
    else if (isChecked())
        track = QColor(0x2B, 0x5D, 0xB7);
    else
        track = QColor(0x5A, 0x5A, 0x5A);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawRoundedRect(QRect(0, 0, width(), height()), 12, 12);

    const auto knob = knobRect(size(), isChecked());
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    painter.drawEllipse(knob);
    // Painting the knob again over its outline leaves only a faint rim outside the edge.
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(knob);
}
