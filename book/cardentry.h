#pragma once

#include <QString>

class QPixmap;
class QTextDocument;

// What a card's entry shows from its book page: the heading, the picture and the first
// paragraph, one line per "\n".
struct CardEntry
{
    QString title;
    QString pictureSource;
    QString body;

    static CardEntry fromPage(const QString &pageText);
    // Where the picture named by the page at pagePath is to be loaded from.
    static QString picturePath(const QString &source, const QString &pagePath);
    // Where the picture of the card whose book page is at pagePath is to be loaded from.
    static QString picturePathOfPage(const QString &pagePath);
    // Whether writeTo() takes the picture decoded: a compiled-in one, which the document looks up
    // by a URL known beforehand.
    static bool takesPictureDecoded(const QString &picture) { return picture.startsWith(u":/"); }
    // The full-size picture of the card whose book picture this is: the same card from the
    // deck's large folder where there is one, else the picture itself.
    static QString fullSizePicture(const QString &picture);
    // Rebuilds the document as the entry: heading, picture at card proportions, body lines. A
    // compiled-in picture may come decoded, as the document would decode it itself.
    void writeTo(QTextDocument *document, const QString &picture, const QString &family) const;
    void writeTo(QTextDocument *document, const QString &picture, const QString &family,
        const QPixmap &decodedPicture) const;
};

inline constexpr double entryPictureWidth = 190.0;
inline constexpr double entryPictureHeight = 190.0 / 0.569;
