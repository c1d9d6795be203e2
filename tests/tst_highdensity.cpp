// Card pictures on a screen of any device pixel ratio: ctest runs this at ratios 1, 1.5 and 2
// (QT_SCALE_FACTOR, or the compositor's output scale). The felt's cards and the index's thumbnails
// are drawn at the screen's own pixels; the entry picture keeps its path and size.

#include "book/bookurl.h"
#include "book/indexthumbnails.h"
#include "deck/deck.h"
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/mainwindow.h"
#include "ui/switch.h"

#include <QGraphicsOpacityEffect>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextImageFormat>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestHighDensity : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    CardPictures pictures;

    bool allBrought() const;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void feltCardsAtDevicePixels();
    void indexThumbnailsAtDevicePixels_data();
    void indexThumbnailsAtDevicePixels();
    void entryPictureKeepsPathAndSize();
    void dimmedCardsLookAsAFreshFade();
    void deckPicturesReadyAhead();
    void deckPicturesReadyAheadAfterAResize();
    void resizeAfterADealShowsFreshPictures();

private:
    QTextBrowser *browser() const { return window->findChild<QTextBrowser *>(u"detailBrowser"_s); }

    std::unique_ptr<MainWindow> window;
    qreal ratio = 1.0;
};

void TestHighDensity::initTestCase()
{
    useTemporarySettings();
    setupApplicationFonts(*qApp);
}

void TestHighDensity::init()
{
    window = std::make_unique<MainWindow>();
    window->resize(1600, 1050);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(window->views().at(0)->holdsCard());
    // The screen's ratio: a scale factor asked of Qt, or what the compositor gives.
    ratio = window->devicePixelRatioF();
    const auto factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!factor.isEmpty())
        QCOMPARE(ratio, factor.toDouble());
}

void TestHighDensity::cleanup()
{
    window.reset();
}

// Reversed cards too: the turned picture keeps the ratio.
void TestHighDensity::feltCardsAtDevicePixels()
{
    window->findChild<Switch *>(u"reversalSwitch"_s)->click();
    for (int deal = 0; deal < 3; ++deal) {
        window->findChild<QPushButton *>(u"celticCrossButton"_s)->click();
        QTest::qWait(60);
        for (const auto *view : window->views()) {
            const auto label = view->image()->size();
            const auto pixmap = view->image()->pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            // The largest picture of the card's proportions within the label's device pixels.
            QCOMPARE(pixmap.size(), QSize(683, 1200).scaled(label * ratio, Qt::KeepAspectRatio));
            const auto expected
                = Deck::pixmapFor(view->currentCard(), view->isReversed(), label, ratio);
            QCOMPARE(pixmap.toImage(), expected.toImage());
        }
    }
}

void TestHighDensity::indexThumbnailsAtDevicePixels_data()
{
    QTest::addColumn<bool>("scaledAhead");
    QTest::newRow("book opened at once") << false;
    QTest::newRow("thumbnails scaled ahead") << true;
}

// Drawn smoothly from the card's thumbnail, whether scaled ahead or when the index is opened.
void TestHighDensity::indexThumbnailsAtDevicePixels()
{
    QFETCH(bool, scaledAhead);
    if (scaledAhead) {
        // A window of its own, with nothing kept yet: only its work ahead brings them.
        window.reset();
        pictures.clear();
        init();
        PictureSize thumbnail;
        thumbnail.pixels = QSize(40, 70) * ratio;
        thumbnail.devicePixelRatio = ratio;
        thumbnail.mode = Qt::IgnoreAspectRatio;
        for (const auto &card : Deck::instance().cards) {
            const auto source
                = IndexThumbnails::sourceFor(u":/cards/rider-veyle-ostry/512/"_s + card.file);
            QVERIFY(source.contains(u"/thumbs/"_s));
            // After the deck's pictures, which take a while under the sanitizers.
            QTRY_VERIFY_WITH_TIMEOUT(pictures.holdsScaled(source, thumbnail), 120000);
        }
    }
    window->findChild<QPushButton *>(u"bookButton"_s)->click();
    auto *document = browser()->document();
    const auto thumbnails = documentPictures(document);
    QCOMPARE(thumbnails.size(), Deck::instance().cards.size());
    for (const auto &format : thumbnails) {
        QCOMPARE(QSizeF(format.width(), format.height()), QSizeF(40, 70));
        const auto pixmap = drawnPicture(document, format);
        QVERIFY2(!pixmap.isNull(), qPrintable(format.name()));
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.size(), QSize(40, 70) * ratio);
        const auto url = document->baseUrl().resolved(QUrl::fromEncoded(format.name().toUtf8()));
        auto fresh
            = QPixmap(IndexThumbnails::sourceFor(localPathForUrl(url)))
                  .scaled(QSize(40, 70) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fresh.setDevicePixelRatio(ratio);
        QCOMPARE(pixmap.toImage(), fresh.toImage());
    }
}

// The entry shows the picture the page names at the size the book fixes, whatever the ratio.
void TestHighDensity::entryPictureKeepsPathAndSize()
{
    auto *view = window->views().at(0);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    QCOMPARE(window->openEntryId(), view->currentCard().id);
    const auto shown = documentPictures(browser()->document());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().name(), u":/cards/rider-veyle-ostry/512/"_s + view->currentCard().file);
    QCOMPARE(shown.first().width(), 190.0);
    QCOMPARE(shown.first().height(), 333.91915641476277);
    // Drawn from the full-size picture in the screen's own pixels, not enlarged from the page's.
    const auto ratio = browser()->devicePixelRatioF();
    const auto drawn
        = browser()
              ->document()
              ->resource(QTextDocument::ImageResource, QUrl(u"qrc"_s + shown.first().name()))
              .value<QPixmap>();
    QCOMPARE(drawn.devicePixelRatio(), ratio);
    QCOMPARE(drawn.size(), QSizeF(190.0 * ratio, 333.91915641476277 * ratio).toSize());
    // Scaled down, never up: from the page's own picture where it covers the pixels, else from
    // the full-size one.
    const auto freshFrom = [&drawn, ratio](const QString &path) {
        auto fresh
            = QPixmap(path).scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fresh.setDevicePixelRatio(ratio);
        return fresh.toImage();
    };
    const auto small = shown.first().name();
    const auto large = u":/cards/rider-veyle-ostry/1024/"_s + view->currentCard().file;
    const auto smallSize = QImageReader(small).size();
    const bool smallCovers
        = smallSize.width() >= drawn.width() && smallSize.height() >= drawn.height();
    QVERIFY(drawn.toImage() == freshFrom(large)
        || (smallCovers && drawn.toImage() == freshFrom(small)));
}

// The dimmed cards blend what they drew before the fade; each must look as it does when faded
// from scratch, at every ratio. (The felt under them scatters new specks at every paint.)
void TestHighDensity::dimmedCardsLookAsAFreshFade()
{
    window->findChild<QPushButton *>(u"celticCrossButton"_s)->click();
    auto *chosen = window->views().at(2);
    QTest::mouseClick(chosen, Qt::LeftButton, {}, chosen->rect().center());
    // The fades run on the animation timer, however fast the display paints.
    for (const auto *view : window->views())
        QTRY_VERIFY(!view->isFading());
    for (auto *view : window->views()) {
        const auto *kept = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
        QVERIFY(kept);
        const auto opacity = kept->opacity();
        QCOMPARE(opacity, view == chosen ? 1.0 : 0.28);
        view->grab(); // kept for the next paint like this one
        const auto blended = view->grab().toImage();
        auto *fresh = new QGraphicsOpacityEffect(view);
        fresh->setOpacity(opacity);
        view->setGraphicsEffect(fresh);
        QCOMPARE(blended, view->grab().toImage());
    }
}

namespace {

// How many of the deck's cards the service holds at the size the felt shows its cards.
qsizetype picturesHeldAt(const PictureSize &size)
{
    const auto &cards = Deck::instance().cards;
    return std::count_if(cards.cbegin(), cards.cend(), [&size](const Card &card) {
        return CardPictures::instance()->holdsScaled(Deck::imagePathFor(card), size);
    });
}

} // namespace

// The deck's pictures are all held at the felt's card size, and no run is under way.
bool TestHighDensity::allBrought() const
{
    const auto size = PictureSize::covering(window->views().at(0)->image()->size(), ratio);
    return !pictures.isBringing() && picturesHeldAt(size) == Deck::instance().cards.size();
}

// Once the window has settled, the deck's pictures are brought ahead at the felt's card size in
// device pixels, every one of them: the cache makes room for a high-density screen.
void TestHighDensity::deckPicturesReadyAhead()
{
    QTRY_VERIFY_WITH_TIMEOUT(allBrought(), 20000);
    const auto size = PictureSize::covering(window->views().at(0)->image()->size(), ratio);
    QCOMPARE(picturesHeldAt(size), Deck::instance().cards.size());
}

// A window that keeps a new size has the pictures brought again at that size, in place of the
// ones it left: deals after a resize decode nothing either.
void TestHighDensity::deckPicturesReadyAheadAfterAResize()
{
    QTRY_VERIFY_WITH_TIMEOUT(allBrought(), 20000);
    const auto before = PictureSize::covering(window->views().at(0)->image()->size(), ratio);
    window->resize(1300, 880);
    QTRY_VERIFY(PictureSize::covering(window->views().at(0)->image()->size(), ratio).pixels
        != before.pixels);
    const auto after = PictureSize::covering(window->views().at(0)->image()->size(), ratio);
    QTRY_COMPARE_WITH_TIMEOUT(picturesHeldAt(after), Deck::instance().cards.size(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!pictures.isBringing(), 20000);
    QCOMPARE(picturesHeldAt(before), 0);
}

// A deal of pictures brought ahead keeps no full-size picture; the resize that follows decodes
// them again, and must show what a fresh render shows.
void TestHighDensity::resizeAfterADealShowsFreshPictures()
{
    QTRY_VERIFY_WITH_TIMEOUT(allBrought(), 20000);
    window->findChild<Switch *>(u"reversalSwitch"_s)->click();
    window->findChild<QPushButton *>(u"celticCrossButton"_s)->click();
    const auto before = window->views().at(0)->image()->size();
    window->resize(1240, 860);
    QTRY_VERIFY(window->views().at(0)->image()->size() != before);
    for (const auto *view : window->views()) {
        const auto label = view->image()->size();
        const auto fresh = freshPicture(
            Deck::imagePathFor(view->currentCard()), label, ratio, view->isReversed());
        QCOMPARE(view->image()->pixmap().toImage(), fresh.toImage());
    }
}

QTEST_MAIN(TestHighDensity)
#include "tst_highdensity.moc"
