// The one-day prediction tab as the main window creates it: a bar with the
// day's date and the buttons, the note on the reference tickets under it and
// the fixed notes beside them, and per venue a panel with its name and the
// expected-going boxes for turf and dirt beside a grid of the venue's races.
// Its handlers are in day_prediction_page.h and day_kenkyu.h.
#pragma once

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

}  // namespace tavrin
