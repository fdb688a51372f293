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
// damaged store files stays with the card's files (TakeCardFileFaults) for
// the window of the action to tell (TellCardFileFaults).
// REQUIRES: a race day loaded.
void MakeShutsuba(std::int32_t mode);

// Tells faults and what the card's files met (TakeCardFileFaults) once
// (TellStoreFaults) when no busy window is up. Under a caller's busy
// window they are kept with the card's files instead, for the caller's
// action to tell once its busy window is gone. True when something was
// mended, so that the caller may do its action again.
bool TellCardFileFaults(const StoreFaults& faults = {});

}  // namespace tavrin
