#pragma once

#include <QKeySequence>
#include <QObject>

class QAbstractButton;
class QAction;
class QWidget;

// A key of the whole window that stands for one control: it clicks the control, is available
// only while the control is enabled, and is named in the control's tool tip.
class ControlShortcut : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the control; the key works anywhere in the control's window.
    static QAction *bind(QAbstractButton *control, const QKeySequence &key, const QString &toolTip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ControlShortcut(QAbstractButton *control, const QKeySequence &key, const QString &toolTip);

    QAbstractButton *control;
    QAction *action;
};
