// The past-ten-years page of the race card as the main window creates it:
// the template labels of a row's result cell, their run-time copies for the
// three finisher lines, and the average payouts; the painters of its rows
// and the mouse over them.
#pragma once

#include <array>

#include "ui/controls.h"
#include "ui/pages.h"
#include "ui/pictures.h"

namespace tavrin {

class TKakoPage {
  ui::TTabSheet* sheet_;

 public:
  explicit TKakoPage(ui::TTabSheet* sheet);

  // The page: header strip and ten rows, painted.
  ui::TImage KakoImg{sheet_, "KakoImg"};
  // Template of a row's result cell: positions and fonts only, never shown.
  ui::TPanel KKSeisekiPnl{sheet_, "KKSeisekiPnl"};
  ui::TLabel KKChakuLbl0{&KKSeisekiPnl, "KKChakuLbl0"};
  ui::TLabel KKBameiLbl0{&KKSeisekiPnl, "KKBameiLbl0"};
  ui::TLabel KKSeireiLbl0{&KKSeisekiPnl, "KKSeireiLbl0"};
  ui::TLabel KKTimeLbl0{&KKSeisekiPnl, "KKTimeLbl0"};
  ui::TLabel KKAgariLbl0{&KKSeisekiPnl, "KKAgariLbl0"};
  ui::TLabel KKKishuLbl0{&KKSeisekiPnl, "KKKishuLbl0"};
  ui::TLabel KKIchiLbl0{&KKSeisekiPnl, "KKIchiLbl0"};
  ui::TLabel KKNinkiLbl0{&KKSeisekiPnl, "KKNinkiLbl0"};
  ui::TLabel KKTaijuLbl0{&KKSeisekiPnl, "KKTaijuLbl0"};
  ui::TPanel KKHeikinPnl{sheet_, "KKHeikinPnl"};
  ui::TLabel KKHeikinTanLbl{&KKHeikinPnl, "KKHeikinTanLbl"};
  ui::TLabel KKHeikinRenLbl{&KKHeikinPnl, "KKHeikinRenLbl"};
  ui::TLabel KKHeikinNoteLbl{&KKHeikinPnl, "KKHeikinNoteLbl"};

  // The nine templates, place first.
  std::array<ui::TLabel*, 9> Templates();
  // Copy of template t (0..8, the order of Templates()) for finisher line
  // 0..2; null until SetInitialState has made them.
  ui::TLabel* LineLbl(int t, int line) const { return lineLbls_.at(t).at(line); }

  // Creates the three copies of each template in KKSeisekiPnl (invisible,
  // fixed size, the template's font, left, width and height, tops 0, 14 and
  // 28 below the template's) and writes the two average captions.
  // The form keeps the copies. REQUIRES: the page lies on a form; called once.
  void SetInitialState();

 private:
  std::array<std::array<ui::TLabel*, 3>, 9> lineLbls_{};
};

// Builds the past-ten-years rows of the open race once per opened race,
// painting them as it goes. The rows end at a year that a damaged day file
// keeps from being told, which is told once after the rows; the rows are
// built once more when that mended the files.
void LoadKakoTrend();
// Paints the whole past-ten-years image: the header strip, the ten rows and
// the texts of the rows searched.
void PaintKakoPage();
// Frame and ground of row 0..9 (row 0 the previous year, at the bottom).
void PaintKakoRow(int row);
// The row's texts; nothing beyond the rows searched.
void PaintKakoRowText(int row);

// The mouse on KakoImg: a found year's row lights up (hand cursor); a click
// on it opens that race's result window.
void KakoImgMouseMove(int x, int y);
void KakoImgClick();
// Takes the light off the hovered row.
void ClearKakoHover();

}  // namespace tavrin
