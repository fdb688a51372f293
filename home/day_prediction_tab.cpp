#include "home/day_prediction_tab.h"

#include <utility>

#include "core/grid_layout.h"

namespace tavrin {

namespace {

// One venue's row of the tab: its panel, going boxes and race grid.
struct VenueRow {
  ui::TPanel& panel;
  ui::TLabel& shibaLbl;
  ui::TComboBox& shibaBox;
  ui::TLabel& daLbl;
  ui::TComboBox& daBox;
  ui::TStringGrid& grid;
};

// Rows 0-13 of 15 pixels without grid lines, so that the three venues fit
// the tab one above the other without scroll bars.
constexpr int kGridHeight = 14 * 15 + 2;

void LayOutVenue(const VenueRow& v, int top) {
  v.panel.SetBounds(2, top, 130, kGridHeight);
  v.panel.Color = ui::RGB(0, 96, 0);
  const std::pair<ui::TLabel*, ui::TComboBox*> boxes[] = {{&v.shibaLbl, &v.shibaBox}, {&v.daLbl, &v.daBox}};
  int boxTop = 60;
  for (const auto& [label, box] : boxes) {
    label->Font.Color = ui::clWhite;
    label->Left = 10;
    label->Top = boxTop + 4;
    box->Style = ui::csDropDownList;
    box->Hint = "予想される馬場状態を選びます。";
    box->ShowHint = true;
    for (const char* item : {"各Ｒ", "良", "稍重", "重", "不良"}) box->Items.Add(item);
    box->SetBounds(34, boxTop, 80, 21);
    boxTop += 30;
  }
  v.shibaLbl.SetCaption("芝");
  v.daLbl.SetCaption("ダ");
  std::initializer_list<int> widths = {64, 40, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27,
                                       27, 27, 27, 27, 40, 27, 47, 40, 40, 40, 28};
  LayOutGrid(v.grid, widths, 14);
  v.grid.GridLineWidth = 0;
  v.grid.SetBounds(134, top, 860, kGridHeight);
}

}  // namespace

TAllYosouTab::TAllYosouTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  LayOutVenue({JouPnl1, shibaLbl1_, AYBabaBox1, daLbl1_, AYBabaBox1D, AYosouGrid1}, 0);
  LayOutVenue({JouPnl2, shibaLbl2_, AYBabaBox2, daLbl2_, AYBabaBox2D, AYosouGrid2}, kGridHeight + 1);
  LayOutVenue({JouPnl3, shibaLbl3_, AYBabaBox3, daLbl3_, AYBabaBox3D, AYosouGrid3}, 2 * (kGridHeight + 1));
}

void TAllYosouTab::SetInitialState() {
  for (ui::TComboBox* box : {&AYBabaBox1, &AYBabaBox2, &AYBabaBox3, &AYBabaBox1D, &AYBabaBox2D, &AYBabaBox3D})
    box->SetItemIndex(0);
  for (ui::TStringGrid* grid : {&AYosouGrid1, &AYosouGrid2, &AYosouGrid3}) grid->SetRow(13);
}

}  // namespace tavrin
