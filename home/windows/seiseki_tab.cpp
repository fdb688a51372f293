/*
 * Lays out the results tab in fixed pixels and joins its controls to the page. The constructor
 * places the day list above the race grid on the left and the white summary panel on the right,
 * then wires the events; SetInitialState afterwards writes the header and blanks the texts.
 * Handlers hold almost no logic: they pass on to free functions of the page, which read and fill
 * these controls.
 */
#include "home/windows/seiseki_tab.h"

#include <utility>

#include "core/grid_layout.h"
#include "core/shared_files.h"

namespace tavrin {

// The year box's close-up handler captures this, so the object must stay at its address while the
// box can raise events.
TSeisekiTab::TSeisekiTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  SSeirekiBox.Style = ui::csDropDownList;
  SSeirekiBox.DropDownCount = 20;
  SSeirekiBox.Hint = "読み込みたい成績表の西暦を選択します。";
  SSeirekiBox.SetBounds(4, 5, 90, 21);
  STourokuBtn.Caption = "データ更新";
  STourokuBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";
  STourokuBtn.SetBounds(904, 3, 90, 24);
  for (ui::TControl* c : {static_cast<ui::TControl*>(&SSeirekiBox), static_cast<ui::TControl*>(&STourokuBtn)})
    c->ShowHint = true;
  // The six columns take 34+16+34+3*178 = 618 of the grid's 642 pixels.
  LayOutGrid(SShutsuGrid, {34, 16, 34, 178, 178, 178}, 23);
  SShutsuGrid.Font.Name = "ＭＳ ゴシック";
  SShutsuGrid.SetBounds(4, 32, 642, 342);
  dayHintLbl_.SetCaption("上のリストをクリックすると、下のリストに、その日のレースが表示されます。");
  dayHintLbl_.Font.Color = ui::clWhite;
  dayHintLbl_.Left = 4;
  dayHintLbl_.Top = 378;
  LayOutGrid(SRaceGrid, {196, 196, 196}, 13);
  // A row is a race number and a column a venue, so a single cell has to be selectable, not the
  // whole row.
  SRaceGrid.Options &= ~ui::goRowSelect;
  SRaceGrid.Font.Name = "ＭＳ ゴシック";
  SRaceGrid.SetBounds(4, 396, 594, 214);
  raceHintLbl_.SetCaption("レース名を２回クリックすると、詳しい成績が見られます。");
  raceHintLbl_.Font.Color = ui::clWhite;
  raceHintLbl_.Left = 4;
  raceHintLbl_.Top = 614;
  summaryPnl_.SetBounds(652, 32, 342, 360);
  summaryPnl_.Color = ui::clWhite;
  summaryPnl_.BevelOuter = ui::bvLowered;
  const std::pair<ui::TLabel*, int> lines[] = {{&SHidukeLbl, 6}, {&SRNameLbl, 24}, {&SRCourseLbl, 42}};
  for (const auto& [label, top] : lines) {
    label->Left = 8;
    label->Top = top;
  }
  ui::TLabel* chaku[] = {&SChakuLbl1, &SChakuLbl2, &SChakuLbl3, &SChakuLbl4, &SChakuLbl5};
  ui::TLabel* ban[] = {&SBanLbl1, &SBanLbl2, &SBanLbl3, &SBanLbl4, &SBanLbl5};
  // Five finishers, 18 pixels apart: tops 66, 84, 102, 120 and 138.
  for (int i = 0; i < 5; ++i) {
    chaku[i]->Left = 8;
    chaku[i]->Top = 66 + 18 * i;
    ban[i]->Left = 152;
    ban[i]->Top = 66 + 18 * i;
  }
  // Paired by index with payouts below, so both lists must keep the same order and length. The
  // last line starts in the second column, at 112.
  const std::pair<int, int> payoutPlaces[] = {{8, 162},   {112, 162}, {216, 162}, {8, 180},
                                              {112, 180}, {216, 180}, {112, 198}, {216, 198}};
  ui::TLabel* payouts[] = {&STanLbl,   &STanLbl2,  &STanLbl3,  &SFukuLbl1,
                           &SFukuLbl2, &SFukuLbl3, &SFukuLbl4, &SFukuLbl5};
  for (int i = 0; i < 8; ++i) {
    payouts[i]->Left = payoutPlaces[i].first;
    payouts[i]->Top = payoutPlaces[i].second;
  }
  // The six payout lines run from 220 to 310, which leaves the speed line at 334 clear of them.
  int top = 220;
  for (ui::TLabel* line : PayoutLines()) {
    line->Left = 8;
    line->Top = top;
    line->ShowHint = true;
    top += 18;
  }
  SSpeedLbl.Left = 8;
  SSpeedLbl.Top = 334;
  SSpeedLbl.Hint = "１着馬のスピード指数です。";
  SSpeedLbl.ShowHint = true;

  SSeirekiBox.OnSelect = [] { SSeirekiBoxSelect(); };
  // Focus leaves the box once its list closes, so that the arrow keys then move through the days
  // and not the years.
  SSeirekiBox.OnCloseUp = [this] { FocusIfVisible(SShutsuGrid); };
  STourokuBtn.OnClick = [] { STourokuBtnClick(); };
  SShutsuGrid.OnClick = [] { SShutsuGridClick(); };
  SShutsuGrid.OnDblClick = [] { SShutsuGridDblClick(); };
  SShutsuGrid.OnKeyDown = [](ui::Word& key, ui::TShiftState) { SShutsuGridKeyDown(key); };
  // A click event carries no position; the last pointer x is kept here for the page.
  SShutsuGrid.OnMouseMove = [](ui::TShiftState, int x, int) { SeisekiMouseX = x; };
  SRaceGrid.OnClick = [] { SRaceGridClick(); };
  SRaceGrid.OnDblClick = [] { SRaceGridDblClick(); };
  SRaceGrid.OnKeyDown = [](ui::Word& key, ui::TShiftState) { SRaceGridKeyDown(key); };
  sheet_->OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { SeisekiShtMouseDown(); };
}

void TSeisekiTab::SetInitialState() {
  SetGridHeader(SShutsuGrid, {"日付", "曜", " R数", "主なレース", "主なレース", "主なレース"});
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r <= 12; ++r) SRaceGrid.SetCells(c, r, " ");
  for (ui::TLabel* label : SummaryLabels()) label->SetCaption("");
  // SummaryLabels already covers the payout lines' captions; just their hints are left to empty.
  for (ui::TLabel* line : PayoutLines()) line->Hint.clear();
}

}  // namespace tavrin
