#include "deck/pictureprefetch.h"

#include "deck/decodedpicture.h"

#include <QMetaObject>

PicturePrefetch::PicturePrefetch(QObject *parent) : QObject(parent)
{
    delay.setSingleShot(true);
    delay.setInterval(250);
    connect(&delay, &QTimer::timeout, this, [this] {
        PictureCache::instance().dropScaledAtOtherSizes(queue, wanted);
        if (!decoding.valid())
            decodeNext();
    });
}

PicturePrefetch::~PicturePrefetch()
{
    // The decoding thread posts its picture to this object; once destroyed, the post is dropped.
    queue.clear();
    if (decoding.valid())
        decoding.wait();
}

void PicturePrefetch::start(const QStringList &paths, const PictureSize &size)
{
    queue = paths;
    wanted = size;
    delay.start();
}

void PicturePrefetch::decodeNext()
{
    auto &cache = PictureCache::instance();
    while (!queue.isEmpty() && cache.holdsScaled(queue.constFirst(), wanted))
        queue.removeFirst();
    if (queue.isEmpty()) {
        emit finished();
        return;
    }
    const auto path = queue.takeFirst();
    const auto key = PictureCache::fileKey(path);
    decoding = std::async(std::launch::async, [this, path, key, size = wanted] {
        auto image = DecodedPicture::read(path);
        // Scaled here too, so that the window's thread only takes the small picture in.
        auto scaled = PictureCache::scaledAhead(image, size);
        if (!scaled.isNull())
            image = QImage();
        QMetaObject::invokeMethod(
            this,
            [this, path, key, size, image = std::move(image),
                scaled = std::move(scaled)]() mutable {
                keep(path, key, std::move(image), std::move(scaled), size);
            },
            Qt::QueuedConnection);
    });
}

// Kept at the size it was scaled for, which a start() since may have changed.
void PicturePrefetch::keep(const QString &path, const QString &fileKey, QImage image,
    QImage scaledImage, const PictureSize &size)
{
    decoding.wait();
    decoding = {};
    const bool kept = PictureCache::instance().keepScaled(
        path, fileKey, std::move(image), std::move(scaledImage), size);
    // A full budget ends this run, not one started since for another size.
    if (!kept && size == wanted)
        queue.clear();
    decodeNext();
}
