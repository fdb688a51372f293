// The research window that checks how the day's one-day prediction would
// have paid: hit rates and returns per venue, grade and ticket budget, and
// the races that hit. Created for one use and shown modally.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "views/ay_kenkyu_calc.h"

namespace tavrin {

class TAYKenkyuForm : public ui::TForm {
 public:
  TAYKenkyuForm();

  ui::TLabel ZenRaceLbl{this, "ZenRaceLbl"};
  ui::TStringGrid UmarenAGrid{this, "UmarenAGrid"};
  ui::TStringGrid UmarenSGrid{this, "UmarenSGrid"};
  ui::TStringGrid WideGrid{this, "WideGrid"};
  ui::TLabel ZenRaceTanLbl{this, "ZenRaceTanLbl"};
  ui::TStringGrid TanshouAGrid{this, "TanshouAGrid"};
  ui::TStringGrid TanshouGrid{this, "TanshouGrid"};
  ui::TStringGrid FukushouGrid{this, "FukushouGrid"};
  ui::TListBox TekichuUmaRenLst{this, "TekichuUmaRenLst"};
  ui::TListBox TekichuUmaTanLst{this, "TekichuUmaTanLst"};
  ui::TListBox Tekichu3RenLst{this, "Tekichu3RenLst"};
  ui::TListBox Tekichu3TanLst{this, "Tekichu3TanLst"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // What the opener gives: the day's date (yyyymmdd), the one-day date
  // label's caption and the venue labels' captions.
  std::string RaceDate;
  std::string HidukeCaption;
  std::array<std::string, 3> JouNames;

  void FormShow();
  void FormMouseDown();
  // Fills column k (1..5) of the grids for ticket budget U from the day's
  // payout records (ReadAYPayouts).
  void FillAYKenkyuColumn(int k, int budget, const std::vector<std::string>& payouts);
  void ListClick(int list);
  void ListDblClick(int list);

 private:
  std::array<ui::TListBox*, 4> Lists();
  void ParkGrids();
  std::vector<ui::TLabel*> titles_;
  std::vector<ui::TLabel*> notes_;
};

inline TAYKenkyuForm* AYKenkyuForm = nullptr;
// The result window serves the prediction-review / watched-horse research window.
inline bool AYKenkyuMode = false;
inline bool NRKenkyuMode = false;

// The hit lists' race keys and the item clicked last in each.
inline std::array<std::vector<std::string>, 4> AYTekichuKeys;
inline std::array<int, 4> AYTekichuLast = {-1, -1, -1, -1};

// Opens the result window on a race of a research list, as a new chain.
void ShowKenkyuRace(const std::string& key, const std::string& name1);

}  // namespace tavrin
