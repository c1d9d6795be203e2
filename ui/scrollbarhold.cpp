#include "ui/scrollbarhold.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

ScrollBarHold::ScrollBarHold(QTextEdit *textEdit) : edit(textEdit)
{
    if (edit->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
        && edit->verticalScrollBar()->isVisible()) {
        held = true;
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
}

ScrollBarHold::~ScrollBarHold()
{
    // Unless the page's own settings chose another policy meanwhile.
    if (held && edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A window not shown yet has no frame to keep right; it lays the page out when shown.
    if (!edit->isVisible())
        return;
    // The layout is finished now, and the edit fits its scroll bars to the page's size whenever
    // its viewport is resized: a resize to the same size has it do so at once. A scroll bar that
    // comes or goes narrows or widens the page, which is then laid out again; a second round
    // settles that.
    auto *viewport = edit->viewport();
    for (int round = 0; round < 2; ++round) {
        const auto size = viewport->size();
        edit->document()->documentLayout()->documentSize();
        QResizeEvent unchanged(size, size);
        QCoreApplication::sendEvent(viewport, &unchanged);
        if (viewport->width() == size.width())
            break;
    }
}
