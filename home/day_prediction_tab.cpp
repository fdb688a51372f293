/*
 * Lays out the one-day prediction tab, a button bar above three venue rows of the same shape, and
 * connects its controls to the page handlers. The constructor describes each venue's controls in a
 * VenueRow and lets LayOutVenue place them and fill the going boxes. SetInitialState then selects
 * the starting entries, which relies on that filling. The handlers get the venue number, so one
 * function serves all three rows.
 */
#include "home/day_prediction_tab.h"

#include <array>
#include <string>
#include <utility>

#include "core/grid_layout.h"
#include "home/day_prediction_page.h"
#include "home/day_setting_box.h"
#include "views/entry.h"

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

// Rows 0-13 of 14 pixels without grid lines, so that the bar and the three
// venues fit the tab one above the other without scroll bars.
constexpr int kRowHeight = 14;
// 14 rows of 14 pixels plus 2 make 198. The venues therefore start at 28, 227 and 426, and the
// last one ends at 624.
constexpr int kGridHeight = 14 * kRowHeight + 2;
constexpr int kBarHeight = 28;

void LayOutVenue(const VenueRow& v, int top) {
  v.panel.SetBounds(2, top, 130, kGridHeight);
  v.panel.Color = ui::RGB(0, 96, 0);
  v.nameLbl.Font.Color = ui::clWhite;
  v.nameLbl.Font.Style = ui::fsBold;
  v.nameLbl.Font.Height = 16;
  v.nameLbl.Left = 10;
  v.nameLbl.Top = 20;
  const std::pair<ui::TLabel*, ui::TComboBox*> boxes[] = {{&v.shibaLbl, &v.shibaBox}, {&v.daLbl, &v.daBox}};
  // The turf box stands at 60 and the dirt box 30 lower at 90, each label 4 pixels below the top
  // of its box.
  int boxTop = 60;
  for (const auto& [label, box] : boxes) {
    label->Font.Color = ui::clWhite;
    label->Left = 10;
    label->Top = boxTop + 4;
    box->Style = ui::csDropDownList;
    box->Hint = "予想される馬場状態を選びます。";
    box->ShowHint = true;
    // The number is captured by value because the VenueRow is a temporary that is gone when the
    // event comes.
    box->OnSelect = [venue = v.venue] { AYBabaBoxSelect(venue); };
    for (const char* item : {"各Ｒ", "良", "稍重", "重", "不良"}) box->Items.Add(item);
    box->SetBounds(34, boxTop, 80, 21);
    boxTop += 30;
  }
  v.shibaLbl.SetCaption("芝");
  v.daLbl.SetCaption("ダ");
  // One width for each of the columns 0 to 25, in the order of kDayGridHeadings; a column added
  // there needs a width here. They sum to 825 pixels, within the grid's 860.
  std::initializer_list<int> widths = {64, 40, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27,
                                       27, 27, 27, 27, 40, 27, 47, 40, 40, 40, 28};
  LayOutGrid(v.grid, widths, 14, kRowHeight);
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
  tab.AYYosouBox.SetBounds(486, 4, 130, 21);
  tab.AYYosouBox.OnSelect = [] { AYYosouBoxSelect(); };
  tab.AYKenkyuBtn.Caption = "的中率・回収率";
  tab.AYKenkyuBtn.Hint = "１日予想の的中率・回収率を研究します。";
  tab.AYKenkyuBtn.SetBounds(626, 2, 110, 24);
  // The captions are read at the click, not when the tab is built, so the research window gets the
  // date and venues shown at that moment. The captured tab owns the button.
  tab.AYKenkyuBtn.OnClick = [&tab] {
    CallLink(ViewsEntry.ShowAYKenkyu, tab.AYHidukeLbl.Caption,
             std::array<std::string, 3>{tab.AYJouLbl1.Caption, tab.AYJouLbl2.Caption, tab.AYJouLbl3.Caption});
  };
  for (ui::TButton* button : {&tab.AllYosouBtn, &tab.IPatYosouBtn, &tab.AYKenkyuBtn}) {
    button->Font.Style = ui::fsBold;
    button->ShowHint = true;
  }
}

}  // namespace

TAllYosouTab::TAllYosouTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  LayOutBar(*this);
  // The members are filled by position, so the order must follow VenueRow; swapped turf and dirt
  // boxes would still compile.
  LayOutVenue({1, JouPnl1, AYJouLbl1, shibaLbl1_, AYBabaBox1, daLbl1_, AYBabaBox1D, AYosouGrid1}, kBarHeight);
  LayOutVenue({2, JouPnl2, AYJouLbl2, shibaLbl2_, AYBabaBox2, daLbl2_, AYBabaBox2D, AYosouGrid2},
              kBarHeight + kGridHeight + 1);
  LayOutVenue({3, JouPnl3, AYJouLbl3, shibaLbl3_, AYBabaBox3, daLbl3_, AYBabaBox3D, AYosouGrid3},
              kBarHeight + 2 * (kGridHeight + 1));
  sheet_->OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { AllYosouShtMouseDown(); };
}

// Entry 0 of the going boxes is "各Ｒ", and row 13 is the grids' parking row, the last of their 14
// rows.
void TAllYosouTab::SetInitialState() {
  for (ui::TComboBox* box : {&AYBabaBox1, &AYBabaBox2, &AYBabaBox3, &AYBabaBox1D, &AYBabaBox2D, &AYBabaBox3D})
    box->SetItemIndex(0);
  for (ui::TStringGrid* grid : {&AYosouGrid1, &AYosouGrid2, &AYosouGrid3}) grid->SetRow(13);
}

}  // namespace tavrin
