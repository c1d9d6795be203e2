#pragma once

#include <QAccessibleWidget>

class CardView;

// What assistive technology sees of a card view: a button named after the card and its place
// in the spread, whose press opens or closes the card's entry as a click does.
class CardViewAccessible : public QAccessibleWidget
{
public:
    explicit CardViewAccessible(CardView *view);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // The factory for QAccessible::installFactory.
    static QAccessibleInterface *create(const QString &className, QObject *object);

private:
    CardView *view() const;
};
