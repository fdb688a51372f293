// The race-day changes refresh: the loaded day and the open card take the
// changes the store received (scratches, jockeys, weather and going, post
// times, courses).
#pragma once

namespace tavrin {

// mode 0: after a fetch; reloadOdds 1 also reloads the open card's odds.
void RefreshRaceChanges(int mode, int reloadOdds);

}  // namespace tavrin
