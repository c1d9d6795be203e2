/*
 * Checks which file a card's picture is taken from, and what pixmap comes out of it for a
 * requested size. Each test builds a bare card around a file name, so the deck itself is not
 * loaded. Most tests write pictures into a FakeApplicationDir, then ask Deck::imagePathFor for the
 * path or Deck::pixmapFor for the scaled and perhaps turned picture. The folder must be filled
 * before the deck is asked.
 */
#include "deck/deck.h"
#include "deck/locations.h"
#include "testsupport.h"
#include "ui/cardpictures.h"

#include <QBuffer>
#include <QDir>

#include <QImage>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString deckFolder = u"cards/rider-veyle-ostry/"_s;
// Must match no compiled-in picture: the missing-picture rows need it to be found nowhere until a
// test writes it.
const QString fixtureFile = u"fixture/card.webp"_s;

Card cardWithFile(const QString &file)
{
    return Card { u"x"_s, u"X"_s, u"major"_s, {}, {}, file };
}
} // namespace

class TestCardImages : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    CardPictures pictures;

private slots:
    void shippedCardComesFromTheResources();
    void searchOrder_data();
    void searchOrder();
    void missingImage_data();
    void missingImage();
    void scalesToFit_data();
    void scalesToFit();
    void reversedIsTurnedHalfWay();
    void smallFolderIsScaledUp();
};

void TestCardImages::shippedCardComesFromTheResources()
{
    QCOMPARE(Deck::imagePathFor(cardWithFile(u"major_arcana/00.webp"_s)),
        u":/cards/rider-veyle-ostry/1024/major_arcana/00.webp"_s);
}

void TestCardImages::searchOrder_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");

    const auto bundle1024 = u"../Resources/"_s + deckFolder + u"1024/"_s;
    const auto bundle512 = u"../Resources/"_s + deckFolder + u"512/"_s;
    const auto beside1024 = deckFolder + u"1024/"_s;
    const auto beside512 = deckFolder + u"512/"_s;
    QTest::newRow("bundle 1024 before everything on disk")
        << QStringList { bundle1024, bundle512, beside1024 } << bundle1024;
    QTest::newRow("bundle 512 before the executable's folder")
        << QStringList { bundle512, beside1024 } << bundle512;
    // The list gives the order of writing, not of preference: 512 is written first here and 1024
    // is still expected.
    QTest::newRow("1024 before 512 beside the executable")
        << QStringList { beside512, beside1024 } << beside1024;
    QTest::newRow("512 beside the executable") << QStringList { beside512 } << beside512;
}

void TestCardImages::searchOrder()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    FakeApplicationDir dir;
    // The fake executable sits one folder down so that "../Resources" stays inside it.
    const auto appDir = dir.path() + u"/bin"_s;
    // On Unix a path through "bin/.." resolves only if bin exists.
    QDir().mkpath(appDir);
    // Has to follow the making of dir, which puts its own folder in place as the application's.
    Locations::overrideApplicationDir(appDir);
    const auto image = webpImage(68, 120, Qt::red, Qt::blue);
    for (const auto &folder : present)
        dir.write(u"bin/"_s + folder + fixtureFile, image);
    // The path comes back with its ".." left in, so the expected one is joined as plain text and
    // not cleaned.
    QCOMPARE(
        Deck::imagePathFor(cardWithFile(fixtureFile)), appDir + u"/"_s + expected + fixtureFile);
}

void TestCardImages::missingImage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("placeholder");
    QTest::newRow("no such picture") << fixtureFile << QSize(200, 300) << QSize(200, 300);
    QTest::newRow("empty file name") << QString() << QSize(50, 80) << QSize(50, 80);
    // One negative side discards the whole request: the valid 40 is not kept, and the placeholder
    // is 100 × 175.
    QTest::newRow("negative size") << fixtureFile << QSize(-1, 40) << QSize(100, 175);
}

void TestCardImages::missingImage()
{
    QFETCH(QString, file);
    QFETCH(QSize, requested);
    QFETCH(QSize, placeholder);
    FakeApplicationDir dir;
    CapturedMessages log;
    const auto pixmap = Deck::pixmapFor(cardWithFile(file), false, requested);
    QCOMPARE(pixmap.size(), placeholder);
    // Filled, not left with whatever memory held.
    QCOMPARE(pixmap.toImage().pixelColor(0, 0).alpha(), 0);
    // With the file found nowhere, the path reported is the compiled-in 1024 one; for an empty
    // name it ends at the slash. Comparing the whole list also shows that the request warns just
    // once.
    QCOMPARE(log.lines(QtWarningMsg),
        QStringList { u"pixmap null \":/cards/rider-veyle-ostry/1024/%1\""_s.arg(file) });
}

void TestCardImages::scalesToFit_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    // The height limits the 683 × 1200 picture: 300 * 683 / 1200 = 170.75, cut to 170 and not
    // rounded up.
    QTest::newRow("square") << QSize(300, 300) << QSize(170, 300);
    QTest::newRow("200 square") << QSize(200, 200) << QSize(113, 200);
    QTest::newRow("wide") << QSize(600, 300) << QSize(170, 300);
    // The width limits here, as the full height would need 341 pixels: 120 * 1200 / 683 = 210.8,
    // cut to 210.
    QTest::newRow("tall") << QSize(120, 600) << QSize(120, 210);
}

void TestCardImages::scalesToFit()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    FakeApplicationDir dir;
    dir.write(deckFolder + u"1024/"_s + fixtureFile, webpImage(683, 1200, Qt::red, Qt::blue));
    QCOMPARE(Deck::pixmapFor(cardWithFile(fixtureFile), false, requested).size(), expected);
    QCOMPARE(Deck::pixmapFor(cardWithFile(fixtureFile), true, requested).size(), expected);
}

void TestCardImages::reversedIsTurnedHalfWay()
{
    FakeApplicationDir dir;
    QImage source(683, 1200, QImage::Format_RGB32);
    source.fill(Qt::white);
    // A mark in a single corner tells a half turn from a mirroring, which would move it to a
    // neighbouring corner.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            source.setPixelColor(x, y, Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    source.save(&buffer, "WEBP", 100);
    dir.write(deckFolder + u"1024/"_s + fixtureFile, bytes);

    const auto card = cardWithFile(fixtureFile);
    const auto upright = Deck::pixmapFor(card, false, QSize(300, 300)).toImage();
    const auto reversed = Deck::pixmapFor(card, true, QSize(300, 300)).toImage();
    QCOMPARE(reversed.size(), upright.size());
    const int w = upright.width();
    const int h = upright.height();
    QCOMPARE(reversed.pixelColor(0, 0), upright.pixelColor(w - 1, h - 1));
    QCOMPARE(reversed.pixelColor(w - 1, h - 1), upright.pixelColor(0, 0));
    // Scaled to a quarter, the red square is about 25 pixels wide, so (5, 5) lies well inside it,
    // clear of the blended edge.
    QVERIFY(upright.pixelColor(5, 5).red() > 200 && upright.pixelColor(5, 5).green() < 60);
    QVERIFY(reversed.pixelColor(w - 6, h - 6).red() > 200
        && reversed.pixelColor(w - 6, h - 6).green() < 60);
}

void TestCardImages::smallFolderIsScaledUp()
{
    FakeApplicationDir dir;
    dir.write(deckFolder + u"512/"_s + fixtureFile, webpImage(341, 600, Qt::green, Qt::blue));
    const auto card = cardWithFile(fixtureFile);
    QCOMPARE(Deck::imagePathFor(card), dir.path() + u"/"_s + deckFolder + u"512/"_s + fixtureFile);
    // The height limits again: 1200 * 341 / 600 = 682, twice the stored width.
    QCOMPARE(Deck::pixmapFor(card, false, QSize(1000, 1200)).size(), QSize(682, 1200));
}

QTEST_MAIN(TestCardImages)
#include "tst_cardimages.moc"
