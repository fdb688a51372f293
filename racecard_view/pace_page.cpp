#include "racecard_view/pace_page.h"

#include "core/grid_layout.h"

namespace tavrin {

TTenkaiPage::TTenkaiPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  nigePnl_.SetBounds(3, 2, 325, 110);
  nigePnl_.Color = ui::clWhite;
  int top = 8;
  for (ui::TLabel* nige : {&NigeLbl1, &NigeLbl2, &NigeLbl3, &NigeLbl4, &NigeLbl5}) {
    nige->Left = 8;
    nige->Top = top;
    top += 16;
  }
  YPaceLbl3.Left = 9;
  YPaceLbl3.Top = 91;
  YPaceLbl.Left = 117;
  YPaceLbl.Top = 89;
  YPaceLbl.Font.Style = ui::fsBold;
  YPaceLbl2.Left = 160;
  YPaceLbl2.Top = 89;
  YIchiPnl.SetBounds(328, 2, 374, 110);
  YIchiPnl.Color = ui::clWhite;
  top = 12;
  for (ui::TLabel* style : {&YNigeLbl, &YSenkouLbl, &YKouiLbl, &YSashiLbl, &YOikomiLbl}) {
    style->Left = 16;
    style->Top = top;
    style->Cursor = ui::crHandPoint;
    top += 18;
  }
  YYuuriLbl.Left = 252;
  YYuuriLbl.Top = 5;
  YBameiLbl.Left = 120;
  YBameiLbl.Top = 84;
  YIchiMigiPnl.SetBounds(702, 2, 4, 110);
  YIchiMigiPnl.BevelOuter = ui::bvNone;
  LayOutGrid(ShussouGrid, {16, 124, 28, 52, 100, 64, 89, 38, 324}, 20);
  ShussouGrid.Font.Name = "ＭＳ ゴシック";
  ShussouGrid.SetBounds(3, 134, 852, 322);
}

std::array<ui::TLabel*, 15> TTenkaiPage::Labels() {
  return {&NigeLbl1, &NigeLbl2, &NigeLbl3,   &NigeLbl4,   &NigeLbl5,  &YPaceLbl3, &YPaceLbl, &YPaceLbl2,
          &YNigeLbl, &YSenkouLbl, &YKouiLbl, &YSashiLbl, &YOikomiLbl, &YYuuriLbl, &YBameiLbl};
}

void TTenkaiPage::ClearLabels() {
  for (ui::TLabel* label : Labels()) label->SetCaption("");
}

void TTenkaiPage::SetUpGrid() {
  SetGridHeader(ShussouGrid, {"番", " 馬名", "脚質", "先行指数", " 乗り替わり", " 同厩舎", " 同馬主", "  Ｂ",
                              " 前５走逃数(最速前3F～最遅前3F)[逃げたペース内訳]"});
  ShussouGrid.SetRow(19);
}

void ShowPaceTab() {}

}  // namespace tavrin
