#pragma once

#include "deck/card.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The book is a folder of HTML pages; a card's page is the one whose main heading names it.
namespace BookPages {

// The whole page as UTF-8 text; empty when it cannot be opened (then *opened is false).
QString readPage(const QString &path, bool *opened = nullptr);
// Folders searched for the book, the compiled-in one first.
QStringList folders();
// The text of the page's first <h2> pair (else <h1> pair), trimmed; empty when it has none.
QString heading(const QString &pageText);
// The heading without its numbering, lower-cased, with two titles folded onto card names.
std::optional<QString> headingKey(const QString &pageText);

} // namespace BookPages

QString bookPageFor(const Card &card);
// bookPageFor for every card of the list at once, by lower-cased card name: one pass over the
// pages instead of one per card. A name whose card has no page is left out.
QHash<QString, QString> bookPagesFor(const QList<Card> &cards);
