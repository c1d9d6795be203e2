#pragma once

#include "card.h"

class QPainter;

namespace scenes {

using Scene = void (*)(QPainter &);

// The one place that says which scene draws which card; null for a card not in the deck.
Scene sceneFor(const CardFace &face);

} // namespace scenes
