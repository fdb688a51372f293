/*
 * Places, colours and captions the controls of the race-result window at fixed pixel positions.
 * LayOutSeisekiForm sets the form's size and font, then works down the window: header, grid, pane
 * buttons, memos, bottom row. Neighbouring parts share edges by plain numbers, so moving one means
 * adjusting those around it. The lower pane stacks several memos in the same place, and their
 * visibility decides which is seen. The column table supplies both the grid's widths and the
 * headings given out by SeisekiColumnHeader.
 */
#include "views/windows/seiseki_layout.h"

#include <initializer_list>

#include "views/windows/seiseki_form.h"

namespace tavrin {
namespace {

constexpr ui::TColor kHeadColor = ui::RGB(255, 255, 176);
constexpr ui::TColor kPaneColor = ui::RGB(176, 192, 255);
constexpr ui::TColor kLineColor = ui::RGB(224, 224, 224);

struct GridColumn {
  const char* header;
  int width;
};
// The index is the grid column, which OpenRunnerDetail also tests by number. The heading of column
// 6 is replaced for each race by ShowHeader.
constexpr GridColumn kColumns[TSeisekiForm::kGridCols] = {
    {"着順", 33},  {"番", 16},      {"　馬名", 171}, {" 時計", 52},      {" 差", 34},  {" 着差", 41},
    {" ３Ｆ", 38}, {" 位置取り", 75}, {"重量", 28},   {"騎手", 58},        {"厩舎", 44}, {" 単勝", 40},
    {"人", 16},    {" 馬体重", 61},  {" 賞金", 45},  {" ﾍﾟｰｽ", 38}, {"SP指", 28}, {" 予想", 40}};

// Without a bevel, a panel one pixel wide or high serves as a plain line.
void Frame(ui::TPanel& p, int l, int t, int w, int h, ui::TColor color) {
  p.SetBounds(l, t, w, h);
  p.Color = color;
  p.BevelOuter = ui::bvNone;
}

void LayOutHeader(TSeisekiForm& f) {
  Frame(f.RacePnl, 7, 3, 101, 38, kHeadColor);
  f.KaisaiLbl.SetBounds(6, 5, 90, 13);
  f.HidukeLbl.SetBounds(6, 20, 90, 13);
  Frame(f.SRacePnl, 108, 3, 773, 38, kHeadColor);
  f.RaceLbl.SetBounds(5, 4, 200, 15);
  f.RaceLbl.Font.Height = 15;
  // Only the top is set for this label, the two record labels and YosouSelectLbl: the loader sets
  // their left edges from text widths. A YosouSelectLbl 100 wide, for example, starts at 770 - 100
  // = 670.
  f.JoukenLbl.Top = 5;
  f.CourseLbl.SetBounds(7, 20, 200, 13);
  f.RecordMidashiLbl.Top = f.RecordLbl.Top = 20;
  f.YosouSelectLbl.Top = 20;
  f.NeraiUmaBtn.SetBounds(624, 2, 80, 17);
  f.NeraiUmaBtn.Caption = "狙い馬登録";
  // Belongs to the form, not to SRacePnl, and lies over that panel's right end.
  Frame(f.ShumadoPnl, 810, -1, 74, 21, ui::clGreen);
  f.KoushinBtn.SetBounds(0, 0, 37, 21);
  f.KoushinBtn.Caption = "更新";
  f.ShumadoBtn.SetBounds(37, 0, 37, 21);
  f.ShumadoBtn.Caption = "主窓";
  for (ui::TLabel* l : {&f.KaisaiLbl, &f.HidukeLbl, &f.RaceLbl, &f.JoukenLbl, &f.CourseLbl, &f.RecordMidashiLbl,
                        &f.RecordLbl, &f.YosouSelectLbl})
    l->Transparent = true;
}

void LayOutGrid(TSeisekiForm& f) {
  ui::TStringGrid& g = f.SeiGrid;
  g.SetBounds(7, 41, 873, 323);
  g.SetColCount(TSeisekiForm::kGridCols);
  // One heading and 19 rows, the least the loader and DeselectSeisekiRow keep. At 15 pixels and a
  // line per row, row 19 starts at about 41 + 19 * 16 = 345, where the lower pane begins, so with
  // up to 18 runners the parked row lies in the pane's area.
  g.SetRowCount(20);
  g.SetFixedCols(0);
  g.SetFixedRows(1);
  g.SetDefaultRowHeight(15);
  // Row selection marks the whole runner; the column clicked is worked out by ColumnAt from the
  // pointer.
  g.Options = ui::goFixedVertLine | ui::goFixedHorzLine | ui::goVertLine | ui::goHorzLine | ui::goRowSelect;
  g.Color = ui::clWhite;
  g.FixedColor = kPaneColor;
  g.Font.Name = "ＭＳ ゴシック";
  g.Font.Height = 12;
  g.Font.Style = 0;
  for (int c = 0; c < TSeisekiForm::kGridCols; ++c) g.SetColWidths(c, kColumns[c].width);
  Frame(f.Panel1, 7, 40, 873, 1, ui::clGray);
  Frame(f.GridMigiPnl, 880, 41, 1, 304, ui::clSilver);
  Frame(f.GridMigiPnl2, 881, 41, 1, 304, ui::clWhite);
  Frame(f.SeiGridShitaPnl, 7, 344, 874, 1, ui::clGray);
}

void LayOutPaneButtons(TSeisekiForm& f) {
  Frame(f.HyoujiPnl, 7, 345, 64, 107, kPaneColor);
  f.HyoujiLbl.SetBounds(8, 6, 30, 13);
  f.HyoujiLbl.Caption = "表示";
  struct Mode {
    ui::TRadioButton* btn;
    ui::TLabel* lbl;
    const char* caption;
    int y;
    const char* hint;
  };
  const Mode modes[] = {
      {&f.HaitouBtn, &f.HaitouBtnLbl, "払戻し", 27,
       "レースのラップタイム・払戻し金を表示します。フォームの何もないところでクリックすることでも、ラップ・払戻し表示に切り替えできます。"},
      {&f.KaimeBtn, &f.KaimeBtnLbl, "買い目", 43, "入力した買い目を表示します。"},
      {&f.CommentBtn, &f.CommentBtnLbl, "コメント", 58,
       "レース終了後の騎手・厩舎コメントを表示します。「競馬道OnLine コメント（成績用）」データが必要です。"},
      {&f.MemoBtn, &f.MemoBtnLbl, "メモ", 72, "このレースについて、自由にメモ書きできます。"},
      {&f.TenkaiBtn, &f.TenkaiBtnLbl, "展開", 87, "各馬のコーナー通過順位を表示します。"},
  };
  for (const Mode& m : modes) {
    // y is the label's top and the button sits one pixel higher: 26 against 27 for the payouts.
    m.btn->SetBounds(4, m.y - 1, 15, 15);
    m.lbl->SetBounds(20, m.y, 42, 13);
    m.lbl->SetCaption(m.caption);
    m.btn->Hint = m.lbl->Hint = m.hint;
    m.btn->ShowHint = m.lbl->ShowHint = true;
    m.lbl->Cursor = ui::crHandPoint;
  }
}

void LayOutMemos(TSeisekiForm& f) {
  Frame(f.MemoUePnl, 71, 345, 1, 107, ui::clSilver);
  // This strip fills 345 to 352, where the payout and ticket memos start. The heading panel below
  // it is 19 high and ends at 364, where the comment and memo pairs start. Both kinds end at 451.
  Frame(f.MemoUePnl2, 72, 345, 808, 7, ui::clWhite);
  Frame(f.CommentMidashiPnl, 72, 345, 808, 19, ui::RGB(255, 255, 128));
  f.CommentLbl.SetBounds(2, 4, 300, 13);
  f.CommentLbl2.SetBounds(407, 4, 300, 13);
  f.MemoClearBtn.SetBounds(365, 1, 38, 17);
  f.MemoClearBtn2.SetBounds(770, 1, 38, 17);
  f.MemoClearBtn.Caption = f.MemoClearBtn2.Caption = "クリア";
  // The bar fills the gap between the paired memos: the left one ends at 72 + 403 = 475 and the
  // right one starts at 477.
  Frame(f.CommentPnlBar, 475, 364, 2, 87, kLineColor);
  Frame(f.CommentPnlBou, 72, 451, 808, 1, ui::clSilver);
  Frame(f.CommentPnlBou0, 72, 363, 808, 1, ui::clGray);
  Frame(f.CommentPnlBou02, 880, 345, 1, 107, ui::clSilver);
  Frame(f.CommentPnlBou2, 881, 345, 1, 107, ui::clWhite);
  Frame(f.CommentPnlBou22, 72, 452, 810, 1, ui::clWhite);
  f.HaitouMemo.SetBounds(73, 352, 808, 99);
  f.KaimeMemo.SetBounds(72, 352, 808, 99);
  f.KaimeMemo.ScrollBars = ui::ssVertical;
  // MemoMemo and MemoMemo2 are left out because the user writes in them.
  for (ui::TMemo* m : {&f.HaitouMemo, &f.KaimeMemo, &f.CommentMemo, &f.CommentMemo2}) m->ReadOnly = true;
  for (ui::TMemo* m : {&f.HaitouMemo, &f.KaimeMemo}) {
    m->Color = ui::clWhite;
    // Keeps each lap, payout or ticket line whole instead of folding it.
    m->WordWrap = false;
  }
  f.CommentMemo.SetBounds(72, 364, 403, 87);
  f.CommentMemo2.SetBounds(477, 364, 403, 87);
  f.MemoMemo.SetBounds(72, 364, 403, 87);
  f.MemoMemo2.SetBounds(477, 364, 403, 87);
  for (ui::TMemo* m : {&f.CommentMemo, &f.CommentMemo2, &f.MemoMemo, &f.MemoMemo2}) {
    m->ScrollBars = ui::ssVertical;
    m->Color = ui::clWhite;
    m->Font.Style = 0;
  }
  for (ui::TMemo* m : {&f.HaitouMemo, &f.KaimeMemo}) m->Font.Style = 0;
}

void LayOutBottomRow(TSeisekiForm& f) {
  // The common top of the row's buttons; labels sit 5 lower to centre 13 pixels of text on 22 of
  // button.
  constexpr int y = 454;
  f.Label5.SetBounds(8, y + 5, 360, 13);
  f.Label5.Caption = "キーボードの「Ｈ.Ｋ.Ｃ.Ｍ.Ｔ」各キーでも表示の切り替えができます。";
  f.Label5.Hint = "馬名をクリックすることでも、コメント表示モードに切り替えることができます。";
  f.Label5.ShowHint = true;
  f.Label5.Font.Color = ui::clWhite;
  f.JouLbl.SetBounds(420, y + 5, 40, 13);
  f.JouLbl.Caption = "競馬場";
  f.JouUpBtn.SetBounds(462, y, 36, 22);
  f.JouDownBtn.SetBounds(498, y, 36, 22);
  f.RaceStepLbl.SetBounds(540, y + 5, 40, 13);
  f.RaceStepLbl.Caption = "レース";
  f.RaceUpBtn.SetBounds(578, y, 36, 22);
  f.RaceDownBtn.SetBounds(614, y, 36, 22);
  f.JouUpBtn.Caption = f.RaceUpBtn.Caption = "前へ";
  f.JouDownBtn.Caption = f.RaceDownBtn.Caption = "次へ";
  for (ui::TLabel* l : {&f.JouLbl, &f.RaceStepLbl}) l->Font.Color = ui::clWhite;
  f.ShutsuBtn.SetBounds(660, y, 54, 22);
  f.ShutsuBtn.Caption = "出馬表";
  f.YosouBtn.SetBounds(714, y, 40, 22);
  f.YosouBtn.Caption = "予想";
  f.BunsekiBtn.SetBounds(754, y, 40, 22);
  f.BunsekiBtn.Caption = "分析";
  f.TojiruBtn.SetBounds(810, y, 70, 22);
  f.TojiruBtn.Caption = "閉じる";
  // Escape presses this button, so it also goes back one race in the history.
  f.TojiruBtn.Cancel = true;
  f.SBufferLst.Visible = false;
  f.SBufferLst.SetBounds(0, 0, 10, 10);
  // The band runs from 479 to 661, the full layout height. At the shown height of 481 only its top
  // 2 pixels fall inside the window, and the review memo starts just below them.
  Frame(f.BunsekiPnl, 0, 479, 886, 182, ui::clGreen);
  Frame(f.BunsekiHidariPnl, 0, 0, 7, 182, ui::clGreen);
  f.BunsekiMemo.SetBounds(7, 2, 873, 176);
  f.BunsekiMemo.ReadOnly = true;
  f.BunsekiMemo.ScrollBars = ui::ssVertical;
  f.BunsekiMemo.Color = ui::clWhite;
  f.BunsekiMemo.Font.Style = 0;
}

}  // namespace

// col is not checked and must be 0 to 17. The text is a literal and stays valid for the whole run.
const char* SeisekiColumnHeader(int col) { return kColumns[col].header; }

void LayOutSeisekiForm(TSeisekiForm& f) {
  f.SetClientWidth(886);
  f.SetClientHeight(TSeisekiForm::kShownHeight);
  f.Font.Name = "ＭＳ Ｐゴシック";
  f.Font.Height = 12;
  // Bold is the form's default; the grid and the memos set Style 0 for plain text.
  f.Font.Style = ui::fsBold;
  LayOutHeader(f);
  LayOutGrid(f);
  LayOutPaneButtons(f);
  LayOutMemos(f);
  LayOutBottomRow(f);
}

}  // namespace tavrin
