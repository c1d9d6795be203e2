#pragma once

#include "book/booknavigator.h"
#include "book/programlink.h"
#include "deck/card.h"
#include "deck/dealtcard.h"
#include "reading/readingcontext.h"
#include "ui/tablecontroller.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QUrl>

#include <functional>

class CardView;
class FeltView;
class QAction;
class QLabel;
class QPixmap;
class QPrinter;
class QPushButton;
class QScreen;
class QTextBrowser;
class ProgramLinkHandler;
class ReadingFiles;
class ReadingPanel;
class Switch;
struct SavedReading;

// The program's one window: the felt with its cards on the left, the text panel on the right.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Read access for the tests and tools that drive the window.
    const QList<CardView *> &views() const { return table->views(); }
    const DealtCards &dealt() const { return table->dealt(); }
    int currentSpreadSize() const { return table->spreadSize(); }
    bool isBookShown() const { return navigator.isBookShown(); }
    const QString &openEntryId() const { return navigator.openEntryId(); }
    bool dealsMajorsOnly() const { return majorOnly; }
    bool dealsReversed() const { return allowReversed; }
    // When the reading on the table was made and under which switches.
    const ReadingContext &contextOfReading() const { return readingContext; }

    // Prints the reading of the spread on the table; nothing when the table is empty.
    void printReading(QPrinter *printer) const;

public slots:
    void deal(int n);
    void toggleMajor(bool on);
    void toggleReversal(bool on);
    void toggleBooks();
    void onCardClicked(Card card, bool reversed);
    void clearTable();
    // The user's own cards: the dialog that lays them out, then the table as a deal of them.
    void layOutCards();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildWidgets();
    QWidget *buildControlsBar();
    QWidget *buildSwitchRow(const QString &caption, Switch **toggle, bool checked);
    QLabel *buildFeltLabel(const QString &text);

    // What a deal does once its cards are drawn, for any cards of a spread of n.
    void putOnTable(int n, const DealtCards &spread);
    void showPanel(bool forceStartPage);
    void closeBook();
    void refreshControls();
    void animateCardDimming();
    void fitOverlays();
    // Fits the overlays to the felt, and lays the table out once the felt is tall enough.
    void fitTable();
    void settleAfterShow();
    void followScreen();
    void screenChanged(QScreen *screen);
    void followDevicePixelRatio();
    void prefetchPictures();
    void decodeDealtPicturesAhead();
    void scaleIndexThumbnailsAhead();
    void prepareForFirstDeal();
    QString openEntryPage() const;
    void decodeLinkedPictureAhead(const QUrl &url);
    // Starts the timer again, making it on first use: the action runs once ms have passed
    // without another start, when the user has paused.
    void startAfterRest(QTimer *&timer, int ms, const std::function<void()> &action);

    void openBookIndex();
    bool showCardEntry(const Card &card);
    void onBookLinkClicked(const QUrl &url);
    // A link of the program's own scheme does what the control it names does.
    void followProgramLink(ProgramLink::Action action);
    bool entryOpen() const;
    void showBookPage(const QString &path);
    // A page shown as the book shows a chapter, arriving at this place of the book.
    void showPageAs(const QString &path, const BookPlace &place);
    // From a card's entry to the card's whole page, and from there back to the entry.
    void toggleWholePage();
    // The entry's picture: the card's full-size picture at the screen's device pixels.
    QPixmap sharpEntryPicture(const QString &picture) const;

    // Keys, book history, copy and print, and what assistive technology is told.
    void installKeys();
    void refreshAssistance();
    void goBackInBook();
    void goForwardInBook();
    void showBookPlace(const BookPlace &place);
    void copyFromPanel();
    void copyReading();
    void printReadingWithDialog();
    void showPanelMenu(const QPoint &pos);

    // Laying out one's own cards, the question, and reading files.
    void installReadingKeys();
    void refreshReadingActions();
    QList<QAction *> readingFileActions() const;
    void layOutReading(const SavedReading &reading);
    void askQuestion();
    void saveReading();
    void openReading();

    FeltView *felt = nullptr;
    QWidget *cardLayer = nullptr;
    QTextBrowser *detailBrowser = nullptr;
    // What the panel shows and where it is in the book; the panel's reading, copy and print.
    BookNavigator navigator;
    ReadingPanel *readingPanel = nullptr;
    // The cards and the felt's labels, and laying them out.
    TableController *table = nullptr;
    Switch *majorSwitch = nullptr;
    Switch *reversalSwitch = nullptr;
    QPushButton *yesNoButton = nullptr;
    QPushButton *timelineButton = nullptr;
    QPushButton *celticCrossButton = nullptr;
    QPushButton *bookButton = nullptr;
    QPushButton *quitButton = nullptr;
    QWidget *controlsBar = nullptr;
    bool majorOnly = false;
    bool allowReversed = false;
    ReadingContext readingContext;
    ReadingFiles *readingFiles = nullptr;
    bool preparedForFirstDeal = false;
    // Shown while the felt was too small for a spread: its next resize settles the table.
    bool settleOnFeltResize = false;
    // The window's size at its last resize, to tell the felt's own re-layouts from the window's.
    QSize windowSizeLaidOut;
    QScreen *watchedScreen = nullptr;
    // The device pixel ratio the pictures were last drawn at; 0 before the window is shown.
    qreal shownRatio = 0;
    QTimer *dealtPicturesAhead = nullptr;
    // The entry picture of the link last pointed at since the deal.
    QString linkedPictureAhead;
    QTimer *sizeKept = nullptr;

    ProgramLinkHandler *programLinks = nullptr;

    QAction *bookIndexAction = nullptr;
    QAction *leaveBookAction = nullptr;
    QAction *backAction = nullptr;
    QAction *forwardAction = nullptr;
    QAction *copyKeyAction = nullptr;
    QAction *copySelectionAction = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *copyReadingAction = nullptr;
    QAction *printAction = nullptr;
    QAction *wholePageAction = nullptr;
    QAction *layOutAction = nullptr;
    QAction *questionAction = nullptr;
    QAction *openReadingAction = nullptr;
    QAction *saveReadingAction = nullptr;
};
