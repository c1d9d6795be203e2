#pragma once

#include "deck/card.h"
#include "deck/dealtcard.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class CardPicker;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Lay Out Cards": the user's own draw put into a spread. The user chooses the spread, and for
// each of its places in order a card of the deck and whether it lies reversed, and may write the
// question the reading answers. No card can lie in two places; the deal's switches do not
// restrict the choice. Lay Out is possible once every place holds a card.
class LayOutDialog : public QDialog
{
    Q_OBJECT

public:
    LayOutDialog(const QList<Card> &deck, int spreadSize, const QString &question,
        QWidget *parent = nullptr);

    int spreadSize() const { return spread; }
    // The cards in spread order; complete once every place holds one.
    DealtCards cards() const;
    bool isComplete() const;
    QString question() const;

    void setSpreadSize(int n);
    // The place whose card is being chosen, from 0.
    int currentPlace() const { return current; }
    void choosePlace(int index);
    CardPicker *picker() const { return cardPicker; }

private:
    struct Place
    {
        std::optional<Card> card;
        bool reversed = false;
    };

    void place(const Card &card);
    void setReversed(bool on);
    void removeCard();
    void refresh();
    QString placeText(int index) const;

    QList<Place> places;
    int spread = 3;
    int current = 0;
    QButtonGroup *spreadButtons = nullptr;
    QLineEdit *questionEdit = nullptr;
    QListWidget *placeList = nullptr;
    QCheckBox *reversedBox = nullptr;
    QPushButton *removeButton = nullptr;
    QPushButton *layOutButton = nullptr;
    CardPicker *cardPicker = nullptr;
};
