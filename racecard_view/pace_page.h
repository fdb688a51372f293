// The pace page of the race card as the main window creates it: the likely
// leaders with the predicted pace, the runners by predicted position, and
// the grid of the reasons per runner, filled by ShowPaceTab below; the mouse
// on the page names the runner under a circled number and opens the horse,
// jockey or trainer window from a grid row clicked twice.
#pragma once

#include <array>
#include <cstdint>

#include "store/store_faults.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/pages.h"

namespace tavrin {

class TTenkaiPage {
  ui::TTabSheet* sheet_;
  ui::TPanel nigePnl_{sheet_, ""};  // "今回逃げそうな馬"

 public:
  explicit TTenkaiPage(ui::TTabSheet* sheet);

  ui::TLabel NigeLbl1{&nigePnl_, "NigeLbl1"};
  ui::TLabel NigeLbl2{&nigePnl_, "NigeLbl2"};
  ui::TLabel NigeLbl3{&nigePnl_, "NigeLbl3"};
  ui::TLabel NigeLbl4{&nigePnl_, "NigeLbl4"};
  ui::TLabel NigeLbl5{&nigePnl_, "NigeLbl5"};
  ui::TLabel YPaceLbl3{&nigePnl_, "YPaceLbl3"};
  ui::TLabel YPaceLbl{&nigePnl_, "YPaceLbl"};
  ui::TLabel YPaceLbl2{&nigePnl_, "YPaceLbl2"};
  ui::TPanel YIchiPnl{sheet_, "YIchiPnl"};
  ui::TLabel YNigeLbl{&YIchiPnl, "YNigeLbl"};
  ui::TLabel YSenkouLbl{&YIchiPnl, "YSenkouLbl"};
  ui::TLabel YKouiLbl{&YIchiPnl, "YKouiLbl"};
  ui::TLabel YSashiLbl{&YIchiPnl, "YSashiLbl"};
  ui::TLabel YOikomiLbl{&YIchiPnl, "YOikomiLbl"};
  ui::TLabel YYuuriLbl{&YIchiPnl, "YYuuriLbl"};
  ui::TLabel YBameiLbl{&YIchiPnl, "YBameiLbl"};
  ui::TPanel YIchiMigiPnl{sheet_, "YIchiMigiPnl"};  // marks the right edge of YIchiPnl
  ui::TStringGrid ShussouGrid{sheet_, "ShussouGrid"};

 private:
  // The style names before the style labels, and the hint under the grid.
  std::array<ui::TLabel, 5> styleNames_{{{&YIchiPnl, ""}, {&YIchiPnl, ""}, {&YIchiPnl, ""},
                                         {&YIchiPnl, ""}, {&YIchiPnl, ""}}};
  ui::TLabel hintLbl_{sheet_, ""};

 public:

  // Empties the labels of the page.
  void ClearLabels();
  // Header of the grid, which rests on its empty row 19.
  void SetUpGrid();
  // The style labels, 逃 to 追.
  std::array<ui::TLabel*, 5> StyleLabels();

 private:
  std::array<ui::TLabel*, 15> Labels();
  void WireHandlers();
};

// Fills the pace page of the open race: the likely leaders and the predicted
// pace, the runners by predicted position and the grid of reasons. What the
// grid's lookups met of damaged store files comes back, for the window of
// the action to tell.
StoreFaults ShowPaceTab();

// The runner row selected in the grid; 0 when none.
inline std::uint8_t TenkaiSelRow = 0;
// The last mouse position over the grid.
inline std::int32_t TenkaiMouseX = 0;
inline std::int32_t TenkaiMouseY = 0;

// The page's handlers. A click on the sheet drops the selection (grid row
// 19).
void TenkaiShtMouseDown();
// Clears the name under the circled numbers.
void TenkaiShtMouseMove();
// The name of the runner whose circled number is under x on style label.
void YStyleLblMouseMove(const ui::TLabel& style, int x);
void ShussouGridMouseMove(int x, int y);
// The first click selects a runner row, a second on it opens its window.
void ShussouGridClick();
void ShussouGridDblClick();
// The window of the grid column under the mouse for the selected runner:
// the horse (columns 0 and 1), the present and previous jockeys (4) or the
// trainer (5); nothing for an empty cell or another column.
void OpenShussouDetail();

}  // namespace tavrin
