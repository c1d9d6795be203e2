#pragma once

#include "deck/dealtcard.h"
#include "spread/spreadlayout.h"

#include <QList>
#include <QObject>
#include <QString>

class CardView;
class QLabel;
class QWidget;

// The table on the felt: the dealt spread, the card views that show it and the felt's labels,
// laid out for the card layer's size and dimmed for the entry open in the panel. The window
// builds the widgets and hands them over; the geometry's rules are SpreadGeometry's.
class TableController : public QObject
{
    Q_OBJECT

public:
    struct FeltLabels
    {
        QLabel *title = nullptr;
        QList<QLabel *> positions;
        QLabel *answer = nullptr;
    };

    TableController(QWidget *cardLayer, const QList<CardView *> &views, const FeltLabels &labels,
        QObject *parent);

    const QList<CardView *> &views() const { return cardViews; }
    const DealtCards &dealt() const { return dealtCards; }
    int spreadSize() const { return spreadCount; }

    // Lays the spread, or the idle card on an empty table, out for the card layer's size.
    void layOut();
    // Lays out now and twice more, at 0 ms and 50 ms, once a deal has settled the window.
    void layOutAfterDeal();
    // Puts a dealt spread of n cards on the table; the cards not of the open entry are set dim.
    // An empty openEntry means no entry is open.
    void deal(int n, const DealtCards &spread, const QString &openEntry);
    void clear();
    // Fades each dealt card to 0.28 when an entry other than its own is open, else to 1.0.
    void dimFor(const QString &openEntry);
    // Whether a card with this id lies on the felt.
    bool holdsCard(const QString &id) const;
    // Draws the views' pictures again at the window's present device pixel ratio.
    void refreshPictures();
    // The cards' and the answer's accessible names and descriptions.
    void describe();

private:
    void layOutEmptyTable(const SpreadGeometry &geometry);
    // Places the first views for a spread of count cards; returns how many places it has.
    int placeCards(const SpreadGeometry &geometry, int count);
    // A deal places its views before it sets their cards, so that each picture is drawn once.
    void placeCardsBeforeDeal(int count);
    void showAnswer(const SpreadGeometry &geometry);
    void showPositionLabels(const SpreadGeometry &geometry);

    QWidget *cardLayer = nullptr;
    QList<CardView *> cardViews;
    FeltLabels labels;
    DealtCards dealtCards;
    int spreadCount = 0;
};
