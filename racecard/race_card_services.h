// What the main window and the race card build call of the race card's odds:
// loading them from the store's O1..O6 day files, else from the KOL predicted
// odds, with the synthetic odds and popularity ranks of racecard/race_odds.h
// and the snapshots of racecard/odds_time_series.h.
#pragma once

#include <cstdint>

#include "store/store_faults.h"

namespace tavrin {

// Loads every odds figure of the open race (odds_state.h); the
// window that shows them sorts the prediction page again (SortYosouRows).
// A damaged odds file gives none of its odds and is noted in faults.
void LoadRaceOdds(std::int32_t mode, StoreFaults& faults);

}  // namespace tavrin
