/*
 * Filters the shared deck model down to one group and a search text, leaving the tests themselves
 * to PickerCards.
 */
#include "ui/pickersection.h"

#include "ui/pickercards.h"

PickerSection::PickerSection(PickerCards *cards, const QString &group, QObject *parent)
    : QSortFilterProxyModel(parent), cards(cards), groupName(group)
{
    setSourceModel(cards);
}

void PickerSection::setFilterText(const QString &text)
{
    if (text == filter)
        return;
    filter = text;
    invalidateFilter();
}

int PickerSection::deckRow(const QModelIndex &index) const
{
    // An invalid index maps to an invalid one, which gives -1.
    return mapToSource(index).row();
}

bool PickerSection::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return PickerCards::groupOf(cards->card(sourceRow)) == groupName
        && cards->matches(sourceRow, filter);
}
