// What the main window and the race card build call of the race card's odds:
// loading them from the store's O1..O6 day files, else from the KOL predicted
// odds, with the synthetic odds and popularity ranks of racecard/race_odds.h
// and the snapshots of racecard/odds_time_series.h.
#pragma once

#include <cstdint>

namespace tavrin {

// Loads every odds figure of the open race (odds_state.h); the
// window that shows them sorts the prediction page again (SortYosouRows).
void LoadRaceOdds(std::int32_t mode);

}  // namespace tavrin
