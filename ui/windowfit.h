#pragma once

#include <QSize>

// The window's size and minimum size for the free area of the screen it opens on: what it
// prefers wherever that fits with the window manager's frame around it, else the largest size
// that does, so that no control starts or stays off the screen.
struct WindowFit
{
    QSize size;
    QSize minimum;

    // Room kept for a title bar and borders, which are not known before the window is shown.
    static constexpr QSize frameAllowance { 16, 48 };

    static WindowFit forScreen(
        const QSize &preferred, const QSize &preferredMinimum, const QSize &available);
};
