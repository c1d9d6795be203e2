#include "ui/stacking.h"

#include <QWidget>

void raiseIfCovered(QWidget *widget)
{
    const auto *parent = widget->parentWidget();
    if (!parent) {
        widget->raise();
        return;
    }
    // Children are kept from the bottom of the stack to the top.
    const auto &siblings = parent->children();
    for (auto i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        const auto *sibling = siblings.at(i);
        if (sibling->isWidgetType()
            && static_cast<const QWidget *>(sibling)->geometry().intersects(widget->geometry())) {
            widget->raise();
            return;
        }
    }
}
