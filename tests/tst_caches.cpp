// What the program reads once and keeps: card pictures and the book's page headings. A kept
// result must be exactly what a fresh read gives, and a file changed on disk must be read again.

#include "book/bookpages.h"
#include "book/indexthumbnails.h"
#include "deck/deck.h"
#include "deck/decodedpicture.h"
#include "deck/picturecache.h"
#include "deck/pictureprefetch.h"
#include "testsupport.h"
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

private slots:
    void initTestCase();
    void init();
    void pictureIsAFreshRender_data();
    void pictureIsAFreshRender();
    void idleCardLiesDecodedAsItsFile();
    void decodedPixelsOffTheirBoundaryAreCopied();
    void malformedDecodedPixelsAreRefused_data();
    void malformedDecodedPixelsAreRefused();
    void scaledAheadIsWhatThePixmapGives_data();
    void scaledAheadIsWhatThePixmapGives();
    void prefetchKeepsFreshRenders();
    void prefetchStopsAtTheBudget();
    void prefetchStartedAgainKeepsEachSizeRight();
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
    PictureCache::instance().clear();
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
    QTest::newRow("decoded ahead, felt size") << false << QSize(184, 323) << 1.0 << u"path"_s;
    QTest::newRow("decoded ahead, reversed, ratio 2")
        << true << QSize(111, 195) << 2.0 << u"path"_s;
    QTest::newRow("located ahead") << false << QSize(184, 323) << 1.0 << u"located"_s;
    QTest::newRow("located ahead, then asked ahead")
        << true << QSize(111, 195) << 1.0 << u"located, path"_s;
    QTest::newRow("another file located ahead")
        << false << QSize(184, 323) << 1.0 << u"other located"_s;
    QTest::newRow("nothing located ahead") << false << QSize(184, 323) << 1.0 << u"none located"_s;
    QTest::newRow("scaled ahead") << false << QSize(184, 323) << 1.0 << u"scaled"_s;
    QTest::newRow("scaled ahead, reversed, ratio 2")
        << true << QSize(111, 195) << 2.0 << u"scaled"_s;
    QTest::newRow("located ahead, then scaled ahead")
        << false << QSize(184, 323) << 1.0 << u"located, scaled"_s;
    QTest::newRow("scaled ahead at another size")
        << false << QSize(184, 323) << 1.0 << u"scaled elsewhere"_s;
    // The decoded picture that a scaling ahead hands back serves the next size.
    QTest::newRow("scaled ahead and taken at another size, ratio 1.5")
        << true << QSize(184, 323) << 1.5 << u"scaled elsewhere, taken"_s;
}

// Asked twice, the second answer coming from the cache: both are what Qt's own file loading,
// smooth scaling and turning give for the shipped picture at the size in device pixels.
void TestCaches::pictureIsAFreshRender()
{
    QFETCH(bool, reversed);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QString, ahead);
    const auto &card = Deck::instance().cards.at(10);
    const auto path = Deck::imagePathFor(card);
    auto &cache = PictureCache::instance();
    if (ahead.startsWith(u"located"_s))
        cache.prefetchLocated([path] { return path; });
    if (ahead == u"other located"_s)
        cache.prefetchLocated([] { return Deck::imagePathFor(Deck::instance().cards.at(3)); });
    if (ahead == u"none located"_s)
        cache.prefetchLocated([] { return QString(); });
    if (ahead.endsWith(u"path"_s))
        cache.prefetch(path);
    if (ahead.endsWith(u"scaled"_s))
        cache.scaleAhead(path, PictureSize::covering(size, ratio));
    if (ahead.startsWith(u"scaled elsewhere"_s))
        cache.scaleAhead(path, PictureSize::covering(QSize(111, 195), ratio));
    if (ahead.endsWith(u"taken"_s)) {
        Deck::pixmapFor(card, false, QSize(111, 195), ratio);
        QVERIFY(cache.holdsDecoded(path));
    }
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

// The first picture shown is read from pixels decoded when the program was built: they must
// be the compiled-in file's own.
void TestCaches::idleCardLiesDecodedAsItsFile()
{
    const auto path = Deck::wheelOfFortunePicture();
    QVERIFY(path.startsWith(u":/"_s));
    const QResource decoded(DecodedPicture::pathFor(path));
    QVERIFY(decoded.isValid());
    const auto image = DecodedPicture::read(path);
    // Read in place: stored unpacked, its rows on a word boundary.
    QCOMPARE(static_cast<const void *>(image.constBits()),
        static_cast<const void *>(decoded.data() + 16));
    QCOMPARE(QPixmap::fromImage(image).toImage(), QPixmap(path).toImage());
}

// Pixels that do not start on a word boundary are read from a copy.
void TestCaches::decodedPixelsOffTheirBoundaryAreCopied()
{
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 200, 60, 255));
    const auto kept = DecodedPicture::encode(image);
    QByteArray buffer(kept.size() + 1, '\0');
    auto *start = buffer.data() + (quintptr(buffer.constData()) % alignof(quint32) == 0 ? 1 : 0);
    std::copy(kept.cbegin(), kept.cend(), start);
    const auto decoded = DecodedPicture::decode(QByteArray::fromRawData(start, kept.size()));
    QCOMPARE(decoded, image);
    QCOMPARE(quintptr(decoded.constBits()) % alignof(quint32), quintptr(0));
}

void TestCaches::malformedDecodedPixelsAreRefused_data()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 90, 128));
    image.setPixelColor(1, 1, Qt::transparent);
    const auto kept = DecodedPicture::encode(image);
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");
    QTest::newRow("as kept") << kept << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("header only") << kept.left(16) << false;
    QTest::newRow("one byte short") << kept.chopped(1) << false;
    QTest::newRow("one byte over") << kept + '\0' << false;
    auto otherMagic = kept;
    otherMagic[0] = 'X';
    QTest::newRow("another kind of file") << otherMagic << false;
    auto noWidth = kept;
    std::fill(noWidth.begin() + 8, noWidth.begin() + 12, '\0');
    QTest::newRow("no width") << noWidth << false;
}

void TestCaches::malformedDecodedPixelsAreRefused()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    const auto image = DecodedPicture::decode(data);
    QCOMPARE(!image.isNull(), valid);
    if (valid) {
        QImage expected(3, 2, QImage::Format_ARGB32);
        expected.fill(QColor(200, 40, 90, 128));
        expected.setPixelColor(1, 1, Qt::transparent);
        QCOMPARE(image, expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void TestCaches::scaledAheadIsWhatThePixmapGives_data()
{
    QTest::addColumn<QImage>("decoded");
    QTest::addColumn<bool>("scaledAhead");
    QTest::newRow("card picture")
        << QImageReader(Deck::imagePathFor(Deck::instance().cards.at(5))).read() << true;
    QImage halfSeen(60, 90, QImage::Format_ARGB32);
    halfSeen.fill(QColor(30, 120, 200, 140));
    QTest::newRow("see-through picture") << halfSeen << true;
    QImage opaque(60, 90, QImage::Format_ARGB32);
    opaque.fill(QColor(30, 120, 200));
    QTest::newRow("opaque picture with an alpha channel") << opaque << false;
    QTest::newRow("picture without an alpha channel")
        << opaque.convertToFormat(QImage::Format_RGB32) << false;
}

// Pictures scaled on the prefetch's thread: the same pixels as scaling the pixmap, or left to it.
void TestCaches::scaledAheadIsWhatThePixmapGives()
{
    QFETCH(QImage, decoded);
    QFETCH(bool, scaledAhead);
    const auto size = PictureSize::covering(QSize(37, 51), 1.0);
    const auto ahead = PictureCache::scaledAhead(decoded, size);
    QCOMPARE(!ahead.isNull(), scaledAhead);
    if (scaledAhead) {
        const auto fresh = QPixmap::fromImage(decoded).scaled(
            size.pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(QPixmap::fromImage(ahead).toImage(), fresh.toImage());
    }
}

// Pictures brought ahead of need are the pictures a request would have made.
void TestCaches::prefetchKeepsFreshRenders()
{
    const QSize size(111, 195);
    const auto wanted = PictureSize::covering(size, 1.0);
    QStringList paths;
    for (int i : { 3, 30, 77 })
        paths.append(Deck::imagePathFor(Deck::instance().cards.at(i)));
    PicturePrefetch prefetch;
    QSignalSpy finished(&prefetch, &PicturePrefetch::finished);
    prefetch.start(paths, wanted);
    QVERIFY(finished.wait(10000));
    QVERIFY(!prefetch.isRunning());
    for (int i : { 3, 30, 77 }) {
        const auto &card = Deck::instance().cards.at(i);
        QVERIFY(PictureCache::instance().holdsScaled(Deck::imagePathFor(card), wanted));
        const auto fresh = QPixmap(Deck::imagePathFor(card))
                               .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(Deck::pixmapFor(card, false, size).toImage(), fresh.toImage());
    }
}

// Large pictures fill the budget after a few; the prefetch then ends without pushing out
// what the program asked for itself.
void TestCaches::prefetchStopsAtTheBudget()
{
    const auto &cards = Deck::instance().cards;
    const auto asked = PictureSize::covering(QSize(120, 210), 1.0);
    Deck::pixmapFor(cards.at(0), false, asked.pixels);
    const auto huge = PictureSize::covering(QSize(1000, 1757), 1.0);
    const auto paths = picturePaths(1, 12);
    PicturePrefetch prefetch;
    QSignalSpy finished(&prefetch, &PicturePrefetch::finished);
    prefetch.start(paths, huge);
    QVERIFY(finished.wait(20000));
    auto &cache = PictureCache::instance();
    QVERIFY(cache.holdsScaled(Deck::imagePathFor(cards.at(0)), asked));
    const auto held = std::count_if(paths.cbegin(), paths.cend(),
        [&](const QString &path) { return cache.holdsScaled(path, huge); });
    QVERIFY2(held >= 1 && held < paths.size(), qPrintable(QString::number(held)));
}

// A start for another size while a picture is being brought: that picture is kept at the size it
// was scaled for, and the new run still brings every picture at its own.
void TestCaches::prefetchStartedAgainKeepsEachSizeRight()
{
    const auto &cards = Deck::instance().cards;
    const auto first = PictureSize::covering(QSize(111, 195), 1.0);
    const auto second = PictureSize::covering(QSize(97, 170), 1.0);
    const auto paths = picturePaths(3, 9);
    PicturePrefetch prefetch;
    QSignalSpy finished(&prefetch, &PicturePrefetch::finished);
    prefetch.start(paths, first);
    // Past the run's quarter-second delay: its first picture is on its way.
    QTest::qWait(270);
    prefetch.start(paths, second);
    QVERIFY(finished.wait(20000));
    QTRY_VERIFY(!prefetch.isRunning());
    auto &cache = PictureCache::instance();
    for (int i = 3; i < 9; ++i) {
        const auto &card = cards.at(i);
        const auto path = Deck::imagePathFor(card);
        QVERIFY(cache.holdsScaled(path, second));
        for (const auto &size : { first, second }) {
            if (!cache.holdsScaled(path, size))
                continue;
            const auto fresh
                = QPixmap(path).scaled(size.pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QCOMPARE(Deck::pixmapFor(card, false, size.pixels).toImage(), fresh.toImage());
        }
    }
}

void TestCaches::lazyIconDrawsAsTheFile_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("16, ratio 1") << QSize(16, 16) << 1.0 << QIcon::Normal;
    QTest::newRow("48 × 32, ratio 1") << QSize(48, 32) << 1.0 << QIcon::Normal;
    QTest::newRow("64, ratio 2") << QSize(64, 64) << 2.0 << QIcon::Normal;
    QTest::newRow("256, ratio 1.5") << QSize(256, 256) << 1.5 << QIcon::Normal;
    QTest::newRow("its own size") << QSize(1024, 1024) << 1.0 << QIcon::Normal;
    QTest::newRow("larger than itself") << QSize(1500, 1500) << 1.0 << QIcon::Normal;
    QTest::newRow("32, disabled") << QSize(32, 32) << 1.0 << QIcon::Disabled;
    QTest::newRow("32, selected") << QSize(32, 32) << 1.0 << QIcon::Selected;
}

// Whatever is asked of it, the lazy icon answers as the icon Qt makes of the file.
void TestCaches::lazyIconDrawsAsTheFile()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    const auto path = u":/app-icon.png"_s;
    const QIcon expected(path);
    const auto icon = lazyIcon(path);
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
    auto &cache = PictureCache::instance();
    const auto &cards = Deck::instance().cards;
    const auto onTable = Deck::imagePathFor(cards.at(0));
    const auto gone = Deck::imagePathFor(cards.at(1));
    const auto onTablePicture = cache.decoded(onTable);
    const auto gonePicture = cache.decoded(gone);
    QVERIFY(cache.keepDecodedOnly({ onTable }));
    PictureCache::returnFreedMemory();
    // The same pixmap is still kept; the other is decoded afresh, to the same picture.
    QCOMPARE(cache.decoded(onTable).cacheKey(), onTablePicture.cacheKey());
    const auto again = cache.decoded(gone);
    QVERIFY(again.cacheKey() != gonePicture.cacheKey());
    QCOMPARE(again.toImage(), gonePicture.toImage());
    QVERIFY(!cache.keepDecodedOnly({ onTable, gone }));
    QVERIFY(cache.keepDecodedOnly({}));
    // Pictures decoded ahead and not asked for go too, or stay if kept.
    const auto ahead = Deck::imagePathFor(cards.at(2));
    cache.prefetch(ahead);
    cache.prefetch(gone);
    QVERIFY(cache.holdsDecoded(ahead));
    QVERIFY(cache.keepDecodedOnly({ gone }));
    QVERIFY(!cache.holdsDecoded(ahead));
    QVERIFY(cache.holdsDecoded(gone));
    QCOMPARE(cache.decoded(gone).toImage(), gonePicture.toImage());
    // One still to be scaled ahead stays, for the scaling may leave it to the pixmap.
    const auto thumbnail = Deck::imagePathFor(cards.at(3));
    PictureSize small;
    small.pixels = QSize(40, 70);
    cache.scaleAhead(thumbnail, small);
    QVERIFY(cache.keepDecodedOnly({}));
    QVERIFY(cache.holdsDecoded(thumbnail));
}

void TestCaches::picturesOfOtherSizesMakeRoom()
{
    auto &cache = PictureCache::instance();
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
    PictureCache::instance().prefetch(path);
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
        IndexThumbnails::install(&document, html, base, 1.0);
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
