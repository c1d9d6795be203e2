#pragma once

#include <QWidget>

// The green card table: a brown surround, a rounded felt lit from the middle, cloth specks.
class FeltView : public QWidget
{
    Q_OBJECT

public:
    explicit FeltView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
