#include "ui/cardpictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QThread>
#include <QTransform>
#include <QtConcurrent>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

CardPictures *living = nullptr;

// Budgets in KiB. Decoded: the ten cards of the largest spread at full size (683 × 1200, 3.1 MiB
// each), so that a resize rescales the cards on the table without decoding them, and their book
// entries' pictures (341 × 600, 0.8 MiB each), so that a click on a card finds its entry's
// picture decoded. Scaled: every card of the deck, upright, at the largest size of the felt's
// cards on a screen of ratio 1 (184 × 323, 18 MiB in all), the index's thumbnails and some room
// to spare; on a high-density screen, as much again for each further device pixel of a pixel.
constexpr qsizetype decodedBudgetKiB = 40 * 1024;
constexpr qsizetype scaledBudgetKiB = 24 * 1024;

constexpr int maxPoolThreads = 4;

// A full-size picture is a block of 3.1 MiB. Once one such block is freed, the allocator raises
// its threshold for mapping blocks apart and keeps the later ones amid its heap, whose pages it
// cannot hand back while small blocks lie beyond them; memory then grows with every picture
// decoded. A threshold fixed just under a picture's size maps every full-size picture apart, and
// freeing it hands its pages back at once, while smaller passing blocks (a fade's pictures, a
// page's layout) keep reusing heap pages rather than taking fresh ones from the system.
void mapLargeBlocksApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 3 * 1024 * 1024);
#endif
}

qsizetype costKiB(const QPixmap &pixmap)
{
    return qsizetype(pixmap.width()) * pixmap.height() * pixmap.depth() / 8 / 1024 + 1;
}

QPixmap scaledFrom(const QPixmap &source, const PictureSize &size)
{
    auto pixmap = source.scaled(size.pixels, size.mode, Qt::SmoothTransformation);
    if (!pixmap.isNull())
        pixmap.setDevicePixelRatio(size.devicePixelRatio);
    return pixmap;
}

PictureSize upright(PictureSize size)
{
    size.turned = false;
    return size;
}

} // namespace

CardPictures::CardPictures(QObject *parent)
    : QObject(parent), decodedPictures(decodedBudgetKiB), scaledPictures(scaledBudgetKiB)
{
    Q_ASSERT(!living);
    living = this;
    mapLargeBlocksApart();
    // The pool works ahead of need, never on a frame's behalf: a few threads are plenty, and
    // each would keep an allocator arena of its own.
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, maxPoolThreads));
}

CardPictures::~CardPictures()
{
    living = nullptr;
    // Jobs not begun are dropped; those under way end here, and their results go with the
    // watchers, which no event reaches any more.
    pool.clear();
    pool.waitForDone();
}

CardPictures *CardPictures::instance()
{
    return living;
}

QString CardPictures::fileKey(const QString &path)
{
    if (path.startsWith(u':'))
        return path;
    const QFileInfo info(path);
    return u"%1\n%2\n%3\n%4"_s.arg(path)
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch())
        .arg(info.size());
}

QString CardPictures::scaledKey(const QString &fileKey, const PictureSize &size)
{
    return u"%1\n%2x%3@%4 %5"_s.arg(fileKey)
        .arg(size.pixels.width())
        .arg(size.pixels.height())
        .arg(size.devicePixelRatio)
        .arg(int(size.mode));
}

void CardPictures::start(const QString &key, const QString &path, const QString &file,
    const std::optional<PictureSize> &size)
{
    auto *watcher = new QFutureWatcher<Made>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
        [this, key, watcher] { jobFinished(key, watcher); });
    jobs.insert(key, Job { path, file, size, watcher });
    watcher->setFuture(QtConcurrent::run(&pool, &PictureMaking::make, path, size));
}

void CardPictures::jobFinished(const QString &key, QFutureWatcher<Made> *watcher)
{
    watcher->deleteLater();
    const auto found = jobs.constFind(key);
    // A job dropped or taken in already.
    if (found == jobs.cend() || found->watcher != watcher)
        return;
    const auto job = *found;
    jobs.erase(found);
    if (!broughtKeys.remove(key)) {
        take(job, watcher->future().takeResult(), false);
        return;
    }
    // A picture for a run since started at another size is of no more use.
    const bool kept = job.size != bringSize || take(job, watcher->future().takeResult(), true);
    if (!kept)
        bringQueue.clear();
    bringNext();
}

void CardPictures::takeFinished(const QString &key)
{
    const auto found = jobs.constFind(key);
    if (found == jobs.cend() || !found->watcher->future().isFinished())
        return;
    const auto job = *found;
    jobs.erase(found);
    take(job, job.watcher->future().takeResult(), false);
    // The run goes on once its job's watcher has finished.
    if (broughtKeys.remove(key))
        QMetaObject::invokeMethod(this, &CardPictures::bringNext, Qt::QueuedConnection);
}

void CardPictures::dropJob(const QString &key)
{
    const auto job = jobs.take(key);
    if (job.watcher)
        job.watcher->cancel();
}

bool CardPictures::take(const Job &job, Made made, bool withinBudget)
{
    // The file changed while it was decoded: the next request decodes it afresh.
    if (fileKey(job.path) != job.fileKey)
        return true;
    QPixmap source;
    if (!job.size || made.scaled.isNull()) {
        source = QPixmap::fromImage(std::move(made.decoded));
        if (source.isNull())
            return true;
    }
    if (!job.size) {
        if (!decodedPictures.contains(job.fileKey))
            decodedPictures.insert(job.fileKey, new QPixmap(source), costKiB(source));
        return true;
    }
    const auto key = scaledKey(job.fileKey, *job.size);
    if (scaledPictures.contains(key))
        return true;
    QPixmap pixmap;
    if (made.scaled.isNull()) {
        pixmap = scaledFrom(source, *job.size);
    } else {
        pixmap = QPixmap::fromImage(std::move(made.scaled));
        pixmap.setDevicePixelRatio(job.size->devicePixelRatio);
    }
    if (pixmap.isNull())
        return true;
    const auto cost = costKiB(pixmap);
    if (withinBudget && scaledPictures.totalCost() + cost > scaledPictures.maxCost())
        return false;
    scaledPictures.insert(key, new QPixmap(pixmap), cost);
    return true;
}

void CardPictures::fetch(const QString &path)
{
    if (path.isEmpty())
        return;
    const auto file = fileKey(path);
    if (!decodedPictures.contains(file) && !jobs.contains(file))
        start(file, path, file, std::nullopt);
}

void CardPictures::fetchScaled(const QString &path, const PictureSize &size)
{
    const auto file = fileKey(path);
    const auto key = scaledKey(file, upright(size));
    if (!scaledPictures.contains(key) && !jobs.contains(key))
        start(key, path, file, upright(size));
}

void CardPictures::bring(const QStringList &paths, const PictureSize &size)
{
    dropScaledAtOtherSizes(paths, size);
    bringQueue = paths;
    bringSize = upright(size);
    bringNext();
}

void CardPictures::bringNext()
{
    while (!bringQueue.isEmpty() && broughtKeys.size() < pool.maxThreadCount()) {
        const auto path = bringQueue.takeFirst();
        const auto file = fileKey(path);
        const auto key = scaledKey(file, bringSize);
        if (scaledPictures.contains(key) || jobs.contains(key))
            continue;
        broughtKeys.insert(key);
        start(key, path, file, bringSize);
    }
    // The queue is empty once nothing is under way; said by the last of the run's jobs to end.
    if (!isBringing())
        emit broughtAll();
}

QPixmap CardPictures::decoded(const QString &path)
{
    return decodedAt(path, fileKey(path));
}

QPixmap CardPictures::decodedAt(const QString &path, const QString &file)
{
    takeFinished(file);
    if (const auto *hit = decodedPictures.object(file))
        return *hit;
    // Decoded here rather than waited for; a job still under way for it is of no more use.
    dropJob(file);
    return keepDecoded(file, QImageReader(path).read());
}

QPixmap CardPictures::keepDecoded(const QString &file, QImage image)
{
    // The only holder of the picture, so it is converted in place, not copied.
    auto pixmap = QPixmap::fromImage(std::move(image));
    if (!pixmap.isNull())
        decodedPictures.insert(file, new QPixmap(pixmap), costKiB(pixmap));
    return pixmap;
}

std::optional<QPixmap> CardPictures::scaled(const QString &path, const PictureSize &size)
{
    const auto file = fileKey(path);
    const auto key = scaledKey(file, size);
    if (!size.turned) {
        takeFinished(key);
        if (const auto *hit = scaledPictures.object(key))
            return *hit;
    }
    if (size.turned) {
        // Turned afresh from the upright picture each time, which costs next to nothing: kept,
        // the turned pictures would push the deck's upright ones out of the budget.
        auto pixmap = scaled(path, upright(size));
        if (!pixmap || pixmap->isNull())
            return pixmap;
        pixmap = pixmap->transformed(QTransform().rotate(180), Qt::SmoothTransformation);
        pixmap->setDevicePixelRatio(size.devicePixelRatio);
        return pixmap;
    }
    const auto source = decodedAt(path, file);
    if (source.isNull())
        return std::nullopt;
    auto pixmap = scaledFrom(source, size);
    if (!pixmap.isNull())
        scaledPictures.insert(key, new QPixmap(pixmap), costKiB(pixmap));
    return pixmap;
}

bool CardPictures::holdsDecoded(const QString &path) const
{
    const auto file = fileKey(path);
    return decodedPictures.contains(file) || jobs.contains(file);
}

bool CardPictures::holdsScaled(const QString &path, const PictureSize &size) const
{
    return !size.turned && scaledPictures.contains(scaledKey(fileKey(path), size));
}

void CardPictures::makeRoomForDevicePixelRatio(qreal devicePixelRatio)
{
    const auto room
        = qsizetype(scaledBudgetKiB * std::max(1.0, devicePixelRatio * devicePixelRatio));
    if (room > scaledPictures.maxCost())
        scaledPictures.setMaxCost(room);
}

bool CardPictures::keepDecodedOnly(const QStringList &paths)
{
    QSet<QString> kept;
    for (const auto &path : paths)
        kept.insert(fileKey(path));
    bool dropped = false;
    for (const auto &file : decodedPictures.keys()) {
        if (!kept.contains(file))
            dropped = decodedPictures.remove(file) || dropped;
    }
    // Decodings on their way for a file not kept: their pictures would only take memory.
    QStringList unwanted;
    for (auto at = jobs.cbegin(); at != jobs.cend(); ++at) {
        if (!at->size && !kept.contains(at.key()))
            unwanted.append(at.key());
    }
    for (const auto &key : std::as_const(unwanted))
        dropJob(key);
    return dropped || !unwanted.isEmpty();
}

void CardPictures::dropScaledAtOtherSizes(const QStringList &paths, const PictureSize &size)
{
    QSet<QString> files;
    QSet<QString> kept;
    for (const auto &path : paths) {
        const auto file = fileKey(path);
        files.insert(file);
        kept.insert(scaledKey(file, size));
    }
    for (const auto &key : scaledPictures.keys()) {
        // A scaled key is the file's key, a line break and the size, which holds no line break.
        if (!kept.contains(key) && files.contains(key.left(key.lastIndexOf(u'\n'))))
            scaledPictures.remove(key);
    }
}

void CardPictures::clear()
{
    decodedPictures.clear();
    scaledPictures.clear();
    const auto pending = jobs.keys();
    for (const auto &key : pending)
        dropJob(key);
    bringQueue.clear();
    broughtKeys.clear();
}
