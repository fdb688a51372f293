/*
 * Builds the odds page's controls in code: positions, captions, fonts and colours, then the click
 * handlers. The constructor runs once per page; SetUpGrids writes the grid headers and
 * SetInitialState empties the odds labels and sets the training source. The handlers call free
 * functions and capture nothing of the page.
 */
#include "racecard_view/odds_page.h"

#include "core/grid_layout.h"
#include "core/settings.h"

namespace tavrin {
namespace {

void WhiteLabel(ui::TLabel& label, int left, int top) {
  label.Font.Color = ui::clWhite;
  label.Left = left;
  label.Top = top;
}

void MonoMemo(ui::TMemo& memo, int left, int top, int width, int height) {
  memo.SetBounds(left, top, width, height);
  memo.Font.Name = "ＭＳ ゴシック";
  memo.ReadOnly = true;
  memo.ScrollBars = ui::ssVertical;
  memo.Color = ui::clWhite;
}

}  // namespace

// sheet_ is the first member of the class, so it is already set when the controls' default
// initializers pass it on as their parent. The body below only places and wires controls that
// already exist.
TOddsPage::TOddsPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  WhiteLabel(OOddsLbl, 4, 8);
  OOddsLbl.Font.Style = ui::fsBold;
  OOddsLbl.Cursor = ui::crHandPoint;
  OOddsLbl.Hint = "過去時刻のオッズを表示します。";
  OOddsLbl.ShowHint = true;
  const struct {
    ui::TButton* button;
    int left;
    const char* caption;
  } buttons[] = {{&OddsKoushinBtn, 250, "オッズ更新"},
                 {&OddsBunsekiBtn, 336, "オッズ分析"},
                 {&OKaimeBtn, 422, "買い目入力"},
                 {&KOLKoushinBtn, 508, "競馬道更新"}};
  for (const auto& b : buttons) {
    // The buttons are 82 pixels wide at steps of 86, which leaves gaps of 4.
    b.button->Caption = b.caption;
    b.button->SetBounds(b.left, 3, 82, 24);
  }

  // Three grids side by side: a half-width character is 6 pixels wide.
  LayOutGrid(OddsGrid, {20, 20, 120, 32, 26, 56, 80, 56, 26, 26, 26, 26}, 20);
  // The columns add up to 514 of the 531 pixels. The three grids stand 3 pixels apart (2 + 531 + 3
  // = 536, 536 + 258 + 3 = 797), so a wider grid means moving those to its right.
  OddsGrid.SetBounds(2, 30, 531, 324);
  LayOutGrid(RenGrid, {40, 40, 40, 66, 66}, 20);
  RenGrid.SetBounds(536, 30, 258, 324);
  LayOutGrid(Ren3Grid, {92, 92}, 20);
  Ren3Grid.SetBounds(797, 30, 187, 324);
  for (ui::TStringGrid* g : {&OddsGrid, &RenGrid, &Ren3Grid}) {
    g->Font.Name = "ＭＳ ゴシック";
    g->FixedColor = ui::RGB(176, 192, 255);
  }

  // Nine totals, 18 pixels apart: the first at 360, the last at 360 + 8 * 18 = 504.
  int top = 360;
  for (ui::TLabel* total : {&HyouAllLbl, &HyouTanLbl, &HyouFukuLbl, &HyouUmaRenLbl, &HyouUmaTanLbl, &HyouWakuLbl,
                            &HyouWideLbl, &Hyou3RenPukuLbl, &Hyou3RenTanLbl}) {
    WhiteLabel(*total, 4, top);
    top += 18;
  }
  WhiteLabel(GouseiBameiLbl, 170, 360);
  MonoMemo(GouseiOddsMemo, 168, 378, 190, 172);
  // Must follow MonoMemo, which turns the vertical scroll bar on.
  GouseiOddsMemo.ScrollBars = ui::ssNone;

  MemoPage.SetBounds(362, 356, 624, 194);
  ChoukyouSht.Caption = "調教";
  CommentSht.Caption = "コメント";
  for (ui::TTabSheet* s : {&ChoukyouSht, &CommentSht}) s->Color = ui::clGreen;
  MemoPage.SetActivePage(&ChoukyouSht);
  sourcePnl_.SetBounds(2, 2, 230, 22);
  sourcePnl_.BevelOuter = ui::bvNone;
  sourcePnl_.ParentColor = true;
  ChoukyouJBtn.Caption = "JRA-VAN";
  ChoukyouJBtn.SetBounds(4, 3, 90, 17);
  ChoukyouKBtn.Caption = "競馬道OnLine";
  ChoukyouKBtn.SetBounds(100, 3, 120, 17);
  for (ui::TRadioButton* b : {&ChoukyouJBtn, &ChoukyouKBtn}) b->Font.Color = ui::clWhite;
  HanroKoushinBtn.Caption = "坂路更新";
  HanroKoushinBtn.Hint = "坂路調教データを更新します。";
  HanroKoushinBtn.ShowHint = true;
  HanroKoushinBtn.SetBounds(240, 1, 80, 22);
  MonoMemo(ChoukyouMemo, 2, 26, 614, 138);
  WhiteLabel(CommentLbl, 4, 2);
  MonoMemo(CommentMemo, 2, 18, 614, 62);
  WhiteLabel(CommentLbl2, 4, 84);
  MonoMemo(CommentMemo2, 2, 100, 614, 64);

  OddsGrid.OnClick = [] { OddsGridClick(); };
  OddsGrid.OnDblClick = [] { OddsGridDblClick(); };
  RenGrid.OnClick = [] { RenGridClick(); };
  OOddsLbl.OnClick = [] { OOddsLblClick(); };
  OddsKoushinBtn.OnClick = [] { OddsKoushinBtnClick(); };
  OddsBunsekiBtn.OnClick = [] { OddsBunsekiBtnClick(); };
  OKaimeBtn.OnClick = [] { OKaimeBtnClick(); };
  KOLKoushinBtn.OnClick = [] { KOLKoushinBtnClick(); };
  HanroKoushinBtn.OnClick = [] { HanroKoushinBtnClick(); };
  ChoukyouJBtn.OnClick = [] { ChoukyouJBtnClick(); };
  ChoukyouKBtn.OnClick = [] { ChoukyouKBtnClick(); };
}

// The array size is fixed at 11 in the class, so a label added here needs the size raised too;
// SetInitialState empties whatever is listed.
std::array<ui::TLabel*, 11> TOddsPage::Labels() {
  return {&OOddsLbl,      &GouseiBameiLbl, &HyouAllLbl,  &HyouTanLbl,      &HyouFukuLbl,   &HyouUmaRenLbl,
          &HyouUmaTanLbl, &HyouWakuLbl,    &HyouWideLbl, &Hyou3RenPukuLbl, &Hyou3RenTanLbl};
}

// The header texts match the column widths of the constructor one for one: 12, 5 and 2 columns.
void TOddsPage::SetUpGrids() {
  SetGridHeader(OddsGrid,
                {"枠", "番", " 馬名", " 単勝", "人気", " 複勝", " ﾛｰﾃｰｼｮﾝ", " 馬体重", "調教", "ﾌﾞｯｸ", "Tavr", "User"});
  SetGridHeader(RenGrid, {"　目", "馬連", "馬単", " ワイド", " 枠連"});
  SetGridHeader(Ren3Grid, {" ３連複", " ３連単"});
  Ren3Grid.SetRow(19);
}

void TOddsPage::SetInitialState() {
  for (ui::TLabel* label : Labels()) label->SetCaption("");
  // A value other than 1 selects the KOL button, so one of the two is always requested.
  if (ChoukyouSource == 1)
    ChoukyouJBtn.SetChecked(true);
  else
    ChoukyouKBtn.SetChecked(true);
}

}  // namespace tavrin
