/*
 * Lets assistive technology press a card view as a button, by way of the view's own activate().
 */
#include "ui/cardviewaccessible.h"

#include "ui/cardview.h"

CardViewAccessible::CardViewAccessible(CardView *view)
    : QAccessibleWidget(view, QAccessible::Button)
{ }

QStringList CardViewAccessible::actionNames() const
{
    auto names = QAccessibleWidget::actionNames();
    // An empty view offers no press, since activate() would then emit nothing.
    if (view()->holdsCard())
        names.prepend(pressAction());
    return names;
}

void CardViewAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        view()->activate();
    else
        QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface *CardViewAccessible::create(const QString &className, QObject *object)
{
    if (className != QLatin1String("CardView"))
        return nullptr;
    // Null leaves the object to Qt's other accessibility factories.
    auto *cardView = qobject_cast<CardView *>(object);
    return cardView ? new CardViewAccessible(cardView) : nullptr;
}

CardView *CardViewAccessible::view() const
{
    // The cast holds because the constructor takes only a CardView.
    return static_cast<CardView *>(widget());
}
