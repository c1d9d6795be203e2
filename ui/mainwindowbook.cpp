// The book in the text panel: its index, card entries and the links between pages.

#include "ui/mainwindow.h"

#include "book/bookindex.h"
#include "book/bookpages.h"
#include "book/bookurl.h"
#include "book/cardentry.h"
#include "book/desktopurls.h"
#include "book/indexthumbnails.h"
#include "deck/deck.h"
#include "ui/cardpictures.h"
#include "ui/readingpanel.h"
#include "ui/scrollbarhold.h"

#include <QAction>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The index page as the panel shows it, when it can be read.
std::optional<BookIndex::Page> readIndex(const QString &path)
{
    bool opened = false;
    const auto text = BookPages::readPage(path, &opened);
    if (!opened)
        return std::nullopt;
    return BookIndex::prepare(text, path);
}

PictureSize thumbnailSize(const IndexThumbnails::SizedPicture &picture)
{
    PictureSize size;
    size.pixels = picture.pixels;
    size.devicePixelRatio = picture.devicePixelRatio;
    size.mode = Qt::IgnoreAspectRatio;
    return size;
}

QPixmap thumbnailPixmap(const IndexThumbnails::SizedPicture &picture)
{
    auto *pictures = CardPictures::instance();
    return pictures ? pictures->scaled(picture.source, thumbnailSize(picture)).value_or(QPixmap())
                    : QPixmap();
}

} // namespace

// The index's first showing would otherwise decode all of its thumbnails on this thread: once
// the deck's pictures have been brought.
void MainWindow::scaleIndexThumbnailsAhead()
{
    const auto path = BookIndex::findIndex();
    if (path.isEmpty())
        return;
    auto *pictures = CardPictures::instance();
    const auto page = pictures ? readIndex(path) : std::nullopt;
    if (!page)
        return;
    for (const auto &picture : IndexThumbnails::sizedPictures(
             page->html, page->baseUrl, detailBrowser->devicePixelRatioF()))
        pictures->fetchScaled(picture.source, thumbnailSize(picture));
}

void MainWindow::openBookIndex()
{
    navigator.arriveAt(BookPlace::index());
    const auto path = BookIndex::findIndex();
    if (!path.isEmpty()) {
        if (const auto read = readIndex(path)) {
            const auto &page = *read;
            IndexThumbnails::install(detailBrowser->document(), page.html, page.baseUrl,
                detailBrowser->devicePixelRatioF(), &thumbnailPixmap);
            const ScrollBarHold hold(detailBrowser);
            detailBrowser->setHtml(page.html);
            detailBrowser->document()->setBaseUrl(page.baseUrl);
        } else {
            const ScrollBarHold hold(detailBrowser);
            detailBrowser->setSource(pathToUrl(path), QTextDocument::UnknownResource);
        }
    }
    refreshControls();
    animateCardDimming();
}

bool MainWindow::showCardEntry(const Card &card)
{
    const auto path = bookPageFor(card);
    if (path.isEmpty())
        return false;
    navigator.arriveAt(BookPlace::entryOf(card));

    const auto entry = CardEntry::fromPage(BookPages::readPage(path));
    const auto picture = CardEntry::picturePath(entry.pictureSource, path);
    const auto sharp = CardEntry::takesPictureDecoded(picture) && QFile::exists(picture)
        ? sharpEntryPicture(picture)
        : QPixmap();
    entry.writeTo(detailBrowser->document(), picture, ReadingPanel::bookFontFamily(), sharp);
    detailBrowser->moveCursor(QTextCursor::Start);
    refreshControls();
    animateCardDimming();
    return true;
}

// The document would draw the page's picture enlarged on a high-density screen: it is given the
// picture at the entry's size in the screen's own pixels instead, scaled down from the card's
// full-size picture. Where the page's smaller picture still covers those pixels and the
// full-size one is not decoded already, it is scaled from that, which decodes a quarter as much.
QPixmap MainWindow::sharpEntryPicture(const QString &picture) const
{
    const auto ratio = detailBrowser->devicePixelRatioF();
    const auto size = PictureSize::filling(QSizeF(entryPictureWidth, entryPictureHeight), ratio);
    auto *pictures = CardPictures::instance();
    const auto fullSize = CardEntry::fullSizePicture(picture);
    const auto pageCovers = [&picture, &size] {
        const auto pageSize = QImageReader(picture).size();
        return pageSize.width() >= size.pixels.width() && pageSize.height() >= size.pixels.height();
    };
    const bool fullSizeAtHand = pictures && pictures->holdsDecoded(fullSize);
    const auto &source = !fullSizeAtHand && pageCovers() ? picture : fullSize;
    if (pictures)
        return pictures->scaled(source, size).value_or(QPixmap());
    auto scaled = QPixmap(source).scaled(size.pixels, size.mode, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

// The page links in the panel are relative to: the open entry's page, if any.
QString MainWindow::openEntryPage() const
{
    return navigator.openEntryPage(dealt());
}

// A card's page link under the pointer is likely to be clicked next: its entry's picture is
// decoded on the picture service's pool meanwhile. Only a picture that the entry takes decoded:
// one from disk is left to the document.
void MainWindow::decodeLinkedPictureAhead(const QUrl &url)
{
    if (url.isEmpty())
        return;
    const auto link = resolveLink(url, detailBrowser->document()->baseUrl(), openEntryPage());
    if (link.localFile.isEmpty())
        return;
    const auto pages = bookPagesFor(Deck::instance().cards);
    if (std::find(pages.cbegin(), pages.cend(), link.localFile) == pages.cend())
        return;
    auto picture = CardEntry::picturePathOfPage(link.localFile);
    auto *pictures = CardPictures::instance();
    if (!pictures || !CardEntry::takesPictureDecoded(picture))
        return;
    // The entry draws the card's full-size picture.
    picture = CardEntry::fullSizePicture(picture);
    linkedPictureAhead = picture;
    pictures->fetch(picture);
}

void MainWindow::onBookLinkClicked(const QUrl &url)
{
    const auto step = navigator.followLink(
        url, detailBrowser->document()->baseUrl(), Deck::instance().cards, dealt());
    switch (step.kind) {
    case BookNavigator::LinkStep::Outside:
        DesktopUrls::open(step.url);
        break;
    case BookNavigator::LinkStep::Entry:
        showCardEntry(step.card);
        break;
    case BookNavigator::LinkStep::Page:
        showBookPage(step.page);
        break;
    }
}

void MainWindow::followProgramLink(ProgramLink::Action action)
{
    // Through the buttons and keys, so that a link is refused whenever its control is disabled.
    switch (action) {
    case ProgramLink::Action::DealYesNo:
        yesNoButton->click();
        break;
    case ProgramLink::Action::DealTimeline:
        timelineButton->click();
        break;
    case ProgramLink::Action::DealCelticCross:
        celticCrossButton->click();
        break;
    case ProgramLink::Action::Book:
        bookButton->click();
        break;
    case ProgramLink::Action::LayOutCards:
        // Disabled while an entry is open, as the deal buttons are.
        layOutAction->trigger();
        break;
    }
}

// A page of the book that is not a card's: an index, a chapter.
void MainWindow::showBookPage(const QString &path)
{
    showPageAs(path, BookPlace::pageAt(path));
}

void MainWindow::toggleWholePage()
{
    if (const auto next = navigator.wholePageToggle())
        showBookPlace(*next);
}

void MainWindow::showPageAs(const QString &path, const BookPlace &place)
{
    const QFont pageFont(ReadingPanel::bookFontFamily(), 13);
    // Setting a default font lays the whole document out again, even when it is the same font.
    const auto useFont = [this, &pageFont] {
        if (detailBrowser->document()->defaultFont() != pageFont)
            detailBrowser->document()->setDefaultFont(pageFont);
    };
    useFont();
    // A card's whole page is long, and may be reached from the start page, which hides the
    // scroll bars.
    if (place.kind == BookPlace::WholePage) {
        detailBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        detailBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    {
        const ScrollBarHold hold(detailBrowser);
        detailBrowser->setSource(pathToUrl(path), QTextDocument::UnknownResource);
    }
    useFont();
    navigator.arriveAt(place);
    refreshControls();
    animateCardDimming();
}
