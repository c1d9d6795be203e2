#pragma once

#include "book/booknavigator.h"
#include "deck/dealtcard.h"
#include "reading/readingcontext.h"

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QPoint;
class QPrinter;
class QTextBrowser;
class QWidget;

// The text panel's own work besides the book: the start page and the reading of the spread on
// the table, copying and printing that reading, the panel's context menu, and what a screen
// reader is told about the panel. The window owns the browser and passes the spread in.
class ReadingPanel : public QObject
{
    Q_OBJECT

public:
    // Dresses the browser as the panel (colours, scroll bars, font); window parents dialogs.
    ReadingPanel(QTextBrowser *browser, QWidget *window);

    // The family of the book's and the reading's text.
    static QString bookFontFamily();

    void showStartPage();
    void showReading(int spreadSize, const DealtCards &dealt);

    // What is selected in the panel, or else the whole reading. A copied or printed reading is
    // headed by when it was made, its switches and its question.
    void copySelectionOrReading(
        int spreadSize, const DealtCards &dealt, const ReadingContext &context);
    void copyReading(int spreadSize, const DealtCards &dealt, const ReadingContext &context);
    // Nothing when the table is empty.
    void print(QPrinter *printer, int spreadSize, const DealtCards &dealt,
        const ReadingContext &context) const;
    void printWithDialog(int spreadSize, const DealtCards &dealt, const ReadingContext &context);
    // Names the print job, and suggests printing to a file of its own in the documents folder,
    // so that one reading's file never replaces another's; the default printer stays chosen.
    static void preparePrinter(QPrinter *printer, int spreadSize, const ReadingContext &context);
    // A menu of these groups of actions, separated; pos is in viewport coordinates.
    void showMenu(const QPoint &pos, const QList<QList<QAction *>> &groups);

    // The panel's accessible name and description for what it shows.
    void describe(const BookNavigator &navigator, int spreadSize, bool dealt);

private:
    QTextBrowser *browser = nullptr;
    QWidget *window = nullptr;
};
