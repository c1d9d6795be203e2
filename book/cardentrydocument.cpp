// The card entry as a text document: the part of CardEntry that needs the GUI library.
#include "book/cardentry.h"

#include <QFile>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

// The null pixmap makes the other overload register no resource, so the document loads the picture
// itself.
void CardEntry::writeTo(
    QTextDocument *document, const QString &picture, const QString &family) const
{
    writeTo(document, picture, family, QPixmap());
}

// Builds the entry from top to bottom through one cursor: title, picture, an empty spacer, then
// one block per body line. An empty title gets no block, but a missing picture still leaves its
// empty one.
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
    // insertBlock() carried the title's format over, including its bottom margin of 6, so the
    // block's format is replaced here.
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
        // Both sizes are fixed, 190 wide and about 334 high, so a picture of other proportions is
        // stretched to fit.
        image.setHeight(entryPictureHeight);
        cursor.insertImage(image);
    }

    QTextBlockFormat spacer;
    spacer.setTopMargin(0);
    spacer.setBottomMargin(0);
    spacer.setLeftMargin(0);
    spacer.setRightMargin(0);
    // This block stays empty as the spacer; the second insertBlock() below opens the one that
    // takes the first body line.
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
        // The first line goes into the block already open, so a body of "a\nb" makes two blocks,
        // not three. An empty body splits into one empty line and leaves that block blank.
        if (i > 0)
            cursor.insertBlock(bodyBlock);
        cursor.insertText(lines.at(i).trimmed(), bodyChars);
    }
}
