#pragma once

#include <QListView>

// One section of the card picker: the cards of one group as a grid of pictures with their
// names, as tall as its rows so that the picker's one scroll bar scrolls them all. Enter, Space
// and a click pick the current card; the arrows leave for the section above or below at an edge;
// typing a name goes to the picker's filter.
class CardGridView : public QListView
{
    Q_OBJECT

public:
    explicit CardGridView(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int visibleCount() const;
    // Makes the first available card of the row nearest x current, from the top or the bottom.
    void enterAt(int x, bool fromTop);
    // The first available card that is shown, or an invalid index.
    QModelIndex firstAvailable() const;
    // The cards shown have changed: the view takes the height of its rows.
    void refit();

signals:
    void pickRequested(const QModelIndex &index);
    // Up from the top row, or Down from the bottom row; x in the view's own coordinates.
    void leftAbove(int x);
    void leftBelow(int x);
    void typed(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int columnsFor(int width) const;
};
