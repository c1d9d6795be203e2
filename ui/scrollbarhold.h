#pragma once

class QTextEdit;

// Spans the replacing of the page a text edit shows.
//
// While it lives, a vertical scroll bar shown as needed and showing now stays shown. Replacing
// a long page by another long one would otherwise hide it for the empty document in between
// and show it again, laying the new page out twice, at two widths; the page ends up the same.
//
// When it ends, the new page's layout is finished and the edit fits its scroll bars to it at
// once. The edit would otherwise learn the page's size from a zero-time timer, after the next
// frame had drawn the scroll bar for an estimate: the handle would change a frame after the page.
class ScrollBarHold
{
public:
    explicit ScrollBarHold(QTextEdit *edit);
    ~ScrollBarHold();
    ScrollBarHold(const ScrollBarHold &) = delete;
    ScrollBarHold &operator=(const ScrollBarHold &) = delete;

private:
    QTextEdit *edit = nullptr;
    bool held = false;
};
