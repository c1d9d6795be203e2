#pragma once

class QWidget;

// Raises the widget above its siblings unless no sibling above it overlaps it, shown or not:
// then raising it would change nothing on screen, yet QWidget::raise() repaints it all the same.
void raiseIfCovered(QWidget *widget);
