/*
 * Drives a live MainWindow through Qt Test and checks what the user would see: the widgets, the
 * dealt cards and their places, the pictures, the panel's pages, the saved switches and the way
 * the program quits. Before a test runs, init() deletes the settings file; makeWindow() then
 * builds and shows a window, and cleanup() destroys it. The picture service is made with the
 * fixture and outlives those windows, so decoded pictures can carry over from one test to the next
 * unless a test clears them. The service's pool finishes its work in its own time, so checks that
 * wait for it poll with QTRY_VERIFY, while the immediate effects of a deal or click are read
 * directly.
 */
#include "book/bookpages.h"
#include "book/cardentry.h"
#include "deck/deck.h"
#include "reading/yesnoverdict.h"
#include "spread/spreadlayout.h"
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/mainwindow.h"
#include "ui/picturesize.h"
#include "ui/switch.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTransform>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A window whose felt, and so its card layer, is exactly 1000 × 800.
constexpr QSize windowForFelt1000x800(1000 + 12 + 12 + 12 + 360, 800 + 12 + 12);

// Finds a label by its exact text among the direct children of the widget named "felt", so the
// same words elsewhere in the window do not match. Hidden labels are found too, which lets tests
// ask whether a label is visible. Returns null if there is none.
QLabel *feltLabel(MainWindow &window, const QString &text)
{
    const auto labels = window.findChildren<QLabel *>();
    for (auto *label : labels) {
        if (label->text() == text && label->parentWidget()->objectName() == u"felt"_s)
            return label;
    }
    return nullptr;
}

// Finds a push button by its exact text anywhere in the window. Returns null if there is none,
// which widgetTree() uses to report a missing button by name.
QPushButton *button(MainWindow &window, const QString &text)
{
    const auto buttons = window.findChildren<QPushButton *>();
    for (auto *candidate : buttons) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Asks QSettings itself for the path, so it follows the storage place in force at the time of the
// call. Constructing the object does not create the file, which the checks for its absence depend
// on.
QString settingsFile()
{
    return QSettings(u"org.nivola.Tarot"_s, u"NivolaTarot"_s).fileName();
}

} // namespace

// Fixture for the window tests. It holds at most one window in its member, along with the picture
// service that the windows draw on.
class TestMainWindow : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    std::optional<CardPictures> pictures { std::in_place };

private slots:
    // Qt Test treats these three names specially: initTestCase() runs once before the first test,
    // init() and cleanup() around each test function and each of its data rows. A slot ending in
    // _data fills the table for the test of the same name, and the other slots run as tests.
    void initTestCase();
    void init();
    void cleanup();

    void widgetTree();
    void windowIconHoldsTheSizesDesktopsDraw();
    void startsWithoutWritingSettings();
    void restoresSavedSwitches();
    void eachSpreadDealsDifferentCards_data();
    void eachSpreadDealsDifferentCards();
    void majorArcanaOnly();
    void reversals();
    void spreadLayoutOnAKnownFelt_data();
    void spreadLayoutOnAKnownFelt();
    void timelineLabelsStandUnderTheirCards();
    void answerLabelFitsTheCard();
    void emptyTableShowsTheIdleCard_data();
    void emptyTableShowsTheIdleCard();
    void dealRightAfterAResizeShowsFreshPictures();
    void entryPicturesAreDecodedAhead();
    void aLinkPointedAtKeepsItsPictureOverTheDealsRest();
    void preparingForTheFirstDealShowsNothing();
    void panelStatesAndScrollBars();
    void panelScrollBarShowsItsHandle();
    void scrollBarIsFinalWithThePage_data();
    void scrollBarIsFinalWithThePage();
    void switchesPersistWithoutRedealing();
    void followsResizes();
    void clearTable();
    void quitEndsTheLoopWithZero();
    void quitWhilePicturesAreMade_data();
    void quitWhilePicturesAreMade();

private:
    // Declared after the pictures and therefore destroyed before them, so a window still open when
    // the fixture goes does not outlive the service.
    std::unique_ptr<MainWindow> window;
    void makeWindow(const QSize &size = windowForFelt1000x800);
};

void TestMainWindow::initTestCase()
{
    // Comes first, before a window or a QSettings object is made, so that the later steps and
    // tests meet the temporary place.
    useTemporarySettings();
    QCoreApplication::setOrganizationDomain(u"org.nivola.Tarot"_s);
    setupApplicationFonts(*qApp);
}

void TestMainWindow::init()
{
    // Switches saved by an earlier test or data row would otherwise be restored by the next
    // window. Removing a file that does not exist merely returns false.
    QFile::remove(settingsFile());
}

void TestMainWindow::cleanup()
{
    // Runs even when a failed check left the test early, so the next test does not inherit the
    // window. Resetting an empty pointer does nothing.
    window.reset();
}

void TestMainWindow::makeWindow(const QSize &size)
{
    // The new window is constructed before the assignment deletes an old one. A test that wants a
    // true restart must therefore reset the pointer itself first.
    window = std::make_unique<MainWindow>();
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(200); // the window's first frames
}

void TestMainWindow::widgetTree()
{
    makeWindow();
    QCOMPARE(window->windowTitle(), u"Nivola Tarot"_s);
    // The tests for tight space open the window at this size, and followsResizes() checks that it
    // cannot be made smaller.
    QCOMPARE(window->minimumSize(), QSize(900, 700));
    auto *panel = window->findChild<QWidget *>(u"rightPanel"_s);
    QVERIFY(panel);
    QCOMPARE(panel->width(), 360);
    auto *browser = window->findChild<QTextBrowser *>(u"detailBrowser"_s);
    QVERIFY(browser);
    QVERIFY(!browser->openExternalLinks());
    QCOMPARE(browser->font().family(), u"DejaVu Serif"_s);
    QCOMPARE(browser->font().pointSize(), 11);
    for (const auto &text :
        { u"Yes/No"_s, u"Timeline"_s, u"Modified Celtic Cross"_s, u"Book"_s, u"Quit"_s })
        QVERIFY2(button(*window, text), qPrintable(text));
    // The two are the switches for major arcana and for reversals, which other tests look up by
    // object name.
    QCOMPARE(window->findChildren<Switch *>().size(), 2);
    // One view for each place of the largest spread. Smaller spreads leave the rest hidden, so
    // tests may index 0 to 9 after any deal.
    QCOMPARE(window->views().size(), 10);
    auto *title = feltLabel(*window, u"Rider-Veyle-Ostry Tarot"_s);
    QVERIFY(title);
    QCOMPARE(title->font().family(), u"Z003"_s);
    QCOMPARE(title->font().pointSize(), 32);
    QVERIFY(title->font().italic());
    // The title lies on the felt and must let clicks through to whatever is beneath it.
    QVERIFY(title->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto *controls = window->findChild<QWidget *>(u"controlsBar"_s);
    QVERIFY(controls);
    auto *felt = window->findChild<QWidget *>(u"felt"_s);
    QCOMPARE(felt->size(), QSize(1000, 800));
    // The bar starts at y = 704 and ends at 784, which leaves 16 pixels of felt below it.
    QCOMPARE(controls->geometry(), QRect(0, 800 - 96, 1000, 80));
    // The card layer covers the whole felt, including the strip where the controls bar stands, so
    // positions in the layer and on the felt are the same numbers.
    QCOMPARE(window->findChild<QWidget *>(u"cardLayer"_s)->geometry(), QRect(0, 0, 1000, 800));
}

// On X11 Qt sends every size of the window's icon to the server: the window's own icon stops at
// the sizes desktops draw, where the application's would send its 1024 × 1024 picture again.
void TestMainWindow::windowIconHoldsTheSizesDesktopsDraw()
{
    // A local window that is never shown: the icon must be set by construction alone.
    MainWindow unshown;
    QList<QSize> sizes;
    for (const int side : { 16, 24, 32, 48, 64, 128, 256 })
        sizes.append(QSize(side, side));
    // Compares the complete list in order, so an extra larger size fails the test as surely as a
    // missing one.
    QCOMPARE(unshown.windowIcon().availableSizes(), sizes);
}

void TestMainWindow::startsWithoutWritingSettings()
{
    makeWindow();
    QVERIFY(!window->dealsMajorsOnly());
    QVERIFY(!window->dealsReversed());
    for (auto *toggle : window->findChildren<Switch *>())
        QVERIFY(!toggle->isChecked());
    // init() removed the file, so finding one here would mean that merely starting had written it.
    QVERIFY(!QFileInfo::exists(settingsFile()));
}

void TestMainWindow::restoresSavedSwitches()
{
    {
        // The inner scope matters: QSettings writes its pending changes when it is destroyed, so
        // the file is complete before its time stamp is read.
        QSettings settings(u"org.nivola.Tarot"_s, u"NivolaTarot"_s);
        settings.setValue(u"majorOnly"_s, true);
        settings.setValue(u"allowReversed"_s, true);
    }
    const auto written = QFileInfo(settingsFile()).lastModified();
    // Puts some time between the two writes, so that a rewrite during startup would show as a
    // different time stamp.
    QTest::qWait(20);
    makeWindow();
    QVERIFY(window->dealsMajorsOnly());
    QVERIFY(window->dealsReversed());
    for (auto *toggle : window->findChildren<Switch *>())
        QVERIFY(toggle->isChecked());
    // Restoring the switches sets them from code, and that must not be taken for a user's change
    // and saved again.
    QCOMPARE(QFileInfo(settingsFile()).lastModified(), written);
}

void TestMainWindow::eachSpreadDealsDifferentCards_data()
{
    // The button's text serves both to find the button and to name the row; n is the number of
    // cards the spread must deal.
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<int>("n");
    QTest::newRow("Yes/No") << u"Yes/No"_s << 1;
    QTest::newRow("Timeline") << u"Timeline"_s << 3;
    QTest::newRow("Modified Celtic Cross") << u"Modified Celtic Cross"_s << 10;
}

void TestMainWindow::eachSpreadDealsDifferentCards()
{
    QFETCH(QString, buttonText);
    QFETCH(int, n);
    makeWindow();
    // A ten-card deal first, so that views beyond a smaller spread held cards before.
    window->deal(10);
    // Goes through the button rather than deal(), so the connection between the two is tested as
    // well.
    QTest::mouseClick(button(*window, buttonText), Qt::LeftButton);
    QCOMPARE(window->currentSpreadSize(), n);
    QCOMPARE(window->dealt().size(), n);
    QSet<QString> ids;
    for (const auto &dealt : window->dealt())
        ids.insert(dealt.card.id);
    // The set drops repeated ids, so a card dealt twice makes it smaller than n. With ids 05, 12
    // and 05 it would hold 2 where 3 are expected.
    QCOMPARE(ids.size(), n);
    for (int i = 0; i < 10; ++i) {
        auto *view = window->views().at(i);
        QCOMPARE(view->isVisible(), i < n);
        // A view beyond the spread must give up its card and not just be hidden. For n = 3, views
        // 3 to 9 held cards from the ten-card deal and must now be empty.
        QCOMPARE(view->holdsCard(), i < n);
        if (i < n)
            QCOMPARE(view->currentCard().id, window->dealt().at(i).card.id);
    }
}

void TestMainWindow::majorArcanaOnly()
{
    makeWindow();
    window->toggleMajor(true);
    // The draw varies, so one deal proves little; twenty rounds check 200 cards.
    for (int round = 0; round < 20; ++round) {
        window->deal(10);
        for (const auto &dealt : window->dealt()) {
            bool ok = false;
            const int number = dealt.card.id.toInt(&ok);
            // Major arcana have two-digit ids from "00" to "21". The length check refuses "7",
            // which would pass as a number, and ok refuses text, for which toInt() returns 0.
            QVERIFY2(ok && number >= 0 && number <= 21 && dealt.card.id.size() == 2,
                qPrintable(dealt.card.id));
        }
    }
}

void TestMainWindow::reversals()
{
    makeWindow();
    // Reversals are off in a fresh window, so none of these 100 cards may be turned.
    for (int round = 0; round < 10; ++round) {
        window->deal(10);
        for (const auto &dealt : window->dealt())
            QVERIFY(!dealt.reversed);
    }
    window->toggleReversal(true);
    int reversed = 0;
    for (int round = 0; round < 10; ++round) {
        window->deal(10);
        // A bool adds 0 or 1, so this counts the reversed cards.
        for (const auto &dealt : window->dealt())
            reversed += dealt.reversed;
    }
    // With 100 cards drawn, only the two extremes fail: none reversed, or all of them. The share
    // itself is left open, since it changes from run to run.
    QVERIFY(reversed > 0 && reversed < 100);
    window->deal(3);
    for (int i = 0; i < 3; ++i) {
        const auto &dealt = window->dealt().at(i);
        // The view must turn the card the same way as the dealt record says, or the picture and
        // the reading would disagree.
        QCOMPARE(window->views().at(i)->isReversed(), dealt.reversed);
    }
}

void TestMainWindow::spreadLayoutOnAKnownFelt_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<QPoint>>("places");
    // Top left corners for views of 162 × 306 on a felt of 1000 × 800. In the ten-card spread the
    // upper row ends at 49 + 306 = 355, and the lower one starts 13 pixels further down at 368.
    // Columns are 184 or 185 pixels apart because the positions are rounded to whole pixels.
    QTest::newRow("Yes/No") << 1 << QList<QPoint> { { 418, 49 } };
    QTest::newRow("Timeline") << 3 << QList<QPoint> { { 232, 49 }, { 416, 49 }, { 601, 49 } };
    QTest::newRow("Modified Celtic Cross")
        << 10
        << QList<QPoint> { { 48, 49 }, { 232, 49 }, { 417, 49 }, { 602, 49 }, { 786, 49 },
               { 48, 368 }, { 232, 368 }, { 417, 368 }, { 602, 368 }, { 786, 368 } };
}

void TestMainWindow::spreadLayoutOnAKnownFelt()
{
    QFETCH(int, n);
    QFETCH(QList<QPoint>, places);
    makeWindow();
    window->deal(n);
    // Lets the events that follow the deal run, so that the final geometry is measured.
    QTest::qWait(80);
    for (int i = 0; i < n; ++i)
        QCOMPARE(window->views().at(i)->geometry(), QRect(places.at(i), QSize(162, 306)));
    // The timeline's labels exist for every spread and are merely hidden, so the lookup succeeds
    // for n = 1 and n = 10 as well.
    QCOMPARE(feltLabel(*window, u"Past"_s)->isVisible(), n == 3);
    auto *answer = window->findChild<QLabel *>(u"answerLabel"_s);
    QCOMPARE(answer->isVisible(), n == 1);
    QVERIFY(!feltLabel(*window, u"Rider-Veyle-Ostry Tarot"_s)->isVisible());
}

void TestMainWindow::timelineLabelsStandUnderTheirCards()
{
    makeWindow();
    window->deal(3);
    const QStringList texts { u"Past"_s, u"Present"_s, u"Future"_s };
    int size = 0;
    for (int j = 0; j < 3; ++j) {
        auto *label = feltLabel(*window, texts.at(j));
        QVERIFY(label->isVisible());
        QVERIFY(label->font().italic());
        // The first label sets the size that the other two must share: the three words are fitted
        // together, not one by one.
        if (j == 0)
            size = label->font().pointSize();
        QCOMPARE(label->font().pointSize(), size);
        // The cards end at 49 + 306 = 355, and the labels start 12 pixels below them.
        QCOMPARE(label->y(), 367);
        QCOMPARE(label->height(), 40);
        const auto card = window->views().at(j)->geometry();
        // QRect::center() rounds to whole pixels, so widths of different parity can differ by one
        // although both are centred.
        QVERIFY(qAbs(label->geometry().center().x() - card.center().x()) <= 1);
        // The widest word must fit the card's width of 162 pixels.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(texts.at(j)) <= 162);
    }
}

void TestMainWindow::answerLabelFitsTheCard()
{
    // The smallest window: cards are narrow and long words must shrink.
    makeWindow(QSize(900, 700));
    // The part of the felt left for cards, inside margins of 28 pixels and above 124 pixels kept
    // at the bottom. At this window size the felt is 900 − 396 = 504 wide, so the area runs from x
    // = 28 to 475 and its centre is at 251.
    const auto area = window->findChild<QWidget *>(u"felt"_s)->rect().adjusted(28, 28, -28, -124);
    // Different cards give answers of different length, so several deals try the fitting on more
    // than one word.
    for (int round = 0; round < 8; ++round) {
        window->deal(1);
        const auto &dealt = window->dealt().first();
        auto *answer = window->findChild<QLabel *>(u"answerLabel"_s);
        // The expected text is worked out from the dealt card and its direction, so the test holds
        // for whatever card comes up.
        QCOMPARE(answer->text(), yesNoVerdict(dealt.card, dealt.reversed).answer);
        QVERIFY(answer->isVisible());
        QVERIFY(answer->font().italic());
        const int cardW = window->views().first()->width();
        const int advance = QFontMetrics(answer->font()).horizontalAdvance(answer->text());
        // The font shrinks until the text fits the card, but not below 8 points. Only at that
        // floor may the text be wider than the card.
        QVERIFY(advance <= cardW || answer->font().pointSize() == 8);
        QVERIFY(answer->font().pointSize() <= 32);
        // With an advance of 67 the label is 81 wide, and the check below expects x = 251 − 82 / 2
        // = 210.
        QCOMPARE(answer->width(), advance + 14);
        // Centred on the felt's middle; with an odd width the half pixel goes to the left.
        QCOMPARE(answer->x(), area.center().x() - (answer->width() + 1) / 2);
    }
}

// A deal that follows a resize at once, before the deck's pictures were brought at the new size:
// each view still shows its own card as Qt's loading, smooth scaling and turning give it.
void TestMainWindow::dealRightAfterAResizeShowsFreshPictures()
{
    makeWindow();
    // Reversals are on so that turned pictures are likely to be among the ten compared.
    window->findChild<Switch *>(u"reversalSwitch"_s)->setChecked(true);
    window->deal(10);
    const auto before = window->views().first()->size();
    window->resize(window->size() + QSize(37, 23));
    // Waits just until the new size has reached the views. A longer pause would give the service
    // time to bring the pictures at that size, and the case under test would be gone.
    QTRY_VERIFY(window->views().first()->size() != before);
    window->deal(10);
    for (const auto *view : window->views()) {
        // The reference is made from the image file for this view's size, pixel ratio and
        // direction, independently of the service's cache.
        const auto fresh = freshPicture(Deck::imagePathFor(view->currentCard()),
            view->image()->size(), view->devicePixelRatioF(), view->isReversed());
        // Compared as images, pixel by pixel, so a stretched picture of the old size does not
        // pass.
        QCOMPARE(view->image()->pixmap().toImage(), fresh.toImage());
    }
}

// Once the dealing rests, the dealt cards' entry pictures are decoded on the pool, and a
// click on a card hands its entry the picture so decoded. The next deal lets them go.
// Once the deck's pictures are brought, the window readies what the first deal would pay for,
// out of sight: the start page and the table stay as they were.
void TestMainWindow::preparingForTheFirstDealShowsNothing()
{
    // The pictures may all be brought while the window is first shown.
    QSignalSpy brought(&*pictures, &CardPictures::broughtAll);
    // Built by hand instead of through makeWindow(), because the start page must be read before
    // the window is shown and its events run.
    window = std::make_unique<MainWindow>();
    window->resize(windowForFelt1000x800);
    const auto startPage = window->findChild<QTextBrowser *>(u"detailBrowser"_s)->toHtml();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!brought.isEmpty(), 20000);
    // Leaves time for the preparation that follows the signal, so that anything it showed by
    // mistake would be seen by the checks below.
    QTest::qWait(50);
    QCOMPARE(window->findChild<QTextBrowser *>(u"detailBrowser"_s)->toHtml(), startPage);
    QVERIFY(window->dealt().isEmpty());
    const auto views = window->views();
    // The first view is visible on an empty table because it shows the idle card; the others must
    // stay hidden.
    QVERIFY(views.at(0)->isVisible());
    for (int i = 1; i < views.size(); ++i)
        QVERIFY(views.at(i)->isHidden());
}

void TestMainWindow::entryPicturesAreDecodedAhead()
{
    makeWindow();
    // A second name for the service, needed because the list declared below hides the member of
    // the same name.
    auto &cache = *pictures;
    window->deal(3);
    QStringList pictures;
    for (int i = 0; i < 3; ++i) {
        const auto page = bookPageFor(window->views().at(i)->currentCard());
        pictures.append(CardEntry::fullSizePicture(CardEntry::picturePathOfPage(page)));
        QVERIFY(pictures.last().startsWith(u":/cards/rider-veyle-ostry/1024/"_s));
    }
    // Decoding starts after the deal has rested and runs on the pool, so the test polls for each
    // picture.
    for (const auto &picture : std::as_const(pictures))
        QTRY_VERIFY(cache.holdsDecoded(picture));

    auto *view = window->views().at(1);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    QVERIFY(window->isBookShown());
    // The entry draws the full-size picture decoded ahead, at the entry's size.
    auto *browser = window->findChild<QTextBrowser *>(u"detailBrowser"_s);
    // The document names the picture by a resource path beginning with ":/". Putting "qrc" in
    // front gives the "qrc:/" URL under which the resource is asked for.
    const auto name = documentPictures(browser->document()).value(0).name();
    const auto shown
        = browser->document()->resource(QTextDocument::ImageResource, QUrl(u"qrc"_s + name));
    // The size is in device pixels, so the browser's pixel ratio goes into it; the lookup in the
    // service has to use the same size.
    const auto entrySize = PictureSize::filling(
        QSizeF(entryPictureWidth, entryPictureHeight), browser->devicePixelRatioF());
    // Equal cache keys mean that both pixmaps share the same data. An equal-looking picture
    // decoded a second time would have another key and fail.
    QCOMPARE(
        shown.value<QPixmap>().cacheKey(), cache.scaled(pictures.at(1), entrySize)->cacheKey());

    // A second click on the same card leaves its entry again, so the deal that follows starts from
    // the reading.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    window->deal(1);
    // The new card may by chance be one of the three dealt before. Its picture must then stay, so
    // the loop leaves it out.
    const auto kept = Deck::imagePathFor(window->views().at(0)->currentCard());
    for (const auto &picture : std::as_const(pictures)) {
        if (picture != kept)
            QTRY_VERIFY(!cache.holdsDecoded(picture));
    }
    // The card left on the table keeps its full-size picture for the next resize.
    QTRY_VERIFY(cache.holdsDecoded(Deck::imagePathFor(window->views().at(0)->currentCard())));
}

// The dealt cards' pictures are decoded once the deal has rested, and the others let go of then:
// not the picture of a link pointed at in the meantime, which is likely to be followed next.
void TestMainWindow::aLinkPointedAtKeepsItsPictureOverTheDealsRest()
{
    makeWindow();
    window->deal(1);
    const auto &cards = Deck::instance().cards;
    const auto dealtId = window->views().at(0)->currentCard().id;
    // Picks a card that is not on the table: the second of the deck if the first was dealt,
    // otherwise the first. The dealt card's picture would be kept anyway and prove nothing.
    const auto page = bookPageFor(cards.at(cards.first().id == dealtId ? 1 : 0));
    const auto picture = CardEntry::fullSizePicture(CardEntry::picturePathOfPage(page));
    window->toggleBooks();
    // Sends the browser's own signal with a bare file name, as a link in a page would give it, so
    // no mouse has to be placed over the link.
    emit window->findChild<QTextBrowser *>(u"detailBrowser"_s)
        ->highlighted(QUrl(QFileInfo(page).fileName()));
    QTRY_VERIFY(pictures->holdsDecoded(picture));
    const auto onTable = Deck::imagePathFor(window->views().at(0)->currentCard());
    // The dealt card's picture arrives once the deal has rested, which is also when the others are
    // let go. Waiting for it makes sure that this moment has passed.
    QTRY_VERIFY(pictures->holdsDecoded(onTable));
    // Checked at once and not polled: the picture must still be held, and polling would also
    // accept one that was dropped and fetched again.
    QVERIFY(pictures->holdsDecoded(picture));
}

void TestMainWindow::emptyTableShowsTheIdleCard_data()
{
    // The idle card must look the same whether the window asks for its picture itself or finds the
    // request already made.
    QTest::addColumn<bool>("startedAhead");
    QTest::newRow("window alone") << false;
    QTest::newRow("picture started before the window") << true;
}

void TestMainWindow::emptyTableShowsTheIdleCard()
{
    QFETCH(bool, startedAhead);
    // Pictures left by earlier tests would make both rows alike, so the service is emptied before
    // the window is built.
    pictures->clear();
    if (startedAhead)
        pictures->fetch(Deck::wheelOfFortunePicture());
    makeWindow();
    auto *idle = window->views().first();
    QVERIFY(idle->isVisible());
    QCOMPARE(idle->currentCard().name, u"Wheel of Fortune"_s);
    QVERIFY(!idle->isReversed());
    // The idle card has the size of a dealt one but stands further left: at x = 387, where a
    // single dealt card has 418.
    QCOMPARE(idle->geometry(), QRect(387, 49, 162, 306));
    QCOMPARE(idle->image()->size(), CardView::imageSizeFor(idle->size()));
    const auto picture = idle->image()->pixmap();
    const auto fresh = freshPicture(
        Deck::imagePathFor(idle->currentCard()), idle->image()->size(), idle->devicePixelRatioF());
    QCOMPARE(picture.toImage(), fresh.toImage());
    auto *title = feltLabel(*window, u"Rider-Veyle-Ostry Tarot"_s);
    QVERIFY(title->isVisible());
    // The card ends at 49 + 306 = 355, and the title starts 10 pixels below it.
    QCOMPARE(title->y(), 365);
    QCOMPARE(title->height(), 48);
    // 324 is twice the card's width of 162. The title may reach beyond the card on both sides but
    // stays centred under it.
    QVERIFY(title->width() >= 324);
    QVERIFY(qAbs(title->geometry().center().x() - idle->geometry().center().x()) <= 1);
    for (int i = 1; i < 10; ++i)
        QVERIFY(!window->views().at(i)->isVisible());
    QVERIFY(!window->findChild<QLabel *>(u"answerLabel"_s)->isVisible());
}

void TestMainWindow::panelStatesAndScrollBars()
{
    makeWindow(QSize(900, 700));
    auto *browser = window->findChild<QTextBrowser *>(u"detailBrowser"_s);
    QCOMPARE(browser->source(), QUrl(u"qrc:///html/startup.html"_s));
    QVERIFY(browser->toPlainText().contains(u"Welcome to Nivola Tarot"_s));
    // The start page is shown without scroll bars at all, so a page too tall would be cut off; the
    // height check below guards against that.
    QCOMPARE(browser->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(browser->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The start page fits the smallest panel without scrolling.
    QVERIFY2(browser->document()->size().height() <= browser->viewport()->height(),
        qPrintable(u"%1 > %2"_s.arg(browser->document()->size().height())
                       .arg(browser->viewport()->height())));

    window->deal(10);
    QCOMPARE(browser->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(browser->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(browser->toPlainText().startsWith(u"Modified Celtic Cross"_s));
    QVERIFY(browser->verticalScrollBar()->isVisible());
    // Scrolls to the end first. Without this the value would be 0 before the next deal too, and
    // the check that a new reading starts at its top would prove nothing.
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    window->deal(3);
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(browser->toPlainText().contains(window->dealt().at(1).card.name));
}

// The panel's style sheet reaches its scroll bar; the handle must still be seen against the
// groove, and the bar keep its thickness, so that pages wrap where they did.
void TestMainWindow::panelScrollBarShowsItsHandle()
{
    makeWindow(QSize(900, 700));
    window->deal(10);
    auto *browser = window->findChild<QTextBrowser *>(u"detailBrowser"_s);
    auto *bar = browser->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->width(), 14);
    // QScrollBar::initStyleOption() is protected, so the option is filled by hand from the bar's
    // public values. The style needs range, position and page step to work out where the handle
    // lies.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const auto handle = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    // A new reading is scrolled to its top, so the handle lies at the upper end. It must end more
    // than 20 pixels above the bar's bottom, or the groove sample taken 10 pixels above the bottom
    // could fall on the handle.
    QVERIFY(handle.isValid() && handle.bottom() < bar->height() - 20);
    const auto picture = bar->grab().toImage();
    const auto onHandle = picture.pixelColor(handle.center());
    // Same column as the handle's sample, so the two pixels differ by handle and groove and not by
    // their distance from the bar's edge.
    const auto onGroove = picture.pixelColor(handle.center().x(), bar->height() - 10);
    QVERIFY2(onHandle != onGroove, qPrintable(onHandle.name()));
}

void TestMainWindow::scrollBarIsFinalWithThePage_data()
{
    // Each step is a small command: "deal N" deals N cards, "book" toggles the book, "card" clicks
    // the first dealt card, and any other text is followed as a link. "card" therefore needs a
    // deal before it.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("ten-card reading") << QStringList { u"deal 10"_s };
    QTest::newRow("three cards after ten") << QStringList { u"deal 10"_s, u"deal 3"_s };
    QTest::newRow("ten cards after three") << QStringList { u"deal 3"_s, u"deal 10"_s };
    QTest::newRow("book index") << QStringList { u"deal 10"_s, u"book"_s };
    QTest::newRow("chapter") << QStringList { u"book"_s, u"major-arcana.html"_s };
    QTest::newRow("card page") << QStringList { u"book"_s, u"the-world.htm"_s };
    QTest::newRow("back to the reading") << QStringList { u"deal 10"_s, u"book"_s, u"book"_s };
    QTest::newRow("a card's entry and back") << QStringList { u"deal 10"_s, u"card"_s, u"card"_s };
}

// The scroll bar a page needs is in place when the page is: nothing about it changes once
// the events after the step have run.
void TestMainWindow::scrollBarIsFinalWithThePage()
{
    QFETCH(QStringList, steps);
    makeWindow(QSize(900, 700));
    auto *browser = window->findChild<QTextBrowser *>(u"detailBrowser"_s);
    auto *bar = browser->verticalScrollBar();
    // Takes down everything that could shift the page or the bar. The visibility becomes 0 or 1,
    // so that one list comparison covers it all.
    const auto state = [bar] {
        return QList<int> { bar->isVisible(), bar->minimum(), bar->maximum(), bar->pageStep(),
            bar->value() };
    };
    for (const auto &step : std::as_const(steps)) {
        // Cuts off the five characters of "deal ", so "deal 10" gives 10.
        if (step.startsWith(u"deal "_s))
            window->deal(step.mid(5).toInt());
        else if (step == u"book"_s)
            window->toggleBooks();
        else if (step == u"card"_s)
            window->onCardClicked(window->dealt().first().card, window->dealt().first().reversed);
        else
            emit browser->anchorClicked(QUrl(step));
        // Read before control returns to the event loop. A layout put off to a later event would
        // show as a difference after the wait.
        const auto atOnce = state();
        QTest::qWait(100);
        QCOMPARE(state(), atOnce);
    }
}

void TestMainWindow::switchesPersistWithoutRedealing()
{
    makeWindow();
    window->deal(3);
    // A copy, so it still holds the old cards if the window were to deal again.
    const auto before = window->dealt();
    auto *browser = window->findChild<QTextBrowser *>(u"detailBrowser"_s);
    // The panel's whole HTML is kept, so that any change of the reading shows, not just a change
    // of cards.
    const auto panel = browser->toHtml();
    auto *majors = window->findChild<Switch *>(u"majorSwitch"_s);
    auto *reversal = window->findChild<Switch *>(u"reversalSwitch"_s);
    QTest::mouseClick(majors, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(reversal, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(window->dealsMajorsOnly());
    QVERIFY(window->dealsReversed());
    QCOMPARE(window->dealt().size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(window->dealt().at(i).card.id, before.at(i).card.id);
    QCOMPARE(browser->toHtml(), panel);
    {
        // Read while the window is still open: the switches are saved when they are clicked and
        // not when the window closes.
        const QSettings settings(u"org.nivola.Tarot"_s, u"NivolaTarot"_s);
        QCOMPARE(settings.value(u"majorOnly"_s).toBool(), true);
        QCOMPARE(settings.value(u"allowReversed"_s).toBool(), true);
    }
    // A restart brings them back.
    window.reset();
    // init() does not run within a test, so the settings file saved above is still there for the
    // new window.
    makeWindow();
    QVERIFY(window->findChild<Switch *>(u"majorSwitch"_s)->isChecked());
    QVERIFY(window->findChild<Switch *>(u"reversalSwitch"_s)->isChecked());
    // Turning a restored switch off must be saved as well, not only turning it on.
    QTest::mouseClick(window->findChild<Switch *>(u"majorSwitch"_s), Qt::LeftButton);
    QCOMPARE(
        QSettings(u"org.nivola.Tarot"_s, u"NivolaTarot"_s).value(u"majorOnly"_s).toBool(), false);
}

void TestMainWindow::followsResizes()
{
    makeWindow();
    window->deal(10);
    QTest::qWait(80);
    window->resize(1600, 1050);
    QTest::qWait(50);
    auto *felt = window->findChild<QWidget *>(u"felt"_s);
    // The expected places come from the layout code itself; its actual numbers are pinned by
    // spreadLayoutOnAKnownFelt(). Here it matters that the views follow the new felt.
    const auto expected = SpreadGeometry::forLayer(felt->size());
    QCOMPARE(window->views().at(9)->geometry(),
        QRect(expected.cardPositions(10).at(9), expected.viewSize()));
    QCOMPARE(window->findChild<QWidget *>(u"rightPanel"_s)->width(), 360);
    // The panel keeps its width, and the felt takes the rest: 1600 − 396 = 1204.
    QCOMPARE(felt->width(), 1600 - 12 - 12 - 12 - 360);
    // A size below the minimum is raised to it, so asking for 500 × 400 gives 900 × 700.
    window->resize(500, 400);
    QCOMPARE(window->size(), QSize(900, 700));
}

void TestMainWindow::clearTable()
{
    makeWindow();
    window->deal(3);
    // Called by name through the meta-object system. The call returns false if no invokable method
    // of that name exists, so renaming it fails here at run time and not when compiling.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "clearTable"));
    QCOMPARE(window->currentSpreadSize(), 0);
    QVERIFY(window->dealt().isEmpty());
    for (auto *view : window->views()) {
        // The first view is exempt because it goes back to showing the idle card on an empty
        // table.
        QVERIFY(!view->holdsCard() || view == window->views().first());
    }
    auto *browser = window->findChild<QTextBrowser *>(u"detailBrowser"_s);
    QVERIFY(browser->toPlainText().contains(u"Welcome to Nivola Tarot"_s));
}

void TestMainWindow::quitEndsTheLoopWithZero()
{
    makeWindow();
    // The timer fires once exec() is running. A click made before that would have no loop to end.
    QTimer::singleShot(0, this, [this] { button(*window, u"Quit"_s)->click(); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestMainWindow::quitWhilePicturesAreMade_data()
{
    // The flag chooses what is under way when Quit is pressed: a window resize or a ten-card deal.
    QTest::addColumn<bool>("resize");
    QTest::newRow("mid-deal") << false;
    QTest::newRow("mid-resize") << true;
}

// Quit pressed while the picture service's pool still decodes and scales pictures asked for
// ahead, amid a deal or a resize. The service then goes with jobs in flight, as main's goes
// before the application object: none is left on its way (the sanitizer run sees the rest).
void TestMainWindow::quitWhilePicturesAreMade()
{
    QFETCH(bool, resize);
    // With pictures already held there would be little left to make, and the service could be idle
    // by the time it is destroyed.
    pictures->clear();
    makeWindow();
    window->findChild<Switch *>(u"reversalSwitch"_s)->setChecked(true);
    // Requests, deal or resize, and the click on Quit run in one go without returning to the event
    // loop, so the pool gets little time to finish first.
    QTimer::singleShot(0, this, [this, resize] {
        const auto size = PictureSize::covering(QSize(150, 260), window->devicePixelRatioF());
        // Asks for the whole deck at once, which gives the pool a long queue.
        for (const auto &card : Deck::instance().cards)
            pictures->fetchScaled(Deck::imagePathFor(card), size);
        if (resize)
            window->resize(window->size() - QSize(90, 60));
        else
            window->deal(10);
        button(*window, u"Quit"_s)->click();
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    // The window goes first, because it uses the service that is destroyed next.
    window.reset();
    // Gone with its jobs in flight, as main's service goes after the window.
    pictures.reset();
    // The service must also withdraw itself as the shared instance, or later callers would reach a
    // destroyed object.
    QVERIFY(!CardPictures::instance());
    // The fixture lives on and the next row begins with pictures->clear(), which needs an object
    // in the optional.
    pictures.emplace();
}

// The macro's main() creates the QApplication before the fixture, so the picture service, a member
// of the fixture, finds the application object in place. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
