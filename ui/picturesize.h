#pragma once

#include <QSize>
#include <QSizeF>
#include <Qt>

// How a picture is wanted: its size in device pixels, the device pixel ratio it is drawn at,
// how it fits that size, and whether it is turned by 180 degrees as a reversed card lies.
struct PictureSize
{
    QSize pixels;
    qreal devicePixelRatio = 1.0;
    Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
    bool turned = false;

    bool operator==(const PictureSize &other) const
    {
        return pixels == other.pixels && devicePixelRatio == other.devicePixelRatio
            && mode == other.mode && turned == other.turned;
    }
    bool operator!=(const PictureSize &other) const { return !(*this == other); }

    // Upright, filling a logical size exactly, in the device pixels of a screen of this ratio.
    static PictureSize filling(const QSizeF &size, qreal devicePixelRatio)
    {
        PictureSize wanted;
        wanted.pixels = (size * devicePixelRatio).toSize();
        wanted.devicePixelRatio = devicePixelRatio;
        wanted.mode = Qt::IgnoreAspectRatio;
        return wanted;
    }

    // Upright, fitting: the device pixels that cover a widget's size on a screen of this ratio.
    static PictureSize covering(const QSize &size, qreal devicePixelRatio)
    {
        PictureSize wanted;
        wanted.pixels = devicePixelRatio == 1.0 ? size : size * devicePixelRatio;
        wanted.devicePixelRatio = devicePixelRatio;
        return wanted;
    }
};
