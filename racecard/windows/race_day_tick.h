// The race-day tick: the work of the main window's one-second timer. It asks
// for the odds snapshots that are due (racecard/race_day_tick.h) and
// refreshes the countdown to the open race's post time on the race-card tab,
// the live panel and the WIN5 window.
#pragma once

namespace tavrin {

// Requests the snapshots due (RequestDueSnapshots(Force)), then refreshes the
// countdown when the race-card tab is shown, the live panel or the WIN5
// window is open, and the WIN5 window's own deadline label.
void RaceDayTick(bool Force);

// Writes the countdown of the race chosen on the race-card tab (SelKeibajou,
// SelRace) into the tab's label and, when it is open, the live panel's.
void UpdateShimekiriLabel();

}  // namespace tavrin
