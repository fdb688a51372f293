// The scratches and changes view "出走取消馬・騎手変更の確認": every runner of
// the open regular card with its weight and jockey, the scratched and
// excluded runners marked, and beside each runner whose weight or jockey
// changed on race day the new values. It shows what the card holds (the card
// build and the race-day changes refresh fill it).
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace tavrin {

// Created for one use (the caller runs DoCreate), shown modally and released
// by its caller; closes with modal result 2.
class TToriForm : public ui::TForm {
 public:
  TToriForm();

  ui::TStringGrid ShussouGrid{this, "ShussouGrid"};
  ui::TLabel Label1{this, "Label1"};  // the arrow between the grids
  ui::TStringGrid HenkouGrid{this, "HenkouGrid"};
  ui::TLabel Label2{this, "Label2"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  void FormCreate();
  // Fills both grids from the card's rows 1..RunnerCount.
  void FormShow();
  void FormActivate();
  // Takes the selection off the rows and the focus to TojiruBtn.
  void FormMouseDown();

 private:
  // Selects the empty row 19 of both grids and shows them from row 1.
  void ClearSelection();
};

// Creates the view, shows it modally and releases it.
void ShowToriForm();

}  // namespace tavrin
