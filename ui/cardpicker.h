#pragma once

#include "deck/card.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class CardGridView;
class PickerCards;
class PickerSection;
class QLabel;
class QLineEdit;
class QScrollArea;

// Choosing one card of the deck: the cards' pictures in sections by suit under a filter by
// name. A card laid out in another place is shown but cannot be picked. Enter in the filter
// picks the first card it shows; typing over the cards goes to the filter.
class CardPicker : public QWidget
{
    Q_OBJECT

public:
    explicit CardPicker(const QList<Card> &cards, QWidget *parent = nullptr);

    // The card of the place being chosen, shown as chosen (empty for none), and the places of
    // the cards laid out elsewhere, by card id.
    void setPlaced(const QString &chosenId, const QHash<QString, QString> &elsewhere);
    QLineEdit *filterEdit() const { return filter; }
    const QList<CardGridView *> &sections() const { return grids; }
    PickerCards *cards() const { return model; }
    // Moves the focus to the first card the filter shows.
    void focusCards();

signals:
    void picked(const Card &card);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFilter();
    void showChosen();
    void pick(int row);
    void leaveSection(int section, int x, bool down);
    void keepInView(CardGridView *grid, const QModelIndex &index);

    PickerCards *model = nullptr;
    QLineEdit *filter = nullptr;
    QLabel *noMatch = nullptr;
    QScrollArea *scroll = nullptr;
    QList<QLabel *> headings;
    QList<CardGridView *> grids;
    QList<PickerSection *> sectionModels;
    QString chosen;
};
