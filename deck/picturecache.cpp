#include "deck/picturecache.h"

#include "deck/decodedpicture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QTransform>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Budgets in KiB. Decoded: the ten cards of the largest spread at full size (683 × 1200, 3.1 MiB
// each), so that a resize rescales the cards on the table without decoding them, and their book
// entries' pictures (341 × 600, 0.8 MiB each), so that a click on a card finds its entry's
// picture decoded. Scaled: every card of the deck, upright, at the largest size of the felt's
// cards on a screen of ratio 1 (184 × 323, 18 MiB in all), the index's thumbnails and some room
// to spare; on a high-density screen, as much again for each further device pixel of a pixel.
// Reversed cards are turned afresh each time, which costs next to nothing.
constexpr qsizetype decodedBudgetKiB = 40 * 1024;
constexpr qsizetype scaledBudgetKiB = 24 * 1024;

qsizetype costKiB(const QPixmap &pixmap)
{
    return qsizetype(pixmap.width()) * pixmap.height() * pixmap.depth() / 8 / 1024 + 1;
}

} // namespace

PictureCache &PictureCache::instance()
{
    static PictureCache cache;
    return cache;
}

PictureCache::PictureCache() : decodedPictures(decodedBudgetKiB), scaledPictures(scaledBudgetKiB)
{
    // As many as there are cores, kept from one deal to the next: each thread that frees
    // pictures keeps an allocator arena of its own, holding on to their memory.
    decoders.setMaxThreadCount(QThread::idealThreadCount());
    scalers.setMaxThreadCount(1);
}

QString PictureCache::fileKey(const QString &path)
{
    if (path.startsWith(u':'))
        return path;
    const QFileInfo info(path);
    return u"%1\n%2\n%3\n%4"_s.arg(path)
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch())
        .arg(info.size());
}

void PictureCache::prefetchLocated(std::function<QString()> locate)
{
    takeOverLocatedReading();
    std::promise<QString> keyPromise;
    auto key = keyPromise.get_future().share();
    auto image = std::async(std::launch::async,
        [locate = std::move(locate), keyPromise = std::move(keyPromise)]() mutable {
            const auto path = locate();
            // The key is taken before the reading, as prefetch() takes it.
            keyPromise.set_value(path.isEmpty() ? QString() : fileKey(path));
            return path.isEmpty() ? QImage() : DecodedPicture::read(path);
        }).share();
    located = LocatedReading { std::move(key), std::move(image) };
}

// The located file is known within a few milliseconds of the start, long before anyone asks.
void PictureCache::takeOverLocatedReading()
{
    if (!located)
        return;
    const auto key = located->key.get();
    if (!key.isEmpty() && !decodedPictures.contains(key) && !decoding.contains(key))
        decoding.insert(key, located->image);
    located.reset();
}

void PictureCache::prefetch(const QString &path)
{
    takeOverLocatedReading();
    const auto key = fileKey(path);
    if (decodedPictures.contains(key) || decoding.contains(key))
        return;
    auto promise = std::make_shared<std::promise<QImage>>();
    decoding.insert(key, promise->get_future().share());
    decoders.start([path, promise] {
        // Converted here as its pixmap will keep it, not on the window's thread.
        auto image = DecodedPicture::read(path);
        auto kept = asPixmapKeepsIt(image);
        promise->set_value(kept.isNull() ? std::move(image) : std::move(kept));
    });
}

void PictureCache::scaleAhead(const QString &path, const PictureSize &size)
{
    prefetch(path);
    const auto file = fileKey(path);
    const auto key = scaledKey(file, size);
    const auto source = decoding.constFind(file);
    if (source == decoding.cend() || scaledPictures.contains(key) || scaling.contains(key))
        return;
    auto promise = std::make_shared<std::promise<ScaledAhead>>();
    scaling.insert(key, promise->get_future().share());
    scalers.start([source = *source, size, promise]() mutable {
        ScaledAhead ahead;
        ahead.decoded = asPixmapKeepsIt(source.get());
        source = {};
        if (!ahead.decoded.isNull())
            ahead.scaled = ahead.decoded.scaled(size.pixels, size.mode, Qt::SmoothTransformation);
        promise->set_value(std::move(ahead));
    });
}

// Kept as the fetch ahead's pictures are, its decoded picture taken in as decoded() takes it, for
// the scalings of later sizes.
void PictureCache::takeScaledAhead(const QString &path, const QString &key, const PictureSize &size)
{
    if (!scaling.contains(key))
        return;
    // The only holder of the pictures once the future is gone.
    auto ahead = scaling.take(key).get();
    if (ahead.scaled.isNull())
        return;
    // Taken in for the scalings of later sizes.
    const auto file = fileKey(path);
    if (!decodedPictures.contains(file))
        keepDecoded(path, file, std::move(ahead.decoded));
    keepScaled(path, file, QImage(), std::move(ahead.scaled), size);
}

QPixmap PictureCache::decoded(const QString &path)
{
    takeOverLocatedReading();
    const auto key = fileKey(path);
    if (const auto *hit = decodedPictures.object(key))
        return *hit;
    // What QPixmap's own file loading does, without its small process-wide cache; the reading
    // may have been started already.
    const auto started = decoding.constFind(key);
    return keepDecoded(
        path, key, started != decoding.cend() ? started->get() : DecodedPicture::read(path));
}

QPixmap PictureCache::keepDecoded(const QString &path, const QString &key, QImage image)
{
    // A reading started before the file changed is of no more use.
    decoding.removeIf([&path](const auto &pending) {
        return pending.key() == path || pending.key().startsWith(path + u'\n');
    });
    // The only holder of the picture now, so it is converted in place, not copied.
    auto pixmap = QPixmap::fromImage(std::move(image));
    if (!pixmap.isNull())
        decodedPictures.insert(key, new QPixmap(pixmap), costKiB(pixmap));
    return pixmap;
}

QString PictureCache::scaledKey(const QString &fileKey, const PictureSize &size)
{
    return u"%1\n%2x%3@%4 %5"_s.arg(fileKey)
        .arg(size.pixels.width())
        .arg(size.pixels.height())
        .arg(size.devicePixelRatio)
        .arg(int(size.mode));
}

// A scaled key is the file's key, a line break and the size; the size holds no line break.
QString PictureCache::fileKeyOfScaled(const QString &scaledKey)
{
    return scaledKey.left(scaledKey.lastIndexOf(u'\n'));
}

QPixmap PictureCache::scaledFrom(const QPixmap &source, const PictureSize &size)
{
    auto pixmap = source.scaled(size.pixels, size.mode, Qt::SmoothTransformation);
    if (!pixmap.isNull())
        pixmap.setDevicePixelRatio(size.devicePixelRatio);
    return pixmap;
}

std::optional<QPixmap> PictureCache::scaled(const QString &path, const PictureSize &size)
{
    const auto key = scaledKey(fileKey(path), size);
    if (!scaling.isEmpty() && !scaledPictures.contains(key))
        takeScaledAhead(path, key, size);
    QPixmap pixmap;
    if (const auto *hit = scaledPictures.object(key)) {
        pixmap = *hit;
    } else {
        const auto source = decoded(path);
        if (source.isNull())
            return std::nullopt;
        pixmap = scaledFrom(source, size);
        if (pixmap.isNull())
            return pixmap;
        scaledPictures.insert(key, new QPixmap(pixmap), costKiB(pixmap));
    }
    if (size.turned) {
        pixmap = pixmap.transformed(QTransform().rotate(180), Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(size.devicePixelRatio);
    }
    return pixmap;
}

void PictureCache::makeRoomForDevicePixelRatio(qreal devicePixelRatio)
{
    const auto room
        = qsizetype(scaledBudgetKiB * std::max(1.0, devicePixelRatio * devicePixelRatio));
    if (room > scaledPictures.maxCost())
        scaledPictures.setMaxCost(room);
}

bool PictureCache::holdsDecoded(const QString &path) const
{
    const auto key = fileKey(path);
    return decodedPictures.contains(key) || decoding.contains(key);
}

bool PictureCache::holdsScaled(const QString &path, const PictureSize &size) const
{
    return scaledPictures.contains(scaledKey(fileKey(path), size));
}

QImage PictureCache::scaledAhead(const QImage &decodedImage, const PictureSize &size)
{
    const auto kept = asPixmapKeepsIt(decodedImage);
    return kept.isNull() ? QImage() : kept.scaled(size.pixels, size.mode, Qt::SmoothTransformation);
}

QImage PictureCache::asPixmapKeepsIt(const QImage &decodedImage)
{
    // A pixmap keeps a picture with see-through pixels premultiplied, and scaling it scales that
    // image; the same done here gives the same pixels. Any other picture is left to the pixmap.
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

bool PictureCache::keepScaled(const QString &path, const QString &decodedKey, QImage decodedImage,
    QImage scaledImage, const PictureSize &size)
{
    if (fileKey(path) != decodedKey)
        return true;
    const auto key = scaledKey(decodedKey, size);
    if (scaledPictures.contains(key))
        return true;
    QPixmap pixmap;
    if (!scaledImage.isNull()) {
        pixmap = QPixmap::fromImage(std::move(scaledImage));
        pixmap.setDevicePixelRatio(size.devicePixelRatio);
    } else {
        // What decoded(path) would have given, scaled as scaled() scales it.
        const auto source = QPixmap::fromImage(std::move(decodedImage));
        if (source.isNull())
            return true;
        pixmap = scaledFrom(source, size);
    }
    if (pixmap.isNull())
        return true;
    const auto cost = costKiB(pixmap);
    if (scaledPictures.totalCost() + cost > scaledPictures.maxCost())
        return false;
    scaledPictures.insert(key, new QPixmap(pixmap), cost);
    return true;
}

void PictureCache::dropScaledAtOtherSizes(const QStringList &paths, const PictureSize &size)
{
    QSet<QString> files;
    QSet<QString> kept;
    for (const auto &path : paths) {
        const auto key = fileKey(path);
        files.insert(key);
        kept.insert(scaledKey(key, size));
    }
    for (const auto &key : scaledPictures.keys()) {
        if (!kept.contains(key) && files.contains(fileKeyOfScaled(key)))
            scaledPictures.remove(key);
    }
}

bool PictureCache::keepDecodedOnly(const QStringList &paths)
{
    QSet<QString> kept;
    for (const auto &path : paths)
        kept.insert(fileKey(path));
    bool dropped = false;
    for (const auto &key : decodedPictures.keys()) {
        if (!kept.contains(key))
            dropped = decodedPictures.remove(key) || dropped;
    }
    // A picture decoded ahead for a book entry that was not opened: its helper finishes, and
    // the picture goes with the last hold on it. One still to be scaled ahead stays: the
    // scaling may leave the picture to the pixmap, which is then made from it.
    QSet<QString> scaledAheadFiles;
    for (auto at = scaling.cbegin(); at != scaling.cend(); ++at)
        scaledAheadFiles.insert(fileKeyOfScaled(at.key()));
    for (auto at = decoding.begin(); at != decoding.end();) {
        if (kept.contains(at.key()) || scaledAheadFiles.contains(at.key())) {
            ++at;
        } else {
            at = decoding.erase(at);
            dropped = true;
        }
    }
    return dropped;
}

void PictureCache::returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void PictureCache::finish()
{
    // A scaling waits for its decoding, so the decodings all run to their end.
    scalers.clear();
    decoders.waitForDone();
    scalers.waitForDone();
    clear();
}

void PictureCache::clear()
{
    decodedPictures.clear();
    scaledPictures.clear();
    decoding.clear();
    scaling.clear();
    located.reset();
}
