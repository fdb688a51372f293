// The balance tab's day list: the race days of the chosen year with each
// day's main race, and the totals of the saved tickets of the selected day.
#pragma once

namespace tavrin {

// Fills the day grid of the chosen year (CompleteRaceDayList; lines that are
// no race day are named and left blank), then shows the selected day.
void FillShuushiDays();
// The date label and the totals of the selected day.
void ShowShuushiDay();
// The six value labels back to their zero texts.
void ResetShuushiTotals();

// Makes the results tab active at the chosen year and the selected day.
void OpenShuushiDaySeiseki();

void ResetShuushiDayGlobals();

}  // namespace tavrin
