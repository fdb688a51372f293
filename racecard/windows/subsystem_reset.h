// Puts the race card model's windows back to their start state: the
// race-day picker and the odds windows.
#pragma once

namespace tavrin {

void ResetRaceCardWindows();

}  // namespace tavrin
