/*
 * Builds the look of the game tab and its starting content. The constructor sets places, sizes,
 * fixed captions and grid layouts; SetInitialState then fills in headers, ticks and selected rows,
 * and relies on the grids being laid out already.
 */
#include "games/game_tab.h"

#include <utility>

#include "core/grid_layout.h"

namespace tavrin {

// sheet_ must stay declared ahead of GamePage, whose initializer reads it; likewise each page,
// panel or group box ahead of the controls that take its address as parent.
TGameTab::TGameTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  GamePage.SetBounds(2, 2, 994, 636);
  PogSht.Caption = "ペーパーオーナーゲーム";
  PogSht.Color = ui::clGreen;
  GFileLst.SetBounds(4, 24, 160, 196);
  GTeamLst.SetBounds(4, 240, 160, 360);
  GFileNameLbl.Font.Color = ui::clWhite;
  GFileNameLbl.Font.Style = ui::fsBold;
  GFileNameLbl.Left = 172;
  GFileNameLbl.Top = 6;
  rulePnl_.SetBounds(172, 24, 340, 110);
  ruleCap_.Left = 8;
  ruleCap_.Top = 6;
  ruleCap_.SetCaption("ゲームルール");
  GOkiniChk.Caption = "お気に入り";
  GOkiniChk.SetBounds(110, 4, 110, 17);
  const std::pair<ui::TCheckBox*, const char*> kinds[] = {
      {&GUmaChk, "競走馬"}, {&GKishuChk, "騎手"}, {&GChouChk, "調教師"}};
  // The boxes start at 8, 94 and 180: each is 80 wide with a gap of 6.
  int left = 8;
  for (const auto& [box, caption] : kinds) {
    box->Caption = caption;
    box->SetBounds(left, 30, 80, 17);
    left += 86;
  }
  kikanGrp_.Caption = "集計期間";
  kikanGrp_.SetBounds(8, 54, 324, 48);
  GKikanLbl.Left = 8;
  GKikanLbl.Top = 22;
  GKikanLbl.Enabled = false;
  LayOutGrid(GUmaGrid, {168, 25, 25, 60, 32}, 29);
  GUmaGrid.SetBounds(172, 142, 334, 440);
  // 12 rows are the header, the ten jockeys of TeamKishuName and a blank bottom row.
  LayOutGrid(GKishuGrid, {117, 31, 31, 66}, 12);
  GKishuGrid.SetBounds(520, 24, 270, 194);
  LayOutGrid(GChouGrid, {117, 31, 31, 66}, 9);
  GChouGrid.SetBounds(520, 226, 270, 146);
  LayOutGrid(GShubobaGrid, {314}, 7);
  GShubobaGrid.SetBounds(520, 380, 338, 114);
  for (ui::TStringGrid* g : {&GUmaGrid, &GShubobaGrid, &GKishuGrid, &GChouGrid})
    g->FixedColor = ui::RGB(176, 192, 255);
}

void TGameTab::SetInitialState() {
  SetGridHeader(GUmaGrid, {" 馬名", " 戦", " 勝", " 総賞金", "出走"});
  SetGridHeader(GShubobaGrid, {" 種牡馬名"});
  SetGridHeader(GKishuGrid, {" 騎手名", " 戦", " 勝", " 総賞金"});
  SetGridHeader(GChouGrid, {" 調教師名", " 戦", " 勝", " 総賞金"});
  GFileNameLbl.SetCaption("");
  GKikanLbl.SetCaption("（右の設定ボタンで設定できます）");
  GFileLst.Items.Clear();
  GTeamLst.Items.Clear();
  // These ticks mirror the defaults in ResetGameState: rule "3", horses "1", jockeys and trainers
  // "0".
  GOkiniChk.SetChecked(true);
  GUmaChk.SetChecked(true);
  GKishuChk.SetChecked(false);
  GChouChk.SetChecked(false);
  const std::pair<ui::TStringGrid*, int> rows[] = {
      {&GUmaGrid, 13}, {&GShubobaGrid, 6}, {&GKishuGrid, 11}, {&GChouGrid, 8}};
  for (const auto& [grid, row] : rows) grid->SetRow(row);
}

}  // namespace tavrin
