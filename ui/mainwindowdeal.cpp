// Dealing a spread and keeping the controls and card opacities in step with the panel.

#include "ui/mainwindow.h"

#include "book/bookpages.h"
#include "book/cardentry.h"
#include "deck/deck.h"
#include "reading/readingdocument.h"
#include "spread/dealing.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/switch.h"

#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

bool MainWindow::entryOpen() const
{
    return navigator.isEntryOpen();
}

void MainWindow::deal(int n)
{
    const auto &deck = Deck::instance();
    if (n > deck.cards.size())
        return;
    const auto spread
        = dealCards(deck.cards, n, majorOnly, allowReversed, *QRandomGenerator::global());
    if (spread.isEmpty())
        return;
    readingContext = { QDateTime::currentDateTime(), majorOnly, allowReversed, QString() };
    putOnTable(n, spread);
}

void MainWindow::putOnTable(int n, const DealtCards &spread)
{
    table->deal(n, spread, entryOpen() ? openEntryId() : QString());
    linkedPictureAhead.clear();
    if (entryOpen())
        closeBook();
    table->layOutAfterDeal();
    showPanel(false);
    refreshControls();
    animateCardDimming();
    startAfterRest(dealtPicturesAhead, 150, [this] { decodeDealtPicturesAhead(); });
}

// Once the dealing has paused, the dealt cards' full-size pictures are decoded on the picture
// service's pool: a resize then scales the cards on the table without decoding them, and a click
// on a card finds the picture its entry draws ready. The pictures of cards that left the table are
// let go of then too: freeing takes time, which the deal's frame does not pay.
void MainWindow::decodeDealtPicturesAhead()
{
    auto *pictures = CardPictures::instance();
    if (!pictures)
        return;
    QStringList wanted;
    for (const auto &onTable : dealt())
        wanted.append(Deck::imagePathFor(onTable.card));
    // A link pointed at since the deal is likely to be followed next.
    auto kept = wanted;
    if (!linkedPictureAhead.isEmpty())
        kept.append(linkedPictureAhead);
    pictures->keepDecodedOnly(kept);
    for (const auto &path : std::as_const(wanted))
        pictures->fetch(path);
}

// Every card's picture at the size the felt shows cards, so that no deal decodes one: once the
// window has kept a size for a moment after it was shown or resized. The pictures are as large
// as the window, so they are kept at one size only; those already kept are passed over.
void MainWindow::prefetchPictures()
{
    auto *pictures = CardPictures::instance();
    const auto *view = table->views().value(0);
    if (!pictures || !view || !view->isVisible())
        return;
    const auto label = view->image()->size();
    if (label.width() <= 9)
        return;
    const auto size = PictureSize::covering(label, devicePixelRatioF());
    pictures->makeRoomForDevicePixelRatio(size.devicePixelRatio);
    QStringList paths;
    for (const auto &card : Deck::instance().cards)
        paths.append(Deck::imagePathFor(card));
    // After the deck's pictures, not beside them: the two would take their memory at once.
    connect(pictures, &CardPictures::broughtAll, this, &MainWindow::scaleIndexThumbnailsAhead,
        Qt::UniqueConnection);
    connect(pictures, &CardPictures::broughtAll, this, &MainWindow::prepareForFirstDeal,
        Qt::UniqueConnection);
    pictures->bring(paths, size);
}

void MainWindow::startAfterRest(QTimer *&timer, int ms, const std::function<void()> &action)
{
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, action);
    }
    timer->start(ms);
}

void MainWindow::refreshControls()
{
    const bool enabled = !entryOpen();
    for (auto *button : { yesNoButton, timelineButton, celticCrossButton, bookButton }) {
        if (!button)
            continue;
        // An entry opened from a book link may show a card that is not on the felt, so no card
        // click can close it: the Book button stays the way back.
        const bool on
            = button == bookButton ? enabled || !table->holdsCard(openEntryId()) : enabled;
        // Setting the style sheet again restyles and repaints the button and the felt under
        // it; only a change of state calls for it.
        if (button->testAttribute(Qt::WA_ForceDisabled) != on)
            continue;
        button->setEnabled(on);
        button->setStyleSheet(button->styleSheet());
    }
    for (auto *toggle : { majorSwitch, reversalSwitch }) {
        if (toggle)
            toggle->setEnabled(enabled);
    }
    refreshAssistance();
}

void MainWindow::animateCardDimming()
{
    table->dimFor(entryOpen() ? openEntryId() : QString());
}

// The first deal pays for what later ones find ready: the reading's bold and italic fonts, their
// shaping, and every glyph it draws. Once the window has settled, and before any deal, a reading
// of ten cards is laid out and drawn where no one sees it, in the panel's fonts and width.
// Nothing on screen changes.
void MainWindow::prepareForFirstDeal()
{
    // Once only, and only while it comes before the first deal.
    if (preparedForFirstDeal)
        return;
    preparedForFirstDeal = true;
    const auto &cards = Deck::instance().cards;
    if (!dealt().isEmpty() || cards.size() < 10)
        return;
    DealtCards sample;
    for (int i = 0; i < 10; ++i)
        sample.append({ cards.at(i * 7 % cards.size()), i % 2 == 1 });
    const auto *panel = detailBrowser->document();
    QTextDocument reading;
    reading.setDefaultFont(panel->defaultFont());
    reading.setDefaultStyleSheet(panel->defaultStyleSheet());
    reading.setDocumentMargin(panel->documentMargin());
    reading.setHtml(readingHtml(10, sample));
    const auto viewport = detailBrowser->viewport()->size();
    reading.setTextWidth(viewport.width() - detailBrowser->verticalScrollBar()->sizeHint().width());
    QImage drawn(viewport, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    reading.drawContents(&painter);
}
