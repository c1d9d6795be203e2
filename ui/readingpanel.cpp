/*
 * Drives a text browser it is handed: loads the start page or a reading into it, copies and prints
 * readings, pops up its menu and names its content for assistive technology. No reading is stored
 * here; the caller passes the spread, the cards and, where needed, the context each time, and the
 * HTML or text is built anew. The start page and a reading set opposite scroll bar policies on the
 * same browser. describe() uses the title of the loaded page, so it has to follow the loading.
 */
#include "ui/readingpanel.h"

#include "book/bookurl.h"
#include "deck/locations.h"
#include "reading/readingdocument.h"
#include "reading/readingtext.h"
#include "ui/scrollbarhold.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>

using namespace Qt::Literals::StringLiterals;

namespace {

// The panel's rule reaches its scroll bars too, and a scroll bar given a background and a border
// by a style sheet draws no handle until its parts are styled as well. Same thickness as before,
// so pages wrap where they did.
const QString panelScrollBarStyle
    = u"QScrollBar { background:#F7F5F0; border:none; margin:0; padding:0; }"
      u"QScrollBar:vertical { width:14px; }"
      u"QScrollBar:horizontal { height:14px; }"
      u"QScrollBar::handle { background:#D8CBB0; border:none; border-radius:4px; }"
      u"QScrollBar::handle:vertical { min-height:32px; margin:2px 3px; }"
      u"QScrollBar::handle:horizontal { min-width:32px; margin:3px 2px; }"
      u"QScrollBar::handle:hover { background:#C9B896; }"
      u"QScrollBar::handle:pressed { background:#B09A70; }"
      u"QScrollBar::add-line, QScrollBar::sub-line { border:none; background:none; width:0; "
      u"height:0; }"
      u"QScrollBar::add-page, QScrollBar::sub-page { background:none; border:none; }"_s;

} // namespace

ReadingPanel::ReadingPanel(QTextBrowser *panelBrowser, QWidget *parentWindow)
    : QObject(parentWindow), browser(panelBrowser), window(parentWindow)
{
    browser->setOpenExternalLinks(false);
    // Every link goes through the window's link handler, which shows local pages itself. Left
    // on, the browser would go on to load a web or mail address itself and blank the panel.
    browser->setOpenLinks(false);
    browser->setStyleSheet(
        u"background:#F7F5F0; border:1px solid #C9B896; border-radius:10px; padding:6px;"_s);
    browser->verticalScrollBar()->setStyleSheet(panelScrollBarStyle);
    browser->horizontalScrollBar()->setStyleSheet(panelScrollBarStyle);
    QFont panelFont(bookFontFamily(), 11);
    browser->setFont(panelFont);
    // HTML text that names no font of its own is laid out in the document's default font.
    browser->document()->setDefaultFont(panelFont);
}

QString ReadingPanel::bookFontFamily()
{
    // Looked up on every call, but the browser takes its font only in the constructor, so the
    // property has to be set before the panel is made. print() asks again each time.
    const auto family = qApp->property("fontSerifFamily").toString();
    return family.isEmpty() ? u"Georgia"_s : family;
}

void ReadingPanel::showStartPage()
{
    // If no start page is found, this is empty and the browser keeps the content it had; the
    // scroll bars are switched off all the same.
    const auto startPage = Locations::firstExisting(Locations::candidates(u"html/startup.html"_s));
    const ScrollBarHold hold(browser);
    if (!startPage.isEmpty())
        browser->setSource(pathToUrl(startPage), QTextDocument::UnknownResource);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->moveCursor(QTextCursor::Start);
}

void ReadingPanel::showReading(int spreadSize, const DealtCards &dealt)
{
    // The start page switches both bars off, so a reading has to allow them again, or a long one
    // would show none.
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const ScrollBarHold hold(browser);
    browser->setHtml(readingHtml(spreadSize, dealt));
    browser->moveCursor(QTextCursor::Start);
}

void ReadingPanel::copySelectionOrReading(
    int spreadSize, const DealtCards &dealt, const ReadingContext &context)
{
    // A selection wins and is copied by the browser itself, even when no cards are dealt.
    if (browser->textCursor().hasSelection())
        browser->copy();
    else
        copyReading(spreadSize, dealt, context);
}

void ReadingPanel::copyReading(
    int spreadSize, const DealtCards &dealt, const ReadingContext &context)
{
    // With nothing dealt, the clipboard keeps what it had.
    if (!dealt.isEmpty())
        QGuiApplication::clipboard()->setText(readingText(spreadSize, dealt, context));
}

void ReadingPanel::print(
    QPrinter *printer, int spreadSize, const DealtCards &dealt, const ReadingContext &context) const
{
    if (dealt.isEmpty())
        return;
    // A separate document, so printing leaves the panel's page, selection and scroll position
    // alone. Unlike the panel's HTML, this one is given the context too.
    QTextDocument document;
    document.setDefaultFont(QFont(bookFontFamily(), 11));
    document.setHtml(readingHtml(spreadSize, dealt, context));
    // The panel's paper colour is for the screen; printed pages stay white.
    auto frame = document.rootFrame()->frameFormat();
    // The format is a copy, so clearing its background counts only once it is set back on the
    // frame.
    frame.clearBackground();
    document.rootFrame()->setFrameFormat(frame);
    document.print(printer);
}

void ReadingPanel::preparePrinter(QPrinter *printer, int spreadSize, const ReadingContext &context)
{
    // One stem names both the print job and the file: a stem of "three" gives the job "three" and
    // the file three.pdf in the documents folder.
    const auto name = readingFileStem(spreadSize, context);
    printer->setDocName(name);
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    printer->setOutputFileName(documents.filePath(name + u".pdf"_s));
    // Naming a file chooses printing to it; where a printer exists, it is chosen again, and
    // the print dialog keeps the file's name for when the user picks a file instead.
    printer->setOutputFormat(QPrinter::NativeFormat);
}

void ReadingPanel::printWithDialog(
    int spreadSize, const DealtCards &dealt, const ReadingContext &context)
{
    if (dealt.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Done before the dialog is made, so that it opens on a printer that already has its name,
    // file and format.
    preparePrinter(&printer, spreadSize, context);
    QPrintDialog dialog(&printer, window);
    dialog.setWindowTitle(u"Print Reading"_s);
    // exec() waits for the user's answer, so the printer and the cards are still there to print
    // from. Cancelling prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        print(&printer, spreadSize, dealt, context);
}

void ReadingPanel::showMenu(const QPoint &pos, const QList<QList<QAction *>> &groups)
{
    // popup() returns at once, so the menu lives on the heap and deletes itself on closing. It
    // does not own the actions added to it, which stay for the next menu.
    auto *menu = new QMenu(browser);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto &group : groups) {
        // Checked before each group is added, so three filled groups get two separators and none
        // stands at the top.
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addActions(group);
    }
    // pos is taken in the viewport's coordinates, which start inside the browser's border and
    // padding.
    menu->popup(browser->viewport()->mapToGlobal(pos));
}

void ReadingPanel::describe(const BookNavigator &navigator, int spreadSize, bool dealt)
{
    QString name;
    QString description;
    // An open place in the book wins over a dealt reading: with both, the panel is described as
    // the book.
    if (const auto place = navigator.place()) {
        if (place->kind == BookPlace::Entry) {
            name = u"Book entry — %1"_s.arg(place->card.name);
        } else {
            // The index, or a page without a title, is plain "Book"; another page titled Symbols
            // becomes "Book — Symbols".
            const auto title = browser->documentTitle();
            name = title.isEmpty() || place->kind == BookPlace::Index ? u"Book"_s
                                                                      : u"Book — %1"_s.arg(title);
        }
        description = u"Alt+Left goes back, Alt+Right forward; Escape leaves the book."_s;
        if (place->kind == BookPlace::Entry)
            description += u" W shows the card’s whole page."_s;
    } else if (dealt) {
        name = u"Reading — %1"_s.arg(spreadTitle(spreadSize));
        description = u"Each card in its place with its meaning, a summary and a reading of the "
                      u"whole spread. Ctrl+C copies it, Ctrl+P prints it."_s;
    } else {
        name = u"Start page"_s;
    }
    // Both are set on every call, so the start page, which has no description, clears the one left
    // by a reading or the book.
    browser->setAccessibleName(name);
    browser->setAccessibleDescription(description);
}
