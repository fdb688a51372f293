// What the main window and the race card build call of the race card's odds:
// loading them, which racecard/race_odds.cpp does.
#pragma once

#include <cstdint>

namespace tavrin {

// Loads every odds figure of the open race (racecard/race_odds.h); the
// window that shows them sorts the prediction page again (SortYosouRows).
void LoadRaceOdds(std::int32_t mode);

}  // namespace tavrin
