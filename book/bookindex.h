#pragma once

#include <QString>
#include <QUrl>

// The book's index page: where it is found and how its picture links are pointed at the deck.
namespace BookIndex {

struct Page
{
    QString html;
    QUrl baseUrl;
};

QString findIndex();
// Points "../cards/" at the deck's picture folder and gives the page its base URL.
Page prepare(const QString &text, const QString &indexPath);

} // namespace BookIndex
