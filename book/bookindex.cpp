#include "book/bookindex.h"

#include "deck/locations.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace BookIndex {

QString findIndex()
{
    const auto appDir = Locations::applicationDir();
    return Locations::firstExisting({
        u":/html/index.html"_s,
        appDir + u"/../Resources/html/index.html"_s,
        appDir + u"/html/index.html"_s,
        Locations::developmentDir() + u"/html/index.html"_s,
        u":/html/index.htm"_s,
        appDir + u"/../Resources/html/index.htm"_s,
    });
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
    if (!cardsUrl.endsWith(u'/'))
        cardsUrl += u'/';
    page.html.replace(cardsPrefix, cardsUrl);
    page.baseUrl = QUrl(QUrl::fromLocalFile(folder).toString() + u'/');
    return page;
}

} // namespace BookIndex
