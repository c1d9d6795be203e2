/*
 * Holds the visited places in a list with a cursor on the current one, -1 while nothing has been
 * visited.
 */
#include "book/bookhistory.h"

bool BookPlace::operator==(const BookPlace &other) const
{
    return kind == other.kind && page == other.page && card.id == other.card.id;
}

void BookHistory::visit(const BookPlace &place)
{
    if (cursor >= 0 && places.at(cursor) == place)
        return;
    // With three places and the cursor at 1, this keeps two, and the new place becomes the third.
    places.resize(cursor + 1);
    places.append(place);
    cursor = places.size() - 1;
}

void BookHistory::clear()
{
    places.clear();
    cursor = -1;
}

const BookPlace &BookHistory::back()
{
    Q_ASSERT(canGoBack());
    return places.at(--cursor);
}

const BookPlace &BookHistory::forward()
{
    Q_ASSERT(canGoForward());
    return places.at(++cursor);
}
