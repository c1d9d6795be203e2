/*
 * Decodes the compiled-in picture of each card in the loaded deck, from both size folders, and
 * checks its format, its exact size and that no two cards share a picture. The program icon's size
 * is checked as well.
 */
#include "deck/deck.h"

#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCardPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCardInBothSizes_data();
    void everyCardInBothSizes();
    void icon();
};

void TestCardPictures::initTestCase()
{
    QVERIFY(Deck::instance().load(QString()));
    // An empty deck would let the loop over the cards pass without checking anything.
    QCOMPARE(Deck::instance().cards.size(), 78);
}

void TestCardPictures::everyCardInBothSizes_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QSize>("size");
    // The folder's name is not a side of its pictures, which are 683 × 1200.
    QTest::newRow("1024") << u":/cards/rider-veyle-ostry/1024/"_s << QSize(683, 1200);
    QTest::newRow("512") << u":/cards/rider-veyle-ostry/512/"_s << QSize(341, 600);
}

void TestCardPictures::everyCardInBothSizes()
{
    QFETCH(QString, folder);
    QFETCH(QSize, size);
    // Maps a hash of the decoded pixels to the card's name, so a failure can name both cards. It
    // starts empty for each row, so duplicates are sought within one folder.
    QHash<QByteArray, QString> seen;
    for (const auto &card : std::as_const(Deck::instance().cards)) {
        const auto path = folder + card.file;
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("webp"));
        const auto image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + u": "_s + reader.errorString()));
        QCOMPARE(image.size(), size);
        const auto pixels = QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()),
            QCryptographicHash::Sha1);
        QVERIFY2(!seen.contains(pixels),
            qPrintable(card.name + u" looks exactly like "_s + seen.value(pixels)));
        seen.insert(pixels, card.name);
    }
}

void TestCardPictures::icon()
{
    const QImage icon(u":/app-icon.png"_s);
    QCOMPARE(icon.size(), QSize(1024, 1024));
}

QTEST_MAIN(TestCardPictures)
#include "tst_cardpictures.moc"
