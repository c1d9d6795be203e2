/*
 * Intercepts the tool tip events of the controls it is added to and shows their text with the
 * window as the tip's widget.
 */
#include "ui/windowtooltip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

void WindowToolTip::add(QWidget *control)
{
    // The control is the filter's parent, so the filter is deleted with it.
    control->installEventFilter(new WindowToolTip(control));
}

bool WindowToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *control = static_cast<QWidget *>(watched);
    if (control->toolTip().isEmpty())
        return QObject::eventFilter(watched, event);
    auto *window = control->window();
    // The tip goes when the pointer leaves the control, as the control's own tip would.
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), control->toolTip(), window,
        area, control->toolTipDuration());
    // Stops the event here, or the control would go on to show its own tip.
    return true;
}
