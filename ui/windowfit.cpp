/*
 * Limits width and height separately to the free area less the frame allowance.
 */
#include "ui/windowfit.h"

WindowFit WindowFit::forScreen(
    const QSize &preferred, const QSize &preferredMinimum, const QSize &available)
{
    if (available.isEmpty())
        return { preferred, preferredMinimum };
    // An available 1366x768 leaves 1350x720, so a preferred 1400x700 becomes 1350x700.
    const auto room = (available - frameAllowance).expandedTo(QSize(1, 1));
    return { preferred.boundedTo(room), preferredMinimum.boundedTo(room) };
}
