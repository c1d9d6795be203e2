// Keeping a reading: copying it as plain text and printing it.

#include "ui/mainwindow.h"

#include "reading/readingdocument.h"
#include "reading/readingtext.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>

using namespace Qt::Literals::StringLiterals;

// Ctrl+C: what is selected in the panel, or else the whole reading.
void MainWindow::copyFromPanel()
{
    if (detailBrowser->textCursor().hasSelection())
        detailBrowser->copy();
    else
        copyReading();
}

void MainWindow::copyReading()
{
    if (!dealtCards.isEmpty())
        QGuiApplication::clipboard()->setText(readingText(spreadSize, dealtCards));
}

void MainWindow::printReading(QPrinter *printer) const
{
    if (dealtCards.isEmpty())
        return;
    QTextDocument document;
    document.setDefaultFont(QFont(bookFontFamily(), 11));
    document.setHtml(readingHtml(spreadSize, dealtCards));
    // The panel's paper colour is for the screen; printed pages stay white.
    auto frame = document.rootFrame()->frameFormat();
    frame.clearBackground();
    document.rootFrame()->setFrameFormat(frame);
    document.print(printer);
}

void MainWindow::printReadingWithDialog()
{
    if (dealtCards.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(u"Nivola Tarot — %1"_s.arg(spreadTitle(spreadSize)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(u"Print Reading"_s);
    if (dialog.exec() == QDialog::Accepted)
        printReading(&printer);
}

// The panel's own menu (copy a selection, select all, a link's address), and with a reading on
// the table the two ways of keeping it.
void MainWindow::showPanelMenu(const QPoint &pos)
{
    const QPoint scrolled(
        detailBrowser->horizontalScrollBar()->value(), detailBrowser->verticalScrollBar()->value());
    auto *menu = detailBrowser->createStandardContextMenu(pos + scrolled);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!dealtCards.isEmpty()) {
        menu->addSeparator();
        menu->addAction(copyReadingAction);
        menu->addAction(printAction);
    }
    menu->popup(detailBrowser->viewport()->mapToGlobal(pos));
}
