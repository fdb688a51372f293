// The balance tab's breakdown of a year's saved tickets by month, person,
// sire, racecourse or bet type (betting/shuushi_figures.h), drawn into
// ShuushiGrid and sorted by its header columns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/line_faults.h"

namespace tavrin {

// Computes and shows the breakdown of ShuushiKoumoku for the chosen year.
void ShowShuushiSummary();
// Sizes the grid for the rows and applies the kind's first order.
void SortShuushiDefault();
// Sorts the rows by grid column 0 to 6 and draws them.
void SortShuushi(std::int32_t column);
// Draws ShuushiRows, with the total row where the kind has one.
void FillShuushiGrid();
// Empties the summary grid.
void ClearShuushiGrid();
// Moves the summary grid's selection from code, firing no click.
void SetShuushiGridRow(int row);

void ResetShuushiBreakdownGlobals();

}  // namespace tavrin
