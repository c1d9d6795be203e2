#pragma once

#include "deck/card.h"

#include <QList>
#include <QString>

// A place the text panel showed while in the book: the index, another page, a card's entry, or
// the whole page of the card whose entry is open.
struct BookPlace
{
    enum Kind { Index, Page, Entry, WholePage };

    Kind kind = Index;
    QString page; // the page's path, for Page and WholePage
    Card card; // the card, for Entry and WholePage

    static BookPlace index() { return {}; }
    static BookPlace pageAt(const QString &path) { return { Page, path, Card() }; }
    static BookPlace entryOf(const Card &card) { return { Entry, QString(), card }; }
    static BookPlace wholePageOf(const Card &card, const QString &path)
    {
        return { WholePage, path, card };
    }

    bool operator==(const BookPlace &other) const;
    bool operator!=(const BookPlace &other) const { return !(*this == other); }
};

// The places visited in the book, with a cursor for going back and forward as a browser does.
class BookHistory
{
public:
    // A place other than the current one drops everything ahead of the cursor and becomes the
    // newest; showing the current place again (as going back does) changes nothing.
    void visit(const BookPlace &place);
    void clear();

    bool isEmpty() const { return places.isEmpty(); }
    bool canGoBack() const { return cursor > 0; }
    bool canGoForward() const { return cursor + 1 < places.size(); }
    // Moves the cursor and returns the place now current; call only when the move is possible.
    const BookPlace &back();
    const BookPlace &forward();
    const BookPlace &current() const { return places.at(cursor); }

private:
    QList<BookPlace> places;
    qsizetype cursor = -1;
};
