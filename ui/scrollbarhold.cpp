#include "ui/scrollbarhold.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

ScrollBarHold::ScrollBarHold(QAbstractScrollArea *scrollArea)
{
    if (scrollArea->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
        && scrollArea->verticalScrollBar()->isVisible()) {
        area = scrollArea;
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
}

ScrollBarHold::~ScrollBarHold()
{
    if (area)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}
