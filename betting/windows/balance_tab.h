// The balance tab as the main window creates it: the day list with the
// chosen day's totals on the left, the breakdown of the year on the right.
#pragma once

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class TShuushiTab {
  ui::TTabSheet* sheet_;
  ui::TPanel hidukePnl_{sheet_, ""};  // the strip behind the date

 public:
  explicit TShuushiTab(ui::TTabSheet* sheet);

  ui::TComboBox ISeirekiBox{sheet_, "ISeirekiBox"};
  ui::TButton ISeisekiTourokuBtn{sheet_, "ISeisekiTourokuBtn"};
  ui::TStringGrid IShutsuGrid{sheet_, "IShutsuGrid"};
  ui::TLabel Label31{sheet_, "Label31"};
  ui::TLabel IHidukeLbl{&hidukePnl_, "IHidukeLbl"};
  ui::TPanel ShuushiPnl{sheet_, "ShuushiPnl"};
  ui::TLabel IKounyuuLbl{&ShuushiPnl, "IKounyuuLbl"};
  ui::TLabel IHaraimodoshiLbl{&ShuushiPnl, "IHaraimodoshiLbl"};
  ui::TLabel IKaishuuLbl{&ShuushiPnl, "IKaishuuLbl"};
  ui::TLabel IRaceNLbl{&ShuushiPnl, "IRaceNLbl"};
  ui::TLabel ITekichuuNLbl{&ShuushiPnl, "ITekichuuNLbl"};
  ui::TLabel ITekichuuLbl{&ShuushiPnl, "ITekichuuLbl"};
  ui::TCheckBox ShuukeiMarkChk{sheet_, "ShuukeiMarkChk"};
  ui::TLabel ShuukeiMarkChkLbl{sheet_, "ShuukeiMarkChkLbl"};
  ui::TComboBox IKoumokuBox{sheet_, "IKoumokuBox"};
  ui::TButton ShuushiKoushinBtn{sheet_, "ShuushiKoushinBtn"};
  ui::TLabel IKoushinHidukeLbl{sheet_, "IKoushinHidukeLbl"};
  ui::TStringGrid ShuushiGrid{sheet_, "ShuushiGrid"};
  ui::TLabel Label146{sheet_, "Label146"};
  ui::TButton IOutputBtn{sheet_, "IOutputBtn"};

  // Date label emptied, zero totals, the breakdown kind and count-all box
  // from the settings (a kind outside 0..7 is taken as 0, months), grid
  // headers, the breakdown grid on its blank row 36 shown from row 1.
  // REQUIRES: ShuushiKoumokuName is filled.
  void SetInitialState();

 private:
  // The captions of the six totals.
  ui::TLabel kounyuuCap_{&ShuushiPnl, ""}, haraimodoshiCap_{&ShuushiPnl, ""}, kaishuuCap_{&ShuushiPnl, ""};
  ui::TLabel raceNCap_{&ShuushiPnl, ""}, tekichuuNCap_{&ShuushiPnl, ""}, tekichuuCap_{&ShuushiPnl, ""};
};

}  // namespace tavrin
