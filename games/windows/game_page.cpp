/*
 * Puts the game state on the game tab and opens the windows of the members picked there. Loading
 * runs from the list of games to one game: LoadGame clears the old teams, reads the game as a
 * value, applies it to the shared state only if it was read whole, then sets the rule controls and
 * shows the top team. A team's roster needs the place of its record, so FindSelectedTeam runs
 * before ShowTeamRoster whenever another team is selected. Most functions do nothing without the
 * tab, and UIReadyGuard brackets changes that the page's own handlers should not act on.
 */
#include "games/windows/game_page.h"

#include <string>
#include <vector>

#include "core/folders.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "explorers/windows/entry.h"
#include "games/game_dates.h"
#include "games/game_files.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "games/stallion_number.h"
#include "home/windows/entry.h"
#include "store/windows/store_faults_run.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// Null while there is no main form, so callers test it before touching a control.
TGameTab* Tab() { return MainForm ? MainForm->GameTab : nullptr; }

// The six controls that a contest game uses.
std::vector<ui::TControl*> RuleControls(TGameTab& t) {
  // The three rule boxes are not among them: switching this group on or off leaves the choice of
  // rule itself alone.
  return {&t.GRankingBtn, &t.GUmaChk, &t.GKishuChk, &t.GChouChk, &t.GKikanLbl, &t.GKikanBtn};
}

// With fromFlags false all three boxes are unticked but the flags keep their values, so a later
// call with true brings the ticks back.
void TickKinds(TGameTab& t, bool fromFlags) {
  t.GUmaChk.SetChecked(fromFlags && GUmaFlag == "1");
  t.GKishuChk.SetChecked(fromFlags && GKishuFlag == "1");
  t.GChouChk.SetChecked(fromFlags && GChouFlag == "1");
}

// The page part of loading a game: the rule controls from the game state.
void ShowGameRules(TGameTab& t) {
  UIReadyGuard setting;
  TickKinds(t, true);
  // A rule other than "3" and "1" is shown as rule "2". DisableGameRules also takes away the ticks
  // set just above.
  if (GameRule == "3") {
    t.GOkiniChk.SetChecked(true);
    DisableGameRules();
  } else {
    (GameRule == "1" ? t.GShoukinChk : t.GKachikuraChk).SetChecked(true);
    EnableGameRules();
  }
}

// Forgets the loaded game's teams.
void ClearTeams(TGameTab& t) {
  t.GTeamLst.Items.Clear();
  TeamCount = 0;
  TeamNames.clear();
  TeamNumbers.clear();
  SelTeam = 0;
  // Without this the offset of the previous game's team would stay behind; 0 means that no record
  // is read or written.
  TeamRecOffset = 0;
}

// The top team of game selected and its roster shown.
void ShowTopTeam(TGameTab& t, const GameChoice& game) {
  if (t.GTeamLst.Items.Count() > 0) t.GTeamLst.SetItemIndex(0);
  SelTeam = 0;
  ShowTeamRoster(game, FindSelectedTeam(game, ChosenTeam()));
}

}  // namespace

void GamePageChanged() {
  TGameTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->GFileLst);
  for (ui::TStringGrid* grid : {&t->GUmaGrid, &t->GShubobaGrid, &t->GKishuGrid, &t->GChouGrid}) {
    // Row 0 and the last row are left as they are; only the rows between them are blanked.
    for (int row = 1; row < grid->RowCount() - 1; ++row) {
      for (int col = 0; col < grid->ColCount(); ++col) grid->SetCells(col, row, " ");
    }
  }
  RepaintMainWindow();
  if (!sys::FileExists(GameFileListPath())) {
    ShowMessage({"タヴリンゲームページへようこそおいでくださいました。", "ここでは、お気に入りの馬・騎手のリストを登録したり",
                 "大勢でペーパーオーナーゲームを楽しめます。", "まずは、左上の「新規ゲーム」ボタンを押して",
                 "ゲームファイル（お気に入りファイル）をお作りください。"});
    FocusIfVisible(t->NewGameBtn);
  }
  // Runs after the welcome message too: with no game chosen, LoadGame blanks the name label and
  // disables the rule controls.
  LoadGameList();
  LoadGame(ChosenGame());
}

void LoadGameList() {
  TGameTab* t = Tab();
  if (t) t->GFileLst.Items.Clear();
  // The state is read even without the tab; only filling the list box needs it.
  const FileFault fault = ReadGameList();
  if (fault.Failed()) ShowErrorBox(fault.Text());
  if (!t) return;
  for (const std::string& name : GameNames) t->GFileLst.Items.Add(name);
  // A caller that wants another game selected sets the index after this call, as LoadGameAt and
  // RenameGame do.
  if (GameCount > 0) t->GFileLst.SetItemIndex(0);
}

void LoadGame(const GameChoice& game) {
  TGameTab* t = Tab();
  if (!t) return;
  // Cleared before any early return below, so the teams of the previous game never stay beside
  // another game's name.
  ClearTeams(*t);
  if (!game.Chosen()) {
    t->GFileNameLbl.SetCaption("");
    DisableGameRules();
    ShowTopTeam(*t, game);
    return;
  }
  t->GFileNameLbl.SetCaption(game.name);
  const LoadedGame loaded = ReadGame(game.number);
  if (loaded.fault.Failed()) {
    // Nothing of a game that cannot be read whole is shown.
    ShowErrorBox(loaded.fault.Text());
    DisableGameRules();
    // The teams were cleared above, so there is no record to look up and FindSelectedTeam is
    // passed over.
    ShowTeamRoster(game, ChosenTeam());
    return;
  }
  // Fills TeamNames, the rule, the flags and the period, which the lines below read.
  ApplyLoadedGame(loaded);
  for (const std::string& name : TeamNames) t->GTeamLst.Items.Add(name);
  ShowGameRules(*t);
  ShowTopTeam(*t, game);
}

void SaveGameFile(const GameChoice& game) {
  const GameSave save = WriteLoadedGameFile(game);
  // The tick follows the flag even when the write failed, since box and state must agree whatever
  // became of the file.
  if (save.horsesTicked) {
    if (TGameTab* t = Tab()) {
      UIReadyGuard ticking;
      t->GUmaChk.SetChecked(true);
    }
  }
  if (save.fault.Failed()) ShowErrorBox(save.fault.Text());
}

TeamChoice FindSelectedTeam(const GameChoice& game, TeamChoice team) {
  const TeamRecordPlace place = FindTeamRecord(game, team);
  // The offset is kept twice: in the shared state for later commands on this team, and in the
  // returned value for the caller's roster.
  TeamRecOffset = team.recordOffset = place.offset;
  if (place.fault.Failed()) {
    ShowErrorBox(place.fault.Text());
  } else if (place.missing) {
    ShowMessage({"チーム「" + team.name + "」のデータが、チームファイルに見つかりません。",
                 "このチームのメンバーは表示も変更もできません。"});
  }
  return team;
}

void EnableGameRules() {
  TGameTab* t = Tab();
  if (!t) return;
  for (ui::TControl* c : RuleControls(*t)) c->Enabled = true;
  t->GKikanLbl.SetCaption(GameKikanText(GKikanStart, GKikanEnd));
  TickKinds(*t, true);
  t->PogSht.Invalidate();
}

void DisableGameRules() {
  TGameTab* t = Tab();
  if (!t) return;
  for (ui::TControl* c : RuleControls(*t)) c->Enabled = false;
  // Only the label changes. GKikanStart and GKikanEnd keep the period, and EnableGameRules shows
  // it again.
  t->GKikanLbl.SetCaption(kKikanHint);
  TickKinds(*t, false);
  t->PogSht.Invalidate();
}

bool CheckGameAndTeam(const GameChoice& game, const TeamChoice& team) {
  if (game.Chosen() && team.Chosen()) return true;
  if (!game.Chosen()) {
    ShowMessage({"まだ、ゲームファイルが作成されていません。", "まず、画面左上の「新規ゲーム」ボタンをお押しになって",
                 "ゲームファイルをお作りください。", "そのあと、このボタンを押すとお気に入りの競走馬を", "登録できます。"});
  } else {
    ShowMessage({"まだ、チームが作成されていません。", "まず、画面左のチーム名リスト「追加」ボタンをお押しに",
                 "なってチームをお作りください。", "そのあと、このボタンを押すとお気に入りの競走馬を",
                 "チームに登録できます。"});
  }
  return false;
}

void OpenTeamUma() {
  // Rows count from 1 under the heading row, and the member arrays are indexed by that same row
  // number without subtracting 1.
  if (!UIReady || SelUmaRow < 1 || SelUmaRow > 27) return;
  const std::size_t row = static_cast<std::size_t>(SelUmaRow);
  if (NormalizeName(TeamUmaName[row]).empty()) return;
  CallLink(HomeEntry.OpenUmaWindow, TeamUmaName[row], TeamUmaId[row]);
}

void OpenTeamKishu() {
  if (!UIReady || SelKishuRow < 1 || SelKishuRow > 10) return;
  const std::size_t row = static_cast<std::size_t>(SelKishuRow);
  // The name only tells an empty slot from a filled one; the window is opened by the code.
  if (NormalizeName(TeamKishuName[row]).empty()) return;
  CallLink(HomeEntry.OpenKishuWindow, TeamKishuCode[row]);
}

void OpenTeamChou() {
  if (!UIReady || SelChouRow < 1 || SelChouRow > 7) return;
  const std::size_t row = static_cast<std::size_t>(SelChouRow);
  if (NormalizeName(TeamChouName[row]).empty()) return;
  CallLink(HomeEntry.OpenChouWindow, TeamChouCode[row]);
}

void OpenTeamShuboba() {
  if (!UIReady || SelShubobaRow < 1 || SelShubobaRow > 5) return;
  const std::size_t row = static_cast<std::size_t>(SelShubobaRow);
  if (NormalizeName(TeamShubobaName[row]).empty()) return;
  std::string number;
  {
    UIReadyGuard opening;
    bool damaged = false;
    DoAndTellStoreFaults([&] {
      StoreFaults faults;
      number = StallionBreedingNumber(TeamShubobaName[row], TeamShubobaCode[row], faults);
      // Copied out because faults itself goes back to DoAndTellStoreFaults, which tells the user
      // about it.
      damaged = faults.Any();
      return faults;
    });
    // After damage an empty number does not prove that the stallion is unregistered, so the
    // message below would mislead.
    if (damaged) return;
    // A stallion window already open on this number is only brought to the front; one that is
    // closed or shows another stallion gets the new name and number.
    if (number.empty()) {
      ShowMessage({"この種牡馬のデータは、登録されていません。"});
    } else if (CallLink(ExplorersEntry.ShubobaOpen) && CallLink(ExplorersEntry.ShubobaCode) == number) {
      CallLink(ExplorersEntry.BringShubobaToFront);
    } else {
      CallLink(ExplorersEntry.ShowShuboba, 1, TeamShubobaName[row], number);
    }
  }
}

}  // namespace tavrin
