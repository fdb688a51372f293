// The balance tab's breakdown of a year's saved tickets by month, person,
// sire, racecourse or bet type, drawn into ShuushiGrid and sorted by its
// header columns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/line_faults.h"

namespace tavrin {

// The grid holds a computed breakdown; the selected summary row (0 = none).
inline bool ShuushiShown = false;
inline std::int32_t ShuushiGridRow = 0;

// Fills ShuushiRows for kind (1 to 5, 7) from the settled races of year;
// false with error set when a ticket or payout file cannot be read. Lines
// that hold no sound ticket count nothing and go to faults (when given).
bool CalcShuushiBreakdown(std::uint8_t kind, const std::string& year, std::string* error = nullptr,
                          std::vector<LineFault>* faults = nullptr);
// Fills ShuushiRows with the months (kind 0) or racecourses (kind 6) of year
// from the totals of their ticket files; false with error on a failure.
bool CalcShuushiPeriods(std::uint8_t kind, const std::string& year, std::string* error = nullptr,
                        std::vector<LineFault>* faults = nullptr);
// The rows of a breakdown of any kind (0 to 7), in the order they were made.
bool CalcShuushiSummary(std::uint8_t kind, const std::string& year, std::string* error = nullptr,
                        std::vector<LineFault>* faults = nullptr);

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

// Handlers of the breakdown.
void ShuushiKoushinBtnClick();
void IKoumokuBoxSelect();
void ShuushiGridMouseDown(int x, int y);

void ResetShuushiBreakdownGlobals();

}  // namespace tavrin
