#pragma once

#include "deck/picturecache.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <future>

// Brings pictures into the cache ahead of need, so that the first deal of a card finds its
// picture ready instead of decoding it in the middle of a frame. The files are decoded one at a
// time on a thread of their own and scaled there where that gives what a request would; each is
// kept on the owner's thread between events, exactly as a request for it would have made it. It
// never pushes a picture out of the cache: it stops where the cache's budget is full.
class PicturePrefetch : public QObject
{
    Q_OBJECT

public:
    explicit PicturePrefetch(QObject *parent = nullptr);
    // Waits for the picture being decoded, if any; the rest are not decoded.
    ~PicturePrefetch() override;

    // Replaces what is left of any earlier run with these files at this size. The run begins
    // once a quarter of a second has passed without another start, so that it keeps clear of
    // the frames of a window still settling. As it begins, the files' pictures kept at other
    // sizes make room for this one.
    void start(const QStringList &paths, const PictureSize &size);
    bool isRunning() const { return delay.isActive() || decoding.valid(); }

signals:
    // The run has ended: every file kept, or the budget full.
    void finished();

private:
    void decodeNext();
    void keep(const QString &path, const QString &fileKey, QImage image, QImage scaledImage,
        const PictureSize &size);

    QTimer delay;
    QStringList queue;
    PictureSize wanted;
    std::future<void> decoding;
};
