/*
 * Shows keyboard focus on a control with a gold ring. An event filter on the control notes in
 * fromKeyboard whether Tab or Backtab brought the focus, and on a paint event lets the control
 * draw first, then adds the ring.
 */
#include "ui/focusmark.h"

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Focus moved by the window, a popup or the menu bar, not by a choice of control; it leaves
// fromKeyboard alone.
bool windowFocusChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason;
}

void paintMark(QWidget *control)
{
    QPainter painter(control);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xFF, 0xD5, 0x4A), 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-wide pen is centred on the path, so an inset of 1 keeps the stroke inside the widget.
    const auto ring = QRectF(control->rect()).adjusted(1, 1, -1, -1);
    const qreal radius = qMin(8.0, ring.height() / 2);
    painter.drawRoundedRect(ring, radius, radius);
}

} // namespace

void FocusMark::add(QWidget *control)
{
    // The control is the filter's parent and deletes it.
    control->installEventFilter(new FocusMark(control));
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            fromKeyboard = true;
        else if (!windowFocusChange(reason))
            fromKeyboard = false;
        break;
    }
    case QEvent::FocusOut:
        if (!windowFocusChange(static_cast<QFocusEvent *>(event)->reason()))
            fromKeyboard = false;
        break;
    case QEvent::Paint: {
        // The control paints itself first, then the mark goes on top.
        auto *control = static_cast<QWidget *>(watched);
        // QWidget::event() is protected, QObject's is public. A direct call passes no event
        // filters, so this does not recurse.
        static_cast<QObject *>(control)->event(event);
        if (fromKeyboard && control->hasFocus())
            paintMark(control);
        // True ends delivery; otherwise the control would paint again, over the ring.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
