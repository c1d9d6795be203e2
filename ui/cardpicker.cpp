/*
 * Builds a filter line over a scrolling sheet of card grids and turns clicks, Enter and arrow keys
 * into one picked signal. One model holds the whole deck, and each group shows its part of it
 * through a section model, so a row in a grid must be turned into a deck row before it reaches
 * pick. A change of the filter text runs applyFilter, which narrows the sections, fits and hides
 * the grids and then marks the chosen card again. Headings, grids and section models share one
 * index per group.
 */
#include "ui/cardpicker.h"

#include "ui/cardgridview.h"
#include "ui/pickercards.h"
#include "ui/pickersection.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

CardPicker::CardPicker(const QList<Card> &cards, QWidget *parent)
    : QWidget(parent), model(new PickerCards(cards, this, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *filterRow = new QHBoxLayout;
    filterRow->setSpacing(8);
    auto *filterLabel = new QLabel(u"&Filter:"_s, this);
    filter = new QLineEdit(this);
    filter->setObjectName(u"cardFilter"_s);
    filter->setPlaceholderText(u"Part of a name: “cups”, “king”, “tower”"_s);
    filter->setClearButtonEnabled(true);
    filter->setAccessibleName(u"Filter the cards by name"_s);
    filter->setAccessibleDescription(
        u"Enter lays out the first card shown; the Down arrow goes to the cards."_s);
    filterLabel->setBuddy(filter);
    filter->installEventFilter(this);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter, 1);
    layout->addLayout(filterRow);

    scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget(scroll);
    // One sheet behind the headings and the cards.
    content->setBackgroundRole(QPalette::Base);
    auto *sections = new QVBoxLayout(content);
    sections->setContentsMargins(10, 4, 10, 10);
    sections->setSpacing(2);
    const auto groups = model->groups();
    for (int i = 0; i < groups.size(); ++i) {
        auto *heading = new QLabel(groups.at(i), content);
        auto font = heading->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.1);
        heading->setFont(font);
        heading->setContentsMargins(2, i == 0 ? 4 : 12, 0, 2);
        auto *grid = new CardGridView(content);
        auto small = grid->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        grid->setFont(small);
        grid->setObjectName(u"cardSection"_s);
        // The three lists are appended to in the same pass, so index i means the same group in all
        // of them; leaveSection and applyFilter rely on that.
        auto *section = new PickerSection(model, groups.at(i), this);
        grid->setModel(section);
        sectionModels.append(section);
        grid->setAccessibleName(groups.at(i));
        grid->setAccessibleDescription(
            u"Enter or Space lays the card out; typing a name filters the cards."_s);
        heading->setBuddy(grid);
        sections->addWidget(heading);
        sections->addWidget(grid);
        headings.append(heading);
        grids.append(grid);

        connect(grid, &CardGridView::pickRequested, this,
            [this, section](const QModelIndex &index) { pick(section->deckRow(index)); });
        connect(
            grid, &CardGridView::leftAbove, this, [this, i](int x) { leaveSection(i, x, false); });
        connect(
            grid, &CardGridView::leftBelow, this, [this, i](int x) { leaveSection(i, x, true); });
        // Focus moves to the filter first, so that the following keys are typed there. The text
        // typed replaces what the filter held, and setting it runs applyFilter.
        connect(grid, &CardGridView::typed, this, [this](const QString &text) {
            filter->setFocus(Qt::OtherFocusReason);
            filter->setText(text);
        });
        // Connected after setModel, which gives the view a new selection model; a connection made
        // earlier would listen to the wrong one.
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, grid](const QModelIndex &index) { keepInView(grid, index); });
    }
    noMatch = new QLabel(content);
    noMatch->setWordWrap(true);
    noMatch->setContentsMargins(2, 12, 2, 2);
    noMatch->hide();
    sections->addWidget(noMatch);
    sections->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    connect(filter, &QLineEdit::textChanged, this, &CardPicker::applyFilter);
    // The empty filter has sent no change yet, so this first call gives the grids their heights.
    applyFilter();
    // The pictures are made on the pool while the dialog comes up, at the ratio of the screen
    // of the window it belongs to.
    model->prepare();
}

void CardPicker::setPlaced(const QString &chosenId, const QHash<QString, QString> &elsewhere)
{
    model->setPlacedElsewhere(elsewhere);
    chosen = chosenId;
    showChosen();
}

// Marks the chosen card through the selection alone. The current index stays where the keyboard
// left it, so keepInView does not run and nothing scrolls. Sections in which the chosen card has
// no valid index are cleared, which also covers no card being chosen.
void CardPicker::showChosen()
{
    const auto chosenIndex = model->index(model->rowOf(chosen));
    for (int i = 0; i < grids.size(); ++i) {
        auto *selection = grids.at(i)->selectionModel();
        const auto index = sectionModels.at(i)->mapFromSource(chosenIndex);
        if (index.isValid())
            selection->select(index, QItemSelectionModel::ClearAndSelect);
        else
            selection->clearSelection();
    }
}

void CardPicker::applyFilter()
{
    int shownCount = 0;
    for (int i = 0; i < grids.size(); ++i) {
        sectionModels.at(i)->setFilterText(filter->text());
        auto *grid = grids.at(i);
        // Counted after the new filter text is set, as the rows of the section are what the filter
        // leaves.
        const int count = grid->visibleCount();
        grid->refit();
        grid->setVisible(count > 0);
        headings.at(i)->setVisible(count > 0);
        shownCount += count;
    }
    noMatch->setText(u"No card’s name holds “%1”."_s.arg(filter->text().simplified()));
    noMatch->setVisible(shownCount == 0);
    // The chosen card may have come back into view.
    showChosen();
    scroll->verticalScrollBar()->setValue(0);
}

void CardPicker::pick(int row)
{
    if (model->isAvailable(row))
        emit picked(model->card(row));
}

void CardPicker::focusCards()
{
    for (auto *grid : std::as_const(grids)) {
        if (grid->visibleCount() > 0) {
            grid->enterAt(0, true);
            return;
        }
    }
}

// Steps past sections the filter has emptied: going up from section 2 with section 1 empty enters
// section 0 at its bottom row. Going down past the last section leaves the focus where it is.
void CardPicker::leaveSection(int section, int x, bool down)
{
    for (int i = down ? section + 1 : section - 1; i >= 0 && i < grids.size(); i += down ? 1 : -1) {
        if (grids.at(i)->visibleCount() > 0) {
            grids.at(i)->enterAt(x, down);
            return;
        }
    }
    // Up from the first cards: back to the filter.
    if (!down)
        filter->setFocus(Qt::OtherFocusReason);
}

// Scrolls the outer area, since the grids do not scroll themselves. The card's rectangle is in the
// grid's viewport and must be mapped to the sheet first. The margins reach from the centre past
// the edges: a card 100 high centred at 500 keeps 442 to 558 in view.
void CardPicker::keepInView(CardGridView *grid, const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const auto rect = grid->visualRect(index);
    const auto centre = grid->viewport()->mapTo(scroll->widget(), rect.center());
    scroll->ensureVisible(centre.x(), centre.y(), rect.width() / 2 + 4, rect.height() / 2 + 8);
}

bool CardPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == filter && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Down) {
            focusCards();
            return true;
        }
        // With a filter typed, Enter lays out the first card it shows rather than the spread.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !filter->text().trimmed().isEmpty()) {
            for (int i = 0; i < grids.size(); ++i) {
                const auto first = grids.at(i)->firstAvailable();
                if (first.isValid()) {
                    // The deck row is read before the filter is cleared, because clearing runs
                    // applyFilter at once and the section's rows change under the index.
                    const auto row = sectionModels.at(i)->deckRow(first);
                    filter->clear();
                    pick(row);
                    break;
                }
            }
            // Taken even when no card shown is available, so that Enter does not go on to the
            // dialog.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
