// The dialog "度外視成績の設定": the last five results of one runner of the
// open race, the latest at the bottom; a click on a row marks the run to be
// disregarded (light blue). "決定" stores the marks in DogaishiFlags and
// computes the race's indices and marks again without those runs, which are
// saved with its prediction. Created for one use by ShowDogaishiIn.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/career_row_painter.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// What row k (1 = the latest past run) of the dialog shows: the result
// column's texts as a career row has them (drawn by the career rows' own
// routine, DrawSenrekiTexts), and the index column's. Empty texts when the
// runner has no such run.
struct DogaishiRowTexts {
  SenrekiTexts result;       // heading ("１".."５" over "走前") and result
  std::string rank;          // grade letter, with the indices computed
  std::string sue, sueDot, sueTenth;  // closing figure "50", ".", "3"
  std::string speed;         // "ｾ10s50"
};
DogaishiRowTexts MakeDogaishiRowTexts(std::int32_t row, std::int32_t k);

class TDogaishiInForm : public ui::TForm {
 public:
  // The dialog for runner row `row` of the open race.
  explicit TDogaishiInForm(std::int32_t row = 0);

  ui::TPanel UmaPnl{this, "UmaPnl"};
  ui::TLabel UBameiLbl{&UmaPnl, "UBameiLbl"};
  ui::TButton AllKaijoBtn{this, "AllKaijoBtn"};
  ui::TButton KaijoBtn{this, "KaijoBtn"};
  ui::TPanel Uma1BouPnl{this, "Uma1BouPnl"};
  ui::TPanel UmaShitaPnl2{this, "UmaShitaPnl2"};
  ui::TLabel Label1{this, "Label1"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};

  // The working marks of the shown runner, [1..5].
  std::array<std::uint8_t, 6> Marks{};
  // The row under the mouse (1..5), 0 none.
  int HoverRow = 0;

  void FormShow();
  void FormPaint();
  void FormMouseMove(int x, int y);
  void FormMouseDown();
  void ToggleDogaishiRow();
  void KaijoBtnClick();
  void AllKaijoBtnClick();
  void KetteiBtnClick();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);

 private:
  bool HasRun(int k) const;
  bool InRows(int x, int y) const;
  void PaintDogaishiRowFrame(int k);
  void PaintDogaishiRow(int k);
  void Recompute();

  std::int32_t row_;
  int mouseX_ = -1, mouseY_ = -1;
};

inline TDogaishiInForm* DogaishiInForm = nullptr;
inline bool DogaishiInOpen = false;

// The index page's disregard column: the dialog for runner row `row` (the
// hovered SelUma), shown modally and released. Nothing without runners or
// a chosen runner.
void ShowDogaishiIn(std::int32_t row);

}  // namespace tavrin
