#pragma once

class QWidget;

// Raises the widget above its siblings unless no sibling above it, shown or not, overlaps what
// it paints (its rectangle and the margin of its graphics effect, such as a drop shadow): then
// raising it would change nothing on screen, yet QWidget::raise() repaints it all the same.
void raiseIfCovered(QWidget *widget);
