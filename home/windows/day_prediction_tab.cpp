/*
 * Builds the one-day prediction tab at fixed pixel positions and ties its controls to free handler
 * functions. The constructor lays out the bar, then the notes, then three venue rows from the same
 * routine, which receives a VenueRow of references into the tab and so differs between calls only
 * in controls, venue number and top edge. The venue handlers get that number, 1 to 3, as their
 * argument. SetInitialState relies on the constructor having run, because it selects items and
 * rows that the layout created.
 */
#include "home/windows/day_prediction_tab.h"

#include <utility>

#include "core/grid_layout.h"

namespace tavrin {

namespace {

// One venue's row of the tab: its panel, going boxes and race grid.
struct VenueRow {
  int venue;
  ui::TPanel& panel;
  ui::TLabel& nameLbl;
  ui::TLabel& shibaLbl;
  ui::TComboBox& shibaBox;
  ui::TLabel& daLbl;
  ui::TComboBox& daBox;
  ui::TStringGrid& grid;
};

// Rows 0-13 of 14 pixels without grid lines, so that the bar, the note and
// the three venues fit the tab one above the other without scroll bars.
constexpr int kRowHeight = 14;
// Fourteen rows of 14 pixels plus 2 make 198. With the bar of 45 and a gap of 1 the venues start
// at 45, 244 and 443, and the last one ends at 641.
constexpr int kGridHeight = 14 * kRowHeight + 2;
// Has to clear the buttons (down to 26), the note line (29 to 44) and the notes box (1 to 45),
// since the first venue starts right here.
constexpr int kBarHeight = 45;
// The fixed notes, in a box beside the bar and the note line.
constexpr int kNotesLeft = 786;

// The lines are broken by hand because the box that shows them has word wrap off; an empty string
// gives a blank line between notes.
const char* const kNotes[] = {
    "※芝で不良馬場", "の際は予想が変", "化します。", "",
    "※勝負度のカッコ", "記号は馬場状態", "・馬体重・休明け", "などに不安がある", "ことを示します。", "",
    "※勝負度「見」", "は、難しいレース", "で、賭けず見学", "する方がよさそう", "なレースです。", "",
    "※馬は生き物で", "す。どんなに強く", "ても体調が悪い", "場合は惨敗しま", "す。重賞など大き", "なレースほど、体",
    "調よく仕上げてく", "る率が高いです。", ""};

void LayOutVenue(const VenueRow& v, int top) {
  v.panel.SetBounds(2, top, 130, kGridHeight);
  v.panel.Color = ui::RGB(0, 96, 0);
  v.nameLbl.Font.Color = ui::clWhite;
  v.nameLbl.Font.Style = ui::fsBold;
  v.nameLbl.Font.Height = 16;
  v.nameLbl.Left = 10;
  v.nameLbl.Top = 20;
  // Turf comes first, so its box lands at 60 and the dirt box at 90, with the labels 4 pixels
  // lower to line up with the box text.
  const std::pair<ui::TLabel*, ui::TComboBox*> boxes[] = {{&v.shibaLbl, &v.shibaBox}, {&v.daLbl, &v.daBox}};
  int boxTop = 60;
  for (const auto& [label, box] : boxes) {
    label->Font.Color = ui::clWhite;
    label->Left = 10;
    label->Top = boxTop + 4;
    box->Style = ui::csDropDownList;
    box->Hint = "予想される馬場状態を選びます。";
    box->ShowHint = true;
    // The venue is copied into the closure: v refers to a temporary that is gone once the
    // constructor's call ends, while the handler runs much later. Both boxes of a venue pass the
    // same number, so the handler is not told which surface changed.
    box->OnSelect = [venue = v.venue] { AYBabaBoxSelect(venue); };
    box->OnCloseUp = [] { AYBabaBoxCloseUp(); };
    for (const char* item : {"各Ｒ", "良", "稍重", "重", "不良"}) box->Items.Add(item);
    box->SetBounds(34, boxTop, 80, 21);
    boxTop += 30;
  }
  v.shibaLbl.SetCaption("芝");
  v.daLbl.SetCaption("ダ");
  std::initializer_list<int> widths = {64, 40, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27,
                                       27, 27, 27, 27, 40, 27, 47, 40, 40, 40, 28};
  LayOutGrid(v.grid, widths, 14, kRowHeight);
  // The height of 198 has no room for lines between the rows.
  v.grid.GridLineWidth = 0;
  v.grid.SetBounds(134, top, 860, kGridHeight);
  v.grid.OnClick = [venue = v.venue] { AYosouGridClick(venue); };
  v.grid.OnDblClick = [venue = v.venue] { AYosouGridDblClick(venue); };
}

void LayOutBar(TAllYosouTab& tab) {
  tab.HidukePnl.SetBounds(2, 2, 260, 24);
  tab.AYHidukeLbl.Left = 8;
  tab.AYHidukeLbl.Top = 5;
  tab.AllYosouBtn.Caption = "1日全Ｒ予想";
  tab.AllYosouBtn.Hint = "１日ぶん全レースの予想をします。";
  tab.AllYosouBtn.SetBounds(270, 2, 100, 24);
  tab.AllYosouBtn.OnClick = [] { AllYosouBtnClick(); };
  tab.IPatYosouBtn.Caption = "オッズ＋予想";
  tab.IPatYosouBtn.Hint = "１日ぶん全レースのオッズ等を取得＆予想をします。";
  tab.IPatYosouBtn.SetBounds(376, 2, 100, 24);
  tab.IPatYosouBtn.OnClick = [] { IPatYosouBtnClick(); };
  tab.AYYosouBox.Style = ui::csDropDownList;
  tab.AYYosouBox.Hint =
      "「標準予想」か「作成した予想設定」を選択します。予想設定は、画面左上から３番目の「予想作成」ページで作成できます。";
  tab.AYYosouBox.ShowHint = true;
  tab.AYYosouBox.SetBounds(482, 4, 130, 21);
  tab.AYYosouBox.OnSelect = [] { AYYosouBoxSelect(); };
  tab.AYYosouBox.OnCloseUp = [] { AYYosouBoxCloseUp(); };
  tab.AYKenkyuBtn.Caption = "研究";
  tab.AYKenkyuBtn.Hint = "「タヴリン予想」の的中率・回収率を、買い目点数ごとに表示します。";
  tab.AYKenkyuBtn.SetBounds(620, 2, 52, 24);
  tab.AYKenkyuBtn.OnClick = [] { AYKenkyuBtnClick(); };
  tab.AYOutputBtn.Caption = "出力";
  tab.AYOutputBtn.Hint = "１日ぶんの予想を印刷したり、ファイルに出力したりします。";
  tab.AYOutputBtn.SetBounds(674, 2, 52, 24);
  tab.AYOutputBtn.OnClick = [] { AYOutputBtnClick(); };
  tab.AYHirakuBtn.Caption = "開く";
  tab.AYHirakuBtn.Hint = "他の日の出馬表を読み込みます。";
  tab.AYHirakuBtn.SetBounds(728, 2, 52, 24);
  tab.AYHirakuBtn.OnClick = [] { AYHirakuBtnClick(); };
  // Bold marks the two prediction buttons and the open button; the loop after it turns hints on
  // for all five.
  for (ui::TButton* button : {&tab.AllYosouBtn, &tab.IPatYosouBtn, &tab.AYHirakuBtn}) button->Font.Style = ui::fsBold;
  for (ui::TButton* button :
       {&tab.AllYosouBtn, &tab.IPatYosouBtn, &tab.AYKenkyuBtn, &tab.AYOutputBtn, &tab.AYHirakuBtn})
    button->ShowHint = true;
}

void LayOutNotes(TAllYosouTab& tab) {
  // With automatic sizing off, the white strip keeps its 780 by 15 pixels whatever the caption's
  // length.
  tab.Label26.AutoSize = false;
  tab.Label26.ParentColor = false;
  tab.Label26.Color = ui::clWhite;
  tab.Label26.SetBounds(2, 29, kNotesLeft - 6, 15);
  tab.Label26.SetCaption(
      "※参考買い目は、◎から○▲△×への流しです。荒れそうなときは、注（ﾁ）？まで流し。あくまでも参考です。");
  tab.RichEdit1.ReadOnly = true;
  tab.RichEdit1.TabStop = false;
  tab.RichEdit1.WordWrap = false;
  tab.RichEdit1.ScrollBars = ui::ssVertical;
  tab.RichEdit1.Font.Height = 11;
  // The width is taken from the right edge 994, which is also where the venue grids end (134 +
  // 860).
  tab.RichEdit1.SetBounds(kNotesLeft, 1, 994 - kNotesLeft, 44);
  for (const char* line : kNotes) tab.RichEdit1.Lines.Add(line);
}

}  // namespace

// sheet_ is declared ahead of the controls, so it is already set when their member initialisers
// use it. The panels likewise precede the labels and boxes placed on them; keep that order when
// adding members.
TAllYosouTab::TAllYosouTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  LayOutBar(*this);
  LayOutNotes(*this);
  LayOutVenue({1, JouPnl1, AYJouLbl1, shibaLbl1_, AYBabaBox1, daLbl1_, AYBabaBox1D, AYosouGrid1}, kBarHeight);
  LayOutVenue({2, JouPnl2, AYJouLbl2, shibaLbl2_, AYBabaBox2, daLbl2_, AYBabaBox2D, AYosouGrid2},
              kBarHeight + kGridHeight + 1);
  LayOutVenue({3, JouPnl3, AYJouLbl3, shibaLbl3_, AYBabaBox3, daLbl3_, AYBabaBox3D, AYosouGrid3},
              kBarHeight + 2 * (kGridHeight + 1));
  sheet_->OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { AllYosouShtMouseDown(); };
}

void TAllYosouTab::SetInitialState() {
  for (ui::TComboBox* box : {&AYBabaBox1, &AYBabaBox2, &AYBabaBox3, &AYBabaBox1D, &AYBabaBox2D, &AYBabaBox3D})
    box->SetItemIndex(0);
  // Rows count from 0, so 13 is the last of the 14 laid out.
  for (ui::TStringGrid* grid : {&AYosouGrid1, &AYosouGrid2, &AYosouGrid3}) grid->SetRow(13);
}

}  // namespace tavrin
