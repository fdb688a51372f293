// The odds analysis window "オッズを分析": each runner's win odds 70 and 50
// minutes before post time beside its current odds and popularity, its
// finishing position, the marks and the odds movement grade.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace tavrin {

// Created for one use by the odds page's button, shown modally and
// released; closes with mrCancel.
class TOddsBunsekiForm : public ui::TForm {
 public:
  TOddsBunsekiForm();

  ui::TLabel OBOddsLbl{this, "OBOddsLbl"};
  ui::TStringGrid OddsGrid{this, "OddsGrid"};
  ui::TButton OKoushinBtn{this, "OKoushinBtn"};
  ui::TPanel FootPnl{this, "FootPnl"};
  ui::TLabel NoteLbl{&FootPnl, "NoteLbl"};
  ui::TLabel NoteLbl2{&FootPnl, "NoteLbl2"};
  ui::TButton TojiruBtn{&FootPnl, "TojiruBtn"};

  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormMouseDown();
  void FormClose(ui::TCloseAction& action);
  void OKoushinBtnClick();
};

inline TOddsBunsekiForm* OddsBunsekiForm = nullptr;
// True from the window's show to its close: odds that arrive meanwhile refill it.
inline bool OddsBunsekiOpen = false;

// Fills the caption and the grid of OddsBunsekiForm (nothing when none).
void FillOddsBunsekiGrid();
// The same for a given window.
void FillOddsBunsekiGrid(TOddsBunsekiForm& form);

}  // namespace tavrin
