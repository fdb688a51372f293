// Making the race card of the chosen race (CardKeibajou, CardRace) as the
// windows that open or refresh a card do it: built, predicted and, for
// display, its header shown; and telling what one action of such a window
// met of damaged store files.
#pragma once

#include <cstdint>
#include <functional>

#include "store/store_faults.h"

namespace tavrin {

// Makes the race card for mode (a card mode of racecard/card_building.h) in
// the steps that racecard/card_building.h lists; a one-day venue mode takes
// the venue's going from the one-day prediction tab. What the build met of
// damaged store files comes back, for the window of the action to tell once
// its busy window is gone.
// REQUIRES: a race day loaded.
StoreFaults MakeShutsuba(std::int32_t mode);

// Does action, which returns what it met of damaged store files, and tells
// that once (StoreWindowsEntry.TellStoreFaults). When the telling mended
// anything (the day fetched again, an index built again), action is done
// once more on the mended store and what that met is told, without a
// further redo.
// REQUIRES: no busy window of the caller's is up; action closes its own
// before it returns.
void DoAndTellStoreFaults(const std::function<StoreFaults()>& action);

}  // namespace tavrin
