// What the program reads once and keeps: card pictures and the book's page headings. A kept
// result must be exactly what a fresh read gives, and a file changed on disk must be read again.

#include "book/bookpages.h"
#include "book/indexthumbnails.h"
#include "deck/deck.h"
#include "testsupport.h"
#include "ui/cardpictures.h"
#include "ui/lazyicon.h"

#include <QDateTime>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTransform>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString fixtureFile = u"fixture/card.webp"_s;
const QString fixturePath = u"cards/rider-veyle-ostry/1024/"_s + fixtureFile;

Card cardWithFile(const QString &file)
{
    return Card { u"x"_s, u"X"_s, u"major"_s, {}, {}, file };
}

// Pushes the file's modification time on, as a later edit would.
void touchLater(const QString &path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const auto modified = file.fileTime(QFileDevice::FileModificationTime);
    QVERIFY(file.setFileTime(modified.addSecs(seconds), QFileDevice::FileModificationTime));
}

// The compiled-in pictures of the deck's cards at these places.
QStringList picturePaths(int from, int to)
{
    QStringList paths;
    for (int i = from; i < to; ++i)
        paths.append(Deck::imagePathFor(Deck::instance().cards.at(i)));
    return paths;
}

QColor colourAt(const QPixmap &pixmap, double x, double y)
{
    const auto image = pixmap.toImage();
    return image.pixelColor(int(x * (image.width() - 1)), int(y * (image.height() - 1)));
}

} // namespace

class TestCaches : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    std::optional<CardPictures> pictures { std::in_place };

private slots:
    void initTestCase();
    void init();
    void pictureIsAFreshRender_data();
    void pictureIsAFreshRender();
    void decodedOnceScaledOncePerSize();
    void decodedPicturesStayWithinTheirBudget();
    void resultOfAClearedJobIsDropped();
    void goneWithJobsInFlight();
    void broughtPicturesAreFreshRenders();
    void bringingStopsAtTheBudget();
    void bringingStartedAgainKeepsEachSizeRight();
    void lazyIconDrawsAsTheFile_data();
    void lazyIconDrawsAsTheFile();
    void lazyIconOfAnUnreadableFileIsEmpty();
    void onlyTheTablesPicturesStayDecoded();
    void picturesOfOtherSizesMakeRoom();
    void changedPictureIsSeen();
    void pictureChangedWhileDecodedAheadIsSeen();
    void undecodablePictureWarnsEveryTime();
    void changedPageIsSeen();
    void indexThumbnailAddedOnDiskIsSeen();
};

void TestCaches::initTestCase()
{
    QVERIFY(Deck::instance().load(QString()));
}

void TestCaches::init()
{
    pictures->clear();
}

void TestCaches::pictureIsAFreshRender_data()
{
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("ahead");
    QTest::newRow("upright, felt size") << false << QSize(184, 323) << 1.0 << QString();
    QTest::newRow("reversed, felt size") << true << QSize(184, 323) << 1.0 << QString();
    QTest::newRow("upright, small felt") << false << QSize(111, 195) << 1.0 << QString();
    QTest::newRow("reversed, ratio 1.5") << true << QSize(184, 323) << 1.5 << QString();
    QTest::newRow("upright, ratio 2") << false << QSize(111, 195) << 2.0 << QString();
    QTest::newRow("fetched, asked at once") << false << QSize(184, 323) << 1.0 << u"fetched"_s;
    QTest::newRow("fetched and decoded, reversed, ratio 2")
        << true << QSize(111, 195) << 2.0 << u"fetched, done"_s;
    QTest::newRow("scaled ahead, asked at once") << false << QSize(184, 323) << 1.0 << u"scaled"_s;
    QTest::newRow("scaled ahead and done, reversed, ratio 2")
        << true << QSize(111, 195) << 2.0 << u"scaled, done"_s;
    QTest::newRow("scaled ahead at another size")
        << false << QSize(184, 323) << 1.0 << u"scaled elsewhere, done"_s;
}

// Asked twice, the second answer coming from the cache: both are what Qt's own file loading,
// smooth scaling and turning give for the shipped picture at the size in device pixels, whether
// the pool made it, or the request itself while the pool was still at work.
void TestCaches::pictureIsAFreshRender()
{
    QFETCH(bool, reversed);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QString, ahead);
    const auto &card = Deck::instance().cards.at(10);
    const auto path = Deck::imagePathFor(card);
    if (ahead.startsWith(u"fetched"_s))
        pictures->fetch(path);
    if (ahead.startsWith(u"scaled"_s)) {
        const auto aheadSize = ahead.contains(u"elsewhere"_s) ? QSize(111, 195) : size;
        pictures->fetchScaled(path, PictureSize::covering(aheadSize, ratio));
    }
    if (ahead.endsWith(u"done"_s))
        QTest::qWait(400);
    auto fresh = QPixmap(path).scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (reversed)
        fresh = fresh.transformed(QTransform().rotate(180), Qt::SmoothTransformation);
    fresh.setDevicePixelRatio(ratio);
    for (int round = 0; round < 2; ++round) {
        const auto pixmap = ratio == 1.0 ? Deck::pixmapFor(card, reversed, size)
                                         : Deck::pixmapFor(card, reversed, size, ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.toImage(), fresh.toImage());
    }
}

// A file is decoded once and each size scaled once: later requests get the very same pixmaps.
void TestCaches::decodedOnceScaledOncePerSize()
{
    const auto path = Deck::imagePathFor(Deck::instance().cards.at(4));
    const auto small = PictureSize::covering(QSize(68, 120), 1.0);
    const auto sharp = PictureSize::covering(QSize(68, 120), 2.0);
    const auto decoded = pictures->decoded(path);
    const auto scaled = pictures->scaled(path, small);
    const auto scaledSharp = pictures->scaled(path, sharp);
    QVERIFY(scaled && scaledSharp);
    QCOMPARE(pictures->decoded(path).cacheKey(), decoded.cacheKey());
    QCOMPARE(pictures->scaled(path, small)->cacheKey(), scaled->cacheKey());
    QCOMPARE(pictures->scaled(path, sharp)->cacheKey(), scaledSharp->cacheKey());
    QVERIFY(scaledSharp->cacheKey() != scaled->cacheKey());
}

// Full-size pictures beyond their budget push out the least recently used.
void TestCaches::decodedPicturesStayWithinTheirBudget()
{
    const auto paths = picturePaths(0, 20);
    for (const auto &path : paths)
        QVERIFY(!pictures->decoded(path).isNull());
    QVERIFY(!pictures->holdsDecoded(paths.first()));
    QVERIFY(pictures->holdsDecoded(paths.last()));
    const auto held = std::count_if(paths.cbegin(), paths.cend(),
        [this](const QString &path) { return pictures->holdsDecoded(path); });
    QVERIFY2(held >= 10 && held < paths.size(), qPrintable(QString::number(held)));
}

// A job whose pictures were forgotten meanwhile brings nothing back.
void TestCaches::resultOfAClearedJobIsDropped()
{
    const auto path = Deck::imagePathFor(Deck::instance().cards.at(6));
    const auto size = PictureSize::covering(QSize(68, 120), 1.0);
    pictures->fetch(path);
    pictures->fetchScaled(path, size);
    QVERIFY(pictures->holdsDecoded(path));
    pictures->clear();
    QTest::qWait(400);
    QVERIFY(!pictures->holdsDecoded(path));
    QVERIFY(!pictures->holdsScaled(path, size));
}

// The service goes with work still queued and under way: it waits for none of it to be taken in,
// drops what has not begun, and a service made after it starts empty.
void TestCaches::goneWithJobsInFlight()
{
    const auto size = PictureSize::covering(QSize(111, 195), 1.0);
    for (const auto &path : picturePaths(0, 40))
        pictures->fetchScaled(path, size);
    pictures->bring(picturePaths(40, 78), size);
    pictures.reset();
    QVERIFY(!CardPictures::instance());
    pictures.emplace();
    QCOMPARE(CardPictures::instance(), &*pictures);
    QVERIFY(!pictures->holdsScaled(picturePaths(0, 1).first(), size));
}

// Pictures brought ahead of need are the pictures a request would have made.
void TestCaches::broughtPicturesAreFreshRenders()
{
    const QSize size(111, 195);
    const auto wanted = PictureSize::covering(size, 1.0);
    QStringList paths;
    for (int i : { 3, 30, 77 })
        paths.append(Deck::imagePathFor(Deck::instance().cards.at(i)));
    QSignalSpy brought(&*pictures, &CardPictures::broughtAll);
    pictures->bring(paths, wanted);
    QVERIFY(brought.wait(10000));
    QVERIFY(!pictures->isBringing());
    // Said once for the run, by whichever of its pictures came last.
    QTest::qWait(100);
    QCOMPARE(brought.size(), 1);
    for (int i : { 3, 30, 77 }) {
        const auto &card = Deck::instance().cards.at(i);
        QVERIFY(pictures->holdsScaled(Deck::imagePathFor(card), wanted));
        // Only the scaled pictures are kept.
        QVERIFY(!pictures->holdsDecoded(Deck::imagePathFor(card)));
        const auto fresh = QPixmap(Deck::imagePathFor(card))
                               .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(Deck::pixmapFor(card, false, size).toImage(), fresh.toImage());
    }
}

// Large pictures fill the budget after a few; the run then ends without pushing out what the
// program asked for itself.
void TestCaches::bringingStopsAtTheBudget()
{
    const auto &cards = Deck::instance().cards;
    const auto asked = PictureSize::covering(QSize(120, 210), 1.0);
    Deck::pixmapFor(cards.at(0), false, asked.pixels);
    const auto huge = PictureSize::covering(QSize(1000, 1757), 1.0);
    const auto paths = picturePaths(1, 12);
    QSignalSpy brought(&*pictures, &CardPictures::broughtAll);
    pictures->bring(paths, huge);
    QVERIFY(brought.wait(20000));
    QVERIFY(pictures->holdsScaled(Deck::imagePathFor(cards.at(0)), asked));
    const auto held = std::count_if(paths.cbegin(), paths.cend(),
        [&](const QString &path) { return pictures->holdsScaled(path, huge); });
    QVERIFY2(held >= 1 && held < paths.size(), qPrintable(QString::number(held)));
}

// A run for another size started while a picture is being brought: that picture, of a size no
// longer wanted, is dropped, and the new run brings every picture at its own size.
void TestCaches::bringingStartedAgainKeepsEachSizeRight()
{
    const auto &cards = Deck::instance().cards;
    const auto first = PictureSize::covering(QSize(111, 195), 1.0);
    const auto second = PictureSize::covering(QSize(97, 170), 1.0);
    const auto paths = picturePaths(3, 9);
    QSignalSpy brought(&*pictures, &CardPictures::broughtAll);
    pictures->bring(paths, first);
    pictures->bring(paths, second);
    QVERIFY(brought.wait(20000));
    QTRY_VERIFY(!pictures->isBringing());
    for (int i = 3; i < 9; ++i) {
        const auto &card = cards.at(i);
        const auto path = Deck::imagePathFor(card);
        QVERIFY(pictures->holdsScaled(path, second));
        QVERIFY(!pictures->holdsScaled(path, first));
        const auto fresh
            = QPixmap(path).scaled(second.pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(Deck::pixmapFor(card, false, second.pixels).toImage(), fresh.toImage());
    }
}

void TestCaches::lazyIconDrawsAsTheFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    const QStringList appIcon { u":/app-icon.png"_s };
    QTest::newRow("16, ratio 1") << appIcon << QSize(16, 16) << 1.0 << QIcon::Normal;
    QTest::newRow("48 × 32, ratio 1") << appIcon << QSize(48, 32) << 1.0 << QIcon::Normal;
    QTest::newRow("64, ratio 2") << appIcon << QSize(64, 64) << 2.0 << QIcon::Normal;
    QTest::newRow("256, ratio 1.5") << appIcon << QSize(256, 256) << 1.5 << QIcon::Normal;
    QTest::newRow("its own size") << appIcon << QSize(1024, 1024) << 1.0 << QIcon::Normal;
    QTest::newRow("larger than itself") << appIcon << QSize(1500, 1500) << 1.0 << QIcon::Normal;
    QTest::newRow("32, disabled") << appIcon << QSize(32, 32) << 1.0 << QIcon::Disabled;
    QTest::newRow("32, selected") << appIcon << QSize(32, 32) << 1.0 << QIcon::Selected;
    // Out of order, one missing: the sizes keep the files' order, and each size is drawn from
    // the file QIcon picks.
    const QStringList several { u":/icons/64.png"_s, u":/icons/16.png"_s, u":/no-such-icon.png"_s,
        u":/icons/256.png"_s, u":/icons/32.png"_s };
    QTest::newRow("several, one of them") << several << QSize(32, 32) << 1.0 << QIcon::Normal;
    QTest::newRow("several, between two") << several << QSize(40, 40) << 1.0 << QIcon::Normal;
    QTest::newRow("several, below all") << several << QSize(10, 10) << 1.0 << QIcon::Normal;
    QTest::newRow("several, above all") << several << QSize(300, 300) << 1.0 << QIcon::Normal;
    QTest::newRow("several, 48 × 20") << several << QSize(48, 20) << 1.0 << QIcon::Normal;
    QTest::newRow("several, 64, ratio 2") << several << QSize(64, 64) << 2.0 << QIcon::Normal;
    QTest::newRow("several, disabled") << several << QSize(24, 24) << 1.0 << QIcon::Disabled;
}

// Whatever is asked of it, the lazy icon answers as the icon Qt makes of the files.
void TestCaches::lazyIconDrawsAsTheFile()
{
    QFETCH(QStringList, files);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    QIcon expected;
    for (const auto &file : std::as_const(files))
        expected.addFile(file);
    const auto icon = lazyIcon(files);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(mode), expected.availableSizes(mode));
    QCOMPARE(icon.actualSize(size, mode), expected.actualSize(size, mode));
    const auto pixmap = icon.pixmap(size, ratio, mode);
    QCOMPARE(pixmap.devicePixelRatio(), expected.pixmap(size, ratio, mode).devicePixelRatio());
    QCOMPARE(pixmap.toImage(), expected.pixmap(size, ratio, mode).toImage());

    QImage painted(size, QImage::Format_ARGB32_Premultiplied);
    auto fresh = painted;
    for (auto [image, drawn] : { std::pair { &painted, icon }, std::pair { &fresh, expected } }) {
        image->fill(Qt::transparent);
        QPainter painter(image);
        drawn.paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, mode);
    }
    QCOMPARE(painted, fresh);
}

// A missing or broken file gives the icon Qt makes of it: one without a picture.
void TestCaches::lazyIconOfAnUnreadableFileIsEmpty()
{
    FakeApplicationDir dir;
    const auto broken = dir.write(u"broken.png"_s, "not a picture");
    for (const auto &path : { u":/no-such-icon.png"_s, broken }) {
        const auto icon = lazyIcon(path);
        QCOMPARE(icon.isNull(), QIcon(path).isNull());
        QVERIFY(icon.availableSizes().isEmpty());
        QVERIFY(icon.pixmap(32).isNull());
    }
}

void TestCaches::onlyTheTablesPicturesStayDecoded()
{
    auto &cache = *pictures;
    const auto &cards = Deck::instance().cards;
    const auto onTable = Deck::imagePathFor(cards.at(0));
    const auto gone = Deck::imagePathFor(cards.at(1));
    const auto onTablePicture = cache.decoded(onTable);
    const auto gonePicture = cache.decoded(gone);
    QVERIFY(cache.keepDecodedOnly({ onTable }));
    // The same pixmap is still kept; the other is decoded afresh, to the same picture.
    QCOMPARE(cache.decoded(onTable).cacheKey(), onTablePicture.cacheKey());
    const auto again = cache.decoded(gone);
    QVERIFY(again.cacheKey() != gonePicture.cacheKey());
    QCOMPARE(again.toImage(), gonePicture.toImage());
    QVERIFY(!cache.keepDecodedOnly({ onTable, gone }));
    QVERIFY(cache.keepDecodedOnly({}));
    // Pictures decoded ahead and not asked for go too, or stay if kept.
    const auto ahead = Deck::imagePathFor(cards.at(2));
    cache.fetch(ahead);
    cache.fetch(gone);
    QVERIFY(cache.holdsDecoded(ahead));
    QVERIFY(cache.keepDecodedOnly({ gone }));
    QVERIFY(!cache.holdsDecoded(ahead));
    QVERIFY(cache.holdsDecoded(gone));
    QCOMPARE(cache.decoded(gone).toImage(), gonePicture.toImage());
}

void TestCaches::picturesOfOtherSizesMakeRoom()
{
    auto &cache = *pictures;
    const auto &cards = Deck::instance().cards;
    const auto first = Deck::imagePathFor(cards.at(0));
    const auto second = Deck::imagePathFor(cards.at(1));
    const auto small = PictureSize::covering(QSize(68, 120), 1.0);
    const auto large = PictureSize::covering(QSize(136, 240), 1.0);
    const auto sharp = PictureSize::covering(QSize(68, 120), 2.0);
    for (const auto &size : { small, large, sharp }) {
        QVERIFY(cache.scaled(first, size));
        QVERIFY(cache.scaled(second, size));
    }
    cache.dropScaledAtOtherSizes({ first }, large);
    QVERIFY(cache.holdsScaled(first, large));
    QVERIFY(!cache.holdsScaled(first, small));
    QVERIFY(!cache.holdsScaled(first, sharp));
    // Files not named keep every size.
    for (const auto &size : { small, large, sharp })
        QVERIFY(cache.holdsScaled(second, size));
}

void TestCaches::changedPictureIsSeen()
{
    FakeApplicationDir dir;
    const auto path = dir.write(fixturePath, webpImage(683, 1200, Qt::red, Qt::blue));
    const auto card = cardWithFile(fixtureFile);
    QCOMPARE(Deck::imagePathFor(card), path);
    const QSize size(68, 120);
    QVERIFY(colourAt(Deck::pixmapFor(card, false, size), 0.5, 0.1).red() > 200);

    dir.write(fixturePath, webpImage(683, 1200, Qt::green, Qt::yellow));
    touchLater(path, 2);
    const auto changed = Deck::pixmapFor(card, false, size);
    QVERIFY(colourAt(changed, 0.5, 0.1).green() > 200 && colourAt(changed, 0.5, 0.1).red() < 60);
    QVERIFY(colourAt(changed, 0.5, 0.9).red() > 200);
}

// A file rewritten after its decoding was started is decoded afresh.
void TestCaches::pictureChangedWhileDecodedAheadIsSeen()
{
    FakeApplicationDir dir;
    const auto path = dir.write(fixturePath, webpImage(683, 1200, Qt::red, Qt::blue));
    pictures->fetch(path);
    dir.write(fixturePath, webpImage(683, 1200, Qt::green, Qt::yellow));
    touchLater(path, 2);
    const auto picture = Deck::pixmapFor(cardWithFile(fixtureFile), false, QSize(68, 120));
    QVERIFY(colourAt(picture, 0.5, 0.1).green() > 200 && colourAt(picture, 0.5, 0.1).red() < 60);
}

// A picture that cannot be decoded is not kept as a failure: every request tries and reports.
void TestCaches::undecodablePictureWarnsEveryTime()
{
    FakeApplicationDir dir;
    dir.write(fixturePath, "not a picture");
    CapturedMessages log;
    for (int round = 0; round < 2; ++round)
        QCOMPARE(
            Deck::pixmapFor(cardWithFile(fixtureFile), false, QSize(40, 70)).size(), QSize(40, 70));
    QCOMPARE(log.lines(QtWarningMsg).size(), 2);
}

// Pages on disk are read again when they change, and a folder on disk is listed afresh.
void TestCaches::changedPageIsSeen()
{
    FakeApplicationDir dir;
    const Card card { u"x"_s, u"Test Card"_s, u"major"_s, {}, {}, {} };
    const auto first = dir.write(u"html/a.htm"_s, "<h2>Test Card</h2>");
    QCOMPARE(bookPageFor(card), first);

    dir.write(u"html/a.htm"_s, "<h2>Other Card</h2>");
    touchLater(first, 2);
    QCOMPARE(bookPageFor(card), QString());

    const auto second = dir.write(u"html/b.htm"_s, "<h2>XX. Test Card</h2>");
    QCOMPARE(bookPageFor(card), second);

    QVERIFY(QFile::remove(second));
    QCOMPARE(bookPageFor(card), QString());
}

// The index's pictures are found once per page, but a thumbnail that appears on disk is used.
void TestCaches::indexThumbnailAddedOnDiskIsSeen()
{
    FakeApplicationDir dir;
    dir.write(u"cards/deck/512/card.webp"_s, webpImage(80, 140, Qt::red, Qt::red));
    const auto html = u"<p><img src=\"cards/deck/512/card.webp\" width=\"40\" height=\"70\"></p>"_s;
    const auto base = QUrl::fromLocalFile(dir.path() + u"/index.htm"_s);
    const auto shown = [&] {
        QTextDocument document;
        IndexThumbnails::install(&document, html, base, 1.0, [](const auto &picture) {
            return QPixmap(picture.source).scaled(picture.pixels, Qt::IgnoreAspectRatio);
        });
        const auto url = base.resolved(QUrl(u"cards/deck/512/card.webp"_s));
        return document.resource(QTextDocument::ImageResource, url).value<QPixmap>();
    };
    QVERIFY(colourAt(shown(), 0.5, 0.5).red() > 200);
    dir.write(u"cards/deck/thumbs/card.webp"_s, webpImage(80, 140, Qt::green, Qt::green));
    const auto thumbnail = shown();
    QCOMPARE(thumbnail.size(), QSize(40, 70));
    QVERIFY(
        colourAt(thumbnail, 0.5, 0.5).green() > 200 && colourAt(thumbnail, 0.5, 0.5).red() < 60);
}

QTEST_MAIN(TestCaches)
#include "tst_caches.moc"
