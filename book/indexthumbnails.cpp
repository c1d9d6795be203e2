#include "book/indexthumbnails.h"

#include "book/bookurl.h"
#include "deck/picturecache.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// The value of a double-quoted attribute of a tag, as the book's pages write them.
QString attribute(const QString &tag, const QString &name)
{
    const QRegularExpression pattern(
        u"\\b%1\\s*=\\s*\"([^\"]*)\""_s.arg(name), QRegularExpression::CaseInsensitiveOption);
    return pattern.match(tag).captured(1);
}

} // namespace

namespace IndexThumbnails {

QString sourceFor(const QString &picturePath)
{
    static const QRegularExpression sizeFolder(u"^(.*/cards/[^/]+/)(?:512|1024)/(.+)$"_s);
    const auto match = sizeFolder.match(picturePath);
    if (match.hasMatch()) {
        const auto thumbnail = match.captured(1) + u"thumbs/"_s + match.captured(2);
        if (QFile::exists(thumbnail))
            return thumbnail;
    }
    return picturePath;
}

void install(
    QTextDocument *document, const QString &html, const QUrl &pageBaseUrl, qreal devicePixelRatio)
{
    static const QRegularExpression image(
        u"<img\\b[^>]*>"_s, QRegularExpression::CaseInsensitiveOption);
    for (auto it = image.globalMatch(html); it.hasNext();) {
        const auto tag = it.next().captured();
        const auto name = attribute(tag, u"src"_s);
        bool wide = false;
        bool high = false;
        const QSizeF logical(attribute(tag, u"width"_s).toDouble(&wide),
            attribute(tag, u"height"_s).toDouble(&high));
        // A name with character references is written otherwise in the document.
        if (name.isEmpty() || name.contains(u'&') || !wide || !high || logical.isEmpty())
            continue;
        const auto relative = QUrl::fromEncoded(name.toUtf8());
        const auto url = pageBaseUrl.resolved(relative);
        PictureSize size;
        size.pixels = logical.toSize() * devicePixelRatio;
        size.devicePixelRatio = devicePixelRatio;
        size.mode = Qt::IgnoreAspectRatio;
        const auto pixmap = PictureCache::instance().scaled(sourceFor(localPathForUrl(url)), size);
        if (!pixmap || pixmap->isNull())
            continue;
        document->addResource(QTextDocument::ImageResource, url, *pixmap);
        const auto now = document->baseUrl().resolved(relative);
        if (now != url)
            document->addResource(QTextDocument::ImageResource, now, *pixmap);
    }
}

} // namespace IndexThumbnails
