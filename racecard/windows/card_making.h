// Making the race card of the chosen race (CardKeibajou, CardRace) as the
// windows that open or refresh a card do it: built, predicted and, for
// display, its header shown.
#pragma once

#include <cstdint>

#include "store/store_faults.h"

namespace tavrin {

// Makes the race card for mode (a card mode of racecard/card_building.h) in
// the steps that racecard/card_building.h lists; a one-day venue mode takes
// the venue's going from the one-day prediction tab. What the build met of
// damaged store files comes back, for the window of the action to tell once
// its busy window is gone.
// REQUIRES: a race day loaded.
StoreFaults MakeShutsuba(std::int32_t mode);

}  // namespace tavrin
