/*
 * Finds, parks and fills the one-day tab's grids, one for each venue. The other functions reach a
 * grid through DayGrid, so a missing tab makes them skip the screen work.
 */
#include "home/windows/day_prediction_grids.h"

#include <string>

#include "core/main_form.h"
#include "core/run_state.h"
#include "home/windows/day_prediction_tab.h"
#include "prediction/day_table.h"

namespace tavrin {

ui::TStringGrid* DayGrid(std::int32_t venue) {
  TAllYosouTab* tab = MainForm ? MainForm->AllYosouTab : nullptr;
  if (!tab || venue < 1 || venue > kDayTableVenues) return nullptr;
  ui::TStringGrid* grids[] = {&tab->AYosouGrid1, &tab->AYosouGrid2, &tab->AYosouGrid3};
  return grids[venue - 1];
}

void ParkDayGrids() {
  // Moving a selection can fire the grid's click handler, which opens or parks nothing while
  // UIReady is off.
  UIReadyGuard ready;
  for (std::int32_t v = 1; v <= kDayTableVenues; ++v) {
    if (ui::TStringGrid* grid = DayGrid(v)) grid->SetRow(kDayGridNoRow);
    AYosouRow[v] = kDayGridNoRow;
  }
}

void ShowDayGridRow(std::int32_t venue, std::int32_t race) {
  ui::TStringGrid* grid = DayGrid(venue);
  if (!grid || !InDayTable(venue, race)) return;
  for (int c = 1; c <= kDayTableColumns; ++c) {
    // Columns 1, 19 and from 21 on get a leading space; column 20 shows the table's text
    // unchanged.
    const bool spaced = c == 1 || c == 19 || c >= 21;
    grid->SetCells(c, race, (spaced ? " " : "") + IchinichiTbl[venue][c][race]);
  }
}

}  // namespace tavrin
