#pragma once

#include "book/bookhistory.h"
#include "deck/card.h"
#include "deck/dealtcard.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The text panel's state: what it shows, whether it is in the book, whose entry is open, and the
// places visited in the book. It says where each step leads; the window shows it.
//
// Being in the book and showing one of its pages are apart on purpose: a deal made with the
// book's index open shows the reading while the book stays open (a card click then does
// nothing, the Book button closes the book), and clearing the table with an entry open shows
// the start page while the entry stays open.
class BookNavigator
{
public:
    enum class Shown { StartPage, Reading, BookIndex, BookPage, CardEntry, WholeCardPage };
    enum class CardClick { OpenEntry, CloseBook, Nothing };

    // Where a link in the panel leads: a card's entry, another page of the book, or away from
    // the program (a web or mail address, a broken link).
    struct LinkStep
    {
        enum Kind { Entry, Page, Outside };

        Kind kind = Outside;
        Card card; // for Entry
        QString page; // the local file, for Entry and Page
        QUrl url; // the link resolved against the page it is on
    };

    Shown shown() const { return panel; }
    bool isBookShown() const { return bookShown; }
    const QString &openEntryId() const { return entryId; }
    bool isEntryOpen() const { return bookShown && !entryId.isEmpty(); }
    // The place of the book on the panel; none while it shows the reading or the start page.
    std::optional<BookPlace> place() const;
    bool canGoBack() const { return bookShown && history.canGoBack(); }
    bool canGoForward() const { return bookShown && history.canGoForward(); }

    // The panel turns to the table: the reading when cards are dealt and the start page is not
    // asked for, else the start page. The way back through the book ends here; whether the book
    // stays open is not changed.
    Shown showTable(bool forceStartPage, bool dealt);
    // Leaves the book for the table: no entry open, the reading or else the start page shown.
    Shown closeBook(bool dealt);
    // The panel now shows this place of the book, which is open from now on; an entry becomes
    // the open one, and stays open while its card's whole page is read; any other place closes
    // the entry that was open.
    void arriveAt(const BookPlace &place);

    // The Book button (and Escape) closes the book while it is open, and opens its index else.
    bool bookButtonCloses() const { return bookShown; }
    CardClick cardClicked(const Card &card) const;
    LinkStep followLink(const QUrl &url, const QUrl &baseUrl, const QList<Card> &deck,
        const DealtCards &dealt) const;
    // The page the panel's links are relative to: the open entry's, when its card is dealt.
    QString openEntryPage(const DealtCards &dealt) const;

    // Where the whole-page key leads: from a card's entry to the card's whole page, and from
    // there back to the entry; none elsewhere, or for a card without a page.
    std::optional<BookPlace> wholePageToggle() const;

    // The place to show again, the history's cursor moved onto it; none when there is no way.
    std::optional<BookPlace> back();
    std::optional<BookPlace> forward();

private:
    Shown panel = Shown::StartPage;
    bool bookShown = false;
    QString entryId;
    BookHistory history;
};
