// The race-day changes refresh: the loaded day and the open card take the
// changes the store received (racecard/race_day_changes.h), the user is told
// what changed, the card is made again when runners changed and the odds
// views are refreshed.
#pragma once

#include "store/store_faults.h"

namespace tavrin {

// Brings the open card and the loaded day in line with the store. mode is a
// card mode (racecard/card_building.h): kCardForDisplay (or below) is the
// interactive call with messages, labels and views; a one-day venue mode the
// quiet call of the one-day prediction and the WIN5 window, whose going goes
// to KaisaiBaba[mode]. reloadOdds reloads the open race's odds when no
// runner changed. Nothing without an open card or on a provisional card
// (MokuyouCard). A record missing from the store leaves its copy unchanged.
// A damaged file of the day ends the refresh of the open race (another
// race it touches keeps its copy); it is told once with what the card's
// build met, and the refresh done once more when that mended it
// (DoAndTellStoreFaults).
// REQUIRES: no busy window of the caller's is up.
void RefreshRaceChanges(int mode, bool reloadOdds);

// The refresh of RefreshRaceChanges under a caller's busy window: what it
// and the card's build met of damaged store files comes back, for the
// caller to tell once its own busy window is gone.
StoreFaults RefreshRaceChangesUntold(int mode, bool reloadOdds);

}  // namespace tavrin
