/*
 * Computes the year's breakdown into ShuushiRows and draws those rows into the summary grid. A
 * show clears what is on the screen, calculates, then sorts and fills the grid; a header click
 * sorts and fills the existing rows again without calculating. ShuushiShown tells whether a
 * breakdown is on the screen, and ShuushiGridRow holds the selected grid row, 0 for none. Grid row
 * 0 is the header, so ShuushiRows[0] is drawn in row 1.
 */
#include "betting/windows/shuushi_breakdown.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "betting/windows/balance_tab.h"
#include "betting/shuushi_figures.h"
#include "betting/windows/shuushi_reports.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/main_form.h"
#include "core/program_tables.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "prediction/kaime_payout_rows.h"
#include "store/windows/store_faults_run.h"

namespace tavrin {

namespace {

TShuushiTab* Tab() { return MainForm ? MainForm->ShuushiTab : nullptr; }

std::string YearItem() {
  TShuushiTab* t = Tab();
  if (!t || ShuushiYearIndex < 0 || ShuushiYearIndex >= t->ISeirekiBox.Items.Count()) return "";
  return t->ISeirekiBox.Items[ShuushiYearIndex];
}

void FillRow(ui::TStringGrid& g, int r, const std::string& name, const ShuushiRow& v) {
  const std::array<std::string, 7> cells = ShuushiRowCells(name, v);
  for (int c = 0; c < 7; ++c) g.SetCells(c, r, cells[static_cast<std::size_t>(c)]);
}

}  // namespace

void FillShuushiGrid() {
  TShuushiTab* t = Tab();
  if (!t || ShuushiYearIndex == -1) return;
  ui::TStringGrid& g = t->ShuushiGrid;
  int r = 1;
  for (const ShuushiRow& row : ShuushiRows) FillRow(g, r++, ShuushiKoumoku == 3 ? ToHankaku(row.name) : row.name, row);
  if (ShuushiHasTotal(ShuushiKoumoku))
    FillRow(g, r++, YearItem().substr(1, 6) + "合計", ShuushiTotal(ShuushiRows, ShuushiKoumoku));
  // Blanks what the rows leave over, so that a longer former breakdown does not show through. With
  // 10 rows and a total in a grid of 37, rows 1 to 11 are filled and 12 to 36 blanked.
  for (; r <= std::max(36, g.RowCount() - 1); ++r)
    for (int c = 0; c < 7; ++c) g.SetCells(c, r, " ");
  // The grid's selection is parked on the last row while ShuushiGridRow says that nothing is
  // selected.
  SetShuushiGridRow(g.RowCount() - 1);
  ShuushiGridRow = 0;
  g.SetTopRow(1);
}

void SetShuushiGridRow(int row) {
  TShuushiTab* t = Tab();
  if (!t) return;
  ui::TStringGrid& g = t->ShuushiGrid;
  // The handler is taken out while the row moves and put back after, so that the move is not taken
  // for a user's click, which could open a detail window.
  std::function<void()> click = std::move(g.OnClick);
  g.OnClick = nullptr;
  g.SetRow(row);
  g.OnClick = std::move(click);
}

void SortShuushi(std::int32_t column) {
  SortShuushiRows(column);
  FillShuushiGrid();
}

void SortShuushiDefault() {
  // Two rows more than the data, for the header and a total or blank last row: 40 rows give 42,
  // and 10 rows give the minimum of 37.
  if (TShuushiTab* t = Tab()) t->ShuushiGrid.SetRowCount(std::max(37, static_cast<int>(ShuushiRows.size()) + 2));
  // Kind 7 starts sorted by its first column, the other kinds that come here by the third.
  SortShuushi(ShuushiKoumoku == 7 ? 0 : 2);
}

void ClearShuushiGrid() {
  TShuushiTab* t = Tab();
  if (!t) return;
  ui::TStringGrid& g = t->ShuushiGrid;
  g.SetRowCount(37);
  for (int r = 1; r <= 36; ++r)
    for (int c = 0; c < 7; ++c) g.SetCells(c, r, " ");
  SetShuushiGridRow(36);
  ShuushiGridRow = 0;
  g.SetTopRow(1);
  t->ShuushiKoushinBtn.Caption = "表示";
  t->IKoushinHidukeLbl.SetCaption("");
  // The rows go with the cells, so that a later click or sort finds no data behind a blank grid.
  ShuushiRows.clear();
  ShuushiShown = false;
}

namespace {

// The breakdown shown; once more after a mend of the damage told.
void ShowSummary() {
  TShuushiTab* t = Tab();
  if (!t) return;
  t->ShuushiGrid.SetCells(0, 0, " " + ShuushiKoumokuName[static_cast<size_t>(ShuushiKoumoku)]);
  if (ShuushiYearIndex == -1) return;
  std::string error;
  std::vector<LineFault> faults;
  bool damaged = false;
  // Damaged store files are told instead of totals that would leave their
  // races out; once mended, the breakdown is made again.
  DoAndTellStoreFaults([&] {
    // This block can run a second time, so results of the first pass are dropped here.
    error.clear();
    faults.clear();
    StoreFaults damage;
    UIReadyGuard busy;
    HourGlassCursor hourglass;
    if (ShuushiShown) ClearShuushiGrid();
    // Reset before calculating, so that the update text below cannot take its date from the former
    // breakdown.
    ShuushiLastHiduke = "00000000";
    const std::string year = YearItem().substr(1, 4);
    const auto kind = static_cast<std::uint8_t>(ShuushiKoumoku);
    if (CalcShuushiSummary(kind, year, damage, &error, &faults)) {
      // Kinds 0 and 6 are drawn in the order calculated; the others are sized and sorted first.
      if (kind == 0 || kind == 6) {
        t->ShuushiGrid.SetRowCount(37);
        FillShuushiGrid();
      } else {
        SortShuushiDefault();
      }
    }
    damaged = damage.Any();
    if (damaged) ShuushiRows.clear();
    return damage;
  });
  // ShuushiShown is still false here, so the output button goes on asking for a breakdown first.
  if (damaged) return;
  if (!error.empty()) {
    ShuushiRows.clear();
    ReportShuushiFault(error);
    return;
  }
  ReportKaimeFaults(faults);
  t->ShuushiKoushinBtn.Caption = "更新";
  const std::string koushin = ShuushiKoushinText(ShuushiLastHiduke);
  if (!koushin.empty()) t->IKoushinHidukeLbl.SetCaption(koushin);
  ShuushiShown = true;
}

}  // namespace

void ShowShuushiSummary() { ShowSummary(); }

void ShuushiKoushinBtnClick() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (UIReady) ShowShuushiSummary();
}

void IKoumokuBoxSelect() {
  TShuushiTab* t = Tab();
  if (!t) return;
  // While the program is busy the box is put back to the kind in use, and nothing is calculated.
  if (!UIReady) {
    t->IKoumokuBox.SetItemIndex(ShuushiKoumoku);
    return;
  }
  ShuushiKoumoku = t->IKoumokuBox.ItemIndex();
  ShowShuushiSummary();
}

void ShuushiGridMouseDown(int x, int y) {
  TShuushiTab* t = Tab();
  if (!t || !UIReady || y > t->ShuushiGrid.RowHeights(0)) return;
  // right is the last x of column c, its grid line included. With widths 50 and 60 it becomes 50,
  // then 111, so x = 50 sorts by column 0 and x = 51 by column 1.
  int right = -1;
  for (int c = 0; c < 7; ++c) {
    right += t->ShuushiGrid.ColWidths(c) + 1;
    if (x <= right) {
      SortShuushi(c);
      return;
    }
  }
}

void ResetShuushiBreakdownGlobals() {
  ShuushiShown = false;
  ShuushiGridRow = 0;
  ShuushiRows.clear();
  ClearShuushiSubjects();
}

}  // namespace tavrin
