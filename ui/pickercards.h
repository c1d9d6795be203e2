#pragma once

#include "deck/card.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

class QWidget;

// The deck's cards as the card picker shows them: each with its picture, its name, and whether
// it can be placed, which it cannot while it lies in another place of the spread. Pictures are
// made when a view first asks for them, at the device pixel ratio of the widget that shows them.
class PickerCards : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { GroupRole = Qt::UserRole + 1 };

    // The size of a card's picture in the picker, in the widget's own pixels.
    static QSize pictureSize();

    PickerCards(const QList<Card> &cards, QWidget *shownOn, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const Card &card(int row) const { return deckCards.at(row); }
    int rowOf(const QString &id) const;
    // "Major Arcana", or the suit's name: the picker's sections, in the deck's order.
    static QString groupOf(const Card &card);
    QStringList groups() const;
    // Whether the card's name or group holds every word of the filter, in any letter case.
    bool matches(int row, const QString &filter) const;

    // The places of the cards laid out elsewhere than the place being chosen, by card id.
    void setPlacedElsewhere(const QHash<QString, QString> &placeById);
    bool isAvailable(int row) const;
    // The card's picture, upright or turned, for the list of places.
    QIcon picture(int row, bool turned) const;
    // Starts making every picture on the picture service's pool, before a view asks.
    void prepare();

private:
    QString picturePath(const Card &card) const;
    qreal ratio() const;

    QList<Card> deckCards;
    QWidget *shownOn = nullptr;
    QHash<QString, QString> placedElsewhere;
    // Pictures made so far, with the ratio they were made at.
    mutable QHash<int, QIcon> pictures;
    mutable qreal picturesRatio = 0;
};
