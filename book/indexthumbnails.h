#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>

class QPixmap;
class QTextDocument;

// The book's index shows every card as a small picture. Left to itself, the text document
// decodes each full card picture when it lays the page out and shrinks it pixel by pixel on
// every paint. Instead each picture that the page gives a width and height gets a pixmap drawn
// smoothly at that size in the screen's device pixels, from the card's thumbnail where the
// deck has one.
namespace IndexThumbnails {

// The thumbnail of a picture in a deck's image folder (".../cards/DECK/512/FILE" or
// ".../1024/FILE" gives ".../cards/DECK/thumbs/FILE") when that file exists; else the picture.
QString sourceFor(const QString &picturePath);
// A picture of a page given a width and height, and the file and device pixels it is drawn at.
struct SizedPicture
{
    QUrl relative;
    QUrl url;
    // The thumbnail or picture it is drawn from.
    QString source;
    QSize pixels;
    qreal devicePixelRatio = 1.0;
};

// The pictures of html that are given both sizes, at the screen's device pixels.
QList<SizedPicture> sizedPictures(const QString &html, const QUrl &pageBaseUrl, qreal ratio);

// The pixmap of a picture, drawn smoothly to its pixels ignoring proportions, its device pixel
// ratio set; null when it cannot be loaded.
using PictureMaker = std::function<QPixmap(const SizedPicture &)>;

// Installs the pixmaps for the pictures of html as the document's image resources, before the
// page is set: the document looks pictures up while it lays the page out. Names are resolved
// against both the document's present base URL and the page's; pictures without both sizes,
// and pictures that cannot be loaded, are left to the document.
void install(QTextDocument *document, const QString &html, const QUrl &pageBaseUrl,
    qreal devicePixelRatio, const PictureMaker &picture);

} // namespace IndexThumbnails
