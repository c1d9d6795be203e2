#pragma once

#include "deck/dealtcard.h"
#include "reading/readingcontext.h"

#include <QString>

// The reading of the spread as plain text, line for line what the reading document shows:
// for copying to the clipboard.
QString readingText(int spreadSize, const DealtCards &cards);
// The same, headed under the spread's name by when it was made, the switches and the question.
QString readingText(int spreadSize, const DealtCards &cards, const ReadingContext &context);
