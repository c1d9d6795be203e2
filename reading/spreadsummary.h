#pragma once

#include "deck/dealtcard.h"

#include <QString>

// Two plain-text views of a whole spread, one paragraph per line, each line ending in "\n".
QString spreadSummary(const DealtCards &cards);
QString spreadReading(const DealtCards &cards);
