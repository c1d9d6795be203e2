#include "ui/cardgridview.h"

#include "ui/pickercards.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// A picture and two lines of its name.
QSize cellSize()
{
    const auto picture = PickerCards::pictureSize();
    return { picture.width() + 40, picture.height() + 44 };
}

// Left to itself an item of a picture above its text wraps the text at the picture's width, which
// breaks the longer names ("The Hierophant") in the middle of a word; each item takes its
// cell instead, less a margin.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(QListView *view) : QStyledItemDelegate(view), view(view) { }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return view->gridSize() - QSize(4, 4);
    }

private:
    QListView *view;
};

} // namespace

CardGridView::CardGridView(QWidget *parent) : QListView(parent)
{
    setViewMode(IconMode);
    setMovement(Static);
    setFlow(LeftToRight);
    setWrapping(true);
    setResizeMode(Adjust);
    setUniformItemSizes(true);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    setIconSize(PickerCards::pictureSize());
    setGridSize(cellSize());
    setItemDelegate(new CellDelegate(this));
    setSpacing(0);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(false);
    setFrameShape(QFrame::NoFrame);
    // The picker scrolls; each section is as tall as its cards.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.flags() & Qt::ItemIsEnabled)
            emit pickRequested(index);
    });
}

int CardGridView::columnsFor(int width) const
{
    return std::max(1, (width - 2 * frameWidth()) / cellSize().width());
}

int CardGridView::visibleCount() const
{
    return model() ? model()->rowCount() : 0;
}

bool CardGridView::hasHeightForWidth() const
{
    return true;
}

int CardGridView::heightForWidth(int width) const
{
    const int columns = columnsFor(width);
    const int rows = (visibleCount() + columns - 1) / columns;
    return rows * gridSize().height() + 2 * frameWidth();
}

QSize CardGridView::sizeHint() const
{
    const int width = 6 * cellSize().width() + 2 * frameWidth();
    return { width, heightForWidth(width) };
}

QSize CardGridView::minimumSizeHint() const
{
    return { cellSize().width() + 2 * frameWidth(), 0 };
}

QModelIndex CardGridView::firstAvailable() const
{
    for (int row = 0; row < visibleCount(); ++row) {
        const auto index = model()->index(row, 0);
        if (index.flags() & Qt::ItemIsEnabled)
            return index;
    }
    return {};
}

void CardGridView::refit()
{
    doItemsLayout();
    updateGeometry();
}

void CardGridView::enterAt(int x, bool fromTop)
{
    const int count = visibleCount();
    if (count == 0)
        return;
    const int columns = columnsFor(width());
    const int column = std::clamp(x / gridSize().width(), 0, columns - 1);
    const int lastRowStart = (count - 1) / columns * columns;
    const int at = std::min(fromTop ? column : lastRowStart + column, count - 1);
    selectionModel()->setCurrentIndex(model()->index(at, 0), QItemSelectionModel::NoUpdate);
    setFocus(Qt::OtherFocusReason);
}

// The arrows move over the cards in rows as they stand, and on into the next section at an edge.
// They stop at the cards already laid out too, so that a screen reader tells where each card is.
void CardGridView::keyPressEvent(QKeyEvent *event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier
        && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        // Not passed on: the dialog would take Enter for its default button.
        const auto current = currentIndex();
        if (current.isValid() && (current.flags() & Qt::ItemIsEnabled))
            emit pickRequested(current);
        event->accept();
        return;
    }
    const bool arrow
        = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (!arrow || modifiers != Qt::NoModifier || !model()) {
        QListView::keyPressEvent(event);
        return;
    }
    event->accept();
    const int count = visibleCount();
    const int columns = columnsFor(width());
    const int at = currentIndex().isValid() ? currentIndex().row() : -1;
    const int column = at < 0 ? 0 : at % columns;
    const int x = column * gridSize().width() + gridSize().width() / 2;
    int next = -1;
    switch (key) {
    case Qt::Key_Left:
        if (at <= 0) {
            emit leftAbove(width());
            return;
        }
        next = at - 1;
        break;
    case Qt::Key_Right:
        if (at + 1 >= count) {
            emit leftBelow(0);
            return;
        }
        next = at + 1;
        break;
    case Qt::Key_Up:
        if (at < columns) {
            emit leftAbove(x);
            return;
        }
        next = at - columns;
        break;
    default:
        // Down into a shorter last row lands on its last card.
        if (at < 0 || at / columns >= (count - 1) / columns) {
            emit leftBelow(x);
            return;
        }
        next = std::min(at + columns, count - 1);
        break;
    }
    selectionModel()->setCurrentIndex(model()->index(next, 0), QItemSelectionModel::NoUpdate);
}

void CardGridView::keyboardSearch(const QString &search)
{
    emit typed(search);
}

void CardGridView::focusInEvent(QFocusEvent *event)
{
    // Left to itself the view would select the first card, which would mean choosing it.
    if (model() && !currentIndex().isValid()) {
        const auto first = firstAvailable();
        if (first.isValid())
            selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    }
    QListView::focusInEvent(event);
}

void CardGridView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    if (event->size().width() == event->oldSize().width())
        return;
    // The cells share the width out, so that the rows reach across the section.
    const int inside = event->size().width() - 2 * frameWidth();
    setGridSize({ std::max(cellSize().width(), inside / columnsFor(event->size().width())),
        cellSize().height() });
    // At once rather than a tenth of a second later, so that no frame shows the old columns.
    doItemsLayout();
}
