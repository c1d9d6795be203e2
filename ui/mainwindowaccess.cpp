// What a screen reader is told about the table and the panel.

#include "ui/mainwindow.h"

#include "reading/cardposition.h"
#include "reading/readingdocument.h"
#include "reading/yesnoverdict.h"
#include "ui/cardview.h"
#include "ui/readingpanel.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

// Card and view are matched by index, and the spread size and index together determine the
// wording. The loop stops at the shorter list, so views past the last dealt card are left
// untouched.
void MainWindow::describeTable()
{
    for (int i = 0; i < dealtCards.size() && i < cardViews.size(); ++i) {
        const auto &dealt = dealtCards.at(i);
        cardViews.at(i)->setAccessibleName(cardInSpreadName(spreadSize, i, dealt));
        cardViews.at(i)->setAccessibleDescription(cardInSpreadDescription(spreadSize, i, dealt));
    }
    // Only a one-card spread has a verdict: the label's name gives the answer, its description the
    // reason.
    if (answerLabel && spreadSize == 1 && !dealtCards.isEmpty()) {
        const auto &card = dealtCards.first();
        const auto verdict = yesNoVerdict(card.card, card.reversed);
        answerLabel->setAccessibleName(u"Answer — %1"_s.arg(verdict.answer));
        answerLabel->setAccessibleDescription(verdict.reason);
    }
}

// The flag tells the panel whether any cards are dealt.
void MainWindow::describePanel()
{
    readingPanel->describe(navigator, spreadSize, !dealtCards.isEmpty());
}
