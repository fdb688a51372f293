#include "home/seiseki_tab.h"

#include <utility>

#include "core/grid_layout.h"

namespace tavrin {

TSeisekiTab::TSeisekiTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  LayOutGrid(SShutsuGrid, {34, 16, 34, 178, 178, 178}, 23);
  SShutsuGrid.Font.Name = "ＭＳ ゴシック";
  SShutsuGrid.SetBounds(4, 32, 642, 370);
  summaryPnl_.SetBounds(652, 32, 342, 334);
  summaryPnl_.Color = ui::clWhite;
  summaryPnl_.BevelOuter = ui::bvLowered;
  const std::pair<ui::TLabel*, int> lines[] = {{&SHidukeLbl, 6}, {&SRNameLbl, 24}, {&SRCourseLbl, 42}};
  for (const auto& [label, top] : lines) {
    label->Left = 8;
    label->Top = top;
  }
  ui::TLabel* chaku[] = {&SChakuLbl1, &SChakuLbl2, &SChakuLbl3, &SChakuLbl4, &SChakuLbl5};
  ui::TLabel* ban[] = {&SBanLbl1, &SBanLbl2, &SBanLbl3, &SBanLbl4, &SBanLbl5};
  // Row i takes one label from each array, at tops 66, 84, 102, 120 and 138.
  for (int i = 0; i < 5; ++i) {
    chaku[i]->Left = 8;
    chaku[i]->Top = 66 + 18 * i;
    ban[i]->Left = 152;
    ban[i]->Top = 66 + 18 * i;
  }
  // Matched by index with payouts below, so both lists must keep the same order and length; the
  // last two labels go to a third line, under the second and third columns.
  const std::pair<int, int> payoutPlaces[] = {{8, 162},   {112, 162}, {216, 162}, {8, 180},
                                              {112, 180}, {216, 180}, {112, 198}, {216, 198}};
  ui::TLabel* payouts[] = {&STanLbl,   &STanLbl2,  &STanLbl3,  &SFukuLbl1,
                           &SFukuLbl2, &SFukuLbl3, &SFukuLbl4, &SFukuLbl5};
  for (int i = 0; i < 8; ++i) {
    payouts[i]->Left = payoutPlaces[i].first;
    payouts[i]->Top = payoutPlaces[i].second;
  }
  // The six lines run from 220 to 310, inside the panel's height of 334.
  int top = 220;
  for (ui::TLabel* line : PayoutLines()) {
    line->Left = 8;
    line->Top = top;
    line->ShowHint = true;
    top += 18;
  }
}

// The pointers lead to this object's own members and hold only while the tab lives. A summary
// label left out here would keep its old text in SetInitialState.
std::array<ui::TLabel*, 27> TSeisekiTab::SummaryLabels() {
  return {&SHidukeLbl, &SRNameLbl,  &SRCourseLbl, &SChakuLbl1, &SChakuLbl2, &SChakuLbl3, &SChakuLbl4,
          &SChakuLbl5, &SBanLbl1,   &SBanLbl2,    &SBanLbl3,   &SBanLbl4,   &SBanLbl5,   &STanLbl,
          &STanLbl2,   &STanLbl3,   &SFukuLbl1,   &SFukuLbl2,  &SFukuLbl3,  &SFukuLbl4,  &SFukuLbl5,
          &SUmarenLbl, &SWakurenLbl, &S3renLbl,   &SWideLbl1,  &SWideLbl2,  &SWideLbl3};
}

std::array<ui::TLabel*, 6> TSeisekiTab::PayoutLines() {
  return {&SUmarenLbl, &SWakurenLbl, &S3renLbl, &SWideLbl1, &SWideLbl2, &SWideLbl3};
}

void TSeisekiTab::SetInitialState() {
  SetGridHeader(SShutsuGrid, {"日付", "曜", " R数", "主なレース", "主なレース", "主なレース"});
  for (ui::TLabel* label : SummaryLabels()) label->SetCaption("");
  // Emptying a caption leaves the hint standing, so the hints are cleared on their own.
  for (ui::TLabel* line : PayoutLines()) line->Hint.clear();
}

}  // namespace tavrin
