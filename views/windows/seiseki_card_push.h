// What the race-result window takes from and gives to the open race card:
// the card's going for a result without one, and the scratches, jockey
// changes and going that a result brings.
#pragma once

#include <string>

#include "store/store_faults.h"

namespace tavrin {

// The going of the open race card when it shows race key, else empty.
std::string OpenCardGoingOf(const std::string& key);

// Scratches, jockey changes and the going of the loaded result (race key)
// into the open race card; true when a scratch was written (the result is
// loaded once more). What the card's sub-page refilled under a new going
// met of damaged store files is added to faults, for the window to tell.
bool PushSeisekiIntoCard(const std::string& key, StoreFaults& faults);

}  // namespace tavrin
