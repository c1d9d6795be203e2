// Placing the cards and the felt labels for the present size of the felt.

#include "ui/mainwindow.h"

#include "deck/deck.h"
#include "reading/yesnoverdict.h"
#include "ui/cardview.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList positionTexts { u"Past"_s, u"Present"_s, u"Future"_s };

const Card *idleCard()
{
    for (const auto &card : Deck::instance().cards) {
        if (card.id == u"10"_s || card.name.contains(u"Wheel"_s, Qt::CaseInsensitive))
            return &card;
    }
    return nullptr;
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

    if (titleLabel)
        titleLabel->hide();
    for (auto *label : std::as_const(positionLabels))
        label->hide();
    if (answerLabel)
        answerLabel->hide();

    if (spreadSize != 1 && spreadSize != 3 && spreadSize != 10)
        return;
    const auto positions = geometry.cardPositions(spreadSize);
    for (int i = 0; i < positions.size(); ++i)
        placeCard(i, positions.at(i).x(), positions.at(i).y(), geometry);
    for (int i = positions.size(); i < cardViews.size(); ++i)
        cardViews.at(i)->hide();
    if (spreadSize == 1 && answerLabel && !dealtCards.isEmpty())
        showAnswer(geometry);
    if (spreadSize == 3)
        showPositionLabels(geometry);

    for (auto *view : std::as_const(cardViews)) {
        if (view->isVisible())
            view->update();
    }
}

void MainWindow::placeCard(int i, int x, int y, const SpreadGeometry &geometry)
{
    if (i >= cardViews.size())
        return;
    const auto size = geometry.viewSize();
    cardViews.at(i)->setGeometry(x, y, size.width(), size.height());
    cardViews.at(i)->setFixedSize(size);
}

void MainWindow::layoutEmptyTable(const SpreadGeometry &geometry)
{
    // A deck without the Wheel shows no idle card; the table then stays bare.
    if (const auto *card = idleCard()) {
        auto *view = cardViews.value(0);
        if (view) {
            view->setCard(*card, false, false);
            const auto place = geometry.idleCardPosition();
            const auto size = geometry.viewSize();
            view->setGeometry(place.x(), place.y(), size.width(), size.height());
            view->setFixedSize(size);
            view->show();
            view->raise();
            if (titleLabel) {
                const int textWidth
                    = QFontMetrics(titleLabel->font()).horizontalAdvance(titleLabel->text());
                const int labelWidth = std::max(int(2 * geometry.cardW), textWidth + 40);
                titleLabel->setGeometry(geometry.titleRect(place.x(), labelWidth));
                titleLabel->raise();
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
    answerLabel->raise();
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
        label->raise();
        label->show();
    }
}
