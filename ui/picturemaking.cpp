#include "ui/picturemaking.h"

#include <QImageReader>

#include <algorithm>

namespace {

// The decoded picture as its pixmap keeps it: a pixmap keeps a picture with see-through pixels
// premultiplied, and scaling it scales that image, so the same done here gives the same pixels.
// Null for any other picture, which is left to the pixmap.
QImage asPixmapKeepsIt(const QImage &decodedImage)
{
    const auto format = decodedImage.format();
    if (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return {};
    const auto premultiplied = decodedImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool seeThrough = false;
    for (int y = 0; y < premultiplied.height() && !seeThrough; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
        seeThrough = std::any_of(
            row, row + premultiplied.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; });
    }
    return seeThrough ? premultiplied : QImage();
}

} // namespace

namespace PictureMaking {

Made make(const QString &path, const std::optional<PictureSize> &size)
{
    Made made;
    made.decoded = QImageReader(path).read();
    auto kept = asPixmapKeepsIt(made.decoded);
    if (kept.isNull())
        return made;
    made.decoded = std::move(kept);
    if (size) {
        made.scaled = made.decoded.scaled(size->pixels, size->mode, Qt::SmoothTransformation);
        made.decoded = QImage();
    }
    return made;
}

} // namespace PictureMaking
