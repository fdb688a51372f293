// The one-day prediction tab's three grids, one a venue: which grid, the row
// each rests on, and a race's row shown from the one-day table. The page
// fills them, also while a run over the day's races goes (DayPageRunView).
#pragma once

#include <array>
#include <cstdint>

#include "ui/grid.h"

namespace tavrin {

// The grids' parking row, selected when none of a grid's races is.
inline constexpr int kDayGridNoRow = 13;
// The row clicked last in each grid (1..3); kDayGridNoRow for none.
inline std::array<std::int32_t, 4> AYosouRow{0, kDayGridNoRow, kDayGridNoRow, kDayGridNoRow};

// The grid of venue 1..3; null outside them or without the tab.
ui::TStringGrid* DayGrid(std::int32_t venue);
// Row `race` of venue `venue`'s grid from the one-day table; nothing
// outside the table.
void ShowDayGridRow(std::int32_t venue, std::int32_t race);
// Every grid rests on its parking row.
void ParkDayGrids();

}  // namespace tavrin
