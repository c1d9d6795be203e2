/*
 * Looks only at the siblings stacked above a widget and raises it at the first whose painted area
 * meets its own.
 */
#include "ui/stacking.h"

#include <QGraphicsEffect>
#include <QWidget>

namespace {

// In the parent's coordinates, like geometry(), so siblings compare directly.
QRectF paintedRect(const QWidget *widget)
{
    const QRectF rect(widget->geometry());
    const auto *effect = widget->graphicsEffect();
    return effect ? effect->boundingRectFor(rect) : rect;
}

} // namespace

void raiseIfCovered(QWidget *widget)
{
    const auto *parent = widget->parentWidget();
    if (!parent) {
        widget->raise();
        return;
    }
    const auto painted = paintedRect(widget);
    // Children are kept from the bottom of the stack to the top.
    const auto &siblings = parent->children();
    // For the topmost widget the loop never runs.
    for (auto i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        const auto *sibling = siblings.at(i);
        // Children can also be layouts or other plain objects, so the type check must precede the
        // cast.
        if (sibling->isWidgetType()
            && paintedRect(static_cast<const QWidget *>(sibling)).intersects(painted)) {
            widget->raise();
            return;
        }
    }
}
