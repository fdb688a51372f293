// The balance tab as the main window creates it: the day list with the
// chosen day's totals on the left, the breakdown of the year on the right;
// what the tab has chosen, and the handlers its controls are bound to.
#pragma once

#include <cstdint>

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

// Item of the chosen year in ISeirekiBox, -1 before a year list was loaded;
// the selected day as a 0-based line of the race-day list.
inline std::int32_t ShuushiYearIndex = -1;
inline std::int32_t ShuushiDayRow = 0;
// The breakdown grid holds a computed breakdown; its selected row (0 = none).
inline bool ShuushiShown = false;
inline std::int32_t ShuushiGridRow = 0;

// The handlers of the day list (shuushi_days.cpp).
void ISeirekiBoxSelect();
// The year list closed: the focus goes to the day grid.
void ISeirekiBoxCloseUp();
// A click selects a day; a click on the day already selected, or a double
// click, opens the results tab at it.
void IShutsuGridClick();
void IShutsuGridDblClick();
// The store's update; with new data the day list is filled again from its
// first line and the breakdown emptied.
void ISeisekiTourokuBtnClick();
void ShuukeiMarkChkMouseDown();

// The handlers of the breakdown (shuushi_breakdown.cpp).
void ShuushiKoushinBtnClick();
void IKoumokuBoxSelect();
void ShuushiGridMouseDown(int x, int y);

// The handlers of the breakdown's rows (shuushi_detail.cpp).
// A click selects a row; a second click on the selected row opens its detail.
void ShuushiGridClick();
void ShuushiGridDblClick();
// The hand over the header row (which sorts), the arrow elsewhere.
void ShuushiGridMouseMove(int y);
// Drops the summary selection and hands the focus to the day grid.
void ShuushiShtMouseDown();

// Asks how to write the amounts (KingakuSonomama), then opens the export
// window on the breakdown on the screen (shuushi_output.cpp).
void IOutputBtnClick();

}  // namespace tavrin
