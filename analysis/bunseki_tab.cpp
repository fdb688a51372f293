/*
 * Lays out both panels with one routine and empties their results together.
 */
#include "analysis/bunseki_tab.h"

namespace tavrin {

namespace {

// The lower panel lies this far below the upper one.
constexpr int kPanel2Offset = 303;

// Only top differs between the panels. The memo and list end at top + 296, so the upper panel
// stops 7 above 303, where the lower one starts.
void LayOutPanel(ui::TButton& button, ui::TMemo& memo, ui::TListBox& races, int top) {
  button.Caption = "分析";
  button.SetBounds(904, top + 136, 80, 28);
  memo.ReadOnly = true;
  memo.ScrollBars = ui::ssVertical;
  memo.SetBounds(4, top + 176, 640, 120);
  races.SetBounds(652, top + 176, 342, 120);
}

}  // namespace

TBunsekiTab::TBunsekiTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  LayOutPanel(BunsekiBtn, BKekkaMemo, BRaceLst, 0);
  LayOutPanel(BunsekiBtn2, BKekkaMemo2, BRaceLst2, kPanel2Offset);
}

void TBunsekiTab::ClearResults() {
  for (ui::TMemo* memo : {&BKekkaMemo, &BKekkaMemo2}) memo->Lines.Clear();
  for (ui::TListBox* races : {&BRaceLst, &BRaceLst2}) races->Items.Clear();
}

}  // namespace tavrin
