/*
 * Sizes the felt labels' fonts in whole points, the unit the shrinking loop counts down in.
 */
#include "ui/labelfonts.h"

#include <QFontMetrics>

#include <algorithm>

QFont fittedLabelBaseFont(const QFont &titleFont)
{
    QFont font = titleFont;
    // A font sized in pixels reports -1 points, so it takes 38 here.
    const int size = font.pointSize() > 0 ? font.pointSize() : 38;
    font.setPointSize(size);
    return font;
}

QFont fitFontToWidth(QFont font, int width, const QStringList &texts)
{
    auto widest = [&font, &texts] {
        const QFontMetrics metrics(font);
        int result = 0;
        for (const auto &text : texts)
            result = std::max(result, metrics.horizontalAdvance(text));
        return result;
    };
    int size = font.pointSize();
    // At 8 points the loop ends even if the text is still too wide.
    while (size > 8) {
        if (width >= widest())
            break;
        --size;
        font.setPointSize(size);
    }
    return font;
}
