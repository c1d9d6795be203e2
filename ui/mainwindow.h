#pragma once

#include "deck/card.h"
#include "deck/dealtcard.h"
#include "spread/spreadlayout.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QUrl>

class CardView;
class FeltView;
class QLabel;
class QPushButton;
class QTextBrowser;
class Switch;

// The program's one window: the felt with its cards on the left, the text panel on the right.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Read access for the tests and tools that drive the window.
    const QList<CardView *> &views() const { return cardViews; }
    const DealtCards &dealt() const { return dealtCards; }
    int currentSpreadSize() const { return spreadSize; }
    bool isBookShown() const { return bookShown; }
    const QString &openEntryId() const { return selectedId; }
    bool dealsMajorsOnly() const { return majorOnly; }
    bool dealsReversed() const { return allowReversed; }

public slots:
    void deal(int n);
    void toggleMajor(bool on);
    void toggleReversal(bool on);
    void toggleBooks();
    void onCardClicked(Card card, bool reversed);
    void clearTable();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWidgets();
    QWidget *buildControlsBar();
    QWidget *buildSwitchRow(const QString &caption, Switch **toggle, bool checked);
    QLabel *buildFeltLabel(const QString &text);

    void showPanel(bool forceStartPage);
    void closeBook();
    void refreshControls();
    void animateCardDimming();
    void fitOverlays();
    void settleAfterShow();
    void layoutSpread();
    void layoutEmptyTable(const SpreadGeometry &geometry);
    void placeCard(int i, int x, int y, const SpreadGeometry &geometry);
    void showAnswer(const SpreadGeometry &geometry);
    void showPositionLabels(const SpreadGeometry &geometry);

    void openBookIndex();
    bool showCardEntry(const Card &card);
    void onBookLinkClicked(const QUrl &url);
    QString bookFontFamily() const;
    bool entryOpen() const;
    bool entryCardOnFelt() const;

    QList<CardView *> cardViews;
    DealtCards dealtCards;
    int spreadSize = 0;
    FeltView *felt = nullptr;
    QWidget *cardLayer = nullptr;
    QTextBrowser *detailBrowser = nullptr;
    bool bookShown = false;
    QString selectedId;
    Switch *majorSwitch = nullptr;
    Switch *reversalSwitch = nullptr;
    QLabel *titleLabel = nullptr;
    QList<QLabel *> positionLabels;
    QLabel *answerLabel = nullptr;
    QPushButton *yesNoButton = nullptr;
    QPushButton *timelineButton = nullptr;
    QPushButton *celticCrossButton = nullptr;
    QPushButton *bookButton = nullptr;
    QPushButton *quitButton = nullptr;
    QWidget *controlsBar = nullptr;
    bool majorOnly = false;
    bool allowReversed = false;
};
