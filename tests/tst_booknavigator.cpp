/*
 * Plays scripts of user actions against the navigator and checks what the panel would show,
 * whether the book and an entry are open, and which ways lead back and forward. The function play
 * stands in for the window: it asks the navigator what an action means, then reports the place
 * shown through arriveAt or ends the visit through closeBook. Further tests resolve links without
 * moving and follow the current place through the history. The pages named in the links come from
 * the compiled-in book, so renaming one of them breaks rows here.
 */
#include "book/booknavigator.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Three cards whose pages the compiled-in book has, and one it has not.
const QList<Card> deck { { u"m00"_s, u"The Fool"_s, u"major"_s, {}, {}, {} },
    { u"m21"_s, u"The World"_s, u"major"_s, {}, {}, {} },
    { u"m10"_s, u"Wheel of Fortune"_s, u"major"_s, {}, {}, {} },
    { u"x99"_s, u"The Nobody"_s, u"major"_s, {}, {}, {} } };
// The index's folder: the links of the book's pages are relative to it.
const QUrl bookBase(u"qrc:///html/"_s);

// An unknown id gives the deck's first card, so a misspelt click in a script acts as a click on
// the Fool. The reference stays valid because it points into the constant deck above.
const Card &cardWithId(const QString &id)
{
    for (const auto &card : deck) {
        if (card.id == id)
            return card;
    }
    return deck.first();
}

QString nameOf(BookNavigator::Shown shown)
{
    // Without a default the compiler can report a state that has no name here. The empty name
    // after the switch matches no row's expected text.
    switch (shown) {
    case BookNavigator::Shown::StartPage:
        return u"start"_s;
    case BookNavigator::Shown::Reading:
        return u"reading"_s;
    case BookNavigator::Shown::BookIndex:
        return u"index"_s;
    case BookNavigator::Shown::BookPage:
        return u"page"_s;
    case BookNavigator::Shown::CardEntry:
        return u"entry"_s;
    case BookNavigator::Shown::WholeCardPage:
        return u"whole page"_s;
    }
    return {};
}

// Plays a script the way the window reacts to its controls: "deal" (the Fool and the World),
// "clear", "book" (the Book button), "escape", "click:ID" (a card on the felt), "link:HREF" (in
// the book's folder), "whole" (the whole-page key), "back" and "forward".
void play(BookNavigator &navigator, const QString &script, QStringList *outside)
{
    // The table lasts for one call, while the navigator keeps its state between calls. A second
    // script on the same navigator therefore starts with no cards dealt until it says "deal".
    DealtCards dealt;
    // An empty script must have no steps. Without SkipEmptyParts, splitting it would give one
    // empty step, which would fail below as unknown.
    for (const auto &step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"deal"_s) {
            dealt = { { deck.at(0), false }, { deck.at(1), true } };
            // A deal closes an open entry but leaves an index or a page open. That is why "deal
            // click:m00 deal" ends outside the book and "book deal" ends inside it.
            if (navigator.isEntryOpen())
                navigator.closeBook(true);
            navigator.showTable(false, true);
        } else if (step == u"clear"_s) {
            dealt.clear();
            // The book is not closed here: an entry open before the clear stays open and can still
            // be closed by a click on its card.
            navigator.showTable(true, false);
        } else if (step == u"book"_s) {
            // closeBook is told whether cards lie on the table, and that decides what shows next:
            // "book book" ends at the start page, "deal book book" at the reading.
            if (navigator.bookButtonCloses())
                navigator.closeBook(!dealt.isEmpty());
            else
                navigator.arriveAt(BookPlace::index());
        } else if (step == u"escape"_s) {
            navigator.closeBook(!dealt.isEmpty());
        } else if (step.startsWith(u"click:"_s)) {
            const auto &card = cardWithId(step.mid(6));
            // cardClicked only tells what the click means; opening or closing is left to the
            // caller, here as in the two calls below.
            switch (navigator.cardClicked(card)) {
            case BookNavigator::CardClick::OpenEntry:
                // As the window does: only a card with a page has an entry to open.
                if (card.id != u"x99"_s)
                    navigator.arriveAt(BookPlace::entryOf(card));
                break;
            case BookNavigator::CardClick::CloseBook:
                navigator.closeBook(!dealt.isEmpty());
                break;
            case BookNavigator::CardClick::Nothing:
                break;
            }
        } else if (step.startsWith(u"link:"_s)) {
            // followLink resolves the link without going there. The place changes with arriveAt,
            // so a link that is neither an entry nor a page is just noted in outside and the panel
            // stays as it was.
            const auto link = navigator.followLink(QUrl(step.mid(5)), bookBase, deck, dealt);
            if (link.kind == BookNavigator::LinkStep::Entry)
                navigator.arriveAt(BookPlace::entryOf(link.card));
            else if (link.kind == BookNavigator::LinkStep::Page)
                navigator.arriveAt(BookPlace::pageAt(link.page));
            else
                outside->append(link.url.toString());
        } else if (step == u"whole"_s) {
            // No value means that there is no whole page to switch to or from, as with the index
            // open, and then nothing is shown.
            if (const auto place = navigator.wholePageToggle())
                navigator.arriveAt(*place);
        } else if (step == u"back"_s) {
            // Going back takes two steps: back() moves in the history and names the place, then
            // arriveAt reports it as shown. That second step must not count as a new visit, or the
            // way forward would be lost.
            if (const auto place = navigator.back())
                navigator.arriveAt(*place);
        } else if (step == u"forward"_s) {
            if (const auto place = navigator.forward())
                navigator.arriveAt(*place);
        } else {
            // By default QFAIL leaves play and not the test that called it; the failure is
            // recorded all the same.
            QFAIL(qPrintable(u"unknown step "_s + step));
        }
    }
}

} // namespace

class TestBookNavigator : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void linksResolve_data();
    void linksResolve();
    void placeShownFollowsTheHistory();
};

void TestBookNavigator::transitions_data()
{
    // entry is the id of the card whose entry or whole page is open, and back and forward tell
    // whether those moves are possible at the end of the script.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("inBook");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("forward");

    QTest::newRow("start") << QString() << u"start"_s << false << QString() << false << false;
    QTest::newRow("a deal shows the reading")
        << u"deal"_s << u"reading"_s << false << QString() << false << false;
    QTest::newRow("book from the start page")
        << u"book"_s << u"index"_s << true << QString() << false << false;
    QTest::newRow("book again shows the start page")
        << u"book book"_s << u"start"_s << false << QString() << false << false;
    QTest::newRow("book again shows the reading")
        << u"deal book book"_s << u"reading"_s << false << QString() << false << false;
    QTest::newRow("a card opens its entry")
        << u"deal click:m00"_s << u"entry"_s << true << u"m00"_s << false << false;
    QTest::newRow("the idle card opens its entry")
        << u"click:m10"_s << u"entry"_s << true << u"m10"_s << false << false;
    // The navigator may well ask for the entry here; it is play that holds back arriveAt for x99,
    // so this row shows that asking alone changes nothing.
    QTest::newRow("a card without a page changes nothing")
        << u"deal click:x99"_s << u"reading"_s << false << QString() << false << false;
    QTest::newRow("the open card closes its entry")
        << u"deal click:m00 click:m00"_s << u"reading"_s << false << QString() << false << false;
    QTest::newRow("the whole page keeps the entry open")
        << u"deal click:m00 whole"_s << u"whole page"_s << true << u"m00"_s << true << false;
    // The key visits the entry anew, so the whole page lies behind and nothing ahead. The next row
    // reaches the same entry by going back, which leaves nothing behind and the whole page ahead.
    QTest::newRow("the whole page's key returns to the entry")
        << u"deal click:m00 whole whole"_s << u"entry"_s << true << u"m00"_s << true << false;
    QTest::newRow("back from the whole page returns to the entry")
        << u"deal click:m00 whole back"_s << u"entry"_s << true << u"m00"_s << false << true;
    QTest::newRow("the open card closes its whole page")
        << u"deal click:m00 whole click:m00"_s << u"reading"_s << false << QString() << false
        << false;
    QTest::newRow("a card's link on the whole page opens that card's entry")
        << u"deal click:m00 whole link:the-world.htm"_s << u"entry"_s << true << u"m21"_s << true
        << false;
    QTest::newRow("no whole page outside an entry")
        << u"deal book whole"_s << u"index"_s << true << QString() << false << false;
    // With an entry open, a click on some other card is ignored instead of switching entries; the
    // way to another card leads through closing or a link.
    QTest::newRow("another card leaves the entry open")
        << u"deal click:m00 click:m21"_s << u"entry"_s << true << u"m00"_s << false << false;
    QTest::newRow("a card click with the index open does nothing")
        << u"deal book click:m00"_s << u"index"_s << true << QString() << false << false;
    QTest::newRow("a deal over an open entry closes it")
        << u"deal click:m00 deal"_s << u"reading"_s << false << QString() << false << false;
    // The reading is shown, yet the book stays open: a click does nothing, Book closes it.
    QTest::newRow("a deal over the index keeps the book open")
        << u"book deal click:m00"_s << u"reading"_s << true << QString() << false << false;
    QTest::newRow("book after a deal over the index")
        << u"book deal book"_s << u"reading"_s << false << QString() << false << false;
    // What is shown and what is open part ways here: the panel has the start page, yet the book
    // still counts as open at m00. The next row needs that to close it by a click.
    QTest::newRow("clearing the table keeps the entry open")
        << u"deal click:m00 clear"_s << u"start"_s << true << u"m00"_s << false << false;
    QTest::newRow("the entry kept open by a clear closes on its card")
        << u"deal click:m00 clear click:m00"_s << u"start"_s << false << QString() << false
        << false;
    QTest::newRow("escape leaves an entry")
        << u"deal click:m00 escape"_s << u"reading"_s << false << QString() << false << false;
    QTest::newRow("a link to a card's page opens its entry")
        << u"book link:the-world.htm"_s << u"entry"_s << true << u"m21"_s << true << false;
    QTest::newRow("a link to a chapter shows the page")
        << u"deal book link:major-arcana.html"_s << u"page"_s << true << QString() << true << false;
    // Following a link to index.html gives a page with a way back, not the index state that the
    // Book button shows.
    QTest::newRow("a link to the index is a page like any other")
        << u"book link:major-arcana.html link:index.html"_s << u"page"_s << true << QString()
        << true << false;
    QTest::newRow("a link out of the book changes nothing")
        << u"book link:https://example.org/"_s << u"index"_s << true << QString() << false << false;
    QTest::newRow("a broken link changes nothing")
        << u"book link:no-such-page.html"_s << u"index"_s << true << QString() << false << false;
    QTest::newRow("back to a page") << u"book link:major-arcana.html link:the-world.htm back"_s
                                    << u"page"_s << true << QString() << true << true;
    QTest::newRow("back to the first place") << u"book link:major-arcana.html back"_s << u"index"_s
                                             << true << QString() << false << true;
    QTest::newRow("back at the first place stays")
        << u"book back"_s << u"index"_s << true << QString() << false << false;
    // The history is index, chapter, the World. Two steps back reach the index and two forward the
    // World's entry again, with places behind and none ahead.
    QTest::newRow("forward again to an entry")
        << u"book link:major-arcana.html link:the-world.htm back back forward forward"_s
        << u"entry"_s << true << u"m21"_s << true << false;
    // Back at the index, the visit to the new page replaces both the chapter and the World as what
    // follows, so forward ends up false while the index lies behind.
    QTest::newRow("a new place after back drops the way forward")
        << u"book link:major-arcana.html link:the-world.htm back back link:what-is-tarot.html"_s
        << u"page"_s << true << QString() << true << false;
    // Escape forgets the chapter: the index opened afterwards is the first place of a new history,
    // with no way back to it.
    QTest::newRow("leaving the book ends its history")
        << u"deal book link:major-arcana.html escape book"_s << u"index"_s << true << QString()
        << false << false;
    // The chapter was visited and the book is still open, but back is off as long as the reading
    // covers the panel.
    QTest::newRow("no way back while the reading is shown")
        << u"book link:major-arcana.html deal"_s << u"reading"_s << true << QString() << false
        << false;
}

void TestBookNavigator::transitions()
{
    QFETCH(QString, script);
    QFETCH(QString, shown);
    QFETCH(bool, inBook);
    QFETCH(QString, entry);
    QFETCH(bool, back);
    QFETCH(bool, forward);

    BookNavigator navigator;
    QStringList outside;
    play(navigator, script, &outside);
    QCOMPARE(nameOf(navigator.shown()), shown);
    QCOMPARE(navigator.isBookShown(), inBook);
    QCOMPARE(navigator.openEntryId(), entry);
    // The entry counts as open exactly when the row names one and expects the book open, so this
    // answer cannot drift from the two checked above it.
    QCOMPARE(navigator.isEntryOpen(), !entry.isEmpty() && inBook);
    QCOMPARE(navigator.canGoBack(), back);
    QCOMPARE(navigator.canGoForward(), forward);
}

void TestBookNavigator::linksResolve_data()
{
    QTest::addColumn<QString>("href");
    // The kind travels as a plain int, so the test data needs no meta type for the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("url");

    QTest::newRow("card page") << u"the-fool.htm"_s << int(BookNavigator::LinkStep::Entry)
                               << u"m00"_s << u":/html/the-fool.htm"_s
                               << u"qrc:///html/the-fool.htm"_s;
    QTest::newRow("chapter") << u"major-arcana.html"_s << int(BookNavigator::LinkStep::Page)
                             << QString() << u":/html/major-arcana.html"_s
                             << u"qrc:///html/major-arcana.html"_s;
    // A card's page whose card is not in the deck given is a page like any other.
    QTest::newRow("page of a card not in the deck")
        << u"the-magician.htm"_s << int(BookNavigator::LinkStep::Page) << QString()
        << u":/html/the-magician.htm"_s << u"qrc:///html/the-magician.htm"_s;
    // An absolute address ignores the base, comes back unchanged and has no page file.
    QTest::newRow("web address") << u"https://example.org/tarot"_s
                                 << int(BookNavigator::LinkStep::Outside) << QString() << QString()
                                 << u"https://example.org/tarot"_s;
    QTest::newRow("mail address") << u"mailto:someone@example.org"_s
                                  << int(BookNavigator::LinkStep::Outside) << QString() << QString()
                                  << u"mailto:someone@example.org"_s;
}

void TestBookNavigator::linksResolve()
{
    QFETCH(QString, href);
    QFETCH(int, kind);
    QFETCH(QString, card);
    QFETCH(QString, page);
    QFETCH(QString, url);

    // A constant navigator is enough, since resolving a link is not allowed to change where it
    // stands.
    const BookNavigator navigator;
    // With no cards dealt, the card of an entry can come only from the deck passed in.
    const auto link = navigator.followLink(QUrl(href), bookBase, deck, {});
    QCOMPARE(int(link.kind), kind);
    QCOMPARE(link.card.id, card);
    QCOMPARE(link.page, page);
    QCOMPARE(link.url, QUrl(url));
}

// What the window draws again at a new pixel ratio, and names to a screen reader.
void TestBookNavigator::placeShownFollowsTheHistory()
{
    BookNavigator navigator;
    QStringList outside;
    // Nothing of the book is shown yet, so there is no place; the window must test for that before
    // using one.
    QVERIFY(!navigator.place());
    // Visits the index, the chapter and the Fool's entry, then goes back one, which leaves the
    // chapter current and the Fool ahead.
    play(navigator, u"deal book link:major-arcana.html link:the-fool.htm back"_s, &outside);
    QVERIFY(navigator.place());
    QCOMPARE(navigator.place()->kind, BookPlace::Page);
    QCOMPARE(navigator.place()->page, u":/html/major-arcana.html"_s);
    // A separate call, to show that the way forward is kept by the navigator and not by the
    // script.
    play(navigator, u"forward"_s, &outside);
    QCOMPARE(navigator.place()->card.id, u"m00"_s);
    // The entry's card is dealt: the panel's links are relative to its page.
    QCOMPARE(navigator.openEntryPage({ { deck.at(0), false } }), u":/html/the-fool.htm"_s);
    // The open entry is the Fool's but only the World is dealt: with the entry's card absent from
    // the cards given, there is no page to name.
    QCOMPARE(navigator.openEntryPage({ { deck.at(1), false } }), QString());
    // The deal closes the entry, so the panel shows the reading and the place is gone.
    play(navigator, u"deal"_s, &outside);
    QVERIFY(!navigator.place());
    QVERIFY(outside.isEmpty());
}

// Needs an application object but no display, as nothing here draws.
QTEST_GUILESS_MAIN(TestBookNavigator)
#include "tst_booknavigator.moc"
