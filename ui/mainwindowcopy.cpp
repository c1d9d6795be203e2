// Keeping a reading: copying it as plain text and printing it; the panel does the work.

#include "ui/mainwindow.h"

#include "ui/readingpanel.h"

#include <QAction>

// Ctrl+C: what is selected in the panel, or else the whole reading.
void MainWindow::copyFromPanel()
{
    readingPanel->copySelectionOrReading(spreadSize, dealtCards);
}

void MainWindow::copyReading()
{
    readingPanel->copyReading(spreadSize, dealtCards);
}

void MainWindow::printReading(QPrinter *printer) const
{
    readingPanel->print(printer, spreadSize, dealtCards);
}

void MainWindow::printReadingWithDialog()
{
    readingPanel->printWithDialog(spreadSize, dealtCards);
}

// The panel's own menu, and with a reading on the table the two ways of keeping it.
void MainWindow::showPanelMenu(const QPoint &pos)
{
    readingPanel->showMenu(
        pos, dealtCards.isEmpty() ? QList<QAction *>() : QList { copyReadingAction, printAction });
}
