// The research window on the watched horses: their runs since the user
// marked them, with counts, rates and average returns. Created for one use
// and shown modally.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "views/nr_kenkyu_calc.h"

namespace tavrin {

class TNRKenkyuForm : public ui::TForm {
 public:
  TNRKenkyuForm();

  ui::TComboBox NeraidoBox{this, "NeraidoBox"};
  ui::TLabel ChakudoLbl{this, "ChakudoLbl"};
  ui::TEdit ChakudoEdit{this, "ChakudoEdit"};
  ui::TListBox SeisekiList{this, "SeisekiList"};
  ui::TListBox NRBufferList{this, "NRBufferList"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // The watch list the window works on; the opener gives it.
  std::vector<NRWatchRow> Rows;
  // Runs between index entries.
  std::function<void()> Pump;

  void FormShow();
  void FormActivate();
  void NeraidoBoxSelect();
  void SeisekiListClick();
  void SeisekiListDblClick();
  // Computes the runs and fills the summary and the list; then tells what
  // the research met of damaged store files.
  void FillNRKenkyu();

 private:
  // The runs computed and shown; what the research met of damage returned.
  StoreFaults FillList();

  std::vector<ui::TLabel*> labels_;
};

inline TNRKenkyuForm* NRKenkyuForm = nullptr;
// The chosen rank filter, kept between uses of the window.
inline std::int32_t NRNeraidoSel = kNRAllRanks;
inline std::vector<std::string> NRRaceKeys;
inline std::int32_t NRRaceCount = 0;
inline std::int32_t NRLastIndex = -1;

void ShowNRKenkyuRace();

}  // namespace tavrin
