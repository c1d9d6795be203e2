/*
 * Stores a picture as raw premultiplied pixels behind a small header, and turns such bytes back
 * into an image without decompressing a picture file. In read(), pathFor() names the resource,
 * decode() checks and wraps its bytes, and QImageReader takes over when either gives nothing.
 * encode() and decode() have to agree on header, pixel format and row length.
 */
#include "deck/decodedpicture.h"

#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char magic[8] = { 'N', 'V', 'P', 'I', 'X', 'E', 'L', '1' };
constexpr QImage::Format keptFormat = QImage::Format_ARGB32_Premultiplied;

struct Header
{
    char magic[8];
    quint32 width;
    quint32 height;
};
// The header is copied as raw bytes, so 8 + 4 + 4 must add up without padding.
static_assert(sizeof(Header) == 16);

} // namespace

namespace DecodedPicture {

QString pathFor(const QString &picturePath)
{
    if (!picturePath.startsWith(u":/"_s))
        return {};
    // ":/cards/a.jpg" becomes ":/decoded/cards/a.jpg.pixels".
    return u":/decoded/"_s + picturePath.mid(2) + u".pixels"_s;
}

QByteArray encode(const QImage &image)
{
    // A null image ends up as a bare header of size 0 × 0, which decode() turns away.
    const auto kept = image.convertToFormat(keptFormat);
    Header header {};
    std::memcpy(header.magic, magic, sizeof magic);
    header.width = qToLittleEndian(quint32(kept.width()));
    header.height = qToLittleEndian(quint32(kept.height()));
    QByteArray data(reinterpret_cast<const char *>(&header), sizeof header);
    const auto rowBytes = qsizetype(kept.width()) * 4;
    for (int y = 0; y < kept.height(); ++y)
        data.append(reinterpret_cast<const char *>(kept.constScanLine(y)), rowBytes);
    return data;
}

QImage decode(QByteArray data)
{
    Header header;
    if (data.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, data.constData(), sizeof header);
    const auto width = qFromLittleEndian(header.width);
    const auto height = qFromLittleEndian(header.height);
    // The length must match exactly: 341 × 600 needs 16 + 818400 = 818416 bytes. The limits keep
    // the pixel bytes within 2^30, so the product cannot overflow.
    if (std::memcmp(header.magic, magic, sizeof magic) != 0 || width == 0 || height == 0
        || width > 16384 || height > 16384
        || data.size() != qsizetype(sizeof header) + qsizetype(width) * height * 4)
        return {};
    // Pixels are read a whole word at a time: data lying in the program at an odd offset is
    // copied first.
    if (quintptr(data.constData() + sizeof header) % alignof(quint32) != 0)
        data = QByteArray(data.constData(), data.size());
    // The image reads the data's own bytes, which may be the program's, and lets go of them
    // with itself.
    auto owner = std::make_unique<QByteArray>(std::move(data));
    // The const pointer picks QImage's read-only constructor: changing the image later copies the
    // pixels first.
    const auto *pixels = reinterpret_cast<const uchar *>(owner->constData()) + sizeof header;
    QImage image(
        pixels, int(width), int(height), int(width) * 4, keptFormat,
        [](void *bytes) { delete static_cast<QByteArray *>(bytes); }, owner.get());
    if (image.isNull())
        return {};
    // From here the image's cleanup function deletes the bytes; on the null return above, the
    // unique_ptr still does.
    owner.release();
    return image;
}

QImage read(const QString &path)
{
    if (const auto decodedPath = pathFor(path); !decodedPath.isEmpty()) {
        if (const QResource decoded(decodedPath); decoded.isValid()) {
            auto image = decode(decoded.uncompressedData());
            if (!image.isNull())
                return image;
        }
    }
    return QImageReader(path).read();
}

} // namespace DecodedPicture
