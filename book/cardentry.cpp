#include "book/cardentry.h"

#include "book/bookpages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

QString firstParagraph(const QString &text)
{
    const auto open = text.indexOf(u"<p"_s);
    const auto close = text.indexOf(u"</p>"_s);
    if (open >= 0 && close >= 0) {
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
    body.replace(lineBreak, u"\n"_s);
    body.remove(tag);
    entry.body = body.trimmed();
    return entry;
}

QString CardEntry::picturePath(const QString &source, const QString &pagePath)
{
    if (source.isEmpty())
        return {};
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

QString CardEntry::picturePathOfPage(const QString &pagePath)
{
    return picturePath(fromPage(BookPages::readPage(pagePath)).pictureSource, pagePath);
}

void CardEntry::writeTo(QTextDocument *document, const QString &picture, const QString &family,
    const QPixmap &decodedPicture) const
{
    document->clear();
    document->setDefaultStyleSheet(u"h1{margin:0;} p{margin:0;}"_s);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::Start);

    if (!title.isEmpty()) {
        QTextBlockFormat titleBlock;
        titleBlock.setTopMargin(0);
        titleBlock.setBottomMargin(6);
        titleBlock.setLeftMargin(0);
        titleBlock.setRightMargin(0);
        titleBlock.setAlignment(Qt::AlignLeft);
        cursor.setBlockFormat(titleBlock);
        QTextCharFormat titleChars;
        titleChars.setFontFamilies({ family });
        titleChars.setFontPointSize(16);
        titleChars.setFontWeight(700);
        titleChars.setForeground(QBrush(QColor(u"#4a2d0a"_s)));
        cursor.insertText(title, titleChars);
        cursor.insertBlock();
    }

    QTextBlockFormat pictureBlock;
    pictureBlock.setTopMargin(0);
    pictureBlock.setBottomMargin(0);
    pictureBlock.setLeftMargin(0);
    pictureBlock.setRightMargin(0);
    pictureBlock.setLineHeight(0, QTextBlockFormat::SingleHeight);
    cursor.setBlockFormat(pictureBlock);
    if (!picture.isEmpty() && QFile::exists(picture)) {
        // The document looks a compiled-in picture up as a qrc URL, and decodes it while it
        // lays the entry out unless it holds it already.
        if (!decodedPicture.isNull() && takesPictureDecoded(picture))
            document->addResource(
                QTextDocument::ImageResource, QUrl(u"qrc"_s + picture), decodedPicture);
        QTextImageFormat image;
        image.setName(picture);
        image.setWidth(entryPictureWidth);
        image.setHeight(entryPictureHeight);
        cursor.insertImage(image);
    }

    QTextBlockFormat spacer;
    spacer.setTopMargin(0);
    spacer.setBottomMargin(0);
    spacer.setLeftMargin(0);
    spacer.setRightMargin(0);
    cursor.insertBlock();
    cursor.setBlockFormat(spacer);
    cursor.insertBlock();

    QTextBlockFormat bodyBlock;
    bodyBlock.setTopMargin(6);
    bodyBlock.setBottomMargin(0);
    bodyBlock.setLeftMargin(0);
    bodyBlock.setRightMargin(0);
    cursor.setBlockFormat(bodyBlock);
    QTextCharFormat bodyChars;
    bodyChars.setFontFamilies({ family });
    bodyChars.setFontPointSize(13);
    const auto lines = body.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(bodyBlock);
        cursor.insertText(lines.at(i).trimmed(), bodyChars);
    }
}
