// Keeping a reading: copying it as plain text and printing it; the panel does the work.

#include "ui/mainwindow.h"

#include "ui/readingpanel.h"

#include <QAction>
#include <QTextBrowser>

// Ctrl+C: what is selected in the panel, or else the whole reading.
void MainWindow::copyFromPanel()
{
    readingPanel->copySelectionOrReading(currentSpreadSize(), dealt(), readingContext);
}

void MainWindow::copyReading()
{
    readingPanel->copyReading(currentSpreadSize(), dealt(), readingContext);
}

void MainWindow::printReading(QPrinter *printer) const
{
    readingPanel->print(printer, currentSpreadSize(), dealt(), readingContext);
}

void MainWindow::printReadingWithDialog()
{
    readingPanel->printWithDialog(currentSpreadSize(), dealt(), readingContext);
}

// The panel's menu: copying and selecting its text, with a reading on the table the ways of
// keeping it, the reading files, and in a card's entry the way to the card's whole page and back.
// Every item has its key.
void MainWindow::showPanelMenu(const QPoint &pos)
{
    copySelectionAction->setEnabled(detailBrowser->textCursor().hasSelection());
    QList<QList<QAction *>> groups { { copySelectionAction, selectAllAction } };
    if (!dealt().isEmpty())
        groups.append(QList<QAction *> { copyReadingAction, printAction });
    groups.append(readingFileActions());
    if (wholePageAction->isEnabled())
        groups.append(QList<QAction *> { wholePageAction });
    readingPanel->showMenu(pos, groups);
}
