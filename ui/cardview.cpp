#include "ui/cardview.h"

#include "deck/deck.h"
#include "reading/cardposition.h"
#include "ui/cardviewaccessible.h"
#include "ui/fadeeffect.h"

#include <QAccessible>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int captionHeight = 18;
constexpr int captionSpacing = 4;

} // namespace

CardView::CardView(QWidget *parent) : QWidget(parent)
{
    qRegisterMetaType<Card>("Card");
    static const bool accessibleFactory = [] {
        QAccessible::installFactory(CardViewAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleFactory)
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab and the arrow keys only, so a mouse click leaves no focus mark behind.
    setFocusPolicy(Qt::TabFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(captionSpacing);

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
    captionLabel->setFixedHeight(captionHeight);
    layout->addWidget(captionLabel, 0);
    captionLabel->installEventFilter(this);
    imageLabel->installEventFilter(this);

    hide();
}

void CardView::setCard(const Card &newCard, bool isReversed, bool isDimmed)
{
    card = newCard;
    hasCard = true;
    reversed = isReversed;
    dimmed = isDimmed;
    captionLabel->setText(reversed ? card.name + u" (R)"_s : card.name);
    // The window adds the place in the spread once the card is part of one.
    setAccessibleName(cardInSpreadName(0, 0, { card, reversed }));
    setAccessibleDescription(cardInSpreadDescription(0, 0, { card, reversed }));
    refreshPixmap();

    auto *effect = new FadeEffect(this);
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
    if (pixmap.cacheKey() != imageLabel->pixmap().cacheKey()) {
        imageLabel->setPixmap(pixmap);
        lookChanged();
    }
}

void CardView::lookChanged()
{
    if (auto *fade = dynamic_cast<FadeEffect *>(graphicsEffect()))
        fade->forgetDrawing();
}

void CardView::place(const QRect &geometry)
{
    setGeometry(geometry);
    setFixedSize(geometry.size());
    // A visible view has been laid out by its resize already; a hidden one only would be when
    // shown, after its picture was drawn at the label's old size.
    if (!isVisible())
        layout()->setGeometry(contentsRect());
}

QSize CardView::imageSizeFor(const QSize &viewSize)
{
    return { viewSize.width(), viewSize.height() - captionSpacing - captionHeight };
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

void CardView::activate()
{
    if (hasCard)
        emit clicked(card, reversed);
}

void CardView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        activate();
    QWidget::mousePressEvent(event);
}

void CardView::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Holding the key down opens and closes the entry by turns: act on the first press only.
        if (!event->isAutoRepeat())
            activate();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusSibling(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusSibling(1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    keyboardFocus = true;
    lookChanged();
    update();
    event->accept();
}

// Spread order is the order Tab takes, the focus chain, in which the window made the views.
// (Their order among the layer's children changes whenever one is raised.)
void CardView::focusSibling(int step)
{
    auto *layer = parentWidget();
    if (!layer)
        return;
    QList<CardView *> onTable;
    for (auto *widget = layer->nextInFocusChain(); widget != layer;
         widget = widget->nextInFocusChain()) {
        auto *view = qobject_cast<CardView *>(widget);
        if (view && view->parentWidget() == layer && view->isVisible() && view->hasCard)
            onTable.append(view);
    }
    const auto next = onTable.indexOf(this) + step;
    if (next >= 0 && next < onTable.size())
        onTable.at(next)->setFocus(Qt::TabFocusReason);
}

namespace {

// Focus that comes and goes with the window's activation or a popup is still where the user
// left it.
bool windowFocusChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Events after which a widget may draw differently: the view's fade then draws it anew.
bool changesLook(QEvent::Type type)
{
    switch (type) {
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
        return true;
    default:
        return false;
    }
}

} // namespace

void CardView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        keyboardFocus = true;
    else if (!windowFocusChange(event->reason()))
        keyboardFocus = false;
    // The mark shows only for focus from the keyboard; the window handing its first card the
    // focus as it becomes active changes nothing on screen.
    if (keyboardFocus)
        focusMarkChanged();
}

void CardView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    const bool wasMarked = keyboardFocus;
    if (!windowFocusChange(event->reason()))
        keyboardFocus = false;
    if (wasMarked)
        focusMarkChanged();
}

void CardView::focusMarkChanged()
{
    lookChanged();
    update();
}

// The focus mark: a gold-rimmed band behind the card's name. It lies under the caption, whose
// background is transparent, so it needs no widget of its own and moves nothing.
void CardView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!hasFocus() || !keyboardFocus)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto band = captionLabel->geometry().adjusted(1, 0, -1, 0);
    const qreal radius = band.height() / 2.0;
    painter.setPen(QPen(QColor(0xFF, 0xD5, 0x4A), 2));
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(QRectF(band).adjusted(1, 1, -1, -1), radius, radius);
}

// A name wider than the card, as on the narrowest windows, ends in an ellipsis instead of being
// cut off at both ends by the centred label; a reversed card keeps its mark after the ellipsis,
// or it would look upright. The label keeps the whole caption as its text.
QString CardView::shownCaption() const
{
    const auto text = captionLabel->text();
    const auto width = captionLabel->contentsRect().width();
    const auto metrics = captionLabel->fontMetrics();
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const auto mark = u" (R)"_s;
    if (!reversed || !text.endsWith(mark))
        return metrics.elidedText(text, Qt::ElideRight, width);
    const auto room = width - metrics.horizontalAdvance(mark);
    const auto name = text.chopped(mark.size());
    return room > 0 ? metrics.elidedText(name, Qt::ElideRight, room) + mark : mark.trimmed();
}

bool CardView::eventFilter(QObject *watched, QEvent *event)
{
    if (changesLook(event->type()))
        lookChanged();
    if (watched == captionLabel && event->type() == QEvent::Paint) {
        const auto shown = shownCaption();
        if (shown != captionLabel->text()) {
            QPainter painter(captionLabel);
            captionLabel->style()->drawItemText(&painter, captionLabel->contentsRect(),
                int(captionLabel->alignment()), captionLabel->palette(), captionLabel->isEnabled(),
                shown, captionLabel->foregroundRole());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CardView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    lookChanged();
    refreshPixmap();
}

void CardView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (changesLook(event->type()))
        lookChanged();
}
