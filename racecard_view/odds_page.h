// The odds and training page of the race card as the main window creates
// it: the win, pair and triple odds grids, the odds time, the synthetic-odds
// runner, the vote totals and the training-source radio buttons. Filling
// them comes with the race card.
#pragma once

#include <array>

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/pages.h"

namespace tavrin {

class TOddsPage {
  ui::TTabSheet* sheet_;
  ui::TPanel sourcePnl_{sheet_, ""};  // the training-source radio group

 public:
  explicit TOddsPage(ui::TTabSheet* sheet);

  ui::TLabel OOddsLbl{sheet_, "OOddsLbl"};
  ui::TStringGrid OddsGrid{sheet_, "OddsGrid"};
  ui::TStringGrid RenGrid{sheet_, "RenGrid"};
  ui::TStringGrid Ren3Grid{sheet_, "Ren3Grid"};
  ui::TLabel GouseiBameiLbl{sheet_, "GouseiBameiLbl"};
  ui::TLabel HyouAllLbl{sheet_, "HyouAllLbl"};
  ui::TLabel HyouTanLbl{sheet_, "HyouTanLbl"};
  ui::TLabel HyouFukuLbl{sheet_, "HyouFukuLbl"};
  ui::TLabel HyouUmaRenLbl{sheet_, "HyouUmaRenLbl"};
  ui::TLabel HyouUmaTanLbl{sheet_, "HyouUmaTanLbl"};
  ui::TLabel HyouWakuLbl{sheet_, "HyouWakuLbl"};
  ui::TLabel HyouWideLbl{sheet_, "HyouWideLbl"};
  ui::TLabel Hyou3RenPukuLbl{sheet_, "Hyou3RenPukuLbl"};
  ui::TLabel Hyou3RenTanLbl{sheet_, "Hyou3RenTanLbl"};
  ui::TRadioButton ChoukyouJBtn{&sourcePnl_, "ChoukyouJBtn"};
  ui::TRadioButton ChoukyouKBtn{&sourcePnl_, "ChoukyouKBtn"};

  // Headers of the three grids; the triple grid on its empty row 19.
  void SetUpGrids();
  // Empties the odds labels and shows ChoukyouSource (1 the data service,
  // otherwise KOL) in the radio buttons.
  void SetInitialState();

 private:
  std::array<ui::TLabel*, 11> Labels();
};

}  // namespace tavrin
