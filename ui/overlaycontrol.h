#pragma once

#include <QObject>

class QWidget;

// What a button or switch on the felt's overlays needs that the overlays' transparent style
// takes away or never gave:
// - its tool tip, shown as a child of the window rather than of the control: a tip takes the
//   style sheets of the widgets it belongs to, and would be drawn without a background, black
//   on a desktop without a compositor;
// - a gold ring while it holds focus that came from the keyboard, as the cards on the felt mark
//   theirs: the buttons' style sheets and the switch's own drawing show no focus at all, and
//   the ring leaves both as they are.
class OverlayControl : public QObject
{
public:
    // For as long as the control lives.
    static void add(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    // Focus last came to the control by Tab or Backtab; the window's losing and regaining its
    // activation keeps that as it was.
    bool focusFromKeyboard = false;
};
