/*
 * Plays mouse clicks, resizes and waits on the main window and keeps its own record of what the
 * window should then show. Each action method first reads what it needs from the window, acts, and
 * then updates the record by the rules the program is expected to follow. step() picks the action,
 * lets pending events run and calls check(), which compares window and record. The first fault is
 * kept and stops further steps. An action that finds its control disabled or nothing to click
 * leaves the record alone, so an unexpected reaction shows up in the checks.
 */
#include "soakrun.h"

#include "book/bookpages.h"
#include "book/bookurl.h"
#include "book/desktopurls.h"
#include "deck/deck.h"
#include "reading/readingdocument.h"
#include "ui/cardview.h"
#include "ui/mainwindow.h"
#include "ui/settingsstore.h"
#include "ui/switch.h"

#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one card that the first view may hold while nothing is dealt.
const QString idleCardId = u"10"_s;
// Counts notes, not actions: a deal writes two, the press and the cards that fell.
constexpr int recentActions = 16;

// The HTML goes through a QTextDocument so that the result compares character by character with
// the panel's own toPlainText().
QString plainReading(const DealtCards &cards)
{
    QTextDocument document;
    document.setHtml(readingHtml(int(cards.size()), cards));
    return document.toPlainText();
}

struct Anchor
{
    QString href;
    int position = 0;
};

// Walks the runs of equally formatted text, so a link whose formatting changes midway is listed
// once per run. Pictures inside links are left out, as linkClick() aims at a character.
QList<Anchor> textAnchors(const QTextDocument *document)
{
    QList<Anchor> anchors;
    for (auto block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const auto fragment = it.fragment();
            const auto format = fragment.charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty() && !format.isImageFormat())
                anchors.append({ format.anchorHref(), fragment.position() });
        }
    }
    return anchors;
}

} // namespace

// The record starts from the window's present state, except for the panel, which is taken to be
// the start page. The deck must be loaded by now, or the page and heading tables stay empty.
SoakRun::SoakRun(MainWindow &window, quint32 seed)
    : window(window)
    , random(seed)
    , seed(seed)
    , bookShown(window.isBookShown())
    , selectedId(window.openEntryId())
    , dealt(window.dealt())
    , majorOnly(window.dealsMajorsOnly())
    , allowReversed(window.dealsReversed())
{
    // The handler holds this object's address, which is why the destructor has to replace it.
    DesktopUrls::setHandler([this](const QUrl &url) { desktopUrls.append(url); });
    for (const auto &card : std::as_const(Deck::instance().cards)) {
        const auto page = bookPageFor(card);
        if (page.isEmpty())
            continue;
        // When cards share a page, the first in deck order stands for it in link clicks; the
        // headings are still kept for each card.
        if (!cardForPage.contains(page))
            cardForPage.insert(page, card.id);
        entryHeading.insert(card.id, BookPages::heading(BookPages::readPage(page)));
    }
}

SoakRun::~SoakRun()
{
    DesktopUrls::setHandler({});
}

bool SoakRun::step()
{
    if (!fault.isEmpty())
        return false;
    ++count;
    // A number from 0 to 99, so the width of a range is its share in percent: 43 to 62 is a card
    // click (20 %), and 98 and 99 clear the table (2 %).
    const int pick = int(random.bounded(100));
    if (pick < 7)
        dealButton("yesNoButton", 1);
    else if (pick < 14)
        dealButton("timelineButton", 3);
    else if (pick < 21)
        dealButton("celticCrossButton", 10);
    else if (pick < 33)
        bookButton();
    else if (pick < 38)
        switchClick("majorSwitch", majorOnly);
    else if (pick < 43)
        switchClick("reversalSwitch", allowReversed);
    else if (pick < 63)
        cardClick();
    else if (pick < 83)
        linkClick();
    else if (pick < 89)
        resize();
    else if (pick < 98)
        wait();
    else
        clearTable();
    QCoreApplication::processEvents();
    // The action itself may have failed already, in which case the window is not compared any
    // more.
    return fault.isEmpty() && check();
}

void SoakRun::note(const QString &action)
{
    recent.append(u"%1. %2"_s.arg(count).arg(action));
    while (recent.size() > recentActions)
        recent.removeFirst();
}

// Keeps the first failure, since later ones may just follow from it. The result is false in both
// cases, so that checks can end with "return fail(...)".
bool SoakRun::fail(const QString &what)
{
    if (fault.isEmpty()) {
        // The last two texts go in through a single arg() call, so a "%1" inside one of them is
        // not taken for a placeholder.
        fault = u"seed %1, action %2: %3\nlast actions:\n  %4"_s.arg(seed).arg(count).arg(
            what, recent.join(u"\n  "_s));
    }
    return false;
}

QTextBrowser *SoakRun::browser() const
{
    return window.findChild<QTextBrowser *>(u"detailBrowser"_s);
}

void SoakRun::dealButton(const char *name, int n)
{
    auto *button = window.findChild<QPushButton *>(QString::fromLatin1(name));
    const bool enabled = button->isEnabled();
    note(u"press %1%2"_s.arg(button->text(), enabled ? QString() : u" (disabled)"_s));
    // A disabled button is clicked too: the record stays as it was, so a deal that happens all the
    // same is caught.
    QTest::mouseClick(button, Qt::LeftButton);
    if (!enabled)
        return;
    // The cards cannot be foreseen, so they are taken over from the window and tested here against
    // the rules; later checks hold the window to them. bookShown is not touched: a deal made with
    // the index open changes the panel but does not count as closing the book.
    dealt = window.dealt();
    panel = Panel::Reading;
    // The deal draws from the process-wide generator, which no seed reaches: say what fell.
    QStringList fell;
    for (const auto &card : std::as_const(dealt))
        fell.append(card.card.id + (card.reversed ? u" reversed"_s : QString()));
    note(u"dealt %1"_s.arg(fell.join(u", "_s)));
    if (dealt.size() != n)
        fail(u"%1 dealt %2 cards"_s.arg(button->text()).arg(dealt.size()));
    for (const auto &card : std::as_const(dealt)) {
        if (majorOnly && card.card.arcana != u"major"_s)
            fail(u"%1 dealt with Major Arcana on"_s.arg(card.card.name));
        if (!allowReversed && card.reversed)
            fail(u"%1 fell reversed with Reversal off"_s.arg(card.card.name));
    }
}

void SoakRun::bookButton()
{
    auto *button = window.findChild<QPushButton *>(u"bookButton"_s);
    const bool enabled = button->isEnabled();
    note(enabled ? u"press Book"_s : u"press Book (disabled)"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    if (!enabled)
        return;
    if (bookShown) {
        closeBook();
    } else {
        bookShown = true;
        selectedId.clear();
        panel = Panel::Index;
    }
}

// The setting is the record's own majorOnly or allowReversed; checkControls() compares it with the
// switch, the window and the stored value.
void SoakRun::switchClick(const char *name, bool &setting)
{
    auto *toggle = window.findChild<Switch *>(QString::fromLatin1(name));
    const bool enabled = toggle->isEnabled();
    note(u"click %1%2"_s.arg(QString::fromLatin1(name), enabled ? QString() : u" (disabled)"_s));
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(10, 10));
    if (enabled)
        setting = !setting;
}

void SoakRun::cardClick()
{
    QList<CardView *> shown;
    for (auto *view : window.views()) {
        if (view->isVisible() && view->holdsCard())
            shown.append(view);
    }
    if (shown.isEmpty()) {
        note(u"no card to click"_s);
        return;
    }
    auto *view = shown.at(int(random.bounded(int(shown.size()))));
    // Where a user aims: the upper part of the picture, clear of the controls along the bottom.
    const QPoint point(view->width() / 2, view->height() / 4);
    // childAt() finds the topmost widget at that point. If it is neither the view nor a part of
    // it, a user could not reach this card there.
    auto *hit = window.childAt(view->mapTo(&window, point));
    if (hit != view && !view->isAncestorOf(hit)) {
        note(u"card %1 is covered"_s.arg(view->currentCard().name));
        return;
    }
    // A copy taken before the click, which may change what the view holds.
    const auto card = view->currentCard();
    note(u"click card %1"_s.arg(card.name));
    QTest::mouseClick(view, Qt::LeftButton, {}, point);
    // With the book closed, a card that has a page opens its entry. With the book shown, the card
    // of the open entry closes it, and any other card changes nothing.
    if (!bookShown) {
        if (entryHeading.contains(card.id))
            openEntry(card.id);
    } else if (card.id == selectedId) {
        closeBook();
    }
}

void SoakRun::linkClick()
{
    auto *panelBrowser = browser();
    const auto anchors = textAnchors(panelBrowser->document());
    if (anchors.isEmpty()) {
        note(u"no link to click"_s);
        return;
    }
    const auto anchor = anchors.at(int(random.bounded(int(anchors.size()))));
    // The middle of the link's first character, scrolled into view, as a user would click it.
    QTextCursor cursor(panelBrowser->document());
    cursor.setPosition(anchor.position);
    panelBrowser->setTextCursor(cursor);
    panelBrowser->ensureCursorVisible();
    const auto start = panelBrowser->cursorRect(cursor);
    // The cursor one place further gives the character's right edge: edges at x 40 and 48 put the
    // click at 44. Where this misses, for instance at a line break, the anchor test below gives up
    // the click.
    cursor.setPosition(anchor.position + 1);
    const auto afterFirst = panelBrowser->cursorRect(cursor);
    const QPoint point((start.x() + afterFirst.x()) / 2, start.center().y());
    if (panelBrowser->anchorAt(point) != anchor.href) {
        note(u"link %1 cannot be hit"_s.arg(anchor.href));
        return;
    }
    note(u"click link %1"_s.arg(anchor.href));

    // Worked out before the click, which may replace the document and its base URL.
    auto target = QUrl(anchor.href);
    const auto base = panelBrowser->document()->baseUrl();
    if (target.isRelative() && base.isValid())
        target = base.resolved(target);
    // Resource URLs become the ":" paths that QFile understands, "qrc:/html/x.htm" turning into
    // ":/html/x.htm". A web or mail address gives an empty path and so counts as one for the
    // desktop.
    const auto local = target.scheme() == u"qrc"_s ? u":"_s + target.path(QUrl::FullyDecoded)
                                                   : target.toLocalFile();
    const auto handedBefore = desktopUrls.size();
    QTest::mouseClick(panelBrowser->viewport(), Qt::LeftButton, {}, point);

    if (local.isEmpty() || !QFile::exists(local)) {
        // Exactly one new URL is expected. The size is tested first, which also keeps last() off
        // an empty list.
        if (desktopUrls.size() != handedBefore + 1 || desktopUrls.last() != target)
            fail(u"%1 was not handed to the desktop"_s.arg(target.toString()));
    } else if (cardForPage.contains(local)) {
        openEntry(cardForPage.value(local));
    } else {
        bookShown = true;
        selectedId.clear();
        panel = Panel::Page;
        pagePath = local;
    }
}

void SoakRun::resize()
{
    // The upper bounds are exclusive: widths run from 900 to 1799 and heights from 700 to 1149.
    // The record does not change, as a new size must not alter any state.
    const int width = int(random.bounded(900, 1800));
    const int height = int(random.bounded(700, 1150));
    note(u"resize to %1 × %2"_s.arg(width).arg(height));
    window.resize(width, height);
}

void SoakRun::wait()
{
    const int ms = int(random.bounded(10, 260));
    note(u"wait %1 ms"_s.arg(ms));
    // Runs the event loop meanwhile, so timers fire and later actions meet the window at varying
    // moments.
    QTest::qWait(ms);
}

void SoakRun::clearTable()
{
    note(u"clearTable"_s);
    // Called by name, so clearTable must stay invokable through the meta-object system.
    QMetaObject::invokeMethod(&window, "clearTable");
    dealt.clear();
    panel = Panel::Start;
}

void SoakRun::closeBook()
{
    bookShown = false;
    selectedId.clear();
    // Closing the book brings back what lay beneath it: the reading if cards are dealt, otherwise
    // the start page.
    panel = dealt.isEmpty() ? Panel::Start : Panel::Reading;
}

void SoakRun::openEntry(const QString &id)
{
    bookShown = true;
    selectedId = id;
    panel = Panel::Entry;
}

bool SoakRun::check()
{
    if (window.isBookShown() != bookShown)
        return fail(u"bookShown is %1"_s.arg(window.isBookShown()));
    if (window.openEntryId() != selectedId)
        return fail(
            u"the open entry is \"%1\", not \"%2\""_s.arg(window.openEntryId(), selectedId));
    // Stops at the first group that fails.
    return checkViews() && checkPanel() && checkControls();
}

bool SoakRun::checkViews()
{
    const auto &onTable = window.dealt();
    // The sizes must agree before the loop below indexes both lists with the same number.
    if (onTable.size() != dealt.size() || window.currentSpreadSize() != dealt.size())
        return fail(u"%1 cards on the table, spread size %2, expected %3"_s.arg(onTable.size())
                        .arg(window.currentSpreadSize())
                        .arg(dealt.size()));
    QSet<QString> ids;
    for (int i = 0; i < dealt.size(); ++i) {
        if (onTable.at(i).card.id != dealt.at(i).card.id)
            return fail(u"the deal changed at place %1"_s.arg(i));
        ids.insert(dealt.at(i).card.id);
    }
    // The set drops repeats, so ten cards with one of them twice leave nine ids.
    if (ids.size() != dealt.size())
        return fail(u"a card lies twice on the table"_s);

    const auto &views = window.views();
    // Views within the spread must show their card the right way up or reversed, as dealt. On an
    // empty table the first view may be empty or hold the idle card. The remaining views must be
    // empty and hidden.
    for (int i = 0; i < views.size(); ++i) {
        const auto *view = views.at(i);
        if (i < dealt.size()) {
            const auto &expected = dealt.at(i);
            if (!view->holdsCard() || !view->isVisible()
                || view->currentCard().id != expected.card.id
                || view->isReversed() != expected.reversed)
                return fail(u"view %1 does not show %2"_s.arg(i).arg(expected.card.name));
        } else if (i == 0 && dealt.isEmpty()) {
            if (view->holdsCard() && view->currentCard().id != idleCardId)
                return fail(u"the empty table shows %1"_s.arg(view->currentCard().name));
        } else if (view->holdsCard() || view->isVisible()) {
            return fail(u"view %1 shows a card beyond the spread"_s.arg(i));
        }
    }
    return true;
}

bool SoakRun::checkPanel()
{
    const auto *panelBrowser = browser();
    const auto text = panelBrowser->toPlainText();
    switch (panel) {
    case Panel::Start:
        if (!text.contains(u"Welcome to Nivola Tarot"_s))
            return fail(u"the start page is not shown"_s);
        break;
    case Panel::Reading:
        // Both sides come from readingHtml(), so this proves that the panel shows the present
        // deal, not that the wording is right.
        if (text != plainReading(dealt))
            return fail(u"the reading of the deal is not shown"_s);
        break;
    case Panel::Index:
        if (!text.contains(u"Chapters"_s))
            return fail(u"the book's index is not shown"_s);
        break;
    case Panel::Page:
        if (panelBrowser->source() != pathToUrl(pagePath))
            return fail(u"%1 is shown, not %2"_s.arg(panelBrowser->source().toString(), pagePath));
        break;
    case Panel::Entry:
        // An entry is recognised by its first paragraph, which must equal the heading read from
        // the card's page at the start.
        if (panelBrowser->document()->begin().text() != entryHeading.value(selectedId))
            return fail(u"the entry of %1 is not shown"_s.arg(selectedId));
        break;
    }
    return true;
}

bool SoakRun::checkControls()
{
    const bool entryOpen = bookShown && !selectedId.isEmpty();
    for (const auto *name : { "yesNoButton", "timelineButton", "celticCrossButton" }) {
        // Equal values are the fault here: the deal buttons have to be enabled exactly when no
        // entry is open. The switches below follow the same rule.
        if (window.findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled() == entryOpen)
            return fail(u"%1 enabled while an entry is %2"_s.arg(
                QString::fromLatin1(name), entryOpen ? u"open"_s : u"closed"_s));
    }
    auto *major = window.findChild<Switch *>(u"majorSwitch"_s);
    auto *reversal = window.findChild<Switch *>(u"reversalSwitch"_s);
    if (major->isEnabled() == entryOpen || reversal->isEnabled() == entryOpen)
        return fail(u"the switches' enabling does not follow the open entry"_s);

    // With Book disabled, the entry's own card on the felt must be there to close it.
    if (!window.findChild<QPushButton *>(u"bookButton"_s)->isEnabled()) {
        bool wayBack = false;
        for (const auto *view : window.views())
            wayBack = wayBack
                || (view->isVisible() && view->holdsCard() && view->currentCard().id == selectedId);
        // Book may be disabled only while an entry is open and its card is visible on the table.
        if (!entryOpen || !wayBack)
            return fail(u"every control is disabled and no card leads back"_s);
    }

    // The switch, the window and the stored setting must all agree with the record, so a click has
    // to be saved by the time its step is checked.
    if (major->isChecked() != majorOnly || window.dealsMajorsOnly() != majorOnly
        || SettingsStore::readBool(u"majorOnly"_s) != majorOnly)
        return fail(u"Major Arcana is out of step with its setting"_s);
    if (reversal->isChecked() != allowReversed || window.dealsReversed() != allowReversed
        || SettingsStore::readBool(u"allowReversed"_s) != allowReversed)
        return fail(u"Reversal is out of step with its setting"_s);
    return true;
}
