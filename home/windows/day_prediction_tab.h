// The one-day prediction tab as the main window creates it: a bar with the
// day's date and the buttons, the note on the reference tickets under it and
// the fixed notes beside them, and per venue a panel with its name and the
// expected-going boxes for turf and dirt beside a grid of the venue's races.
// Its handlers are declared below.
#pragma once

#include <cstdint>

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class TAllYosouTab {
  ui::TTabSheet* sheet_;

 public:
  explicit TAllYosouTab(ui::TTabSheet* sheet);

  ui::TPanel HidukePnl{sheet_, "HidukePnl"};
  ui::TLabel AYHidukeLbl{&HidukePnl, "AYHidukeLbl"};
  ui::TButton AllYosouBtn{sheet_, "AllYosouBtn"};
  ui::TButton IPatYosouBtn{sheet_, "IPatYosouBtn"};
  ui::TComboBox AYYosouBox{sheet_, "AYYosouBox"};
  ui::TButton AYKenkyuBtn{sheet_, "AYKenkyuBtn"};
  ui::TButton AYOutputBtn{sheet_, "AYOutputBtn"};
  ui::TButton AYHirakuBtn{sheet_, "AYHirakuBtn"};
  ui::TLabel Label26{sheet_, "Label26"};
  ui::TMemo RichEdit1{sheet_, "RichEdit1"};
  ui::TPanel JouPnl1{sheet_, "JouPnl1"};
  ui::TPanel JouPnl2{sheet_, "JouPnl2"};
  ui::TPanel JouPnl3{sheet_, "JouPnl3"};
  ui::TLabel AYJouLbl1{&JouPnl1, "AYJouLbl1"};
  ui::TLabel AYJouLbl2{&JouPnl2, "AYJouLbl2"};
  ui::TLabel AYJouLbl3{&JouPnl3, "AYJouLbl3"};
  ui::TComboBox AYBabaBox1{&JouPnl1, "AYBabaBox1"};
  ui::TComboBox AYBabaBox1D{&JouPnl1, "AYBabaBox1D"};
  ui::TComboBox AYBabaBox2{&JouPnl2, "AYBabaBox2"};
  ui::TComboBox AYBabaBox2D{&JouPnl2, "AYBabaBox2D"};
  ui::TComboBox AYBabaBox3{&JouPnl3, "AYBabaBox3"};
  ui::TComboBox AYBabaBox3D{&JouPnl3, "AYBabaBox3D"};
  ui::TStringGrid AYosouGrid1{sheet_, "AYosouGrid1"};
  ui::TStringGrid AYosouGrid2{sheet_, "AYosouGrid2"};
  ui::TStringGrid AYosouGrid3{sheet_, "AYosouGrid3"};

  // The six going boxes show "各Ｒ"; the grids rest on their empty row 13.
  void SetInitialState();

 private:
  // The turf and dirt labels of the venue panels.
  ui::TLabel shibaLbl1_{&JouPnl1, ""}, daLbl1_{&JouPnl1, ""};
  ui::TLabel shibaLbl2_{&JouPnl2, ""}, daLbl2_{&JouPnl2, ""};
  ui::TLabel shibaLbl3_{&JouPnl3, ""}, daLbl3_{&JouPnl3, ""};
};

// The tab's handlers, kept by its page (home/windows/day_prediction_page.cpp)
// but for the two below.
void AllYosouBtnClick();
void IPatYosouBtnClick();
void AYBabaBoxSelect(std::int32_t venue);
// The close-up of a going box: the focus goes to the tabs.
void AYBabaBoxCloseUp();
// The close-up of the setting box: the focus goes to "1日全Ｒ予想".
void AYYosouBoxCloseUp();
// "出力": the export window on the day's predictions, after predicting the
// day when that has not been done.
void AYOutputBtnClick();
// "開く": the race-day picker, then the page set up for the day loaded.
void AYHirakuBtnClick();
void AYosouGridClick(std::int32_t venue);
void AYosouGridDblClick(std::int32_t venue);
void AllYosouShtMouseDown();

// The research button (home/windows/day_kenkyu.cpp): the research window on
// the day's hit rates and returns, once the day's payouts are stored for
// every race that was run and the day has been predicted. With payouts
// missing it offers the update, after an update that brought them it
// predicts the day again (the grade needs the final going and odds), and it
// predicts a day not yet predicted.
void AYKenkyuBtnClick();

// The setting box AYYosouBox (home/windows/day_setting_box.cpp): the chosen
// item becomes the selected setting in all three setting boxes, is applied
// to the open race and the day's predictions are made again.
void AYYosouBoxSelect();

}  // namespace tavrin
