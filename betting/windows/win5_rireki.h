// The WIN5 purchase history of the planner's day.
#pragma once

#include <string>

namespace tavrin {

// Reads the history file of the WIN5 day win5Day (yyyymmdd) into the
// history lines.
void ReadWin5Rireki(const std::string& win5Day);
// Lists the history lines with the current odds, and their total stake.
void FillWin5Rireki();

}  // namespace tavrin
