#pragma once

#include <QFont>
#include <QStringList>

// The labels' base font: the title's, sized in points.
QFont fittedLabelBaseFont(const QFont &titleFont);
// Shrinks the font a point at a time until the widest text fits the width, down to 8 points.
QFont fitFontToWidth(QFont font, int width, const QStringList &texts);
