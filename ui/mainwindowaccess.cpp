// What a screen reader is told about the table and the panel.

#include "ui/mainwindow.h"

#include "reading/cardposition.h"
#include "reading/readingdocument.h"
#include "reading/yesnoverdict.h"
#include "ui/cardview.h"

#include <QLabel>
#include <QTextBrowser>

using namespace Qt::Literals::StringLiterals;

void MainWindow::describeTable()
{
    for (int i = 0; i < dealtCards.size() && i < cardViews.size(); ++i) {
        const auto &dealt = dealtCards.at(i);
        cardViews.at(i)->setAccessibleName(cardInSpreadName(spreadSize, i, dealt));
        cardViews.at(i)->setAccessibleDescription(cardInSpreadDescription(spreadSize, i, dealt));
    }
    if (answerLabel && spreadSize == 1 && !dealtCards.isEmpty()) {
        const auto &card = dealtCards.first();
        const auto verdict = yesNoVerdict(card.card, card.reversed);
        answerLabel->setAccessibleName(u"Answer — %1"_s.arg(verdict.answer));
        answerLabel->setAccessibleDescription(verdict.reason);
    }
}

void MainWindow::describePanel()
{
    QString name;
    QString description;
    if (bookShown && !bookHistory.isEmpty()) {
        const auto &place = bookHistory.current();
        if (place.kind == BookPlace::Entry) {
            name = u"Book entry — %1"_s.arg(place.card.name);
        } else {
            const auto title = detailBrowser->documentTitle();
            name = title.isEmpty() || place.kind == BookPlace::Index ? u"Book"_s
                                                                     : u"Book — %1"_s.arg(title);
        }
        description = u"Alt+Left goes back, Alt+Right forward; Escape leaves the book."_s;
    } else if (!dealtCards.isEmpty()) {
        name = u"Reading — %1"_s.arg(spreadTitle(spreadSize));
        description = u"Each card in its place with its meaning, a summary and a reading of the "
                      u"whole spread. Ctrl+C copies it, Ctrl+P prints it."_s;
    } else {
        name = u"Start page"_s;
    }
    detailBrowser->setAccessibleName(name);
    detailBrowser->setAccessibleDescription(description);
}
