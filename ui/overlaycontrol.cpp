/*
 * Gives a control a tool tip and a keyboard focus ring through an event filter, leaving the
 * control's own class and style sheet as they are. add() hangs the filter on the control, and
 * eventFilter() then sees the control's events before it does. Focus events only record in
 * focusFromKeyboard how focus arrived; painting reads that flag to decide on the ring.
 */
#include "ui/overlaycontrol.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

namespace {

bool windowFocusChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason;
}

void paintFocusRing(QWidget *control)
{
    QPainter painter(control);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xFF, 0xD5, 0x4A), 2));
    painter.setBrush(Qt::NoBrush);
    // Inset by one pixel, half the pen's width, so the whole stroke falls inside the control. A
    // control 14 high gets a ring 12 high with a radius of 6; from 18 high the radius stays at 8.
    const auto ring = QRectF(control->rect()).adjusted(1, 1, -1, -1);
    const qreal radius = qMin(8.0, ring.height() / 2);
    painter.drawRoundedRect(ring, radius, radius);
}

void showToolTipOfWindow(QWidget *control, const QPoint &globalPos)
{
    auto *window = control->window();
    // The tip goes when the pointer leaves the control, as the control's own tip would.
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    QToolTip::showText(globalPos, control->toolTip(), window, area, control->toolTipDuration());
}

} // namespace

void OverlayControl::add(QWidget *control)
{
    control->installEventFilter(new OverlayControl(control));
}

bool OverlayControl::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::ToolTip:
        if (control->toolTip().isEmpty())
            break;
        showToolTipOfWindow(control, static_cast<QHelpEvent *>(event)->globalPos());
        return true;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            focusFromKeyboard = true;
        else if (!windowFocusChange(reason))
            focusFromKeyboard = false;
        break;
    }
    case QEvent::FocusOut:
        if (!windowFocusChange(static_cast<QFocusEvent *>(event)->reason()))
            focusFromKeyboard = false;
        break;
    // Calling event() directly skips the event filters, so this does not come back here; the cast
    // is needed because QWidget makes event() protected. Returning true prevents a second paint
    // over the ring.
    case QEvent::Paint:
        // The control paints itself first, then the ring goes on top.
        static_cast<QObject *>(control)->event(event);
        if (focusFromKeyboard && control->hasFocus())
            paintFocusRing(control);
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
