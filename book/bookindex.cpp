/*
 * Finds the book's index page and rewrites its picture links to suit where it was found, compiled
 * in or on disk.
 */
#include "book/bookindex.h"

#include "deck/locations.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace BookIndex {

QString findIndex()
{
    // An index named .htm is looked for compiled in and in a bundle only.
    return Locations::firstExisting(Locations::candidates(u"html/index.html"_s)
        + Locations::candidates(u"html/index.htm"_s).mid(0, 2));
}

Page prepare(const QString &text, const QString &indexPath)
{
    const QString cardsPrefix = u"../cards/"_s;
    Page page { text, {} };
    if (indexPath.startsWith(u':')) {
        page.html.replace(cardsPrefix, u"qrc:///cards/"_s);
        page.baseUrl = QUrl(u"qrc:///html/"_s);
        return page;
    }
    const auto folder = QFileInfo(indexPath).absolutePath();
    auto cardsUrl = QUrl::fromLocalFile(QDir(folder).absoluteFilePath(cardsPrefix)).toString();
    // The prefix being replaced ends in a slash, so its replacement must too, or folder and file
    // name would run together.
    if (!cardsUrl.endsWith(u'/'))
        cardsUrl += u'/';
    page.html.replace(cardsPrefix, cardsUrl);
    // Without the closing slash, QUrl would resolve relative names against the parent folder.
    page.baseUrl = QUrl(QUrl::fromLocalFile(folder).toString() + u'/');
    return page;
}

} // namespace BookIndex
