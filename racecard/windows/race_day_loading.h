// Loading a race day (racecard/race_day_loading.h) under the busy window:
// the day's boxes and the one-day prediction's labels are refilled, the race
// card of the chosen race is opened and the day is recorded among the recent
// race cards.
#pragma once

#include <cstdint>

#include "store/store_faults.h"

namespace tavrin {

// Loads the day CardHiduke of kind CardKind (kCardRegular: its race and
// runner records; kCardExpected: TK.dat, whose nominees are ranked into the
// expected runners). SelKeibajou and SelRace choose the venue and race (0:
// the default); openMode (a card mode, racecard/card_building.h) goes
// unchanged to OpenRaceCard. A day without usable records clears the card
// and says so; a file error is shown and ends the load. What the load and
// its card met of damaged store files is told once, after the busy window,
// and the day loaded once more when that mended it (DoAndTellStoreFaults).
// UIReady and the busy window are put back on every way out. Unless recordRecent is false the day
// is noted among the recent race cards (Rireki.dat and the home tab's box).
// REQUIRES: the main window and the busy window exist; no busy window of
// the caller's is up.
void LoadWeekRaces(std::int32_t openMode, bool recordRecent = true);

// The load of LoadWeekRaces under a caller's busy window: what the load and
// its card met of damaged store files comes back, for the caller to tell
// once its own busy window is gone.
// REQUIRES: the main window and the busy window exist.
StoreFaults LoadWeekRacesUntold(std::int32_t openMode, bool recordRecent = true);

}  // namespace tavrin
