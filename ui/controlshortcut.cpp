/*
 * Ties a window-wide key to a button through an action whose enabled state follows the button's by
 * way of an event filter.
 */
#include "ui/controlshortcut.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>

using namespace Qt::Literals::StringLiterals;

ControlShortcut::ControlShortcut(
    QAbstractButton *control, const QKeySequence &key, const QString &toolTip)
    : QObject(control), control(control), action(new QAction(this))
{
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(control->isEnabled());
    // The window is looked up once, here, so the control must already sit in its final window.
    control->window()->addAction(action);
    // click() runs the control's own signals, so the key does exactly what a click does.
    connect(action, &QAction::triggered, control, &QAbstractButton::click);
    control->installEventFilter(this);
    control->setToolTip(u"%1 (%2)"_s.arg(toolTip, key.toString(QKeySequence::NativeText)));
}

QAction *ControlShortcut::bind(
    QAbstractButton *control, const QKeySequence &key, const QString &toolTip)
{
    // Not leaked: the control is the parent and deletes it.
    return (new ControlShortcut(control, key, toolTip))->action;
}

bool ControlShortcut::eventFilter(QObject *watched, QEvent *event)
{
    // Disabling a parent widget also sends this event to the control, so its effective state is
    // read afresh.
    if (watched == control && event->type() == QEvent::EnabledChange)
        action->setEnabled(control->isEnabled());
    return QObject::eventFilter(watched, event);
}
