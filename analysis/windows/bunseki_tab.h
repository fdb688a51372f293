// The analysis tab as the main window creates it: one page, "着度数", with
// two condition panels of identical make, the lower one 303 pixels below the
// upper one, and on the lower one the button that copies the upper panel's
// conditions into it.
#pragma once

#include <cstdint>

#include "analysis/windows/bunseki_panel.h"
#include "ui/controls.h"
#include "ui/pages.h"

namespace tavrin {

class TBunsekiTab {
  ui::TTabSheet* sheet_;

 public:
  explicit TBunsekiTab(ui::TTabSheet* sheet);

  // The tab's one page.
  ui::TPageControl BunsekiPage{sheet_, "BunsekiPage"};
  ui::TTabSheet ChakudosuSht{&BunsekiPage, "ChakudosuSht"};
  TBunsekiPanel Panel1{&ChakudosuSht, 1, 0};
  TBunsekiPanel Panel2{&ChakudosuSht, 2, 303};
  ui::TButton DoujouBtn{&Panel2.BBunsekiPnl, "DoujouBtn"};

  // Panel 1 or 2. REQUIRES: panel is 1 or 2.
  TBunsekiPanel& Panel(std::int32_t panel) { return panel == 2 ? Panel2 : Panel1; }

  // The start-up set-up while the main window is made: the reports and
  // race lists emptied, the distance lists filled for every racecourse, the
  // linked pairs' and race lists' remembered indexes taken from the
  // controls, the picks, the dates and the matched-race counts emptied.
  // REQUIRES: the distance tables of core/program_tables.h are filled.
  void SetInitialState();
};

}  // namespace tavrin
