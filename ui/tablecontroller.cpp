/*
 * Keeps the dealt spread and its size, and works out from these and the card layer's size where
 * the views and labels lie. View i always stands for dealt card i; deal, dimFor and describe pair
 * them by that index. Dealing or clearing changes the stored spread and the views at once, but the
 * labels follow only at the next layOut, so a caller has to run one afterwards. Dimming and
 * describing read the stored spread and need no layout.
 */
#include "ui/tablecontroller.h"

#include "deck/deck.h"
#include "reading/cardposition.h"
#include "reading/yesnoverdict.h"
#include "ui/cardview.h"
#include "ui/fadeeffect.h"
#include "ui/labelfonts.h"
#include "ui/stacking.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Used only to fit the font and measure widths: the labels' own text is not set here, so it has to
// match these words, in this order.
const QStringList positionTexts { u"Past"_s, u"Present"_s, u"Future"_s };

const Card *idleCard()
{
    return Deck::wheelOfFortune(Deck::instance().cards);
}

} // namespace

// The widgets are kept as plain pointers and not deleted here, so they must outlive their use by
// this object.
TableController::TableController(
    QWidget *cardLayer, const QList<CardView *> &views, const FeltLabels &labels, QObject *parent)
    : QObject(parent), cardLayer(cardLayer), cardViews(views), labels(labels)
{ }

// Can be run at any time and repeatedly, as it derives everything from the present state and layer
// size.
void TableController::layOut()
{
    if (!cardLayer)
        return;
    const auto layerSize = cardLayer->size();
    // Returning before anything is hidden leaves the last arrangement standing while the layer is
    // too small.
    if (!SpreadGeometry::fits(layerSize))
        return;
    const auto geometry = SpreadGeometry::forLayer(layerSize);
    if (spreadCount == 0) {
        layOutEmptyTable(geometry);
        return;
    }

    // Labels shown again below are not hidden first: hiding and showing one repaints it.
    const bool answerShown = spreadCount == 1 && labels.answer && !dealtCards.isEmpty();
    const bool positionsShown = spreadCount == 3;
    if (labels.title)
        labels.title->hide();
    if (!positionsShown) {
        for (auto *label : std::as_const(labels.positions))
            label->hide();
    }
    if (labels.answer && !answerShown)
        labels.answer->hide();

    // For any other count the labels are already settled above, but the views stay as they were.
    if (spreadCount != 1 && spreadCount != 3 && spreadCount != 10)
        return;
    const auto placed = placeCards(geometry, spreadCount);
    // Hides the views beyond the spread's places: with ten views and three places, views 3 to 9.
    for (int i = placed; i < cardViews.size(); ++i)
        cardViews.at(i)->hide();
    if (answerShown)
        showAnswer(geometry);
    if (positionsShown)
        showPositionLabels(geometry);
    // A view repaints itself when it moves or its picture changes; repainting the others would
    // only redraw what is on screen already, on every one of the three runs of a deal.
}

void TableController::layOutAfterDeal()
{
    layOut();
    // Each delayed run reads the state of its own moment, so a clear in between gives the empty
    // table. With this object as context, a pending run is dropped if the object is destroyed
    // first.
    QTimer::singleShot(0, this, &TableController::layOut);
    QTimer::singleShot(50, this, &TableController::layOut);
}

int TableController::placeCards(const SpreadGeometry &geometry, int count)
{
    const auto positions = geometry.cardPositions(count);
    const auto size = geometry.viewSize();
    for (int i = 0; i < positions.size() && i < cardViews.size(); ++i)
        cardViews.at(i)->place(QRect(positions.at(i), size));
    // Counts the spread's places even when there are fewer views; the hiding loop in layOut then
    // has nothing to do.
    return positions.size();
}

void TableController::placeCardsBeforeDeal(int count)
{
    if (cardLayer && SpreadGeometry::fits(cardLayer->size()))
        placeCards(SpreadGeometry::forLayer(cardLayer->size()), count);
}

void TableController::layOutEmptyTable(const SpreadGeometry &geometry)
{
    // A deck without the Wheel shows no idle card; the table then stays bare.
    if (const auto *card = idleCard()) {
        // value(0) gives null for an empty list, where at(0) would be out of range.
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
            if (auto *titleLabel = labels.title) {
                const int textWidth
                    = QFontMetrics(titleLabel->font()).horizontalAdvance(titleLabel->text());
                // At least two card widths, and wide enough for the text plus 40 pixels: with
                // cardW 100 and a text of 180, 220 wins over 200.
                const int labelWidth = std::max(int(2 * geometry.cardW), textWidth + 40);
                titleLabel->setGeometry(geometry.titleRect(place.x(), labelWidth));
                // Comes after setGeometry, since the overlap test needs the label's new place, and
                // after the card's raise, so that the title ends up above a card it overlaps.
                raiseIfCovered(titleLabel);
                titleLabel->show();
            }
        }
    }
    for (int i = 1; i < cardViews.size(); ++i)
        cardViews.at(i)->hide();
    for (auto *label : std::as_const(labels.positions))
        label->hide();
    if (labels.answer)
        labels.answer->hide();
}

// Needs a dealt card and an answer label; layOut calls it only when both are there.
void TableController::showAnswer(const SpreadGeometry &geometry)
{
    const auto &first = dealtCards.first();
    const auto answer = yesNoVerdict(first.card, first.reversed).answer;
    auto *answerLabel = labels.answer;
    answerLabel->setText(answer);
    auto font = fittedLabelBaseFont(labels.title ? labels.title->font() : QFont());
    // Set before fitting, so that the width is fitted with the slanted letters that will be drawn.
    font.setItalic(true);
    font = fitFontToWidth(font, int(geometry.cardW), { answer });
    answerLabel->setFont(font);
    const int width = QFontMetrics(font).horizontalAdvance(answer);
    answerLabel->setGeometry(geometry.answerRect(width));
    raiseIfCovered(answerLabel);
    answerLabel->show();
}

void TableController::showPositionLabels(const SpreadGeometry &geometry)
{
    auto font = fittedLabelBaseFont(labels.title ? labels.title->font() : QFont());
    // One font is fitted for all the words together, so the labels share a size instead of each
    // taking its own.
    font = fitFontToWidth(font, int(geometry.cardW), positionTexts);
    font.setItalic(true);
    for (int j = 0; j < labels.positions.size() && j < positionTexts.size(); ++j) {
        auto *label = labels.positions.at(j);
        label->setFont(font);
        const int width = QFontMetrics(font).horizontalAdvance(positionTexts.at(j));
        label->setGeometry(geometry.positionLabelRect(j, width));
        raiseIfCovered(label);
        label->show();
    }
}

// The spread must hold a card for every index below n that has a view, as at(i) does not allow for
// a missing one. Going from ten cards to three sets views 0 to 2 and clears the rest, so holdsCard
// no longer finds the old cards there.
void TableController::deal(int n, const DealtCards &spread, const QString &openEntry)
{
    dealtCards = spread;
    spreadCount = n;
    placeCardsBeforeDeal(n);
    for (int i = 0; i < cardViews.size(); ++i) {
        if (i < n) {
            const auto &dealt = dealtCards.at(i);
            const bool dimmed = !openEntry.isEmpty() && dealt.card.id != openEntry;
            cardViews.at(i)->setCard(dealt.card, dealt.reversed, dimmed);
        } else {
            cardViews.at(i)->clearCard();
        }
    }
}

void TableController::clear()
{
    for (auto *view : std::as_const(cardViews))
        view->clearCard();
    dealtCards.clear();
    spreadCount = 0;
}

void TableController::dimFor(const QString &openEntry)
{
    for (int i = 0; i < cardViews.size() && i < dealtCards.size(); ++i) {
        auto *view = cardViews.at(i);
        // The condition covers the whole && expression: with no entry open every card goes to 1.0;
        // with one open, only cards of another id go to 0.28.
        const double target
            = !openEntry.isEmpty() && dealtCards.at(i).card.id != openEntry ? 0.28 : 1.0;
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
        if (!effect) {
            effect = new FadeEffect(view);
            view->setGraphicsEffect(effect);
        }
        // A fade from an opacity to itself changes nothing on screen but repaints the view on
        // every step; a running fade still gets its companion, as it is heading elsewhere.
        if (qFuzzyCompare(effect->opacity(), target) && !view->isFading())
            continue;
        auto *fade = new QPropertyAnimation(effect, "opacity", view);
        fade->setDuration(220);
        // Starting from the present opacity avoids a jump when the entry changes in mid-fade: a
        // card at 0.6 whose entry is opened goes from 0.6 to 1.0.
        fade->setStartValue(effect->opacity());
        fade->setEndValue(target);
        fade->setEasingCurve(QEasingCurve::InOutQuad);
        // The animation deletes itself at its end; otherwise finished ones would pile up as
        // children of the view.
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

bool TableController::holdsCard(const QString &id) const
{
    // Asks the views, not dealtCards, and tests holdsCard first so that currentCard is read only
    // from a view that has a card.
    return std::any_of(cardViews.cbegin(), cardViews.cend(),
        [&id](const auto *view) { return view->holdsCard() && view->currentCard().id == id; });
}

void TableController::refreshPictures()
{
    // A view whose picture is at this ratio already keeps it.
    for (auto *view : std::as_const(cardViews))
        view->refreshPixmap();
}

void TableController::describe()
{
    for (int i = 0; i < dealtCards.size() && i < cardViews.size(); ++i) {
        const auto &dealt = dealtCards.at(i);
        cardViews.at(i)->setAccessibleName(cardInSpreadName(spreadCount, i, dealt));
        cardViews.at(i)->setAccessibleDescription(cardInSpreadDescription(spreadCount, i, dealt));
    }
    if (labels.answer && spreadCount == 1 && !dealtCards.isEmpty()) {
        const auto &card = dealtCards.first();
        // Worked out from the same card by the same function as in showAnswer, so the spoken
        // answer agrees with the drawn one, whether or not a layout has run yet.
        const auto verdict = yesNoVerdict(card.card, card.reversed);
        labels.answer->setAccessibleName(u"Answer — %1"_s.arg(verdict.answer));
        labels.answer->setAccessibleDescription(verdict.reason);
    }
}
