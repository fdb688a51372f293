/*
 * Answers the clicks on the game tab: rule and kind boxes, period, ranking, and the two lists with
 * their buttons. A box is handled in two steps: mouse-down changes the game state, ticks the box
 * and saves the game file, and the click then sets the tick from the state again, so the state
 * decides and not the control. A handler changes the state first, saves it next and shows the
 * roster last, because the later steps read what the earlier ones set. While UIReady is clear,
 * handlers change no game data and at most put focus, ticks or selection right.
 */
#include "games/windows/game_settings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "games/windows/game_commands.h"
#include "games/game_dates.h"
#include "games/game_edits.h"
#include "games/game_files.h"
#include "games/windows/game_page.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "games/windows/kikan_in_form.h"
#include "games/windows/rank_form.h"

namespace tavrin {
namespace {

TGameTab* Tab() { return MainForm ? MainForm->GameTab : nullptr; }

// Focus to the main notebook; the page when the handler may act.
TGameTab* BeginOnMainPage() {
  // Focus moves even while UIReady is clear; the null returned then only keeps the caller from
  // changing anything.
  TGameTab* t = Tab();
  if (!t) return nullptr;
  FocusIfVisible(MainForm->MainPage);
  return UIReady ? t : nullptr;
}

void ChooseRule(const std::string& rule) {
  TGameTab* t = BeginOnMainPage();
  if (!t) return;
  GameRule = rule;
  {
    UIReadyGuard checking;
    (rule == "1" ? t->GShoukinChk : rule == "2" ? t->GKachikuraChk : t->GOkiniChk).SetChecked(true);
  }
  const GameChoice game = ChosenGame();
  // Saved before the controls are set: the save may tick the horse box, and DisableGameRules then
  // unticks it for a favourites game.
  SaveGameFile(game);
  if (rule == "3") {
    DisableGameRules();
  } else {
    EnableGameRules();
  }
  // The team is the same as before, so its record is not looked up again.
  ShowTeamRoster(game, ChosenTeam());
}

void ToggleKind(std::string& flag, ui::TCheckBox TGameTab::*box) {
  TGameTab* t = BeginOnMainPage();
  if (!t) return;
  // "0" becomes "1" and any other value "0", so the flag stays one character long.
  flag.assign(1, flag == "0" ? '1' : '0');
  {
    UIReadyGuard ticking;
    (t->*box).SetChecked(flag == "1");
  }
  // The save can undo an untick: with flags "0", "1", "0", unticking the jockeys leaves three "0",
  // and SaveGameFile then ticks the horses.
  SaveGameFile(ChosenGame());
}

// Changes no flag; it only undoes whatever the click did to the tick. Flags are toggled in
// ToggleKind.
void RetickKind(const std::string& flag, ui::TCheckBox TGameTab::*box) {
  TGameTab* t = Tab();
  // A disabled box (a favourites game, or none) stays unticked whatever
  // the flag.
  if (!t || !(t->*box).Enabled) return;
  (t->*box).SetChecked(flag == "1");
}

// Moves entry i of a list (games or teams) to j: the list file first, then
// the names and numbers in memory, then the list box; the selection
// follows it.
void MoveListEntry(const std::string& path, std::vector<std::string>& names, std::vector<std::string>& numbers,
                   ui::TListBox& box, std::int32_t& sel, std::int32_t j) {
  // Copied because sel is a reference to SelGame or SelTeam and is overwritten below. The callers
  // have checked that j lies in the list.
  const std::int32_t i = sel;
  const FileFault fault =
      ApplyFileEdit(path, false, false, [&](std::string_view list) { return ListWithSwap(list, i, j); });
  if (fault.Failed()) {
    ShowErrorBox(fault.Text());
    return;
  }
  // Names and numbers are paired by index, so both are swapped or a name would lead to another
  // entry's files.
  std::swap(names[static_cast<std::size_t>(i)], names[static_cast<std::size_t>(j)]);
  std::swap(numbers[static_cast<std::size_t>(i)], numbers[static_cast<std::size_t>(j)]);
  const std::string upper = box.Items[i];
  box.Items.Set(i, box.Items[j]);
  box.Items.Set(j, upper);
  // Set before the box: a list click handled while UIReady is clear puts the selection back to
  // this value, which must already be j.
  sel = j;
  UIReadyGuard selecting;
  box.SetItemIndex(j);
}

void MoveGame(std::int32_t step) {
  TGameTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->GFileLst);
  // For the top game a step of -1 gives j = -1, which is refused below. The moved game stays the
  // loaded one, so nothing is loaded again.
  const std::int32_t j = SelGame + step;
  if (!UIReady || GameCount <= 0 || j < 0 || j >= GameCount) return;
  MoveListEntry(GameFileListPath(), GameNames, GameNumbers, t->GFileLst, SelGame, j);
}

void MoveTeam(std::int32_t step) {
  TGameTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->GTeamLst);
  const std::int32_t j = SelTeam + step;
  const GameChoice game = ChosenGame();
  if (!UIReady || !game.Chosen() || TeamCount <= 0 || j < 0 || j >= TeamCount) return;
  // Only the list file changes. Records are tied to teams by number, so the team file and
  // TeamRecOffset stay valid.
  MoveListEntry(TeamListPath(game.number), TeamNames, TeamNumbers, t->GTeamLst, SelTeam, j);
}

}  // namespace

void GShoukinChkMouseDown() { ChooseRule("1"); }
void GKachikuraChkMouseDown() { ChooseRule("2"); }
void GOkiniChkMouseDown() { ChooseRule("3"); }

void GShoukinChkClick() {
  TGameTab* t = Tab();
  if (!t) return;
  (GameRule == "1" ? t->GShoukinChk : GameRule == "3" ? t->GOkiniChk : t->GKachikuraChk).SetChecked(true);
}

void GUmaChkMouseDown() { ToggleKind(GUmaFlag, &TGameTab::GUmaChk); }
void GKishuChkMouseDown() { ToggleKind(GKishuFlag, &TGameTab::GKishuChk); }
void GChouChkMouseDown() { ToggleKind(GChouFlag, &TGameTab::GChouChk); }
void GUmaChkClick() { RetickKind(GUmaFlag, &TGameTab::GUmaChk); }
void GKishuChkClick() { RetickKind(GKishuFlag, &TGameTab::GKishuChk); }
void GChouChkClick() { RetickKind(GChouFlag, &TGameTab::GChouChk); }

void GKikanBtnClick() {
  TGameTab* t = Tab();
  if (!t || !UIReady || GameCount <= 0) return;
  // The dialog works on these copies, so leaving it with any result but 1 keeps the game's period
  // as it was.
  GKikanInStart = GKikanStart;
  GKikanInEnd = GKikanEnd;
  {
    auto form = std::make_unique<TGKikanInForm>();
    DialogResult = form->ShowModal();
  }
  RepaintMainWindow();
  FocusIfVisible(MainForm->MainPage);
  if (DialogResult != 1) return;
  GKikanStart = GKikanInStart;
  GKikanEnd = GKikanInEnd;
  t->GKikanLbl.SetCaption(GameKikanText(GKikanStart, GKikanEnd));
  const GameChoice game = ChosenGame();
  SaveGameFile(game);
  // The period decides which races count, so the figures are gathered anew.
  ShowTeamRoster(game, ChosenTeam());
}

void GRankingBtnClick() {
  TGameTab* t = BeginOnMainPage();
  if (!t || GameCount <= 0) return;
  if (TeamCount <= 0) {
    ShowMessage({"参加チームがありません。", "画面左側・チーム名リストの「追加」ボタンを押して", "チームを作ってください。"});
    return;
  }
  if (GKikanStart == "00000000") {
    ShowMessage({"ゲームの集計期間（開催期間）を設定してください。"});
    return;
  }
  const std::pair<ui::TStringGrid*, int> rows[] = {
      {&t->GUmaGrid, 28}, {&t->GShubobaGrid, 6}, {&t->GKishuGrid, 11}, {&t->GChouGrid, 8}};
  // Each row is one past the last member row: 27 horses give 28, 5 stallions 6, 10 jockeys 11 and
  // 7 trainers 8. OpenTeamUma and its siblings turn such a row down.
  for (const auto& [grid, row] : rows) grid->SetRow(row);
  ShowRankForm(ChosenGame());
}

void GFileLstClick() {
  TGameTab* t = Tab();
  if (!t) return;
  if (!UIReady) {
    // The box has already moved to the clicked entry; this puts it back on the loaded game.
    if (GameCount > 0) t->GFileLst.SetItemIndex(SelGame);
    RepaintMainWindow();
    return;
  }
  const std::int32_t picked = t->GFileLst.ItemIndex();
  if (picked < 0) return;
  // A click on the game already loaded means rename, a click on any other loads it.
  if (picked == SelGame) {
    RenameGame();
    return;
  }
  SelGame = picked;
  UIReadyGuard loading;
  LoadGame(ChosenGame());
}

void GFileLstDblClick() {
  if (UIReady) RenameGame();
}

void GTeamLstClick() {
  TGameTab* t = Tab();
  if (!t) return;
  if (!UIReady) {
    if (TeamCount > 0) t->GTeamLst.SetItemIndex(SelTeam);
    RepaintMainWindow();
    return;
  }
  const std::int32_t picked = t->GTeamLst.ItemIndex();
  if (picked < 0) return;
  if (picked == SelTeam) {
    RenameTeam();
    return;
  }
  SelTeam = picked;
  const GameChoice game = ChosenGame();
  // Another team has another record, so its offset is looked up before the roster is read.
  ShowTeamRoster(game, FindSelectedTeam(game, ChosenTeam()));
}

void GTeamLstDblClick() {
  if (UIReady) RenameTeam();
}

void NewGameBtnClick() {
  TGameTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->GFileLst);
  if (UIReady) NewGame();
}

void GFileUpBtnClick() { MoveGame(-1); }
void GFileDownBtnClick() { MoveGame(1); }

void GFileDelBtnClick() {
  TGameTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->GFileLst);
  if (UIReady && GameCount > 0) DeleteGame();
}

void GTeamAddBtnClick() {
  TGameTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->GTeamLst);
  if (!UIReady) return;
  // Told here because NewTeam returns without a word when no game is chosen.
  if (GameCount <= 0) {
    ShowMessage({"まだ、ゲームファイルが作成されていません。", "まず、画面左上の「新規ゲーム」ボタンをお押しになって",
                 "ゲームファイルをお作りください。", "そのあと、このボタンでチームを追加作成できます。"});
    return;
  }
  NewTeam();
}

void GTeamUpBtnClick() { MoveTeam(-1); }
void GTeamDownBtnClick() { MoveTeam(1); }

void GTeamDelBtnClick() {
  TGameTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->GTeamLst);
  // The count is tested here so that the button does nothing on an empty list; the question to the
  // user comes from DeleteTeam.
  if (UIReady && TeamCount > 0) DeleteTeam();
}

}  // namespace tavrin
