// Keeping a reading: copying it as plain text and printing it; the panel does the work.

#include "ui/mainwindow.h"

#include "ui/readingpanel.h"

#include <QAction>

// Ctrl+C: what is selected in the panel, or else the whole reading.
void MainWindow::copyFromPanel()
{
    readingPanel->copySelectionOrReading(currentSpreadSize(), dealt());
}

void MainWindow::copyReading()
{
    readingPanel->copyReading(currentSpreadSize(), dealt());
}

void MainWindow::printReading(QPrinter *printer) const
{
    readingPanel->print(printer, currentSpreadSize(), dealt());
}

void MainWindow::printReadingWithDialog()
{
    readingPanel->printWithDialog(currentSpreadSize(), dealt());
}

// The panel's own menu, with a reading on the table the two ways of keeping it, and the reading
// files.
void MainWindow::showPanelMenu(const QPoint &pos)
{
    readingPanel->showMenu(pos,
        (dealt().isEmpty() ? QList<QAction *>() : QList { copyReadingAction, printAction })
            + readingFileActions());
}
