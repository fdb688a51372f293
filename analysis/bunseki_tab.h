// The analysis tab as the main window creates it: for each of the two
// condition panels its analyse button, its report memo and its list of
// matched races. The conditions and the analysis come with the analysis
// subsystem.
#pragma once

#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class TBunsekiTab {
  ui::TTabSheet* sheet_;

 public:
  explicit TBunsekiTab(ui::TTabSheet* sheet);

  ui::TButton BunsekiBtn{sheet_, "BunsekiBtn"};
  ui::TMemo BKekkaMemo{sheet_, "BKekkaMemo"};
  ui::TListBox BRaceLst{sheet_, "BRaceLst"};
  ui::TButton BunsekiBtn2{sheet_, "BunsekiBtn2"};
  ui::TMemo BKekkaMemo2{sheet_, "BKekkaMemo2"};
  ui::TListBox BRaceLst2{sheet_, "BRaceLst2"};

  // Empties both report memos and both race lists.
  void ClearResults();
};

}  // namespace tavrin
