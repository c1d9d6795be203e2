#include "book/indexthumbnails.h"

#include "book/bookurl.h"

#include <QFile>
#include <QHash>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// The double-quoted attributes of a tag, as the book's pages write them, by lower-cased name;
// the first of two with the same name counts.
QHash<QString, QString> attributes(const QString &tag)
{
    static const QRegularExpression attribute(u"\\b([A-Za-z-]+)\\s*=\\s*\"([^\"]*)\""_s);
    QHash<QString, QString> values;
    for (auto it = attribute.globalMatch(tag); it.hasNext();) {
        const auto match = it.next();
        const auto name = match.captured(1).toLower();
        if (!values.contains(name))
            values.insert(name, match.captured(2));
    }
    return values;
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

namespace {

QList<SizedPicture> findSizedPictures(const QString &html, const QUrl &pageBaseUrl, qreal ratio)
{
    static const QRegularExpression image(
        u"<img\\b[^>]*>"_s, QRegularExpression::CaseInsensitiveOption);
    QList<SizedPicture> pictures;
    for (auto it = image.globalMatch(html); it.hasNext();) {
        const auto values = attributes(it.next().captured());
        const auto name = values.value(u"src"_s);
        bool wide = false;
        bool high = false;
        const QSizeF logical(
            values.value(u"width"_s).toDouble(&wide), values.value(u"height"_s).toDouble(&high));
        // A name with character references is written otherwise in the document.
        if (name.isEmpty() || name.contains(u'&') || !wide || !high || logical.isEmpty())
            continue;
        SizedPicture picture;
        picture.relative = QUrl::fromEncoded(name.toUtf8());
        picture.url = pageBaseUrl.resolved(picture.relative);
        picture.source = localPathForUrl(picture.url);
        if (picture.source.startsWith(u':'))
            picture.source = sourceFor(picture.source);
        picture.pixels = logical.toSize() * ratio;
        picture.devicePixelRatio = ratio;
        pictures.append(picture);
    }
    return pictures;
}

// The pictures of the page last asked about: the index is shown again and again, and finding
// its pictures anew took a millisecond or two each time. A page whose text changed is read
// afresh.
const QList<SizedPicture> &picturesOfPage(const QString &html, const QUrl &pageBaseUrl, qreal ratio)
{
    struct Page
    {
        QString html;
        QUrl baseUrl;
        qreal ratio = 0;
        QList<SizedPicture> pictures;
    };
    static Page last;
    if (last.ratio != ratio || last.baseUrl != pageBaseUrl || last.html != html)
        last = { html, pageBaseUrl, ratio, findSizedPictures(html, pageBaseUrl, ratio) };
    return last.pictures;
}

} // namespace

// A compiled-in thumbnail cannot come or go; one on disk is looked for at every showing.
QList<SizedPicture> sizedPictures(const QString &html, const QUrl &pageBaseUrl, qreal ratio)
{
    auto pictures = picturesOfPage(html, pageBaseUrl, ratio);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        if (!pictures.at(i).source.startsWith(u':'))
            pictures[i].source = sourceFor(pictures.at(i).source);
    }
    return pictures;
}

void install(QTextDocument *document, const QString &html, const QUrl &pageBaseUrl,
    qreal devicePixelRatio, const PictureMaker &picture)
{
    for (const auto &sized : sizedPictures(html, pageBaseUrl, devicePixelRatio)) {
        const auto pixmap = picture(sized);
        if (pixmap.isNull())
            continue;
        document->addResource(QTextDocument::ImageResource, sized.url, pixmap);
        // While the page is laid out the document still has its former base URL.
        const auto now = document->baseUrl().resolved(sized.relative);
        if (now != sized.url)
            document->addResource(QTextDocument::ImageResource, now, pixmap);
    }
}

} // namespace IndexThumbnails
