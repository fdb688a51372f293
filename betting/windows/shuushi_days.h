// The balance tab's day list: the race days of the chosen year with each
// day's main race, and the totals of the saved tickets of the selected day.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Item of the chosen year in ISeirekiBox, -1 before a year list was loaded;
// the selected day as a 0-based line of the race-day list.
inline std::int32_t ShuushiYearIndex = -1;
inline std::int32_t ShuushiDayRow = 0;

// Fills the day grid of the chosen year (CompleteRaceDayList; lines that are
// no race day are named and left blank), then shows the selected day.
void FillShuushiDays();
// The date label and the totals of the selected day.
void ShowShuushiDay();
// The six value labels back to their zero texts.
void ResetShuushiTotals();

// Handlers of the day list.
void ISeirekiBoxSelect();
// The year list closed: the focus goes to the day grid.
void ISeirekiBoxCloseUp();
// A click selects a day; a click on the day already selected, or a double
// click, opens the results tab at it.
void IShutsuGridClick();
void IShutsuGridDblClick();
// Makes the results tab active at the chosen year and the selected day.
void OpenShuushiDaySeiseki();
// The store's update; with new data the day list is filled again from its
// first line and the breakdown emptied.
void ISeisekiTourokuBtnClick();
void ShuukeiMarkChkMouseDown();

void ResetShuushiDayGlobals();

}  // namespace tavrin
