// The WIN5 purchase history of the planner's day.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/lists.h"

namespace tavrin {

// Reads the history file of the WIN5 day win5Day (yyyymmdd) into the
// history lines.
void ReadWin5Rireki(const std::string& win5Day);
// Lists the history lines with the current odds in list, and their total
// stake in goukei.
void FillWin5Rireki(ui::TListBox& list, ui::TLabel& goukei);

}  // namespace tavrin
