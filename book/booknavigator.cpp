/*
 * Keeps the panel's kind, the book-open flag, the open entry's id and the visited places in step.
 * The const methods only work out where a click, a link or a key leads; the panel changes in
 * showTable(), closeBook() and arriveAt() alone. back() and forward() move just the history's
 * cursor, so the place they return still has to go through arriveAt(), whose visit() then finds it
 * current and adds nothing.
 */
#include "book/booknavigator.h"

#include "book/bookpages.h"
#include "book/bookurl.h"

#include <algorithm>

std::optional<BookPlace> BookNavigator::place() const
{
    if (!bookShown || history.isEmpty())
        return std::nullopt;
    return history.current();
}

BookNavigator::Shown BookNavigator::showTable(bool forceStartPage, bool dealt)
{
    // With the history empty, place() returns nothing even while bookShown stays true. entryId is
    // left alone, so an open entry outlives the switch to the table.
    history.clear();
    panel = !forceStartPage && dealt ? Shown::Reading : Shown::StartPage;
    return panel;
}

BookNavigator::Shown BookNavigator::closeBook(bool dealt)
{
    bookShown = false;
    entryId.clear();
    return showTable(false, dealt);
}

void BookNavigator::arriveAt(const BookPlace &place)
{
    bookShown = true;
    switch (place.kind) {
    case BookPlace::Index:
        panel = Shown::BookIndex;
        entryId.clear();
        break;
    case BookPlace::Page:
        panel = Shown::BookPage;
        entryId.clear();
        break;
    case BookPlace::Entry:
        panel = Shown::CardEntry;
        entryId = place.card.id;
        break;
    case BookPlace::WholePage:
        panel = Shown::WholeCardPage;
        entryId = place.card.id;
        break;
    }
    history.visit(place);
}

BookNavigator::CardClick BookNavigator::cardClicked(const Card &card) const
{
    if (!bookShown)
        return CardClick::OpenEntry;
    // Only the card whose entry is open leads back out.
    return card.id == entryId ? CardClick::CloseBook : CardClick::Nothing;
}

BookNavigator::LinkStep BookNavigator::followLink(
    const QUrl &url, const QUrl &baseUrl, const QList<Card> &deck, const DealtCards &dealt) const
{
    const auto link = resolveLink(url, baseUrl, openEntryPage(dealt));
    if (link.localFile.isEmpty())
        return { LinkStep::Outside, Card(), QString(), link.url };
    // A card's page opens the card's entry rather than the page itself.
    const auto pages = bookPagesFor(deck);
    for (const auto &card : deck) {
        // A card without a page gives an empty path here, which cannot match since localFile is
        // known not to be empty.
        if (pages.value(card.name.toLower()) == link.localFile)
            return { LinkStep::Entry, card, link.localFile, link.url };
    }
    return { LinkStep::Page, Card(), link.localFile, link.url };
}

QString BookNavigator::openEntryPage(const DealtCards &dealt) const
{
    if (entryId.isEmpty())
        return {};
    const auto open = std::find_if(
        dealt.cbegin(), dealt.cend(), [this](const auto &card) { return card.card.id == entryId; });
    return bookPageFor(open != dealt.cend() ? open->card : Card());
}

std::optional<BookPlace> BookNavigator::wholePageToggle() const
{
    // Asks place() and not entryId: an entry can stay open while the panel shows the table, and
    // the key then leads nowhere.
    const auto current = place();
    if (!current)
        return std::nullopt;
    if (current->kind == BookPlace::WholePage)
        return BookPlace::entryOf(current->card);
    if (current->kind != BookPlace::Entry)
        return std::nullopt;
    const auto page = bookPageFor(current->card);
    if (page.isEmpty())
        return std::nullopt;
    return BookPlace::wholePageOf(current->card, page);
}

std::optional<BookPlace> BookNavigator::back()
{
    // history.back() may only be called when the cursor can move; this check also refuses while
    // the book is closed.
    if (!canGoBack())
        return std::nullopt;
    return history.back();
}

std::optional<BookPlace> BookNavigator::forward()
{
    if (!canGoForward())
        return std::nullopt;
    return history.forward();
}
