#pragma once

class QAbstractScrollArea;

// While it lives, a vertical scroll bar shown as needed and showing now stays shown. Replacing
// a long page by another long one would otherwise hide it for the empty document in between
// and show it again, laying the new page out twice, at two widths; the page ends up the same.
class ScrollBarHold
{
public:
    explicit ScrollBarHold(QAbstractScrollArea *area);
    ~ScrollBarHold();
    ScrollBarHold(const ScrollBarHold &) = delete;
    ScrollBarHold &operator=(const ScrollBarHold &) = delete;

private:
    QAbstractScrollArea *area = nullptr;
};
