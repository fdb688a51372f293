/*
 * Turns mouse movement and clicks on the pace page into a runner's name or a detail window. Moves
 * over the grid store the position, because the click handlers receive no coordinates, and
 * OpenShussouDetail later finds the column from it. TenkaiSelRow links the first click with the
 * second.
 */
#include "racecard_view/pace_handlers.h"

#include <string>

#include "core/main_form.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "explorers/windows/entry.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_detail_windows.h"
#include "racecard_view/pace_page.h"

namespace tavrin {
namespace {

constexpr int kNoneRow = 19;     // the empty row that holds no selection
constexpr int kMaruWidth = 16;   // pixels of a circled number on a style label
constexpr int kMaruBytes = 2;

TTenkaiPage* Page() { return MainForm ? MainForm->TenkaiPage : nullptr; }

// The grid column under x; each column boundary counts one pixel of grid line.
int ColumnAt(const ui::TStringGrid& grid, int x) {
  // With 1-pixel lines and first columns 16 and 124 wide, x = 16 is still column 0 and x = 17 is
  // column 1.
  int right = 0;
  for (int col = 0; col < grid.ColCount(); ++col) {
    right += grid.ColWidths(col) + grid.GridLineWidth;
    if (x < right) return col;
  }
  return -1;
}

}  // namespace

void TenkaiShtMouseDown() {
  TTenkaiPage* page = Page();
  if (!page) return;
  FocusIfVisible(MainForm->MainPage);
  page->ShussouGrid.SetRow(kNoneRow);
  TenkaiSelRow = 0;
}

void TenkaiShtMouseMove() {
  if (TTenkaiPage* page = Page()) page->YBameiLbl.SetCaption("");
}

void YStyleLblMouseMove(const ui::TLabel& style, int x) {
  TTenkaiPage* page = Page();
  if (!page) return;
  const std::string& caption = style.Caption;
  // Pixels become a byte offset: x = 35 is the third number, at byte 4. A negative x yields the
  // caption's end, hence no number.
  const std::size_t at = x < 0 ? caption.size() : static_cast<std::size_t>(x / kMaruWidth) * kMaruBytes;
  const std::string maru = at + kMaruBytes <= caption.size() ? caption.substr(at, kMaruBytes) : "";
  const std::int32_t u = MaruToNumber(maru);
  page->YBameiLbl.SetCaption(u >= 1 && u <= RunnerCount ? maru + UmaNameArr[u] : "");
}

void ShussouGridMouseMove(int x, int y) {
  TenkaiMouseX = x;
  TenkaiMouseY = y;
  TenkaiShtMouseMove();
}

void ShussouGridClick() {
  TTenkaiPage* page = Page();
  if (!page) return;
  const int row = page->ShussouGrid.Row();
  // The row is stored unchecked; OpenShussouDetail rejects rows outside 1 to RunnerCount.
  if (row == TenkaiSelRow)
    OpenShussouDetail();
  else
    TenkaiSelRow = static_cast<std::uint8_t>(row);
}

void ShussouGridDblClick() { OpenShussouDetail(); }

void OpenShussouDetail() {
  TTenkaiPage* page = Page();
  if (!page || !UIReady || TenkaiSelRow < 1 || TenkaiSelRow > RunnerCount) return;
  const int u = TenkaiSelRow;
  const int col = ColumnAt(page->ShussouGrid, TenkaiMouseX);
  if (col == 0 || col == 1) {
    OpenCardUmaWindow(u);
  } else if (col == 4 && page->ShussouGrid.Cells(4, u) != " ") {
    CallLink(ExplorersEntry.ShowKishuPairForRace, KishuCodeArr[u], GosouKishuCode[u][1], RaceShibaDa,
             RaceHiduke);
  } else if (col == 5 && page->ShussouGrid.Cells(5, u) != " ") {
    CallLink(ExplorersEntry.ShowChouForRace, ChouCodeArr[u], RaceShibaDa, RaceHiduke);
  }
}

}  // namespace tavrin
