#pragma once

#include "deck/dealtcard.h"

#include <QString>

// The reading of the spread as plain text, line for line what the reading document shows:
// for copying to the clipboard.
QString readingText(int spreadSize, const DealtCards &cards);
