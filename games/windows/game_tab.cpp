/*
 * Builds the paper-owner game's page: places the controls, gives them their captions and fonts,
 * and puts them into their starting state. The constructor does the fixed part in one pass and
 * ends by laying out the small list buttons and binding the handlers. SetInitialState is a
 * separate step that the constructor does not run, so a caller must run it to get headers, default
 * ticks and blank lists. Positions are plain pixel numbers relative to the parent control, so
 * moving one block means adjusting its caption and its button row too.
 */
#include "games/windows/game_tab.h"

#include <utility>

#include "core/grid_layout.h"

namespace tavrin {

// The controls already exist when this body runs, since their initializers in the class build them
// in order of declaration. GamePage takes sheet_ as its parent there, so sheet_ must stay declared
// ahead of it.
TGameTab::TGameTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  GamePage.SetBounds(2, 2, 994, 636);
  PogSht.Caption = "ペーパーオーナーゲーム";
  PogSht.Color = ui::clGreen;
  NewGameBtn.Caption = "新規ゲーム";
  NewGameBtn.Hint = "新しいゲームファイル（お気に入りファイル）を作成します。";
  NewGameBtn.ShowHint = true;
  NewGameBtn.SetBounds(4, 4, 160, 22);
  const std::pair<ui::TLabel*, const char*> caps[] = {{&fileCap_, "ゲームファイル名"}, {&teamCap_, "チーム名"},
                                                      {&umaCap_, "競走馬"},           {&kishuCap_, "騎手"},
                                                      {&chouCap_, "調教師"},          {&shubobaCap_, "種牡馬"}};
  for (const auto& [cap, text] : caps) {
    cap->SetCaption(text);
    cap->Font.Color = ui::clWhite;
  }
  fileCap_.Left = 4;
  fileCap_.Top = 32;
  GFileLst.SetBounds(4, 48, 160, 172);
  teamCap_.Left = 4;
  teamCap_.Top = 226;
  GTeamLst.SetBounds(4, 242, 160, 358);
  GFileNameLbl.Font.Color = ui::clWhite;
  GFileNameLbl.Font.Style = ui::fsBold;
  GFileNameLbl.Left = 172;
  GFileNameLbl.Top = 6;
  rulePnl_.SetBounds(172, 24, 344, 110);
  ruleCap_.Left = 8;
  ruleCap_.Top = 6;
  ruleCap_.SetCaption("ゲームルール");
  // The widths leave two pixels between radios: 84 + 92 = 176 and the next starts at 178, 178 + 82
  // = 260 and the next starts at 262. The last ends at 342, inside the panel's 344.
  const struct {
    ui::TRadioButton* radio;
    const char* caption;
    int left, width;
  } rules[] = {{&GKachikuraChk, "勝ち鞍数勝負", 84, 92}, {&GShoukinChk, "総賞金勝負", 178, 82}, {&GOkiniChk, "お気に入り", 262, 80}};
  for (const auto& r : rules) {
    r.radio->Caption = r.caption;
    r.radio->SetBounds(r.left, 4, r.width, 17);
  }
  const std::pair<ui::TCheckBox*, const char*> kinds[] = {
      {&GUmaChk, "競走馬"}, {&GKishuChk, "騎手"}, {&GChouChk, "調教師"}};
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
  GKikanBtn.Caption = "設定";
  GKikanBtn.SetBounds(262, 17, 54, 22);
  GRankingBtn.Caption = "ランキング";
  GRankingBtn.Hint = "ゲームの経過（結果）が見られます。";
  GRankingBtn.ShowHint = true;
  GRankingBtn.SetBounds(406, 136, 100, 20);
  umaCap_.Left = 172;
  umaCap_.Top = 140;
  // The 29 rows are one header, 27 member rows and the blank spare row 28 that SetInitialState
  // selects. The other grids follow the same sum: 12 for ten jockeys, 9 for seven trainers, 7 for
  // five stallions.
  LayOutGrid(GUmaGrid, {168, 25, 25, 60, 32}, 29);
  GUmaGrid.SetBounds(172, 158, 334, 440);
  kishuCap_.Left = 520;
  kishuCap_.Top = 6;
  LayOutGrid(GKishuGrid, {117, 31, 31, 66}, 12);
  GKishuGrid.SetBounds(520, 24, 270, 194);
  chouCap_.Left = 520;
  chouCap_.Top = 224;
  LayOutGrid(GChouGrid, {117, 31, 31, 66}, 9);
  GChouGrid.SetBounds(520, 242, 270, 146);
  shubobaCap_.Left = 520;
  shubobaCap_.Top = 394;
  LayOutGrid(GShubobaGrid, {314}, 7);
  GShubobaGrid.SetBounds(520, 412, 338, 114);
  for (ui::TStringGrid* g : {&GUmaGrid, &GShubobaGrid, &GKishuGrid, &GChouGrid})
    g->FixedColor = ui::RGB(176, 192, 255);
  LayOutButtons();
  BindHandlers();
}

// Places a run of small buttons from left to right. The captions are matched to the buttons by
// position, so both lists must have the same length.
void TGameTab::LayOutButtons() {
  const auto row = [](std::initializer_list<ui::TButton*> buttons, std::initializer_list<const char*> captions, int left,
                      int top) {
    auto caption = captions.begin();
    for (ui::TButton* b : buttons) {
      b->Caption = *caption++;
      // The size counts bytes: in UTF-8 an arrow or "消" takes 3 and gets width 22, "追加" takes 6
      // and gets 40. The team row thus runs 52 to 92, 94 to 116, 118 to 140 and 142 to 164, ending
      // at the right edge of the team list.
      const int width = b->Caption.size() > 3 ? 40 : 22;
      b->SetBounds(left, top, width, 18);
      left += width + 2;
    }
  };
  row({&GFileUpBtn, &GFileDownBtn, &GFileDelBtn}, {"↑", "↓", "消"}, 96, 29);
  row({&GTeamAddBtn, &GTeamUpBtn, &GTeamDownBtn, &GTeamDelBtn}, {"追加", "↑", "↓", "消"}, 52, 223);
  row({&GUmaAddBtn, &GUmaUpBtn, &GUmaDownBtn, &GUmaDelBtn}, {"追加", "↑", "↓", "消"}, 226, 137);
  row({&GKishuAddBtn, &GKishuUpBtn, &GKishuDownBtn, &GKishuDelBtn}, {"追加", "↑", "↓", "消"}, 566, 3);
  row({&GChouAddBtn, &GChouUpBtn, &GChouDownBtn, &GChouDelBtn}, {"追加", "↑", "↓", "消"}, 566, 221);
  row({&GShubobaAddBtn, &GShubobaUpBtn, &GShubobaDownBtn, &GShubobaDelBtn}, {"追加", "↑", "↓", "消"}, 566, 391);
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
  GOkiniChk.SetChecked(true);
  GUmaChk.SetChecked(true);
  GKishuChk.SetChecked(false);
  GChouChk.SetChecked(false);
  // The casts give the braced list one element type; a label pointer beside button pointers would
  // not compile.
  for (ui::TControl* c : {static_cast<ui::TControl*>(&GKikanLbl), static_cast<ui::TControl*>(&GKikanBtn),
                          static_cast<ui::TControl*>(&GRankingBtn)})
    c->Enabled = false;
  const std::pair<ui::TStringGrid*, int> rows[] = {
      {&GUmaGrid, 28}, {&GShubobaGrid, 6}, {&GKishuGrid, 11}, {&GChouGrid, 8}};
  for (const auto& [grid, row] : rows) {
    grid->SetRow(row);
    // Set after the row, so that the first member row is on top even if selecting the bottom row
    // has scrolled the grid.
    grid->SetTopRow(1);
  }
}

}  // namespace tavrin
