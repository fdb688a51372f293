#include "racecard/race_day_changes.h"

namespace tavrin {

// Comes with the race-day dynamics.
void RefreshRaceChanges(int, int) {}

}  // namespace tavrin
