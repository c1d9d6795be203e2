/*
 * Serves a flat list of cards to item views, one row per card in the order of the list given.
 * Names, groups and flags are worked out on request from deckCards and placedElsewhere, while
 * pictures are cached by row for one device pixel ratio at a time. picture() fills that cache
 * through the picture service, if there is one, and prepare() asks the service for the same
 * pictures beforehand.
 */
#include "ui/pickercards.h"

#include "book/indexthumbnails.h"
#include "deck/deck.h"
#include "ui/cardpictures.h"

#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QTransform>
#include <QWidget>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The suits' sections are named as the book names them.
QString suitTitle(const QString &suit)
{
    if (suit.isEmpty())
        return u"Major Arcana"_s;
    return suit.left(1).toUpper() + suit.mid(1);
}

} // namespace

QSize PickerCards::pictureSize()
{
    // The cards' own proportions, 0.569.
    return { 60, 105 };
}

PickerCards::PickerCards(const QList<Card> &cards, QWidget *shownOn, QObject *parent)
    : QAbstractListModel(parent), deckCards(cards), shownOn(shownOn)
{ }

int PickerCards::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows; a card has no children.
    return parent.isValid() ? 0 : int(deckCards.size());
}

QVariant PickerCards::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= deckCards.size())
        return {};
    const auto &card = deckCards.at(index.row());
    // Empty for a card that is free, which selects the plain texts below.
    const auto place = placedElsewhere.value(card.id);
    switch (role) {
    case Qt::DisplayRole:
        return card.name;
    case Qt::DecorationRole:
        return picture(index.row(), false);
    case Qt::TextAlignmentRole:
        // Names of one line and of two start at the same height under their pictures.
        return int(Qt::AlignHCenter | Qt::AlignTop);
    case Qt::ToolTipRole:
        return place.isEmpty() ? card.name : u"%1 — already laid out in %2"_s.arg(card.name, place);
    case Qt::AccessibleTextRole:
        return place.isEmpty() ? card.name : u"%1, already laid out in %2"_s.arg(card.name, place);
    case Qt::AccessibleDescriptionRole:
    case GroupRole:
        return groupOf(card);
    default:
        return {};
    }
}

Qt::ItemFlags PickerCards::flags(const QModelIndex &index) const
{
    // Without any flags a placed card stays in the list but can be neither selected nor activated.
    if (!index.isValid() || !isAvailable(index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

int PickerCards::rowOf(const QString &id) const
{
    for (int row = 0; row < deckCards.size(); ++row) {
        if (deckCards.at(row).id == id)
            return row;
    }
    // isAvailable() and picture() both accept this -1: one answers false, the other gives an empty
    // icon.
    return -1;
}

QString PickerCards::groupOf(const Card &card)
{
    // A major card goes to its section by its arcana, whatever its suit holds.
    return suitTitle(card.arcana == u"major"_s ? QString() : card.suit);
}

QStringList PickerCards::groups() const
{
    QStringList found;
    for (const auto &card : deckCards) {
        const auto group = groupOf(card);
        if (!found.contains(group))
            found.append(group);
    }
    return found;
}

bool PickerCards::matches(int row, const QString &filter) const
{
    const auto &card = deckCards.at(row);
    // Name and group are searched as one text, so "fool major" finds The Fool in Major Arcana. An
    // empty filter gives no words and matches every card.
    const auto text = card.name + u' ' + groupOf(card);
    const auto words = filter.split(u' ', Qt::SkipEmptyParts);
    for (const auto &word : words) {
        if (!text.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

void PickerCards::setPlacedElsewhere(const QHash<QString, QString> &placeById)
{
    if (placeById == placedElsewhere)
        return;
    placedElsewhere = placeById;
    // An empty list has no first or last index to report. The signal names no roles, so views take
    // every role of the rows as changed.
    if (!deckCards.isEmpty())
        emit dataChanged(index(0), index(int(deckCards.size()) - 1));
}

bool PickerCards::isAvailable(int row) const
{
    return row >= 0 && row < deckCards.size() && !placedElsewhere.contains(deckCards.at(row).id);
}

qreal PickerCards::ratio() const
{
    return shownOn ? shownOn->devicePixelRatioF() : 1.0;
}

// The book index's thumbnails where they are large enough for the screen, else the small
// pictures: the full-size ones would take four times as long to decode.
QString PickerCards::picturePath(const Card &card) const
{
    const auto full = Deck::imagePathFor(card);
    // Rounded up so that a thumbnail a fraction too narrow is refused: a ratio of 1.33 gives 79.8,
    // so 80 pixels are wanted.
    const int wanted = int(std::ceil(pictureSize().width() * ratio()));
    const auto thumbnail = IndexThumbnails::sourceFor(full);
    // Getting the full path back counts as having no thumbnail. An unreadable file reports a width
    // of -1 and fails the test as well.
    if (thumbnail != full && QImageReader(thumbnail).size().width() >= wanted)
        return thumbnail;
    auto small = full;
    small.replace(u"/1024/"_s, u"/512/"_s);
    return small != full && QFile::exists(small) ? small : full;
}

QIcon PickerCards::picture(int row, bool turned) const
{
    if (row < 0 || row >= deckCards.size())
        return {};
    const auto shownRatio = ratio();
    // picturesRatio starts at 0, so the first call comes through here too. After a move to a
    // screen of another ratio, every icon is dropped and remade when next asked for.
    if (shownRatio != picturesRatio) {
        pictures.clear();
        picturesRatio = shownRatio;
    }
    auto made = pictures.constFind(row);
    if (made == pictures.cend()) {
        const auto path = picturePath(deckCards.at(row));
        const auto size = PictureSize::covering(pictureSize(), shownRatio);
        std::optional<QPixmap> pixmap;
        if (auto *service = CardPictures::instance()) {
            pixmap = service->scaled(path, size);
        } else {
            // A tool or test without the service: made here and kept by this model alone.
            pixmap = QPixmap(path).scaled(size.pixels, size.mode, Qt::SmoothTransformation);
            pixmap->setDevicePixelRatio(shownRatio);
        }
        QIcon icon;
        if (pixmap && !pixmap->isNull())
            icon.addPixmap(*pixmap);
        else
            qWarning() << "pixmap null" << path;
        // A failed picture is kept as an empty icon, so it is not loaded and warned about again
        // until the ratio changes.
        made = pictures.insert(row, icon);
    }
    // Only the upright picture is cached; a turned one is rotated anew on each call.
    if (!turned || made->isNull())
        return *made;
    auto pixmap = made->pixmap(pictureSize(), shownRatio)
                      .transformed(QTransform().rotate(180), Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(shownRatio);
    return QIcon(pixmap);
}

void PickerCards::prepare()
{
    auto *service = CardPictures::instance();
    if (!service)
        return;
    // The same path and size as picture() uses, so the work done ahead is for the request it will
    // make.
    const auto size = PictureSize::covering(pictureSize(), ratio());
    for (const auto &card : std::as_const(deckCards))
        service->fetchScaled(picturePath(card), size);
}
