// The WIN5 purchase history of the planner's day.
#pragma once

namespace tavrin {

// Reads the history file of the WIN5 day into the history lines.
void ReadWin5Rireki();
// Lists the history lines with the current odds, and their total stake.
void FillWin5Rireki();

}  // namespace tavrin
