#include "ui/scrollbarhold.h"

#include <QAbstractTextDocumentLayout>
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
    // A scroll bar that comes or goes with the final size narrows or widens the page, which is
    // then laid out again; a second round settles that.
    for (int round = 0; round < 2; ++round) {
        const auto width = edit->viewport()->width();
        auto *layout = edit->document()->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
        if (edit->viewport()->width() == width)
            break;
    }
}
