// What the program reads once and keeps: card pictures and the book's page headings. A kept
// result must be exactly what a fresh read gives, and a file changed on disk must be read again.

#include "book/bookpages.h"
#include "deck/deck.h"
#include "deck/picturecache.h"
#include "testsupport.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTransform>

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
    void changedPictureIsSeen();
    void undecodablePictureWarnsEveryTime();
    void changedPageIsSeen();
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
    QTest::newRow("upright, felt size") << false << QSize(184, 323) << 1.0;
    QTest::newRow("reversed, felt size") << true << QSize(184, 323) << 1.0;
    QTest::newRow("upright, small felt") << false << QSize(111, 195) << 1.0;
    QTest::newRow("reversed, ratio 1.5") << true << QSize(184, 323) << 1.5;
    QTest::newRow("upright, ratio 2") << false << QSize(111, 195) << 2.0;
}

// Asked twice, the second answer coming from the cache: both are what Qt's own file loading,
// smooth scaling and turning give for the shipped picture at the size in device pixels.
void TestCaches::pictureIsAFreshRender()
{
    QFETCH(bool, reversed);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const auto &card = Deck::instance().cards.at(10);
    auto fresh = QPixmap(Deck::imagePathFor(card))
                     .scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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

QTEST_MAIN(TestCaches)
#include "tst_caches.moc"
