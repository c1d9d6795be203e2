/*
 * Drives a real main window with mouse clicks, key presses and a few direct calls, then checks
 * what the book browser, the cards on the felt and the buttons show. A new window on the start
 * page is made before a test and destroyed after it, while the picture cache lives through the
 * whole run. Tests compare the window's own state (book shown, open entry, dealt cards) with the
 * browser's text, the enabled controls and the cards' opacity. URLs bound for the desktop go to a
 * recording handler, which tests of the program's own links take out and put back.
 */
#include "book/bookpages.h"
#include "book/bookurl.h"
#include "book/cardentry.h"
#include "book/desktopurls.h"
#include "deck/deck.h"
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/mainwindow.h"
#include "ui/picturesize.h"
#include "ui/switch.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QUrl startPage(u"qrc:///html/startup.html"_s);
// A resource path in the ":" spelling, which is how an entry's image is named in the document.
// Looking the same image up as a document resource takes the "qrc:" spelling instead.
const QString pictureFolder = u":/cards/rider-veyle-ostry/512/"_s;

// A view without an opacity effect is drawn at full strength and so counts as 1.0. The cast gives
// null both when there is no effect and when the effect is of another kind.
double opacityOf(const CardView *view)
{
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

} // namespace

// Stops the test at the first wrong detail of an entry instead of running on from a bad state.
#define VERIFY_ENTRY(card)                                                                         \
    do {                                                                                           \
        verifyEntry(card);                                                                         \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// Qt Test runs the private slots as tests, in the order they are declared, and pairs a slot with
// its _data slot by name. The helpers are therefore plain private methods; a helper without
// parameters among the slots would be run as a test.
class TestBookWindow : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    CardPictures pictures;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyCardOpensItsEntry();
    void indexLinkToChapterShowsThePage();
    void indexLinkToCardOpensItsEntry();
    void cardLinkUnderThePointerDecodesAhead();
    void entryFromLinkOffTheFeltClosesWithBook();
    void entryFromLinkOffTheFeltClosesBackToReading();
    void entryFromLinkOnTheFeltClosesWithTheCard();
    void wholePageFromTheEntry();
    void linksLeavingTheBook_data();
    void linksLeavingTheBook();

    void startPageLinksWorkTheControls_data();
    void startPageLinksWorkTheControls();
    void startPageLinkLaysOutCards();
    void programLinksNamingNothingDoNothing();
    void bookWithNothingDealt();
    void dealWhileInBookIndex();
    void entryOfDealtCard();
    void cardWithoutPageChangesNothing();
    void clearTableKeepsEntryState();

private:
    QTextBrowser *browser() const;
    QPushButton *button(const char *name) const;
    QList<QWidget *> dealControls() const;
    // QVERIFY and QCOMPARE leave the function with a plain return, so helpers that check have to
    // return void. Helpers that return a value leave the checking to their caller.
    void verifyDealControls(bool enabled) const;
    QPoint linkPoint(const QString &href) const;
    void clickLink(const QString &href) const;
    void clickButton(const char *name) const;
    void verifyEntry(const Card &card) const;

    // Holds a window from init to cleanup, so a pointer to a browser, button or view must not be
    // kept from one test to the next.
    std::unique_ptr<MainWindow> window;
    // URLs in the order the recording handler received them; emptied before a test, so a test sees
    // its own links alone.
    QList<QUrl> handedToDesktop;
};

void TestBookWindow::initTestCase()
{
    useTemporarySettings();
    setupApplicationFonts(*qApp);
    // The handler captures this object, so it must not stay installed after the object is gone;
    // cleanupTestCase takes it out.
    DesktopUrls::setHandler([this](const QUrl &url) { handedToDesktop.append(url); });
}

void TestBookWindow::cleanupTestCase()
{
    DesktopUrls::setHandler({});
}

// Runs before each test and again before each data row. If a check here fails, Qt Test skips that
// test, so the tests can take the exposed window, the idle card and the start page for granted.
void TestBookWindow::init()
{
    handedToDesktop.clear();
    window = std::make_unique<MainWindow>();
    window->show();
    window->resize(1600, 1050);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The empty table shows its idle card once the first layout pass has run.
    QTRY_VERIFY(window->views().at(0)->holdsCard());
    QCOMPARE(browser()->source(), startPage);
}

// Runs after a failed test as well, so a window left with an open entry or a dealt spread does not
// reach the next test.
void TestBookWindow::cleanup()
{
    window.reset();
}

QTextBrowser *TestBookWindow::browser() const
{
    return window->findChild<QTextBrowser *>(u"detailBrowser"_s);
}

QPushButton *TestBookWindow::button(const char *name) const
{
    return window->findChild<QPushButton *>(QString::fromLatin1(name));
}

// The Book button is left out on purpose: with an entry open these controls are disabled, while
// Book may be enabled or not, depending on whether the entry's card lies on the felt. Tests check
// it separately.
QList<QWidget *> TestBookWindow::dealControls() const
{
    return { button("yesNoButton"), button("timelineButton"), button("celticCrossButton"),
        window->findChild<Switch *>(u"majorSwitch"_s),
        window->findChild<Switch *>(u"reversalSwitch"_s) };
}

void TestBookWindow::verifyDealControls(bool enabled) const
{
    for (const auto *control : dealControls()) {
        // A child that was not found is null here, so a renamed control fails the test before it
        // is used.
        QVERIFY(control);
        QVERIFY2(control->isEnabled() == enabled, qPrintable(control->objectName()));
    }
}

// Where a user would click a text link: the middle of its first line, scrolled into view.
QPoint TestBookWindow::linkPoint(const QString &href) const
{
    auto *document = browser()->document();
    for (auto block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const auto fragment = it.fragment();
            const auto format = fragment.charFormat();
            // The href is compared as the page writes it, so a relative link is passed as
            // "index.html" and not as a full URL. A picture inside a link is a fragment with an
            // href too; it is passed over so that the click lands on text.
            if (!format.isAnchor() || format.anchorHref() != href || format.isImageFormat())
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            // Scrolling has to come before measuring, because cursorRect answers in viewport
            // coordinates, and these shift when the view scrolls.
            browser()->setTextCursor(cursor);
            browser()->ensureCursorVisible();
            const auto start = browser()->cursorRect(cursor);
            // One position further on is the far edge of the link's first character. With the two
            // cursor positions at x 40 and 48 the point lies at x 44, inside the character and not
            // on the link's border.
            cursor.setPosition(fragment.position() + 1);
            const auto afterFirst = browser()->cursorRect(cursor);
            return QPoint((start.x() + afterFirst.x()) / 2, start.center().y());
        }
    }
    // The null point means that no text link has this href; clickLink reports it as a failure.
    return {};
}

void TestBookWindow::clickLink(const QString &href) const
{
    const auto point = linkPoint(href);
    QVERIFY2(!point.isNull(), qPrintable(u"no link to "_s + href));
    // Makes sure the browser itself sees the link at this point before the click, so that a wrong
    // position is not mistaken for a link that does nothing.
    QCOMPARE(browser()->anchorAt(point), href);
    // The viewport is the target because a scroll area receives its mouse events there, and
    // linkPoint measures in its coordinates.
    QTest::mouseClick(browser()->viewport(), Qt::LeftButton, {}, point);
}

void TestBookWindow::clickButton(const char *name) const
{
    auto *target = button(name);
    QVERIFY(target);
    // A click on a disabled button has no effect, so this check also serves tests as proof that
    // the button is a usable way on or back.
    QVERIFY(target->isEnabled());
    QTest::mouseClick(target, Qt::LeftButton);
}

// Walks the document block by block in a fixed order: title, picture, an empty block, then four
// lines of text. The expected title and description come from the card's own page, so one check
// fits the whole deck.
void TestBookWindow::verifyEntry(const Card &card) const
{
    const auto *document = browser()->document();
    const auto page = BookPages::readPage(bookPageFor(card));
    QVERIFY2(!page.isEmpty(), qPrintable(card.name));

    auto block = document->begin();
    QCOMPARE(block.text(), BookPages::heading(page));
    QCOMPARE(block.blockFormat().bottomMargin(), 6.0);
    const auto title = block.begin().fragment().charFormat();
    QCOMPARE(title.fontPointSize(), 16.0);
    QCOMPARE(title.fontWeight(), 700);
    QCOMPARE(title.foreground().color(), QColor(u"#4a2d0a"_s));
    // The font family is read from the application's property and not written out here, so the
    // check follows whichever serif font was set up.
    QVERIFY(
        title.fontFamilies().toStringList().contains(qApp->property("fontSerifFamily").toString()));

    block = block.next();
    const auto picture = block.begin().fragment().charFormat();
    QVERIFY2(picture.isImageFormat(), qPrintable(card.name));
    QCOMPARE(picture.toImageFormat().name(), pictureFolder + card.file);
    QCOMPARE(picture.toImageFormat().width(), 190.0);
    QCOMPARE(picture.toImageFormat().height(), 333.91915641476277);

    block = block.next();
    QCOMPARE(block.text(), QString());

    // The first paragraph of every card page is the picture's description, then the upright
    // and the reversed meaning and the way to the whole page, separated by line breaks.
    QStringList lines;
    // Takes in all blocks that are left, so the count below fails for an extra paragraph as well
    // as for a missing one.
    for (block = block.next(); block.isValid(); block = block.next()) {
        lines.append(block.text());
        QCOMPARE(block.blockFormat().topMargin(), 6.0);
        QCOMPARE(block.begin().fragment().charFormat().fontPointSize(), 13.0);
    }
    QCOMPARE(lines.size(), 4);
    QVERIFY(!lines.at(0).isEmpty());
    QVERIFY2(lines.at(1).startsWith(u"Upright: "_s), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).startsWith(u"Reversed: "_s), qPrintable(lines.at(2)));
    QCOMPARE(lines.at(3), u"Press W, or right-click here, to switch between this entry and the card’s whole page."_s);
    // A "<" would be markup from the page shown as text, and a line that changes when trimmed has
    // stray space at an end.
    for (const auto &line : std::as_const(lines))
        QVERIFY2(!line.contains(u'<') && line == line.trimmed(), qPrintable(line));
    // The description must stand in the page's source word for word, which ties the entry to the
    // right card.
    QVERIFY(page.contains(lines.at(0)));
}

void TestBookWindow::everyCardOpensItsEntry()
{
    const auto &cards = Deck::instance().cards;
    QCOMPARE(cards.size(), 78);
    for (const auto &card : cards) {
        // Calling by name goes through Qt's meta-object system and returns false if the window has
        // no invokable method with these arguments, so the name and signature are checked too.
        QVERIFY(QMetaObject::invokeMethod(
            window.get(), "onCardClicked", Q_ARG(Card, card), Q_ARG(bool, false)));
        QVERIFY2(window->isBookShown(), qPrintable(card.name));
        QCOMPARE(window->openEntryId(), card.id);
        VERIFY_ENTRY(card);

        // Closing the entry brings back the start page, so the next card begins from the same
        // state as the first.
        window->onCardClicked(card, true);
        QVERIFY(!window->isBookShown());
        QVERIFY(window->openEntryId().isEmpty());
        QCOMPARE(browser()->source(), startPage);
        QVERIFY(!browser()->toPlainText().contains(u"Upright:"_s));
    }

    // verifyEntry takes its expected title from BookPages::heading, so an error there would go
    // unnoticed; this compares one title with its literal text.
    window->onCardClicked(deckCard(u"The Fool"_s), false);
    QCOMPARE(browser()->document()->begin().text(), u"Zero. The Fool"_s);
    // Only the first paragraph of the page is shown.
    QVERIFY(!browser()->toPlainText().contains(u"Symbols."_s));
}

void TestBookWindow::indexLinkToChapterShowsThePage()
{
    clickButton("bookButton");
    QVERIFY(window->isBookShown());
    // The index is the book without an entry: isBookShown is true while the open entry's id is
    // empty.
    QVERIFY(window->openEntryId().isEmpty());
    QVERIFY(browser()->toPlainText().contains(u"Chapters"_s));

    clickLink(u"major-arcana.html"_s);
    QCOMPARE(browser()->source(), QUrl(u"qrc:///html/major-arcana.html"_s));
    QCOMPARE(browser()->document()->begin().text(), u"2. The Major Arcana"_s);
    QVERIFY(window->isBookShown());
    QVERIFY(window->openEntryId().isEmpty());
    QCOMPARE(browser()->document()->defaultFont().pointSize(), 13);
    QCOMPARE(browser()->document()->defaultFont().family(),
        qApp->property("fontSerifFamily").toString());
    // Reading the index or a chapter leaves dealing possible; an open entry disables it.
    verifyDealControls(true);
    QVERIFY(button("bookButton")->isEnabled());
    // The link was followed inside the browser, so nothing reached the recording handler.
    QVERIFY(handedToDesktop.isEmpty());

    // A chapter's own links work the same way.
    clickLink(u"index.html"_s);
    QVERIFY(browser()->toPlainText().contains(u"Chapters"_s));
    QVERIFY(window->isBookShown());
}

void TestBookWindow::indexLinkToCardOpensItsEntry()
{
    clickButton("bookButton");
    clickLink(u"the-world.htm"_s);
    const auto &world = deckCard(u"The World"_s);
    QCOMPARE(window->openEntryId(), world.id);
    QVERIFY(window->isBookShown());
    QCOMPARE(browser()->document()->begin().text(), u"XXI. The World"_s);
    VERIFY_ENTRY(world);
    QVERIFY(handedToDesktop.isEmpty());
}

// The entry's picture of a card link under the pointer is decoded before the click, and the
// entry shows that very picture.
void TestBookWindow::cardLinkUnderThePointerDecodesAhead()
{
    clickButton("bookButton");
    const auto page = bookPageFor(deckCard(u"The World"_s));
    const auto picture = CardEntry::fullSizePicture(CardEntry::picturePathOfPage(page));
    auto &cache = pictures;
    // Earlier tests share this cache and have shown this card's picture, so what is decoded is
    // dropped first. Without this the test could pass without any decoding ahead.
    cache.keepDecodedOnly({});
    QVERIFY(!cache.holdsDecoded(picture));
    // A chapter's link leaves the picture alone.
    // The pointer's moves come as the display server reports them: a client may not move the
    // pointer itself on every display.
    const auto movePointer = [this](const QString &href) {
        // linkPoint answers in viewport coordinates and the move is sent to the native window,
        // hence the mapping between the two.
        QTest::mouseMove(
            window->windowHandle(), browser()->viewport()->mapTo(window.get(), linkPoint(href)));
    };
    movePointer(u"major-arcana.html"_s);
    QVERIFY(!cache.holdsDecoded(picture));
    movePointer(u"the-world.htm"_s);
    // Waits for the picture, and does so before the click, so it is the pointer's move that caused
    // the decoding and not the opening of the entry.
    QTRY_VERIFY(cache.holdsDecoded(picture));
    clickLink(u"the-world.htm"_s);
    const auto name = documentPictures(browser()->document()).value(0).name();
    // The name begins with ":", so putting "qrc" in front makes a URL such as
    // qrc:/cards/rider-veyle-ostry/512/ followed by the file name.
    const auto shown
        = browser()->document()->resource(QTextDocument::ImageResource, QUrl(u"qrc"_s + name));
    // The size depends on the screen's device pixel ratio, so it is worked out from the browser
    // and not fixed.
    const auto entrySize = PictureSize::filling(
        QSizeF(entryPictureWidth, entryPictureHeight), browser()->devicePixelRatioF());
    // Pixmaps have equal cache keys when they share the same data, so this proves the entry uses
    // the cache's picture and not a second copy that looks the same.
    QCOMPARE(shown.value<QPixmap>().cacheKey(), cache.scaled(picture, entrySize)->cacheKey());
}

void TestBookWindow::entryFromLinkOffTheFeltClosesWithBook()
{
    clickButton("bookButton");
    clickLink(u"the-world.htm"_s);
    QCOMPARE(window->openEntryId(), deckCard(u"The World"_s).id);

    // No card on the felt can close this entry, so Book stays the way back.
    QVERIFY(button("bookButton")->isEnabled());
    verifyDealControls(false);
    // Taken with the entry open, so that the comparison after the click shows that the idle card
    // changed nothing.
    const auto html = browser()->toHtml();
    QTest::mouseClick(window->views().at(0), Qt::LeftButton);
    QCOMPARE(browser()->toHtml(), html);
    QCOMPARE(window->openEntryId(), deckCard(u"The World"_s).id);

    clickButton("bookButton");
    QVERIFY(!window->isBookShown());
    QVERIFY(window->openEntryId().isEmpty());
    // Closing leads to the start page and not to the index from which the entry was opened.
    QCOMPARE(browser()->source(), startPage);
    QVERIFY(!browser()->toPlainText().contains(u"XXI. The World"_s));
    verifyDealControls(true);
    QVERIFY(button("bookButton")->isEnabled());
}

void TestBookWindow::entryFromLinkOffTheFeltClosesBackToReading()
{
    clickButton("timelineButton");
    QCOMPARE(window->dealt().size(), 3);
    const auto reading = browser()->toPlainText();

    clickButton("bookButton");
    QString target;
    // Picks the first card in deck order that is not among the three dealt. With 78 cards in the
    // deck there is one whatever was dealt, so the test does not depend on the deal.
    for (const auto &card : std::as_const(Deck::instance().cards)) {
        const bool dealt = std::any_of(window->dealt().cbegin(), window->dealt().cend(),
            [&card](const auto &d) { return d.card.id == card.id; });
        if (!dealt) {
            target = QFileInfo(bookPageFor(card)).fileName();
            break;
        }
    }
    clickLink(target);
    QVERIFY(!window->openEntryId().isEmpty());
    QVERIFY(button("bookButton")->isEnabled());
    verifyDealControls(false);
    // The open card is none of the three, so all of them are dimmed. The opacity is polled because
    // it need not have its final value right after the click.
    for (int i = 0; i < 3; ++i)
        QTRY_COMPARE(opacityOf(window->views().at(i)), 0.28);

    clickButton("bookButton");
    QVERIFY(!window->isBookShown());
    QVERIFY(window->openEntryId().isEmpty());
    // With cards dealt, closing the entry brings back the text of the reading, not the start page.
    QCOMPARE(browser()->toPlainText(), reading);
    verifyDealControls(true);
    for (int i = 0; i < 3; ++i)
        QTRY_COMPARE(opacityOf(window->views().at(i)), 1.0);
}

void TestBookWindow::entryFromLinkOnTheFeltClosesWithTheCard()
{
    auto *idle = window->views().at(0);
    const auto &wheel = deckCard(u"Wheel of Fortune"_s);
    // The test rests on the idle card being this one: its link opens the entry of a card that lies
    // on the felt.
    QCOMPARE(idle->currentCard().id, wheel.id);

    clickButton("bookButton");
    clickLink(u"wheel-of-fortune.htm"_s);
    QCOMPARE(window->openEntryId(), wheel.id);
    // The card itself closes the entry here, so Book is disabled, unlike for an entry whose card
    // is not on the felt.
    QVERIFY(!button("bookButton")->isEnabled());
    verifyDealControls(false);

    QTest::mouseClick(idle, Qt::LeftButton);
    QVERIFY(!window->isBookShown());
    QCOMPARE(browser()->source(), startPage);
    QVERIFY(button("bookButton")->isEnabled());
    verifyDealControls(true);
}

// From a card's entry the key W shows the card's whole page as the book shows a chapter, and
// again returns to the entry; the entry stays the open one, so Back and the card on the felt
// lead back.
void TestBookWindow::wholePageFromTheEntry()
{
    auto *idle = window->views().at(0);
    const auto &wheel = deckCard(u"Wheel of Fortune"_s);
    const auto page = bookPageFor(wheel);
    // Keys go where the user's focus is, as they do on the desktop.
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        auto *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key, modifiers);
    };
    // Without an active window no widget has the focus, and the keys would go to the window
    // itself.
    QVERIFY(makeActiveWindow(window.get()));
    QTest::mouseClick(idle, Qt::LeftButton);
    verifyEntry(wheel);

    press(Qt::Key_W);
    QCOMPARE(browser()->source(), pathToUrl(page));
    QVERIFY(browser()->toPlainText().contains(u"A question to sit with"_s));
    QCOMPARE(browser()->document()->defaultFont().pointSize(), 13);
    // Reached from the start page, which hides them, the long page has its scroll bar.
    QCOMPARE(browser()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(window->openEntryId(), wheel.id);
    QVERIFY(!button("bookButton")->isEnabled());
    verifyDealControls(false);

    // Alt+Left is the Back key; from the whole page it leads to the entry, just as W does.
    press(Qt::Key_Left, Qt::AltModifier);
    verifyEntry(wheel);

    press(Qt::Key_W);
    QCOMPARE(browser()->source(), pathToUrl(page));
    press(Qt::Key_W);
    verifyEntry(wheel);
    press(Qt::Key_W);
    QCOMPARE(browser()->source(), pathToUrl(page));

    // A link to a card's page there opens that card's entry.
    static const QRegularExpression cardLink(u"href=\"([^\"/]+\\.htm)\""_s);
    const auto href = cardLink.match(BookPages::readPage(page)).captured(1);
    const auto &cards = Deck::instance().cards;
    const auto linked = std::find_if(cards.cbegin(), cards.cend(),
        [&href](const Card &card) { return QFileInfo(bookPageFor(card)).fileName() == href; });
    QVERIFY2(linked != cards.cend(), qPrintable(href));
    clickLink(href);
    verifyEntry(*linked);
    // One step back from the other card's entry is the whole page, and the open entry must change
    // back to this card with it. Otherwise the card on the felt could not close the book below.
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser()->source(), pathToUrl(page));
    QCOMPARE(window->openEntryId(), wheel.id);

    QTest::mouseClick(idle, Qt::LeftButton);
    QVERIFY(!window->isBookShown());
    QCOMPARE(browser()->source(), startPage);
    verifyDealControls(true);
}

void TestBookWindow::linksLeavingTheBook_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QUrl>("handed");
    QTest::newRow("web") << u"https://example.org/"_s << QUrl(u"https://example.org/"_s);
    QTest::newRow("mail") << u"mailto:reader@example.org"_s << QUrl(u"mailto:reader@example.org"_s);
    // A relative link is resolved against the document's base URL first, so "no-such-page.html"
    // arrives as the full qrc URL. As there is no such page, it goes to the handler like a web
    // link.
    QTest::newRow("broken page") << u"no-such-page.html"_s
                                 << QUrl(u"qrc:///html/no-such-page.html"_s);
}

void TestBookWindow::linksLeavingTheBook()
{
    QFETCH(QString, href);
    QFETCH(QUrl, handed);

    clickButton("bookButton");
    auto *document = browser()->document();
    // The inserted links are resolved against this base, and the "broken page" row counts on it.
    QCOMPARE(document->baseUrl(), QUrl(u"qrc:///html/"_s));
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::Start);
    cursor.insertHtml(u"<p><a href=\""_s + href + u"\">Elsewhere</a></p>"_s);
    // Recorded after the link is inserted, so a difference later on can come from the click alone.
    const auto html = browser()->toHtml();
    const auto source = browser()->source();

    clickLink(href);
    // Comparing the whole list also rules out a link that is handed over twice.
    QCOMPARE(handedToDesktop, QList<QUrl> { handed });
    QCOMPARE(browser()->toHtml(), html);
    QCOMPARE(browser()->source(), source);
    QVERIFY(window->isBookShown());
    QVERIFY(window->openEntryId().isEmpty());
    verifyDealControls(true);
}

void TestBookWindow::startPageLinksWorkTheControls_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<int>("spreadSize");
    QTest::addColumn<bool>("bookShown");
    QTest::newRow("Yes/No") << u"nivola:yes-no"_s << 1 << false;
    QTest::newRow("Timeline") << u"nivola:timeline"_s << 3 << false;
    QTest::newRow("Modified Celtic Cross") << u"nivola:celtic-cross"_s << 10 << false;
    // Book deals nothing, so the spread size stays 0 while the book is shown.
    QTest::newRow("Book") << u"nivola:book"_s << 0 << true;
}

// The start page's spread names and Book are links that do what their buttons do, received by
// the program itself through the desktop's URL service.
void TestBookWindow::startPageLinksWorkTheControls()
{
    QFETCH(QString, href);
    QFETCH(int, spreadSize);
    QFETCH(bool, bookShown);
    // With the recording handler in place the link would merely be noted down. setHandler returns
    // the handler it replaces, so it can be put back after the click.
    const auto testHandler = DesktopUrls::setHandler({});
    clickLink(href);
    // Reached even if clickLink fails, since a failed check returns from clickLink alone; later
    // tests keep their recording handler.
    DesktopUrls::setHandler(testHandler);
    QCOMPARE(window->currentSpreadSize(), spreadSize);
    QCOMPARE(window->isBookShown(), bookShown);
    if (bookShown)
        QCOMPARE(browser()->document()->baseUrl(), QUrl(u"qrc:///html/"_s));
}

// The start page's link for a deck of one's own opens the dialog that lays its cards out.
void TestBookWindow::startPageLinkLaysOutCards()
{
    const auto testHandler = DesktopUrls::setHandler({});
    clickLink(u"nivola:lay-out"_s);
    DesktopUrls::setHandler(testHandler);
    QDialog *dialog = nullptr;
    // Looks the dialog up again on each try, because it may appear some time after the click. The
    // assignment inside the condition keeps the pointer for the line below.
    QTRY_VERIFY((dialog = window->findChild<QDialog *>(u"layOutDialog"_s)) && dialog->isVisible());
    // Dismissing the dialog must leave the table empty and the start page in place.
    dialog->reject();
    QCOMPARE(window->currentSpreadSize(), 0);
    QCOMPARE(browser()->source(), startPage);
}

// A page can do no more through the program's links than the buttons can.
void TestBookWindow::programLinksNamingNothingDoNothing()
{
    clickButton("bookButton");
    auto *document = browser()->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::Start);
    const QStringList hrefs { u"nivola:quit"_s, u"nivola:timeline?spread=10"_s,
        u"nivola://timeline"_s, u"nivola:/etc/passwd"_s };
    for (const auto &href : hrefs)
        cursor.insertHtml(u"<p><a href=\""_s + href + u"\">Nothing</a></p>"_s);
    // Taken once all four links are in the page, so the comparison at the end covers the clicks
    // and not the insertions.
    const auto html = browser()->toHtml();
    const auto testHandler = DesktopUrls::setHandler({});
    for (const auto &href : hrefs)
        clickLink(href);
    DesktopUrls::setHandler(testHandler);
    QVERIFY(window->isVisible());
    QCOMPARE(window->currentSpreadSize(), 0);
    QVERIFY(window->isBookShown());
    QCOMPARE(browser()->toHtml(), html);
}

void TestBookWindow::bookWithNothingDealt()
{
    clickButton("bookButton");
    QVERIFY(window->isBookShown());
    QVERIFY(browser()->toPlainText().contains(u"Chapters"_s));
    verifyDealControls(true);

    // Cards on the felt do nothing while the book is open.
    const auto html = browser()->toHtml();
    QTest::mouseClick(window->views().at(0), Qt::LeftButton);
    QCOMPARE(browser()->toHtml(), html);
    QVERIFY(window->openEntryId().isEmpty());

    clickButton("bookButton");
    QVERIFY(!window->isBookShown());
    QCOMPARE(browser()->source(), startPage);
    QVERIFY(!browser()->toPlainText().contains(u"Chapters"_s));
}

void TestBookWindow::dealWhileInBookIndex()
{
    clickButton("bookButton");
    clickButton("timelineButton");
    QCOMPARE(window->dealt().size(), 3);
    // The reading replaces the index in the browser, yet the book still counts as shown. That is
    // why the dealt card below does not react until Book has been pressed.
    QVERIFY(window->isBookShown());
    const auto reading = browser()->toPlainText();
    QVERIFY(!reading.contains(u"Chapters"_s));
    QVERIFY(reading.contains(window->dealt().at(0).card.name));

    auto *first = window->views().at(0);
    QTRY_VERIFY(first->isVisible());
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(window->openEntryId().isEmpty());
    QCOMPARE(browser()->toPlainText(), reading);

    // Ends the book state without changing the text, after which the same click on the same card
    // opens its entry.
    clickButton("bookButton");
    QVERIFY(!window->isBookShown());
    QCOMPARE(browser()->toPlainText(), reading);

    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(window->openEntryId(), window->dealt().at(0).card.id);
}

void TestBookWindow::entryOfDealtCard()
{
    clickButton("celticCrossButton");
    QCOMPARE(window->dealt().size(), 10);
    const auto reading = browser()->toPlainText();
    const auto &views = window->views();
    // The last of the ten cards is waited for, so that all views can be clicked and compared.
    QTRY_VERIFY(views.at(9)->isVisible());

    QTest::mouseClick(views.at(2), Qt::LeftButton);
    const auto entryId = window->dealt().at(2).card.id;
    QCOMPARE(window->openEntryId(), entryId);
    VERIFY_ENTRY(window->dealt().at(2).card);
    QVERIFY(!button("bookButton")->isEnabled());
    verifyDealControls(false);
    QVERIFY(button("quitButton")->isEnabled());
    // Only the card whose entry is open, at index 2, keeps full opacity; the other nine are
    // dimmed.
    for (int i = 0; i < 10; ++i)
        QTRY_COMPARE(opacityOf(views.at(i)), i == 2 ? 1.0 : 0.28);

    const auto html = browser()->toHtml();
    // Another card neither closes the open entry nor replaces it with its own.
    QTest::mouseClick(views.at(5), Qt::LeftButton);
    QCOMPARE(window->openEntryId(), entryId);
    QCOMPARE(browser()->toHtml(), html);

    QTest::mouseClick(views.at(2), Qt::LeftButton);
    QVERIFY(!window->isBookShown());
    QVERIFY(window->openEntryId().isEmpty());
    QCOMPARE(browser()->toPlainText(), reading);
    QVERIFY(button("bookButton")->isEnabled());
    verifyDealControls(true);
    for (int i = 0; i < 10; ++i)
        QTRY_COMPARE(opacityOf(views.at(i)), 1.0);
}

void TestBookWindow::cardWithoutPageChangesNothing()
{
    // A card that is not in the deck and has no page in the book; a click on it must leave the
    // text, the book state and the controls as they were.
    const Card stranger { u"99"_s, u"The Gardener"_s, u"major"_s, {}, {}, {} };
    const auto html = browser()->toHtml();
    window->onCardClicked(stranger, false);
    QVERIFY(!window->isBookShown());
    QVERIFY(window->openEntryId().isEmpty());
    QCOMPARE(browser()->toHtml(), html);
    verifyDealControls(true);
}

void TestBookWindow::clearTableKeepsEntryState()
{
    clickButton("yesNoButton");
    auto *card = window->views().at(0);
    QTRY_VERIFY(card->isVisible());
    QTest::mouseClick(card, Qt::LeftButton);
    const auto entryId = window->dealt().at(0).card.id;
    QCOMPARE(window->openEntryId(), entryId);

    QVERIFY(QMetaObject::invokeMethod(window.get(), "clearTable"));
    QVERIFY(window->dealt().isEmpty());
    QCOMPARE(window->currentSpreadSize(), 0);
    QCOMPARE(browser()->source(), startPage);
    QVERIFY(!browser()->toPlainText().contains(u"Upright"_s));
    // The browser already shows the start page, but the entry still counts as open, so dealing
    // stays disabled until the entry is closed.
    QVERIFY(window->isBookShown());
    QCOMPARE(window->openEntryId(), entryId);
    verifyDealControls(false);

    // Its card has left the felt, so Book is the way back.
    clickButton("bookButton");
    // clickButton returns to this test even when its checks fail, so without this return the lines
    // below would report further errors that merely follow from the first.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!window->isBookShown());
    QVERIFY(window->openEntryId().isEmpty());
    QCOMPARE(browser()->source(), startPage);
    verifyDealControls(true);
}

// The class is defined in a source file and not in a header, so the code moc generates for it has
// to be included here, after the class.
QTEST_MAIN(TestBookWindow)
#include "tst_bookwindow.moc"
