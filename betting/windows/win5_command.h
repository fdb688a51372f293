// The main window's WIN5 command: the WIN5 planner for the day of the open
// race card, and the race it chose opened on the race-card tab.
#pragma once

namespace tavrin {

// Without a card the race-day picker first; refused on a card of expected
// runners. Fetches the day's WIN5 data when the store has none and asks
// whether to open the planner all the same when there still is none.
void OpenWin5Window();

}  // namespace tavrin
