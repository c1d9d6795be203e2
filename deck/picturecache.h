#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <future>
#include <optional>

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

    // Upright, fitting: the device pixels that cover a widget's size on a screen of this ratio.
    static PictureSize covering(const QSize &size, qreal devicePixelRatio)
    {
        PictureSize wanted;
        wanted.pixels = devicePixelRatio == 1.0 ? size : size * devicePixelRatio;
        wanted.devicePixelRatio = devicePixelRatio;
        return wanted;
    }
};

// Card pictures decoded once and scaled once per size, instead of on every request. Files in
// the compiled-in resources cannot change while the program runs and are known by their path
// alone; a file on disk also by its modification and change times and its size, so that a
// changed file is decoded afresh. Each cache drops its least recently used pictures beyond a
// budget. A picture that cannot be decoded is not kept: it is tried again on the next request.
class PictureCache
{
public:
    static PictureCache &instance();

    // Starts decoding the file on a helper thread, so that decoded(path) later finds the picture
    // ready, or waits only for the rest: for the first picture the program shows, while it
    // builds its window, and for the pictures a deal is about to ask for, side by side. A file
    // already kept or on its way is not decoded twice.
    void prefetch(const QString &path);
    // The same for the file that locate() names, found on that thread too: for a picture wanted
    // before anything that knows its path exists. The next prefetch(), decoded() or
    // prefetchLocated() takes the reading over as prefetch(path) would have started it.
    void prefetchLocated(std::function<QString()> locate);
    // Starts scaling the file's picture for this size on a helper thread, from its decoding
    // started ahead, so that scaled(path, size) finds it ready: for the first picture the program
    // shows, whose size is known a moment before the window asks for it. A picture scaledAhead()
    // leaves to the pixmap is scaled when asked for, as ever.
    void scaleAhead(const QString &path, const PictureSize &size);
    // The file decoded exactly as QPixmap(path) decodes it; null when missing or undecodable.
    QPixmap decoded(const QString &path);
    // decoded(path) scaled smoothly to the size (null for an empty size, as QPixmap::scaled
    // gives), turned smoothly when asked, with the device pixel ratio set; nothing when the file
    // cannot be decoded.
    std::optional<QPixmap> scaled(const QString &path, const PictureSize &size);
    // Gives the scaled pictures room for pictures drawn at this device pixel ratio: as many as
    // at ratio 1, each holding the ratio squared as many pixels. The room never shrinks.
    void makeRoomForDevicePixelRatio(qreal devicePixelRatio);
    // Whether scaled(path, size) would answer without decoding.
    bool holdsScaled(const QString &path, const PictureSize &size) const;
    // Scales a decoded picture as scaled() would scale its pixmap, on any thread; null when that
    // cannot be done away from the pixmap, which then scales it itself.
    static QImage scaledAhead(const QImage &decodedImage, const PictureSize &size);
    // The decoded picture as its pixmap keeps it, converted on any thread, when scaledAhead()
    // can scale it; null otherwise.
    static QImage asPixmapKeepsIt(const QImage &decodedImage);
    // Keeps the file's picture, decoded ahead of need and scaled by scaledAhead() unless that
    // gave null, scaled as scaled() would scale it; false when it is not kept because the budget
    // is full. The key is the file's as it was when the decoding started: a file changed since
    // is left to be decoded afresh.
    bool keepScaled(const QString &path, const QString &decodedKey, QImage decodedImage,
        QImage scaledImage, const PictureSize &size);
    // The file's key in the caches: its path and, for a file on disk, its times and size.
    static QString fileKey(const QString &path);
    // Lets go of these files' scaled pictures of any other size or device pixel ratio than this
    // one, upright or turned alike: pictures of a size the window has left.
    void dropScaledAtOtherSizes(const QStringList &paths, const PictureSize &size);
    // Whether decoded(path) would answer without decoding on the calling thread: the picture is
    // kept, or on its way from a helper thread.
    bool holdsDecoded(const QString &path) const;
    // Lets go of the decoded pictures of every file but these, and of those decoded ahead but
    // not yet asked for; true when any was let go. Full-size pictures are kept for the cards on
    // the table, which a resize scales again; the others would only take memory.
    bool keepDecodedOnly(const QStringList &paths);
    // Hands the memory of pictures let go back to the system. The allocator keeps blocks this
    // large amid its heap once it has seen a few, so freeing them alone would keep their pages.
    // It takes a few milliseconds: for a moment when nothing is being drawn.
    static void returnFreedMemory();
    // Forgets every picture.
    void clear();
    // Lets the helpers' work end before the application object goes: scalings not yet begun are
    // dropped, work under way is waited for, then every picture is forgotten. The cache stays
    // usable.
    void finish();

private:
    PictureCache();
    static QString scaledKey(const QString &fileKey, const PictureSize &size);
    // The file's key within a scaled picture's key.
    static QString fileKeyOfScaled(const QString &scaledKey);
    static QPixmap scaledFrom(const QPixmap &source, const PictureSize &size);
    void takeOverLocatedReading();
    void takeScaledAhead(const QString &path, const QString &key, const PictureSize &size);
    // Keeps the file's picture as decoded() keeps it, under the file's key as it was when the
    // reading started; the reading is of no more use.
    QPixmap keepDecoded(const QString &path, const QString &key, QImage image);

    struct LocatedReading
    {
        std::shared_future<QString> key;
        std::shared_future<QImage> image;
    };

    QCache<QString, QPixmap> decodedPictures;
    QCache<QString, QPixmap> scaledPictures;
    QHash<QString, std::shared_future<QImage>> decoding;
    QThreadPool decoders;
    // A scaling ahead hands back the decoded picture too, converted as its pixmap keeps it.
    struct ScaledAhead
    {
        QImage scaled;
        QImage decoded;
    };
    QHash<QString, std::shared_future<ScaledAhead>> scaling;
    // A pool of its own: a scaling waits for its decoding, which must not queue behind it.
    QThreadPool scalers;
    std::optional<LocatedReading> located;
};
