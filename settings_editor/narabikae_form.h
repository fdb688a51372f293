// The dialog "削除・並替": the user's prediction settings in their order; ↑
// and ↓ move the chosen setting (again and again while held), "削除"
// deletes it. Every change is written to the index at once; a change whose
// file operation fails is undone and reported.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace tavrin {

class TMKNarabikaeForm : public ui::TForm {
 public:
  TMKNarabikaeForm();

  ui::TStringGrid YosouNameGrid{this, "YosouNameGrid"};
  ui::TButton UpBtn{this, "UpBtn"};
  ui::TButton DownBtn{this, "DownBtn"};
  ui::TButton SakujoBtn{this, "SakujoBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  void FormShow();
  void UpBtnMouseDown();
  void DownBtnMouseDown();
  void SakujoBtnClick();

 private:
  void ShowNames();
  // Swaps entries a and b (1-based) and writes the index; false, undone, on failure.
  bool MoveEntry(int a, int b);
  // The chosen setting one place up (down), the selection with it; false
  // when it moved nothing.
  bool MoveUp();
  bool MoveDown();
  // ↑ or ↓ is held down; its mouse-up clears it.
  bool held_ = false;
};

}  // namespace tavrin
