/*
 * Drives the main window through synthetic key presses and checks what they deal, open, close,
 * copy and print, along with what accessibility tools are told. The window is built anew before
 * each test and destroyed after it, so no deal or open page carries over from one test to the
 * next. Keys go to whichever widget has focus, as from a real keyboard, so a test first puts focus
 * where the user's would be. Results are read back from the window's state, the text of the detail
 * panel, and grabbed images of the widgets. Many expectations are computed from the cards actually
 * dealt, because the deal is not fixed in advance.
 */
#include "book/bookpages.h"
#include "book/bookurl.h"
#include "deck/deck.h"
#include "reading/readingtext.h"
#include "reading/yesnoverdict.h"
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/mainwindow.h"
#include "ui/switch.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the order of the deal, so two lists compare equal only when the same cards lie in the same
// positions. Whether a card is reversed does not enter into it.
QStringList idsOf(const DealtCards &cards)
{
    QStringList ids;
    for (const auto &dealt : cards)
        ids.append(dealt.card.id);
    return ids;
}

// Qt keeps the returned interface and destroys it with its object, so callers must not delete it
// nor use it once the widget is gone.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Notes the keys that reach a widget, which a shortcut that took them would not let through.
class KeySpy : public QObject
{
public:
    // The watched widget is also the parent, so a spy made with new needs no delete: it goes when
    // the window and its cards do.
    explicit KeySpy(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    // Key codes in order of arrival, without their modifiers.
    QList<int> keys;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt offers a key to the shortcuts before it sends the KeyPress. A key recorded here has
        // therefore got past all of them, which ShortcutOverride events would not prove.
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent *>(event)->key());
        // The base class returns false, so the key still reaches the widget and the spy changes
        // nothing about what is tested.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Qt Test runs the private slots in turn, calling init and cleanup around each one and around each
// row of a _data function. A row can therefore rely on a new window with nothing dealt.
class TestKeyboard : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    CardPictures pictures;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysDealAndFlip_data();
    void keysDealAndFlip();
    void bookAndIndexKeys();
    void quitKey();
    void keysAreUnavailableWhileTheirControlIs();
    void tabAndArrowsFollowTheSpread();
    void enterAndSpaceOpenAndClose_data();
    void enterAndSpaceOpenAndClose();
    void focusMarkMovesNothing();
    void controlsShowFocusFromTheKeyboard_data();
    void controlsShowFocusFromTheKeyboard();
    void toolTipsHaveTheirBackground();
    void escape_data();
    void escape();
    void bookBackAndForward();

    void accessibleCards_data();
    void accessibleCards();
    void accessibleControlsAndPanel();

    void copyReading();
    void panelMenu();
    void printToPdf();
    void printKeyOpensTheDialog();

private:
    QTextBrowser *browser() const;
    CardView *view(int i) const { return window->views().at(i); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void focusCard(int i) const;
    bool readingShown() const;

    // Declared after the pictures and so destroyed before them, should a window still exist when
    // the test object goes.
    std::unique_ptr<MainWindow> window;
};

void TestKeyboard::initTestCase()
{
    useTemporarySettings();
    QCoreApplication::setOrganizationDomain(u"org.nivola.Tarot"_s);
    setupApplicationFonts(*qApp);
}

void TestKeyboard::init()
{
    // Must come before the window is constructed, so that nothing an earlier test stored can be
    // read at start-up. The tests rely on both switches starting in the off position.
    QFile::remove(QSettings(u"org.nivola.Tarot"_s, u"NivolaTarot"_s).fileName());
    window = std::make_unique<MainWindow>();
    window->show();
    window->resize(1600, 1050);
    // Without an active window there is no focus widget and window shortcuts do not fire, so every
    // key press below depends on this.
    QVERIFY(makeActiveWindow(window.get()));
    // The cards reach the views some time after the window is shown. Waiting here lets a test read
    // the first view's card before it deals anything.
    QTRY_VERIFY(view(0)->holdsCard());
}

void TestKeyboard::cleanup()
{
    // Destroying the window here, not when the next one replaces it, means that two windows never
    // exist together and compete for focus and shortcuts.
    window.reset();
}

QTextBrowser *TestKeyboard::browser() const
{
    // Found by object name: if the window renames the widget this returns null, and the tests use
    // the result unchecked.
    return window->findChild<QTextBrowser *>(u"detailBrowser"_s);
}

// A key pressed where the user's focus is, as the keyboard would deliver it.
void TestKeyboard::press(int key, Qt::KeyboardModifiers modifiers) const
{
    // With nothing focused the key goes to the window itself, where the shortcuts still see it.
    auto *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window.get(), Qt::Key(key), modifiers);
}

void TestKeyboard::focusCard(int i) const
{
    // The reason matters: a card marks focus that came by Tab but not focus that came with the
    // window's activation, as focusMarkMovesNothing checks.
    view(i)->setFocus(Qt::TabFocusReason);
    // A failed QVERIFY returns from this helper only. The test is recorded as failed, but its
    // remaining lines still run.
    QVERIFY(view(i)->hasFocus());
}

bool TestKeyboard::readingShown() const
{
    // Looks at the text on show, not at the window's flags, so it also catches a page left
    // standing over the reading after the book is said to be closed.
    return browser()->toPlainText().contains(u"— Summary —"_s);
}

void TestKeyboard::keysDealAndFlip_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("toolTipEnd");
    // The number of cards the key deals; 0 marks a row whose control is a switch, which the test
    // handles in a separate branch.
    QTest::addColumn<int>("spread");

    QTest::newRow("Yes/No") << u"yesNoButton"_s << int(Qt::Key_Y) << u"(Y)"_s << 1;
    QTest::newRow("Timeline") << u"timelineButton"_s << int(Qt::Key_T) << u"(T)"_s << 3;
    QTest::newRow("Modified Celtic Cross")
        << u"celticCrossButton"_s << int(Qt::Key_C) << u"(C)"_s << 10;
    QTest::newRow("Major Arcana") << u"majorSwitch"_s << int(Qt::Key_M) << u"(M)"_s << 0;
    QTest::newRow("Reversal") << u"reversalSwitch"_s << int(Qt::Key_R) << u"(R)"_s << 0;
}

void TestKeyboard::keysDealAndFlip()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, toolTipEnd);
    QFETCH(int, spread);

    auto *target = window->findChild<QAbstractButton *>(control);
    QVERIFY(target);
    QVERIFY2(target->toolTip().endsWith(toolTipEnd), qPrintable(target->toolTip()));

    if (spread > 0) {
        // From the book's index too, as the button works there.
        press(Qt::Key_B);
        QVERIFY(window->isBookShown());
        press(key);
        QCOMPARE(window->currentSpreadSize(), spread);
        QCOMPARE(window->dealt().size(), spread);
        // The window keeps more views than a small spread needs, so a view counts only if it is
        // visible and holds a card. After the Timeline key the sum must be 3, although ten views
        // exist.
        int onTable = 0;
        for (const auto *cardView : window->views())
            onTable += cardView->isVisible() && cardView->holdsCard();
        QCOMPARE(onTable, spread);
        QVERIFY(readingShown());
        return;
    }

    // Chooses the getter that belongs to the switch, so a key wired to the wrong setting fails
    // even if the right switch moves.
    const auto setting
        = control == u"majorSwitch"_s ? &MainWindow::dealsMajorsOnly : &MainWindow::dealsReversed;
    QVERIFY(!target->isChecked());
    press(key);
    QVERIFY(target->isChecked());
    QVERIFY((window.get()->*setting)());
    press(key);
    QVERIFY(!target->isChecked());
    QVERIFY(!(window.get()->*setting)());
    // Flipping a switch affects later deals but must not deal by itself, so the table is still
    // empty after both presses.
    QCOMPARE(window->currentSpreadSize(), 0);
}

void TestKeyboard::bookAndIndexKeys()
{
    auto *book = window->findChild<QPushButton *>(u"bookButton"_s);
    QVERIFY(book->toolTip().endsWith(u"(B)"_s));
    press(Qt::Key_B);
    QVERIFY(window->isBookShown());
    QVERIFY(browser()->toPlainText().contains(u"Chapters"_s));
    press(Qt::Key_B);
    QVERIFY(!window->isBookShown());
    // With no reading on the table, closing the book brings back the start page. The escape test
    // covers the case where a reading is there to return to.
    QCOMPARE(browser()->source(), QUrl(u"qrc:///html/startup.html"_s));

    // F1 opens the index and, unlike the Book button, stays in the book when pressed again.
    press(Qt::Key_F1);
    QVERIFY(window->isBookShown());
    QVERIFY(browser()->toPlainText().contains(u"Chapters"_s));
    press(Qt::Key_F1);
    QVERIFY(window->isBookShown());
    QVERIFY(browser()->toPlainText().contains(u"Chapters"_s));
}

void TestKeyboard::quitKey()
{
    auto *quit = window->findChild<QPushButton *>(u"quitButton"_s);
    QVERIFY(quit->toolTip().endsWith(u"(Ctrl+Q)"_s));
    // Posted through a timer because a quit requested before exec has started would be lost. The
    // key is pressed once the loop below is running.
    QTimer::singleShot(0, this, [this] { press(Qt::Key_Q, Qt::ControlModifier); });
    // Fails the test instead of hanging it when the key does nothing; gone with the test.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    // The quit key ends the loop with 0 and the guard ends it with 1, so the exit code tells which
    // of the two came first.
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestKeyboard::keysAreUnavailableWhileTheirControlIs()
{
    press(Qt::Key_T);
    QCOMPARE(window->dealt().size(), 3);
    // Taken before the keys are pressed, so that a new deal shows up as a different list.
    const auto spread = idsOf(window->dealt());
    focusCard(1);
    press(Qt::Key_Return);
    QCOMPARE(window->openEntryId(), window->dealt().at(1).card.id);

    for (const char *name : { "yesNoButton", "timelineButton", "celticCrossButton", "bookButton" })
        QVERIFY2(!window->findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled(), name);
    // An unavailable key is passed on to the focused card, not swallowed by its shortcut.
    const auto *spy = new KeySpy(view(1));
    for (const int key :
        { Qt::Key_Y, Qt::Key_T, Qt::Key_C, Qt::Key_B, Qt::Key_M, Qt::Key_R, Qt::Key_F1 }) {
        press(key);
        // The seven keys are all different, so an entry left by an earlier press cannot satisfy
        // the check for a later one.
        QVERIFY2(spy->keys.contains(key), qPrintable(QKeySequence(key).toString()));
        QCOMPARE(idsOf(window->dealt()), spread);
        QCOMPARE(window->openEntryId(), window->dealt().at(1).card.id);
    }
    // M and R were pressed once each above. A switch that had reacted would still be on here,
    // where a second press could have hidden it.
    QVERIFY(!window->dealsMajorsOnly());
    QVERIFY(!window->dealsReversed());
    QVERIFY(!window->findChild<Switch *>(u"majorSwitch"_s)->isChecked());

    // Once the entry is closed the keys work again.
    press(Qt::Key_Return);
    QVERIFY(!window->isBookShown());
    press(Qt::Key_M);
    QVERIFY(window->dealsMajorsOnly());
    press(Qt::Key_Y);
    QCOMPARE(window->currentSpreadSize(), 1);
}

void TestKeyboard::tabAndArrowsFollowTheSpread()
{
    press(Qt::Key_C);
    focusCard(0);
    for (int i = 1; i < 10; ++i) {
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view(i));
    }
    // The cards are ten consecutive stops in the tab order, and the next Tab must leave them
    // instead of going round to the first card.
    press(Qt::Key_Tab);
    QVERIFY(!qobject_cast<CardView *>(QApplication::focusWidget()));

    focusCard(0);
    for (int i = 1; i < 10; ++i) {
        press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), view(i));
    }
    // The arrows stop at the ends of the spread and do not wrap: Right on the last card, index 9,
    // stays there. Up and Down step back and forward like Left and Right.
    press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), view(9));
    press(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), view(8));
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), view(9));

    // The views beyond a smaller spread are hidden and skipped.
    press(Qt::Key_T);
    focusCard(2);
    press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), view(2));
    // Two steps from index 2 reach index 0, and the third press below must stay there.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), view(0));
    press(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), view(0));
}

void TestKeyboard::enterAndSpaceOpenAndClose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // Qt reports the keypad's Enter as a key of its own carrying the keypad modifier, so a card
    // that accepted Return alone, or no modifier at all, would miss it.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

void TestKeyboard::enterAndSpaceOpenAndClose()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    press(Qt::Key_T);
    focusCard(1);
    press(key, modifiers);
    QVERIFY(window->isBookShown());
    QCOMPARE(window->openEntryId(), window->dealt().at(1).card.id);
    QVERIFY(!readingShown());

    // Another card's key does nothing while the entry is open, as its click would.
    focusCard(2);
    press(key, modifiers);
    QCOMPARE(window->openEntryId(), window->dealt().at(1).card.id);

    // The entry is closed from the card that opened it, so focus has to return to that card before
    // the key is pressed again.
    focusCard(1);
    press(key, modifiers);
    QVERIFY(!window->isBookShown());
    QVERIFY(window->openEntryId().isEmpty());
    QVERIFY(readingShown());
}

void TestKeyboard::focusMarkMovesNothing()
{
    press(Qt::Key_T);
    QTest::qWait(300); // the fades after the deal
    auto *card = view(1);
    // Geometry and picture are recorded before any focus, as the baseline that the marked and
    // unmarked states are compared with.
    const auto geometry = card->geometry();
    const auto imageGeometry = card->image()->geometry();
    const auto unfocused = card->grab().toImage();

    // Focus the keyboard did not bring, such as the first widget's when the window becomes
    // active, shows no mark until a key is used on the cards.
    card->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(card->hasFocus());
    QCOMPARE(card->grab().toImage(), unfocused);

    // Setting focus on a widget that already has it does nothing, not even change the reason.
    // Going through card 0 makes focus arrive at card 1 anew, this time as if by Tab.
    focusCard(0);
    focusCard(1);
    const auto focused = card->grab().toImage();
    QCOMPARE(card->geometry(), geometry);
    QCOMPARE(card->image()->geometry(), imageGeometry);
    QVERIFY2(focused != unfocused, "no focus mark painted");
    // The mark lies outside the picture.
    QCOMPARE(focused.copy(imageGeometry), unfocused.copy(imageGeometry));

    // Once focus moves on, the card must look exactly as it did at first, with no trace of the
    // mark.
    focusCard(0);
    QCOMPARE(card->grab().toImage(), unfocused);
    // Card 0 gets focus without a mark; the arrow key then counts as keyboard use, so card 1 shows
    // the same mark as after Tab.
    view(0)->setFocus(Qt::ActiveWindowFocusReason);
    press(Qt::Key_Right);
    QCOMPARE(card->grab().toImage(), focused);
}

void TestKeyboard::escape_data()
{
    QTest::addColumn<QString>("open");

    QTest::newRow("a card's entry") << u"entry"_s;
    QTest::newRow("the book's index") << u"index"_s;
    QTest::newRow("a chapter") << u"chapter"_s;
    QTest::newRow("an entry from a link") << u"linked entry"_s;
    // The empty value takes neither branch of the test, so Escape is pressed over a plain reading
    // and must leave it in place.
    QTest::newRow("nothing") << QString();
}

void TestKeyboard::escape()
{
    QFETCH(QString, open);

    press(Qt::Key_T);
    if (open == u"entry"_s) {
        // This entry is opened straight from the reading, while the other rows go through the
        // book. Escape has to lead back to the reading in one press from either.
        focusCard(0);
        press(Qt::Key_Space);
        QVERIFY(!window->openEntryId().isEmpty());
    } else if (!open.isEmpty()) {
        press(Qt::Key_B);
        if (open == u"chapter"_s)
            emit browser()->anchorClicked(QUrl(u"major-arcana.html"_s));
        if (open == u"linked entry"_s)
            emit browser()->anchorClicked(QUrl(u"the-world.htm"_s));
        QVERIFY(window->isBookShown());
        QVERIFY(!readingShown());
    }

    press(Qt::Key_Escape);
    QVERIFY(!window->isBookShown());
    QVERIFY(window->openEntryId().isEmpty());
    QVERIFY(readingShown());
    // An open entry disables the dealing buttons, so closing it must also enable them again.
    QVERIFY(window->findChild<QPushButton *>(u"timelineButton"_s)->isEnabled());
}

void TestKeyboard::bookBackAndForward()
{
    press(Qt::Key_T);
    press(Qt::Key_B);
    const auto atIndex = [this] {
        return window->isBookShown() && browser()->toPlainText().contains(u"Chapters"_s);
    };
    // The page that the index's first link leads to. The history built below is index, this
    // chapter, then the entry of The World.
    const QUrl chapter(u"qrc:///html/what-is-tarot.html"_s);
    const auto &world = deckCard(u"The World"_s);
    QVERIFY(atIndex());
    // The index is the first page of the history, so going back from it must neither leave the
    // book nor change the page.
    press(Qt::Key_Left, Qt::AltModifier);
    QVERIFY(atIndex());

    // The index's first link, followed from the keyboard.
    browser()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    QCOMPARE(browser()->source(), chapter);
    emit browser()->anchorClicked(QUrl(u"the-world.htm"_s));
    QCOMPARE(window->openEntryId(), world.id);

    // Going back from a card's entry must also end the entry's state: no open id, and the dealing
    // buttons usable again.
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser()->source(), chapter);
    QVERIFY(window->isBookShown());
    QVERIFY(window->openEntryId().isEmpty());
    QVERIFY(window->findChild<QPushButton *>(u"yesNoButton"_s)->isEnabled());
    // Backspace goes back like Alt+Left, and the second press again finds nothing before the
    // index.
    press(Qt::Key_Backspace);
    QVERIFY(atIndex());
    press(Qt::Key_Backspace);
    QVERIFY(atIndex());

    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(browser()->source(), chapter);
    QVERIFY(!atIndex());
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window->openEntryId(), world.id);
    // Checks the page itself as well as the id, since going forward has to restore both the text
    // and the entry's state.
    QVERIFY(browser()->document()->begin().text().endsWith(u"The World"_s));
    QVERIFY(!window->findChild<QPushButton *>(u"yesNoButton"_s)->isEnabled());
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window->openEntryId(), world.id);

    // A new page drops the way forward.
    press(Qt::Key_Left, Qt::AltModifier);
    emit browser()->anchorClicked(QUrl(u"major-arcana.html"_s));
    QCOMPARE(browser()->source(), QUrl(u"qrc:///html/major-arcana.html"_s));
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(browser()->source(), QUrl(u"qrc:///html/major-arcana.html"_s));
    // The history is now index, chapter, major arcana. Back gives the chapter, and The World is no
    // longer reachable.
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser()->source(), chapter);

    // Leaving the book ends its history: neither back nor the panel's own history keys (which
    // would bring a book page or the start page back over the reading) reach into it.
    press(Qt::Key_Escape);
    QVERIFY(readingShown());
    browser()->setFocus();
    // In a text browser Alt with Left, Up and Right means back, home and forward, so these are the
    // keys the panel could act on by itself.
    for (const int key : { Qt::Key_Left, Qt::Key_Up, Qt::Key_Right }) {
        press(key, Qt::AltModifier);
        QVERIFY(readingShown());
    }
    QVERIFY(!window->isBookShown());
    press(Qt::Key_B);
    press(Qt::Key_Left, Qt::AltModifier);
    QVERIFY(atIndex());
}

void TestKeyboard::accessibleCards_data()
{
    QTest::addColumn<int>("key");
    // In the order of the deal: entry i is expected in the name of view i, and the length of the
    // list is the expected number of cards.
    QTest::addColumn<QStringList>("positions");

    QTest::newRow("Yes/No") << int(Qt::Key_Y) << QStringList { u"Answer"_s };
    QTest::newRow("Timeline") << int(Qt::Key_T)
                              << QStringList { u"Past"_s, u"Present"_s, u"Future"_s };
    QTest::newRow("Modified Celtic Cross")
        << int(Qt::Key_C)
        << QStringList { u"This covers him"_s, u"What crosses him"_s, u"What crowns him"_s,
               u"What is beneath him"_s, u"What is behind him"_s, u"What is before him"_s,
               u"Himself"_s, u"His house"_s, u"His hopes or fears in the matter"_s,
               u"What will come"_s };
}

void TestKeyboard::accessibleCards()
{
    QFETCH(int, key);
    QFETCH(QStringList, positions);

    // Before a deal the name is the card's alone, with neither a position nor a word on reversal.
    auto *idle = accessible(view(0));
    QVERIFY(idle);
    QCOMPARE(idle->role(), QAccessible::Button);
    QCOMPARE(idle->text(QAccessible::Name), view(0)->currentCard().name);

    // Must precede the deal, as the switch has no effect on cards already dealt. The expected
    // names below follow each dealt card, so the test holds whichever way the cards fall.
    press(Qt::Key_R); // some cards fall reversed
    press(key);
    QCOMPARE(window->dealt().size(), positions.size());
    for (int i = 0; i < positions.size(); ++i) {
        const auto &dealt = window->dealt().at(i);
        // For example, The World dealt reversed in the second place of a Timeline must read "The
        // World, reversed — Present".
        const auto expected = dealt.card.name + (dealt.reversed ? u", reversed"_s : QString())
            + u" — "_s + positions.at(i);
        auto *card = accessible(view(i));
        QVERIFY(card);
        QCOMPARE(card->text(QAccessible::Name), expected);
        const auto *meaning = Deck::instance().meaningFor(dealt.card.id);
        QVERIFY(meaning);
        // Only the end is compared, so other text may come before the meaning, but the meaning has
        // to match the way the card lies.
        QVERIFY2(card->text(QAccessible::Description)
                     .endsWith(dealt.reversed ? meaning->reversed : meaning->upright),
            qPrintable(card->text(QAccessible::Description)));
    }
}

void TestKeyboard::accessibleControlsAndPanel()
{
    // Fetched once and asked again after each step below, so the test shows that the panel's name
    // follows its content.
    auto *panel = accessible(browser());
    QVERIFY(panel);
    QCOMPARE(panel->text(QAccessible::Name), u"Start page"_s);

    const QList<QPair<const char *, QString>> switches { { "majorSwitch", u"Major Arcana"_s },
        { "reversalSwitch", u"Reversal"_s } };
    for (const auto &[name, label] : switches) {
        auto *toggle = accessible(window->findChild<Switch *>(QString::fromLatin1(name)));
        QVERIFY(toggle);
        QCOMPARE(toggle->text(QAccessible::Name), label);
        QVERIFY(!toggle->text(QAccessible::Description).isEmpty());
        QCOMPARE(toggle->role(), QAccessible::CheckBox);
        QVERIFY(toggle->state().checkable);
        QVERIFY(!toggle->state().checked);
    }
    press(Qt::Key_M);
    QVERIFY(accessible(window->findChild<Switch *>(u"majorSwitch"_s))->state().checked);

    press(Qt::Key_Y);
    const auto &first = window->dealt().first();
    const auto verdict = yesNoVerdict(first.card, first.reversed);
    auto *answer = accessible(window->findChild<QLabel *>(u"answerLabel"_s));
    QVERIFY(answer);
    QCOMPARE(answer->text(QAccessible::Name), u"Answer — "_s + verdict.answer);
    QCOMPARE(answer->text(QAccessible::Description), verdict.reason);
    QCOMPARE(panel->text(QAccessible::Name), u"Reading — Yes / No"_s);

    // The card's press action is its click.
    auto *card = accessible(view(0));
    QVERIFY(card->actionInterface());
    // The same action opens the entry and, when repeated further down, closes it, just as Enter
    // does on a focused card.
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window->openEntryId(), first.card.id);
    QCOMPARE(panel->text(QAccessible::Name), u"Book entry — "_s + first.card.name);
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!window->isBookShown());

    press(Qt::Key_B);
    QCOMPARE(panel->text(QAccessible::Name), u"Book"_s);
    emit browser()->anchorClicked(QUrl(u"celtic-cross.html"_s));
    QCOMPARE(panel->text(QAccessible::Name), u"Book — 7. The Modified Celtic Cross"_s);
}

void TestKeyboard::copyReading()
{
    auto *clipboard = QGuiApplication::clipboard();
    // A marker text: if it is still there after Ctrl+C, nothing was copied. Reading it back at
    // once also shows whether this display has a working clipboard.
    clipboard->setText(u"untouched"_s);
    if (clipboard->text() != u"untouched"_s)
        QSKIP("this display keeps no clipboard: its compositor has no seat");
    browser()->setFocus();
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u"untouched"_s);

    press(Qt::Key_T);
    browser()->setFocus();
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), readingText(3, window->dealt(), window->contextOfReading()));

    // With text selected in the panel, Ctrl+C copies the selection only.
    auto cursor = browser()->textCursor();
    // Selects the first line of the reading, which is the spread's title, so the expected copy is
    // the single word Timeline.
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
    // Focus moves from the panel to a card, and the panel's selection must still take precedence
    // over the whole reading.
    focusCard(0);
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u"Timeline"_s);
}

void TestKeyboard::panelMenu()
{
    // Emits the signal that a right click would cause, then looks for the menu among the panel's
    // children. An earlier menu would be found in place of the new one, so the test waits for each
    // to disappear before it opens the next.
    const auto openMenu = [this]() -> QMenu * {
        emit browser()->customContextMenuRequested(QPoint(30, 30));
        return browser()->findChild<QMenu *>();
    };
    // A separator has an empty text, so the list also shows how the items are grouped.
    const auto actionTexts = [](const QMenu *menu) {
        QStringList texts;
        for (const auto *action : menu->actions())
            texts.append(action->text());
        return texts;
    };

    press(Qt::Key_T);
    auto cursor = browser()->textCursor();
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
    auto *menu = openMenu();
    QVERIFY(menu);
    const auto texts = actionTexts(menu);
    QVERIFY2(texts.contains(u"Copy Reading"_s), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(u"Print Reading…"_s), qPrintable(texts.join(u'|')));
    // Only what means something here, each item with its key.
    QCOMPARE(texts,
        (QStringList { u"Copy"_s, u"Select All"_s, QString(), u"Copy Reading"_s,
            u"Print Reading…"_s, QString(), u"Open Reading…"_s, u"Save Reading…"_s }));
    for (const auto *action : menu->actions())
        QVERIFY2(
            action->isSeparator() || !action->shortcut().isEmpty(), qPrintable(action->text()));

    // From the menu the whole reading is copied, whatever is selected.
    for (auto *action : menu->actions()) {
        if (action->text() == u"Copy Reading"_s) {
            QVERIFY(action->isEnabled());
            action->trigger();
        }
    }
    menu->close();
    // A compositor without a seat keeps no clipboard.
    if (!QGuiApplication::clipboard()->text().isEmpty())
        QCOMPARE(QGuiApplication::clipboard()->text(),
            readingText(3, window->dealt(), window->contextOfReading()));
    QTRY_VERIFY(!browser()->findChild<QMenu *>());

    // Without a reading on the table the menu is the panel's own.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "clearTable"));
    menu = openMenu();
    QVERIFY(menu);
    QVERIFY(!actionTexts(menu).contains(u"Copy Reading"_s));
    QVERIFY(!actionTexts(menu).contains(u"Print Reading…"_s));
    QVERIFY(!actionTexts(menu).contains(u"Read the Whole Page"_s));
    menu->close();
    QTRY_VERIFY(!browser()->findChild<QMenu *>());

    // In a card's entry it leads on to the card's whole page.
    QVERIFY(makeActiveWindow(window.get()));
    // Deals again because the table was cleared above, and the focused card needs a reading to
    // open its entry from.
    press(Qt::Key_T);
    focusCard(0);
    press(Qt::Key_Return);
    QCOMPARE(window->openEntryId(), window->dealt().first().card.id);
    menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(actionTexts(menu).last(), u"Read the Whole Page"_s);
    QCOMPARE(menu->actions().last()->shortcut(), QKeySequence(Qt::Key_W));
    // Triggered while the menu is still open, because closing it leads to its deletion and its
    // actions cannot be counted on afterwards.
    menu->actions().last()->trigger();
    menu->close();
    QCOMPARE(browser()->source(), pathToUrl(bookPageFor(window->dealt().first().card)));
}

void TestKeyboard::printToPdf()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Returns the path whether or not a file was written there, so the caller can test for its
    // absence. The printer is gone by the time the file is read.
    const auto print = [this, &folder](const QString &name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(name));
        window->printReading(&printer);
        return folder.filePath(name);
    };

    // With nothing dealt no file may appear at all, not even one with a blank page.
    QVERIFY(!QFile::exists(print(u"empty-table.pdf"_s)));

    press(Qt::Key_C);
    QFile pdf(print(u"reading.pdf"_s));
    QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(pdf.errorString()));
    const auto bytes = pdf.readAll();
    // The signature and a minimum size show that a document with some content was written; what is
    // on its pages is not checked.
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.size() > 1000);
}

void TestKeyboard::printKeyOpensTheDialog()
{
    QStringList dialogs;
    QStringList files;
    QTimer closer;
    // The dialog is modal and holds up the key press that opened it, so it has to be closed from a
    // timer that is already running. Title and file name are noted before reject, which ends the
    // dialog without printing.
    connect(&closer, &QTimer::timeout, this, [&dialogs, &files] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            dialogs.append(dialog->windowTitle());
            files.append(dialog->printer()->outputFileName());
            dialog->reject();
        }
    });
    closer.start(20);

    press(Qt::Key_P, Qt::ControlModifier);
    // Gives the 20 ms timer several chances to see a dialog, which must not come when there is no
    // reading to print.
    QTest::qWait(100);
    QVERIFY(dialogs.isEmpty());

    press(Qt::Key_T);
    press(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(dialogs, QStringList { u"Print Reading"_s });
    // Printing to a file suggests one of the reading's own in the documents folder.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(files,
        QStringList {
            documents.filePath(readingFileStem(3, window->contextOfReading()) + u".pdf"_s) });
}

void TestKeyboard::controlsShowFocusFromTheKeyboard_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("button") << u"timelineButton"_s;
    QTest::newRow("switch") << u"reversalSwitch"_s;
}

// Focus that came by Tab is marked on the buttons and switches, in the screen's own pixels;
// focus that a click gave is not.
void TestKeyboard::controlsShowFocusFromTheKeyboard()
{
    QFETCH(QString, control);
    auto *target = window->findChild<QWidget *>(control);
    QVERIFY(target);
    // Counts pixels with strong red and green but little blue. A pixel of red 0xF0, green 0xC0 and
    // blue 0x60 counts, while white does not because its blue is 0xFF.
    const auto goldPixels = [target] {
        const auto image = target->grab().toImage();
        int gold = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                gold += pixel.red() > 0xE0 && pixel.green() > 0xB8 && pixel.blue() < 0x90;
            }
        }
        return gold;
    };
    // Without focus the control must show no such pixel, otherwise the counts below would say
    // nothing about the mark.
    QCOMPARE(goldPixels(), 0);

    // Stops as soon as the control has focus; the limit of 30 steps keeps an unreachable control
    // from looping for ever and lets the next check fail instead.
    for (int step = 0; step < 30 && !target->hasFocus(); ++step)
        press(Qt::Key_Tab);
    QVERIFY(target->hasFocus());
    // A ring round the control: at least its width and height in device pixels, twice over.
    const auto ratio = target->devicePixelRatioF();
    // For a control of 100 by 40 at ratio 2 the count must exceed (100 + 40) * 2 * 2 = 560, about
    // the length of its outline in device pixels. A ring one device pixel wide is not enough.
    QVERIFY2(goldPixels() > (target->width() + target->height()) * ratio * 2,
        qPrintable(QString::number(goldPixels())));

    // Focus given by a click is not marked, as on every other control of the desktop.
    QTest::mouseClick(browser()->viewport(), Qt::LeftButton);
    // Focus has to leave first: a click on a control that is already focused would not give it
    // focus with a new reason.
    QVERIFY(!target->hasFocus());
    QTest::mouseClick(target, Qt::LeftButton);
    QVERIFY(target->hasFocus());
    QCOMPARE(goldPixels(), 0);
}

// The tips of the controls on the felt are drawn with their own background, not the
// transparent one of the felt's overlays.
void TestKeyboard::toolTipsHaveTheirBackground()
{
    auto *target = window->findChild<QWidget *>(u"bookButton"_s);
    const auto centre = target->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, target->mapToGlobal(centre));
    // Sends the tip event directly, so the test neither moves the pointer nor waits for the hover
    // delay.
    QApplication::sendEvent(target, &hover);
    QWidget *tip = nullptr;
    QTRY_VERIFY((tip = [] {
        const auto windows = QApplication::topLevelWidgets();
        for (auto *candidate : windows) {
            if (candidate->windowType() == Qt::ToolTip && candidate->isVisible())
                return candidate;
        }
        // The cast gives both returns the same type, without which the lambda's return type could
        // not be deduced.
        return static_cast<QWidget *>(nullptr);
    }()));
    QCOMPARE(qobject_cast<QLabel *>(tip)->text(), target->toolTip());
    const auto image = tip->grab().toImage();
    // Beside the text, inside the border.
    const auto background = image.pixelColor(image.width() - 3, image.height() / 2);
    QCOMPARE(background.alpha(), 255);
    // Opacity alone is not enough: the colour must be the palette's own for tips, so an opaque
    // colour taken from the felt's style would fail too.
    QCOMPARE(background, tip->palette().color(QPalette::ToolTipBase));
    // Tips are shared by the whole application, so this one is dismissed before another test can
    // find it among the top-level widgets.
    QToolTip::hideText();
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
