#include "racecard_view/taisen_page.h"

#include <utility>

#include "core/grid_layout.h"

namespace tavrin {

TTaisenPage::TTaisenPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  LayOutGrid(TaisenGrid, {27, 27, 16, 124, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39},
             20);
  TaisenGrid.FixedColor = ui::RGB(176, 192, 255);
  TaisenGrid.SetBounds(4, 4, 926, 322);
  const std::pair<ui::TLabel*, int> names[] = {{&TaisenBameiLbl1, 8}, {&TaisenBameiLbl2, 240}};
  for (const auto& [label, left] : names) {
    label->Left = left;
    label->Top = 332;
    label->Font.Color = ui::clWhite;
    label->Font.Style = ui::fsBold;
  }
  LayOutGrid(TaisenGrid2, {52, 296, 52}, 20);
  TaisenGrid2.SetBounds(4, 350, 428, 196);
}

void TTaisenPage::SetInitialState() {
  SetGridHeader(TaisenGrid, {"ナルヴ", "User", "番", " 馬名"});
  SetGridHeader(TaisenGrid2, {"  着順", " レース名", "  着順"});
  TaisenBameiLbl1.SetCaption("");
  TaisenBameiLbl2.SetCaption("");
  TaisenGrid.SetRow(19);
  TaisenGrid2.SetRow(11);
}

void BuildTaisenPage() {}

}  // namespace tavrin
