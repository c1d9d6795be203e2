#pragma once

#include <QSortFilterProxyModel>
#include <QString>

class PickerCards;

// One section of the card picker: the cards of one group, those the filter leaves.
class PickerSection : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    PickerSection(PickerCards *cards, const QString &group, QObject *parent);

    const QString &group() const { return groupName; }
    void setFilterText(const QString &text);
    // The row of the deck's card in the whole deck.
    int deckRow(const QModelIndex &index) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    PickerCards *cards = nullptr;
    QString groupName;
    QString filter;
};
