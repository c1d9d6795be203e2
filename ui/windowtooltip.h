#pragma once

#include <QObject>

class QWidget;

// Shows a control's tool tip as a child of the control's window rather than of the control. A
// tool tip takes the style sheets of the widgets it belongs to, and the felt's overlays are
// transparent: a tip of theirs would be drawn without a background, black on a desktop without
// a compositor.
class WindowToolTip : public QObject
{
public:
    static void add(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
