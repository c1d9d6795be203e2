/*
 * Cuts a card's title, picture source and text out of a book page by plain text searches, and
 * works out which file the picture is loaded from. fromPage() keeps the source as the page writes
 * it; picturePath() needs the page's own path to resolve it.
 */
#include "book/cardentry.h"

#include "book/bookpages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

QString firstParagraph(const QString &text)
{
    const auto open = text.indexOf(u"<p"_s);
    const auto close = text.indexOf(u"</p>"_s);
    if (open >= 0 && close >= 0) {
        // The tag may carry attributes, so the text starts after its ">": <p class="x">Hi</p>
        // gives "Hi".
        const auto tagEnd = text.indexOf(u'>', open);
        if (tagEnd < 0)
            return {};
        return text.mid(tagEnd + 1, close - tagEnd - 1).trimmed();
    }
    // No paragraphs: whatever follows the picture.
    const auto image = text.indexOf(u"<img"_s);
    if (image < 0)
        return {};
    const auto imageEnd = text.indexOf(u'>', image);
    const auto bodyEnd = text.indexOf(u"</body>"_s);
    if (imageEnd < 0 || bodyEnd < 0)
        return {};
    return text.mid(imageEnd + 1, bodyEnd - imageEnd - 1).trimmed();
}

} // namespace

CardEntry CardEntry::fromPage(const QString &pageText)
{
    CardEntry entry;
    entry.title = BookPages::heading(pageText);

    static const QRegularExpression source(u"src=\"([^\"]+)\""_s);
    const auto match = source.match(pageText);
    if (match.hasMatch())
        entry.pictureSource = match.captured(1);

    static const QRegularExpression lineBreak(
        u"<br[^>]*>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(u"<[^>]+>"_s);
    auto body = firstParagraph(pageText);
    // Line breaks are turned into "\n" before the tags go, as the tag pattern would remove them
    // too: "a<br/>b<i>c</i>" becomes "a\nbc".
    body.replace(lineBreak, u"\n"_s);
    body.remove(tag);
    entry.body = body.trimmed();
    return entry;
}

QString CardEntry::picturePath(const QString &source, const QString &pagePath)
{
    if (source.isEmpty())
        return {};
    // The prefix is 9 characters long, so from a page in the resources "../cards/x/a.png" becomes
    // ":/cards/x/a.png"; for a page on disk the source is joined to that page's folder.
    if (source.startsWith(u"../cards/"_s)) {
        // Pages in the resources show the deck's own compiled-in pictures.
        if (pagePath.startsWith(u':'))
            return u":/cards/"_s + source.mid(9);
        return QDir(QFileInfo(pagePath).absolutePath()).absoluteFilePath(source);
    }
    if (source.startsWith(u"qrc:"_s))
        return u":"_s + QUrl(source).path(QUrl::FullyDecoded);
    if (source.startsWith(u"file://"_s))
        return QUrl(source).toLocalFile();
    return source;
}

QString CardEntry::fullSizePicture(const QString &picture)
{
    const auto small = u"/512/"_s;
    // The last match is the one replaced, so a folder named 512 higher up in the path is left as
    // it is.
    const auto at = picture.lastIndexOf(small);
    if (at < 0)
        return picture;
    auto large = picture;
    large.replace(at, small.size(), u"/1024/"_s);
    return QFile::exists(large) ? large : picture;
}

QString CardEntry::picturePathOfPage(const QString &pagePath)
{
    return picturePath(fromPage(BookPages::readPage(pagePath)).pictureSource, pagePath);
}
