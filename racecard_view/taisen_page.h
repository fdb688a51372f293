// The head-to-head page of the race card as the main window creates it: the
// grid of every pair of runners and the list of one pair's meetings under
// the two horses' names. Filling them comes with the race card.
#pragma once

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/pages.h"

namespace tavrin {

class TTaisenPage {
  ui::TTabSheet* sheet_;

 public:
  explicit TTaisenPage(ui::TTabSheet* sheet);

  ui::TStringGrid TaisenGrid{sheet_, "TaisenGrid"};
  ui::TLabel TaisenBameiLbl1{sheet_, "TaisenBameiLbl1"};
  ui::TLabel TaisenBameiLbl2{sheet_, "TaisenBameiLbl2"};
  ui::TStringGrid TaisenGrid2{sheet_, "TaisenGrid2"};

  // Headers of both grids, the two names emptied, the grids on their empty
  // rows 19 and 11.
  void SetInitialState();
};

// Builds the head-to-head page of the open race; comes with that page.
void BuildTaisenPage();

}  // namespace tavrin
