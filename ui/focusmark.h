#pragma once

#include <QObject>

class QWidget;

// A gold ring drawn over a button or switch while it holds focus that came from the keyboard,
// as the cards on the felt mark theirs: the buttons' style sheets and the switch's own drawing
// show no focus at all, and the mark leaves both as they are.
class FocusMark : public QObject
{
public:
    // Marks the control for as long as it lives.
    static void add(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    // Focus last came to the control by Tab or Backtab; the window's losing and regaining its
    // activation keeps that as it was.
    bool fromKeyboard = false;
};
