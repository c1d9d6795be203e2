// A window moved to a screen of another device pixel ratio draws its pictures again at the new
// screen's pixels. ctest runs this on a display of two screens side by side, the left at ratio 1
// and the right at ratio 2 (tests/twoscreens.json).

#include "deck/deck.h"
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/mainwindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every card on the felt is drawn at the ratio's device pixels, as a fresh picture would be.
QString feltMismatch(const MainWindow &window, qreal ratio)
{
    // Returns an empty string when the visible views all match, otherwise a description of the
    // first one that does not. Hidden views are passed over, so the result says nothing about
    // them.
    for (const auto *view : window.views()) {
        if (!view->isVisible())
            continue;
        const auto label = view->image()->size();
        const auto pixmap = view->image()->pixmap();
        // The reference is drawn at the label's own logical size, so a view whose size changed
        // with the move is still compared like for like.
        const auto expected
            = Deck::pixmapFor(view->currentCard(), view->isReversed(), label, ratio);
        if (pixmap.devicePixelRatio() != ratio || pixmap.toImage() != expected.toImage())
            return u"%1 at ratio %2, %3 × %4"_s.arg(view->currentCard().name)
                .arg(pixmap.devicePixelRatio())
                .arg(pixmap.width())
                .arg(pixmap.height());
    }
    return {};
}

// Names the first thumbnail in the book's document that is not drawn for the ratio, or returns an
// empty string. A document with no thumbnails counts as a mismatch, so a check made before they
// appear cannot pass.
QString thumbnailMismatch(QTextBrowser *browser, qreal ratio)
{
    auto *document = browser->document();
    const auto thumbnails = documentPictures(document);
    if (thumbnails.isEmpty())
        return u"no thumbnails"_s;
    for (const auto &format : thumbnails) {
        const auto pixmap = drawnPicture(document, format);
        // The logical size is 40 × 70, so ratio 2 needs a pixmap of 80 × 140 device pixels.
        if (pixmap.devicePixelRatio() != ratio || pixmap.size() != QSize(40, 70) * ratio)
            return format.name();
    }
    return {};
}

} // namespace

class TestScreenChange : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    CardPictures pictures;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void picturesFollowTheScreen_data();
    void picturesFollowTheScreen();

private:
    QTextBrowser *browser() const { return window->findChild<QTextBrowser *>(u"detailBrowser"_s); }

    // Declared after pictures, so it is destroyed first even if cleanup has not reset it.
    std::unique_ptr<MainWindow> window;
    QScreen *left = nullptr;
    QScreen *right = nullptr;
};

void TestScreenChange::initTestCase()
{
    useTemporarySettings();
    setupApplicationFonts(*qApp);
    const auto screens = QGuiApplication::screens();
    // A skip here skips the whole test class, so the tests never run with left and right still
    // null.
    if (screens.size() != 2)
        QSKIP("needs a display of two screens");
    left = screens.at(0);
    right = screens.at(1);
    QCOMPARE(left->devicePixelRatio(), 1.0);
    QCOMPARE(right->devicePixelRatio(), 2.0);
}

void TestScreenChange::init()
{
    window = std::make_unique<MainWindow>();
    // Placed before it is shown, so that the first pictures are drawn for the left screen at ratio
    // 1.
    window->move(left->geometry().topLeft() + QPoint(40, 40));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(window->views().at(0)->holdsCard());
    QCOMPARE(window->screen(), left);
}

void TestScreenChange::cleanup()
{
    window.reset();
}

void TestScreenChange::picturesFollowTheScreen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("bookOpen");
    // An empty button name means nothing is clicked and the felt keeps the card it shows at start.
    QTest::newRow("idle card") << QString() << false;
    QTest::newRow("ten cards") << u"celticCrossButton"_s << false;
    QTest::newRow("ten cards and the index") << u"celticCrossButton"_s << true;
}

void TestScreenChange::picturesFollowTheScreen()
{
    QFETCH(QString, button);
    QFETCH(bool, bookOpen);
    if (!button.isEmpty())
        window->findChild<QPushButton *>(button)->click();
    if (bookOpen)
        window->findChild<QPushButton *>(u"bookButton"_s)->click();
    // The starting state is checked without retrying: the pictures must be right as soon as the
    // clicks return.
    QCOMPARE(feltMismatch(*window, 1.0), QString());
    if (bookOpen)
        QCOMPARE(thumbnailMismatch(browser(), 1.0), QString());

    // The window starts on the left, so going right and then back takes the ratio from 1 to 2 and
    // back to 1, covering both a rise and a fall.
    for (auto [screen, ratio] : { std::pair { right, 2.0 }, std::pair { left, 1.0 } }) {
        window->move(screen->geometry().topLeft() + QPoint(40, 40));
        // The window system may carry out the move later, so the screen is polled first and the
        // redrawn pictures after it.
        QTRY_COMPARE(window->screen(), screen);
        QTRY_COMPARE(feltMismatch(*window, ratio), QString());
        if (bookOpen) {
            QTRY_COMPARE(thumbnailMismatch(browser(), ratio), QString());
            // Redrawing the thumbnails must not close the book.
            QVERIFY(window->isBookShown());
        }
    }
}

QTEST_MAIN(TestScreenChange)
#include "tst_screenchange.moc"
