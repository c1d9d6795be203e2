#pragma once

#include "ui/picturemaking.h"
#include "ui/picturesize.h"

#include <QCache>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <optional>

// The card pictures of the program: each file decoded once and scaled once per size and device
// pixel ratio, kept within two memory budgets that drop the least recently used. Files in
// the compiled-in resources cannot change while the program runs and are known by their path;
// a file on disk also by its times and size, so that a changed file is decoded afresh. A picture
// that cannot be decoded is not kept: it is tried again on the next request.
//
// Pictures can be asked for ahead of need; they are then decoded on the service's own pool and
// taken in on the owner's thread. A request never waits for that work: what is not ready is
// decoded by the request itself, and the pool's result is dropped. One service lives at a time,
// owned by the application and gone before it.
class CardPictures : public QObject
{
    Q_OBJECT

public:
    explicit CardPictures(QObject *parent = nullptr);
    // Drops the work not yet begun and lets the work under way end: no job outlives the service.
    ~CardPictures() override;

    // The living service; null when there is none.
    static CardPictures *instance();

    // The file decoded exactly as QPixmap(path) decodes it; null when missing or undecodable.
    QPixmap decoded(const QString &path);
    // decoded(path) scaled smoothly to the size (null for an empty size, as QPixmap::scaled
    // gives), turned smoothly when asked, with the device pixel ratio set; nothing when the file
    // cannot be decoded.
    std::optional<QPixmap> scaled(const QString &path, const PictureSize &size);

    // Starts decoding the file on the pool, to be kept for decoded(path); a file kept or on its
    // way is not decoded twice.
    void fetch(const QString &path);
    // Starts decoding and scaling the file's upright picture for this size on the pool, to be
    // kept for scaled(path, size).
    void fetchScaled(const QString &path, const PictureSize &size);
    // Brings these files' upright pictures at this size, as many at once as the pool has
    // threads, in place of any run before; the files' pictures at other sizes make room first.
    // Only the scaled pictures are kept, and the run stops where their budget is full: it pushes
    // nothing out. broughtAll() says when it has ended.
    void bring(const QStringList &paths, const PictureSize &size);
    bool isBringing() const { return !broughtKeys.isEmpty(); }

    // Whether decoded(path) would answer without decoding here: kept, or on its way.
    bool holdsDecoded(const QString &path) const;
    // Whether scaled(path, size) would answer without scaling.
    bool holdsScaled(const QString &path, const PictureSize &size) const;
    // Gives the scaled pictures room for pictures drawn at this device pixel ratio: as many as
    // at ratio 1, each holding the ratio squared as many pixels. The room never shrinks.
    void makeRoomForDevicePixelRatio(qreal devicePixelRatio);
    // Lets go of the decoded pictures of every file but these, kept or on their way; true when
    // any was let go. The cards on the table keep theirs, which a resize scales again.
    bool keepDecodedOnly(const QStringList &paths);
    // Lets go of these files' scaled pictures of any other size or ratio than this one: pictures
    // of a size the window has left.
    void dropScaledAtOtherSizes(const QStringList &paths, const PictureSize &size);
    // Forgets every picture and drops the work under way.
    void clear();

    // The file's key in the caches: its path and, for a file on disk, its times and size.
    static QString fileKey(const QString &path);

signals:
    // The run that bring() started has ended: every file kept, or the budget full.
    void broughtAll();

private:
    using Made = PictureMaking::Made;
    struct Job
    {
        QString path;
        QString fileKey;
        std::optional<PictureSize> size;
        QFutureWatcher<Made> *watcher = nullptr;
    };

    void start(const QString &key, const QString &path, const QString &file,
        const std::optional<PictureSize> &size);
    void jobFinished(const QString &key, QFutureWatcher<Made> *watcher);
    // Keeps what a finished job made; false when its scaled picture found the budget full.
    bool take(const Job &job, Made made, bool withinBudget);
    // Takes the job of this key in when it has finished, without waiting for it.
    void takeFinished(const QString &key);
    void dropJob(const QString &key);
    void bringNext();
    QPixmap decodedAt(const QString &path, const QString &file);
    QPixmap keepDecoded(const QString &file, QImage image);
    static QString scaledKey(const QString &fileKey, const PictureSize &size);

    QCache<QString, QPixmap> decodedPictures;
    QCache<QString, QPixmap> scaledPictures;
    // Jobs on the pool by the key of what they make: a file's key, or a scaled picture's.
    QHash<QString, Job> jobs;
    QStringList bringQueue;
    PictureSize bringSize;
    // The keys of the run's jobs under way; empty when no run is under way.
    QSet<QString> broughtKeys;
    // Last, so that it is gone first: its threads end before the rest goes.
    QThreadPool pool;
};
