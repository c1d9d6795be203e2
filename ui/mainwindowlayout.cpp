// Placing the cards and the felt labels for the present size of the felt.

#include "ui/mainwindow.h"

#include "deck/deck.h"
#include "reading/yesnoverdict.h"
#include "ui/cardview.h"
#include "ui/feltview.h"
#include "ui/labelfonts.h"
#include "ui/stacking.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList positionTexts { u"Past"_s, u"Present"_s, u"Future"_s };

const Card *idleCard()
{
    return Deck::wheelOfFortune(Deck::instance().cards);
}

} // namespace

void MainWindow::layoutSpread()
{
    if (!cardLayer)
        return;
    const auto layerSize = cardLayer->size();
    if (!SpreadGeometry::fits(layerSize))
        return;
    const auto geometry = SpreadGeometry::forLayer(layerSize);
    if (spreadSize == 0) {
        layoutEmptyTable(geometry);
        return;
    }

    // Labels shown again below are not hidden first: hiding and showing one repaints it.
    const bool answerShown = spreadSize == 1 && answerLabel && !dealtCards.isEmpty();
    const bool positionsShown = spreadSize == 3;
    if (titleLabel)
        titleLabel->hide();
    if (!positionsShown) {
        for (auto *label : std::as_const(positionLabels))
            label->hide();
    }
    if (answerLabel && !answerShown)
        answerLabel->hide();

    if (spreadSize != 1 && spreadSize != 3 && spreadSize != 10)
        return;
    const auto placed = placeCards(geometry, spreadSize);
    for (int i = placed; i < cardViews.size(); ++i)
        cardViews.at(i)->hide();
    if (answerShown)
        showAnswer(geometry);
    if (positionsShown)
        showPositionLabels(geometry);
    // A view repaints itself when it moves or its picture changes; repainting the others would
    // only redraw what is on screen already, on every one of the three runs of a deal.
}

int MainWindow::placeCards(const SpreadGeometry &geometry, int count)
{
    const auto positions = geometry.cardPositions(count);
    const auto size = geometry.viewSize();
    for (int i = 0; i < positions.size() && i < cardViews.size(); ++i)
        cardViews.at(i)->place(QRect(positions.at(i), size));
    return positions.size();
}

void MainWindow::placeCardsBeforeDeal(int count)
{
    if (cardLayer && SpreadGeometry::fits(cardLayer->size()))
        placeCards(SpreadGeometry::forLayer(cardLayer->size()), count);
}

// The felt follows the window's size, and its layout's: the window's own resize lays the table
// out for the first; a change of the layout alone (the window keeping its size) is met here.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == felt && event->type() == QEvent::Resize) {
        if (settleOnFeltResize) {
            settleOnFeltResize = false;
            fitOverlays();
            layoutSpread();
        } else if (isVisible() && size() == windowSizeLaidOut) {
            fitOverlays();
            if (felt->height() > 200)
                layoutSpread();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::layoutEmptyTable(const SpreadGeometry &geometry)
{
    // A deck without the Wheel shows no idle card; the table then stays bare.
    if (const auto *card = idleCard()) {
        auto *view = cardViews.value(0);
        if (view) {
            const auto place = geometry.idleCardPosition();
            view->place(QRect(place, geometry.viewSize()));
            // Run again at show and at every resize: the idle card already lying there is not
            // set again and repainted; its picture is only brought to the label's present
            // size, should the label have changed since.
            if (view->shows(*card, false, false))
                view->refreshPixmap();
            else
                view->setCard(*card, false, false);
            view->show();
            raiseIfCovered(view);
            if (titleLabel) {
                const int textWidth
                    = QFontMetrics(titleLabel->font()).horizontalAdvance(titleLabel->text());
                const int labelWidth = std::max(int(2 * geometry.cardW), textWidth + 40);
                titleLabel->setGeometry(geometry.titleRect(place.x(), labelWidth));
                raiseIfCovered(titleLabel);
                titleLabel->show();
            }
        }
    }
    for (int i = 1; i < cardViews.size(); ++i)
        cardViews.at(i)->hide();
    for (auto *label : std::as_const(positionLabels))
        label->hide();
    if (answerLabel)
        answerLabel->hide();
}

void MainWindow::showAnswer(const SpreadGeometry &geometry)
{
    const auto &first = dealtCards.first();
    const auto answer = yesNoVerdict(first.card, first.reversed).answer;
    answerLabel->setText(answer);
    auto font = fittedLabelBaseFont(titleLabel ? titleLabel->font() : QFont());
    font.setItalic(true);
    font = fitFontToWidth(font, int(geometry.cardW), { answer });
    answerLabel->setFont(font);
    const int width = QFontMetrics(font).horizontalAdvance(answer);
    answerLabel->setGeometry(geometry.answerRect(width));
    raiseIfCovered(answerLabel);
    answerLabel->show();
}

void MainWindow::showPositionLabels(const SpreadGeometry &geometry)
{
    auto font = fittedLabelBaseFont(titleLabel ? titleLabel->font() : QFont());
    font = fitFontToWidth(font, int(geometry.cardW), positionTexts);
    font.setItalic(true);
    for (int j = 0; j < positionLabels.size() && j < positionTexts.size(); ++j) {
        auto *label = positionLabels.at(j);
        label->setFont(font);
        const int width = QFontMetrics(font).horizontalAdvance(positionTexts.at(j));
        label->setGeometry(geometry.positionLabelRect(j, width));
        raiseIfCovered(label);
        label->show();
    }
}
