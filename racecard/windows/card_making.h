// Making the race card of the chosen race (CardKeibajou, CardRace) as the
// windows that open or refresh a card do it: built, predicted and, for
// display, its header shown.
#pragma once

#include <cstdint>

namespace tavrin {

// Makes the race card for mode (a card mode of racecard/card_building.h) in
// the steps that racecard/card_building.h lists; a one-day venue mode takes
// the venue's going from the one-day prediction tab.
// REQUIRES: a race day loaded.
void MakeShutsuba(std::int32_t mode);

}  // namespace tavrin
