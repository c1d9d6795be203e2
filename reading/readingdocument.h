#pragma once

#include "deck/dealtcard.h"
#include "reading/readingcontext.h"

#include <QString>

// The reading of the spread on the table as one HTML document for the text panel.
QString readingHtml(int spreadSize, const DealtCards &cards);
// The same, headed under its title by when it was made, the switches and the question: for
// printing.
QString readingHtml(int spreadSize, const DealtCards &cards, const ReadingContext &context);

QString htmlEscaped(const QString &text);
// One <p> per non-blank line; the text must already be escaped.
QString htmlParagraphs(const QString &text);
QString celticCrossPosition(int index);
QString spreadTitle(int spreadSize);
// "Past", "Present" or "Future"; empty outside the three.
QString timelineLabel(int index);
