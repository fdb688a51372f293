/*
 * Shows the ranking window and counts the ranking when it first becomes active. FormShow blanks
 * the window and clears RankComputed; FormActivate then starts CountRanking, which reads the team
 * file, ranks the teams, fills the grid and decides whether the award button is enabled. The
 * result stays in RankTable, from which HyoushouBtnClick takes the winner. The rule, flags and
 * period come from the loaded game's shared state, so that game must be the one passed in.
 */
#include "games/windows/rank_form.h"

#include <memory>
#include <optional>
#include <string>

#include "core/dates.h"
#include "core/grid_layout.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/wait.h"
#include "core/window_placement.h"
#include "games/game_edits.h"
#include "games/game_file_checks.h"
#include "games/game_files.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "games/windows/hyoushou_form.h"
#include "store/windows/store_faults_run.h"

namespace tavrin {
namespace {

// Row 0 is the header, rows 1 to 25 take teams, and row 26 is the blank bottom row that RestGrid
// selects.
constexpr int kShownRows = 27;

// What the ranking needs of game, the loaded one; nothing when no game is
// chosen or its team file cannot be read (the error box shown).
std::optional<RankingGame> ReadRankingGame(const GameChoice& game) {
  if (!game.Chosen()) return std::nullopt;
  std::string teamFile;
  const FileFault fault = ReadSoundTeamFile(TeamFilePath(game.number), teamFile);
  if (fault.Failed()) {
    ShowErrorBox(fault.Text());
    return std::nullopt;
  }
  return LoadedRankingGame(std::move(teamFile));
}

// Expects a yyyymmdd date and keeps leading zeros: "20240107" becomes "2024年01月07日". A string
// shorter than six characters would make substr throw.
std::string DayText(const std::string& d) {
  return d.substr(0, 4) + "年" + d.substr(4, 2) + "月" + d.substr(6, 2) + "日";
}

}  // namespace

TGRankForm::TGRankForm() : ui::TForm("TGRankForm") {
  Caption = "ランキング発表";
  Color = ui::clGreen;
  SetClientWidth(466);
  SetClientHeight(536);
  KeyPreview = true;
  headPnl_.Color = ui::RGB(255, 255, 192);
  headPnl_.SetBounds(8, 8, 450, 30);
  GFileNameLbl.Font.Height = 16;
  GFileNameLbl.Font.Style = ui::fsBold;
  GFileNameLbl.Left = 10;
  GFileNameLbl.Top = 6;
  HyoushouBtn.Caption = "表彰式";
  HyoushouBtn.SetBounds(370, 46, 88, 26);
  for (ui::TLabel* l : {&RuleLbl, &RUmaLbl, &RKishuLbl, &RChouLbl}) {
    l->Font.Color = ui::clWhite;
    l->Top = 50;
  }
  RuleLbl.Font.Style = ui::fsBold;
  RuleLbl.Left = 8;
  RUmaLbl.Left = 140;
  RKishuLbl.Left = 210;
  RChouLbl.Left = 266;
  KikanGrp.Caption = "集計期間";
  KikanGrp.Font.Color = ui::clWhite;
  KikanGrp.SetBounds(8, 76, 450, 40);
  KikanLbl.Font.Color = ui::clWhite;
  KikanLbl.Left = 12;
  KikanLbl.Top = 18;
  LayOutGrid(RankGrid, {60, 152, 54, 54, 108}, kShownRows);
  RankGrid.Font.Name = "ＭＳ ゴシック";
  RankGrid.SetBounds(8, 124, 450, 372);
  HidukeLbl.Font.Color = ui::clWhite;
  HidukeLbl.Left = 8;
  HidukeLbl.Top = 510;
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.SetBounds(378, 504, 80, 26);
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = ui::mrCancel;
  SetGridHeader(RankGrid, {"　順位", "　チーム名", "　戦", "　勝", "　総賞金"});
  HyoushouBtn.OnClick = [this] { HyoushouBtnClick(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnClick = HidukeLbl.OnClick = [this] { FormClick(); };
}

// Selecting the bottom row may scroll the grid down to it, so the top row is set afterwards.
void TGRankForm::RestGrid() {
  RankGrid.SetRow(RankGrid.RowCount() - 1);
  RankGrid.SetTopRow(1);
}

void TGRankForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  // Without a main form or game tab the name and period labels keep their former captions.
  if (MainForm && MainForm->GameTab) {
    GFileNameLbl.SetCaption(MainForm->GameTab->GFileNameLbl.Caption);
    KikanLbl.SetCaption(MainForm->GameTab->GKikanLbl.Caption);
  }
  RuleLbl.SetCaption(GameRule == "1" ? "「総賞金勝負」" : "「勝ち鞍数勝負」");
  RUmaLbl.SetCaption(std::string(GUmaFlag == "1" ? "○" : "×") + "競走馬");
  RKishuLbl.SetCaption(std::string(GKishuFlag == "1" ? "○" : "×") + "騎手");
  RChouLbl.SetCaption(std::string(GChouFlag == "1" ? "○" : "×") + "調教師");
  // Stays disabled until CountRanking succeeds, so no award can be started from a RankTable left
  // by an earlier ranking.
  HyoushouBtn.Enabled = false;
  HidukeLbl.SetCaption("");
  // Undoes the growth a longer ranking may have caused, before the team rows are blanked.
  RankGrid.SetRowCount(kShownRows);
  for (int row = 1; row < kShownRows - 1; ++row) {
    for (int col = 0; col < 5; ++col) RankGrid.SetCells(col, row, "");
  }
  RestGrid();
  RankComputed = false;
}

void TGRankForm::FormActivate() {
  if (RankComputed) return;
  // Set before the counting starts, because repainting, pumping messages or closing a message
  // window can activate the form again, and that must not start a second count. It also stays set
  // when the game cannot be read, so a new attempt needs the window to be shown again.
  RankComputed = true;
  // The damage met, told once after the busy window; the ranking shows the
  // whole races' figures, and is counted again once the damage is mended.
  std::vector<std::string> missing;
  DoAndTellStoreFaults([&] { return CountRanking(missing); });
  if (!missing.empty()) {
    ShowMessage({"チーム「" + missing.front() + "」などのデータが、チームファイルに見つかりません。",
                 "これらのチームは成績なしで順位をつけています。"});
  }
}

StoreFaults TGRankForm::CountRanking(std::vector<std::string>& missing) {
  Repaint();
  // The count can run more than once for one activation, and names from the earlier run must not
  // remain.
  missing.clear();
  // Declared outside the block so that the result outlives the busy window, which closes at the
  // end of the block.
  std::optional<Ranking> ranked;
  {
    WaitScope busy("ランキングを集計しています");
    const std::optional<RankingGame> game = ReadRankingGame(Game);
    // Leaves the grid blank and the award button disabled, and reports no store damage;
    // ReadRankingGame has already shown any file error.
    if (!game) return {};
    // Called with each day's date as the ranking proceeds; the pump lets the new caption be
    // painted during the long count.
    ranked = RankTeams(*game, [this](const std::string& day) {
      HidukeLbl.SetCaption(DayText(day) + "の成績を集計しています");
      WaitPump();
    });
  }
  const Ranking& ranking = *ranked;
  RankTable = ranking.teams;
  const std::vector<std::array<std::string, 5>> rows = RankingRows(RankTable);
  // The header needs a row of its own: 30 result rows make a row count of 31. It has to grow
  // before the cells below are written.
  if (rows.size() > 25) RankGrid.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (int col = 0; col < 5; ++col) RankGrid.SetCells(col, static_cast<int>(i + 1), rows[i][static_cast<std::size_t>(col)]);
  }
  RestGrid();
  HidukeLbl.SetCaption(RankingStatus(ranking, GKikanStart));
  // No award from figures that left a damaged race out.
  HyoushouBtn.Enabled = TodayStr >= GKikanEnd && !ranking.faults.Any();
  missing = ranking.missing;
  return ranking.faults;
}

void TGRankForm::FormClick() {
  TojiruBtn.SetFocus();
  RestGrid();
}

void TGRankForm::HyoushouBtnClick() {
  if (!UIReady) return;
  RestGrid();
  const std::vector<std::string> refusal = AwardRefusal(RankTable);
  if (!refusal.empty()) {
    ShowMessage(refusal);
  } else {
    auto award = std::make_unique<THyoushouForm>();
    award->Over = this;
    // RankTable is in ranking order, so its first entry is the winner; the empty test is needed
    // because front() on an empty vector is undefined.
    award->Team = RankTable.empty() ? "" : RankTable.front().name;
    award->ShowModal();
    Repaint();
  }
  TojiruBtn.SetFocus();
}

void ShowRankForm(const GameChoice& game) {
  auto form = std::make_unique<TGRankForm>();
  // Must be set before ShowModal, as the activation during it already reads Game.
  form->Game = game;
  form->ShowModal();
  RepaintMainWindow();
}

}  // namespace tavrin
