// The race-day tick: the work of the main window's one-second timer (odds
// snapshots before post time, the countdown labels). It comes with the race
// card model; until then it does nothing.
#pragma once

namespace tavrin {

// Force runs the once-a-minute part even off its second (after long work).
void RaceDayTick(bool Force);

}  // namespace tavrin
