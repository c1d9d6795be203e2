#include "ui/cardview.h"

#include "deck/deck.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

CardView::CardView(QWidget *parent) : QWidget(parent)
{
    qRegisterMetaType<Card>("Card");
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    imageLabel = new QLabel(this);
    imageLabel->setAlignment(Qt::AlignCenter);
    imageLabel->setStyleSheet(
        u"border:1px solid rgba(0,0,0,90); border-radius:10px; background:white;"_s);
    imageLabel->setScaledContents(false);
    layout->addWidget(imageLabel, 1);

    captionLabel = new QLabel(this);
    captionLabel->setAlignment(Qt::AlignCenter);
    captionLabel->setStyleSheet(
        u"color:white; font-size:11px; font-weight:600; background:transparent;"_s);
    captionLabel->setFixedHeight(18);
    layout->addWidget(captionLabel, 0);

    hide();
}

void CardView::setCard(const Card &newCard, bool isReversed, bool isDimmed)
{
    card = newCard;
    hasCard = true;
    reversed = isReversed;
    dimmed = isDimmed;
    captionLabel->setText(reversed ? card.name + u" (R)"_s : card.name);
    refreshPixmap();

    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(dimmed ? 0.28 : 1.0);
    setGraphicsEffect(effect);
    show();
}

void CardView::clearCard()
{
    hasCard = false;
    hide();
}

void CardView::refreshPixmap()
{
    if (!hasCard)
        return;
    auto size = imageLabel->geometry().size();
    // Not laid out yet: render at a sensible size; the first resize renders again.
    if (size.width() <= 9)
        size = QSize(120, 210);
    // Drawn at the screen's own pixels; the label shows it at its logical size.
    const auto pixmap = Deck::pixmapFor(card, reversed, size, devicePixelRatioF());
    // The pictures come from a cache: the picture already shown needs no repaint.
    if (pixmap.cacheKey() != imageLabel->pixmap().cacheKey())
        imageLabel->setPixmap(pixmap);
}

bool CardView::isFading() const
{
    const auto *effect = graphicsEffect();
    const auto fades = findChildren<QPropertyAnimation *>(Qt::FindDirectChildrenOnly);
    return effect && std::any_of(fades.cbegin(), fades.cend(), [effect](const auto *fade) {
        return fade->targetObject() == effect && fade->state() == QAbstractAnimation::Running;
    });
}

bool CardView::shows(const Card &other, bool isReversed, bool isDimmed) const
{
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(graphicsEffect());
    const auto sameCard = [&other](const Card &mine) {
        return mine.id == other.id && mine.name == other.name && mine.arcana == other.arcana
            && mine.suit == other.suit && mine.rank == other.rank && mine.file == other.file;
    };
    return hasCard && isVisible() && sameCard(card) && reversed == isReversed && dimmed == isDimmed
        && effect && qFuzzyCompare(effect->opacity(), isDimmed ? 0.28 : 1.0) && !isFading();
}

void CardView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && hasCard)
        emit clicked(card, reversed);
    QWidget::mousePressEvent(event);
}

void CardView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshPixmap();
}
