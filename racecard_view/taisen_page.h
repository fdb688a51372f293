// The head-to-head page of the race card as the main window creates it: the
// grid of every pair of runners and the list of one pair's meetings under
// the two horses' names, filled by BuildTaisenPage below.
#pragma once

#include <array>
#include <string>

#include "store/store_faults.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/pages.h"

namespace tavrin {

class TTaisenPage {
  ui::TTabSheet* sheet_;

 public:
  explicit TTaisenPage(ui::TTabSheet* sheet);

  ui::TStringGrid TaisenGrid{sheet_, "TaisenGrid"};
  ui::TLabel LegendLbl{sheet_, "TaisenLegendLbl"};
  ui::TLabel DetailLbl{sheet_, "TaisenDetailLbl"};
  ui::TLabel NoteLbl{sheet_, "TaisenNoteLbl"};
  ui::TLabel VsLbl{sheet_, "TaisenVsLbl"};
  ui::TLabel TaisenBameiLbl1{sheet_, "TaisenBameiLbl1"};
  ui::TLabel TaisenBameiLbl2{sheet_, "TaisenBameiLbl2"};
  ui::TStringGrid TaisenGrid2{sheet_, "TaisenGrid2"};

  // Headers of both grids, the two names emptied, the grids on their empty
  // rows 19 and 11.
  void SetInitialState();
};

// The selection of the matrix and of the meeting list.
inline int TaisenSelCol = 0;
inline int TaisenSelRow = 0;
inline int TaisenDetailRow = 0;
inline std::array<std::string, 11> TaisenDetailKeys;  // [1..10] keys of the listed meetings

// Fills the matrix of the open race card and clears the selection. What the
// tables met of damaged store files comes back (BuildTaisenTables), for the
// window of the action to tell.
StoreFaults BuildTaisenPage();
// Lists the meetings of TaisenGrid's current cell under the two names.
void ShowTaisenDetail();
// The horse window on the selected cell: the row runner for its mark,
// number or name cells, else the column's opponent beside the row runner.
void OpenTaisenHorse();
// The result window on the selected meeting, both names highlighted.
void OpenTaisenRace();

void TaisenGridClick();
void TaisenGridDblClick();
void TaisenGrid2Click();
void TaisenGrid2DblClick();

}  // namespace tavrin
