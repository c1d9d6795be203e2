#pragma once

#include "deck/card.h"

#include <QWidget>

class QLabel;

// One card on the table: its picture in a white rounded frame and its name underneath.
class CardView : public QWidget
{
    Q_OBJECT

public:
    explicit CardView(QWidget *parent = nullptr);

    void setCard(const Card &card, bool reversed, bool dimmed);
    void clearCard();
    void refreshPixmap();
    // Gives the view this place and a fixed size, and lays its picture and caption out at once
    // even while it is hidden, so that a card set next is drawn once, at the size it is shown.
    void place(const QRect &geometry);
    // The size of the picture's label in a view of this size, as the view lays it out.
    static QSize imageSizeFor(const QSize &viewSize);
    // What a left press does: emits clicked when the view holds a card. Enter and Space do
    // the same for a focused view.
    void activate();

    const Card &currentCard() const { return card; }
    bool holdsCard() const { return hasCard; }
    bool isReversed() const { return reversed; }
    bool isDimmed() const { return dimmed; }
    // A fade made by the window runs on the view's opacity effect.
    bool isFading() const;
    // Holds this card in this orientation at the steady opacity for dimmed, with no fade
    // running: setting it again would change nothing on screen.
    bool shows(const Card &card, bool reversed, bool dimmed) const;
    // The caption as it is painted at the view's width: elided when too wide, with a reversed
    // card's mark kept whole.
    QString shownCaption() const;
    QLabel *image() const { return imageLabel; }
    QLabel *caption() const { return captionLabel; }

signals:
    void clicked(Card card, bool reversed);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusSibling(int step);
    // What the view draws changes: a fade must not blend what it drew before.
    void lookChanged();
    void focusMarkChanged();

    Card card;
    bool hasCard = false;
    bool reversed = false;
    bool dimmed = false;
    // The focus mark shows only once the keyboard is used on the cards, not for the focus a
    // window hands its first widget when it becomes active.
    bool keyboardFocus = false;
    QLabel *imageLabel = nullptr;
    QLabel *captionLabel = nullptr;
};
