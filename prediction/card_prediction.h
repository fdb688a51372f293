// The prediction step of a built race card (racecard/card_building.h).
#pragma once

#include <cstdint>

#include "racecard/card_building.h"

namespace tavrin {

// Restores the open race's prediction from its file (under the race's going
// when card.goingKnown); on a card with rows then sets the running styles,
// the pace scenario for mode and the styles under it.
void PredictBuiltCard(std::int32_t mode, const BuiltCard& card);

}  // namespace tavrin
