#include "racecard_view/odds_page.h"

#include "core/grid_layout.h"
#include "core/settings.h"

namespace tavrin {

TOddsPage::TOddsPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  OOddsLbl.Font.Color = ui::clWhite;
  OOddsLbl.Font.Style = ui::fsBold;
  OOddsLbl.Left = 4;
  OOddsLbl.Top = 8;
  sourcePnl_.SetBounds(300, 2, 230, 24);
  sourcePnl_.BevelOuter = ui::bvNone;
  sourcePnl_.ParentColor = true;
  ChoukyouJBtn.Caption = "JRA-VAN";
  ChoukyouJBtn.SetBounds(4, 4, 90, 17);
  ChoukyouKBtn.Caption = "競馬道OnLine";
  ChoukyouKBtn.SetBounds(100, 4, 120, 17);
  for (ui::TRadioButton* b : {&ChoukyouJBtn, &ChoukyouKBtn}) b->Font.Color = ui::clWhite;
  LayOutGrid(OddsGrid, {20, 22, 130, 44, 32, 72, 90, 72, 36, 36, 32, 32}, 20);
  OddsGrid.SetBounds(4, 28, 640, 322);
  LayOutGrid(RenGrid, {50, 48, 48, 80, 96}, 20);
  RenGrid.SetBounds(650, 28, 334, 322);
  LayOutGrid(Ren3Grid, {150, 150}, 20);
  Ren3Grid.SetBounds(650, 356, 334, 190);
  for (ui::TStringGrid* g : {&OddsGrid, &RenGrid, &Ren3Grid}) {
    g->Font.Name = "ＭＳ ゴシック";
    g->FixedColor = ui::RGB(176, 192, 255);
  }
  GouseiBameiLbl.Font.Color = ui::clWhite;
  GouseiBameiLbl.Left = 240;
  GouseiBameiLbl.Top = 358;
  int top = 358;
  for (ui::TLabel* total : {&HyouAllLbl, &HyouTanLbl, &HyouFukuLbl, &HyouUmaRenLbl, &HyouUmaTanLbl, &HyouWakuLbl,
                            &HyouWideLbl, &Hyou3RenPukuLbl, &Hyou3RenTanLbl}) {
    total->Font.Color = ui::clWhite;
    total->Left = 4;
    total->Top = top;
    top += 18;
  }
}

std::array<ui::TLabel*, 11> TOddsPage::Labels() {
  return {&OOddsLbl,      &GouseiBameiLbl, &HyouAllLbl,  &HyouTanLbl,      &HyouFukuLbl,   &HyouUmaRenLbl,
          &HyouUmaTanLbl, &HyouWakuLbl,    &HyouWideLbl, &Hyou3RenPukuLbl, &Hyou3RenTanLbl};
}

void TOddsPage::SetUpGrids() {
  SetGridHeader(OddsGrid,
                {"枠", "番", " 馬名", " 単勝", "人気", " 複勝", " ﾛｰﾃｰｼｮﾝ", " 馬体重", "調教", "ﾌﾞｯｸ", "Tavr", "User"});
  SetGridHeader(RenGrid, {"　目", "馬連", "馬単", " ワイド", " 枠連"});
  SetGridHeader(Ren3Grid, {" ３連複", " ３連単"});
  Ren3Grid.SetRow(19);
}

void TOddsPage::SetInitialState() {
  for (ui::TLabel* label : Labels()) label->SetCaption("");
  if (ChoukyouSource == 1)
    ChoukyouJBtn.SetChecked(true);
  else
    ChoukyouKBtn.SetChecked(true);
}

}  // namespace tavrin
