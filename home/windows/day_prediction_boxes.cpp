/*
 * Gives the race card access to the one-day tab without handing out its controls: one function
 * reads a going box, the other writes to the grids' label column. Both do nothing when the tab
 * does not exist.
 */
#include "home/windows/day_prediction_boxes.h"

#include <algorithm>
#include <array>

#include "core/main_form.h"
#include "home/windows/day_prediction_tab.h"
#include "racecard/race_day_state.h"

namespace tavrin {
namespace {

// The tab shows 3 venues of 12 races.
constexpr int kDayPredictionVenues = 3;
constexpr int kDayPredictionRaces = 12;

}  // namespace

std::string DayPredictionGoing(std::int32_t venue, bool dirt) {
  if (MainForm == nullptr || MainForm->AllYosouTab == nullptr) return {};
  TAllYosouTab& tab = *MainForm->AllYosouTab;
  const std::array<ui::TComboBox*, 3> turf{&tab.AYBabaBox1, &tab.AYBabaBox2, &tab.AYBabaBox3};
  const std::array<ui::TComboBox*, 3> dirtBoxes{&tab.AYBabaBox1D, &tab.AYBabaBox2D, &tab.AYBabaBox3D};
  // The arrays count from 0, and venue is not checked here: the caller must pass 1 to 3.
  const std::string going = (dirt ? dirtBoxes : turf)[venue - 1]->Text();
  return going == "各Ｒ" ? std::string() : going;
}

void BlankDayPredictionRaces() {
  TAllYosouTab* tab = MainForm ? MainForm->AllYosouTab : nullptr;
  if (!tab) return;
  ui::TStringGrid* grids[] = {&tab->AYosouGrid1, &tab->AYosouGrid2, &tab->AYosouGrid3};
  // On a day of two venues the third grid stays as it is; column 0 alone is blanked.
  for (int v = 1; v <= std::min<int>(KaisaiCount, kDayPredictionVenues); ++v)
    for (int r = 1; r <= std::min<int>(KaisaiRaceCount[v], kDayPredictionRaces); ++r) grids[v - 1]->SetCells(0, r, " ");
}

}  // namespace tavrin
