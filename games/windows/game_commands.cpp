/*
 * Carries out the create, rename and delete commands by rewriting the game files and then bringing
 * the page up to date from them. A command takes the chosen game and team as values, asks the
 * user, edits the files one after another and stops at the first fault, which Failed shows; steps
 * already written stay written. The order of the edits therefore matters: a list entry is added
 * after the data it names and removed before it. Entries are edited by list position (SelGame,
 * SelTeam), while the data behind them is found by number.
 */
#include "games/windows/game_commands.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sjis_search.h"
#include "core/versions.h"
#include "games/game_edits.h"
#include "games/game_files.h"
#include "games/windows/game_page.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "games/windows/name_in_forms.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// Serves twice: as the name proposed for the first game, and as the text that makes a game a
// favourites game when its name holds it anywhere.
constexpr const char* kOkiniiri = "お気に入り";
constexpr const char* kNewTeamName = "新しいチーム";

TGameTab* Tab() { return MainForm ? MainForm->GameTab : nullptr; }


// Shows the error box of a step that failed; true when there was one.
bool Failed(const FileFault& fault) {
  if (!fault.Failed()) return false;
  ShowErrorBox(fault.Text());
  return true;
}

// The team at list position pos selected on the page with its roster.
void ShowTeamAt(std::int32_t pos) {
  TGameTab* t = Tab();
  if (TeamCount <= 0) return;
  if (pos < 0 || pos >= TeamCount) pos = 0;
  SelTeam = pos;
  if (t) {
    // SelTeam already equals pos here, so GTeamLstClick running with UIReady set would take this
    // for a second click on the selected team and open the rename dialog.
    UIReadyGuard selecting;
    t->GTeamLst.SetItemIndex(pos);
  }
  const GameChoice game = ChosenGame();
  ShowTeamRoster(game, FindSelectedTeam(game, ChosenTeam()));
}

// The game at list position pos loaded onto the page.
void LoadGameAt(std::int32_t pos) {
  LoadGameList();
  if (GameCount > 0) {
    // A pos outside the list means the top game. LoadGameList leaves the top entry selected, so
    // the box is set again below.
    SelGame = pos >= 0 && pos < GameCount ? pos : 0;
    if (TGameTab* t = Tab()) {
      UIReadyGuard selecting;
      t->GFileLst.SetItemIndex(SelGame);
    }
  }
  UIReadyGuard loading;
  LoadGame(ChosenGame());
}

// Adds a team record numbered number named name to game: its record at the
// end of the team file, its entry on top of the team list.
bool AddTeamFiles(const GameChoice& game, const std::string& name, const std::string& number) {
  // The record goes in before the list entry: a fault between the two leaves a record that no
  // entry names, not a listed team whose members FindSelectedTeam cannot find.
  if (Failed(ApplyFileEdit(TeamFilePath(game.number), false, false,
                           [&](std::string_view file) { return TeamFileWithNewRecord(file, number); })))
    return false;
  return !Failed(ApplyFileEdit(TeamListPath(game.number), true, false, [&](std::string_view list) {
    return ListWithTopEntry(list, name, number);
  }));
}

}  // namespace

void NewGame() {
  GameInName = sys::FileExists(GameFileListPath()) ? "" : kOkiniiri;
  const NameInAnswer answer = AskGameName();
  DialogResult = answer.result;
  const std::string name = TakenName(answer.text);
  if (answer.result != 1 || name.empty()) return;
  const std::string number = FreeGameNumber();
  if (number.empty()) {
    ShowMessage({"これ以上ゲームファイルを作成できません。", "不要なゲームファイルを削除してください。"});
    return;
  }
  // A name such as "お気に入り２" gives rule "3"; any other name leaves GameRule as it stands, and the
  // three kind flags go into the new file unchanged too.
  if (SjisHolds(name, kOkiniiri)) GameRule = "3";
  // Zeros stand for no period yet: period figures count nothing, and GRankingBtnClick asks for a
  // period before it shows a ranking.
  GKikanStart = GKikanEnd = "00000000";
  std::vector<std::string> lines = GameFileLines({GameRule, GUmaFlag, GKishuFlag, GChouFlag, GKikanStart, GKikanEnd});
  lines.push_back("000");
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  // Files left behind under this number by a game that was not wholly
  // deleted are not the new game's.
  if (Failed(DeleteGameFile(TeamListPath(number)))) return;
  if (Failed(WriteFileBytes(GameFilePath(number), bytes))) return;
  // The team file before the list names the game, so that a listed game
  // always has one.
  if (Failed(WriteFileBytes(TeamFilePath(number), std::to_string(GameFileVersion) + "\r\n"))) return;
  // The list entry comes last, so a fault in an earlier step leaves no new game in the list.
  if (Failed(ApplyFileEdit(GameFileListPath(), true, false,
                           [&](std::string_view list) { return ListWithTopEntry(list, name, number); })))
    return;
  TeamCount = 0;
  LoadGameAt(0);
  TeamInName = kNewTeamName;
  const NameInAnswer team = AskTeamName();
  DialogResult = team.result;
  const std::string teamName = TakenName(team.text);
  const GameChoice game = ChosenGame();
  // Giving up at this point keeps the new game, without a team.
  if (team.result != 1 || teamName.empty() || !game.Chosen()) return;
  // A fixed number will do, as the team file was written above with its version line alone and
  // holds no record yet.
  if (!AddTeamFiles(game, teamName, "000")) return;
  LoadGameAt(SelGame);
}

void NewTeam() {
  const GameChoice game = ChosenGame();
  if (!game.Chosen()) return;
  TeamInName = kNewTeamName;
  const NameInAnswer answer = AskTeamName();
  DialogResult = answer.result;
  const std::string name = TakenName(answer.text);
  if (answer.result != 1 || name.empty()) return;
  std::string file;
  // Read only to find a free number; AddTeamFiles edits the file in a step of its own.
  if (Failed(ReadFileBytes(TeamFilePath(game.number), file))) return;
  const std::string number = FreeTeamNumber(file);
  if (number.empty()) {
    ShowMessage({"これ以上チームを作成できません。", "不要なチームを削除してください。"});
    return;
  }
  if (!AddTeamFiles(game, name, number)) return;
  // The new team is the top entry and LoadGame selects the top team, so the new team is the one
  // shown.
  LoadGameAt(SelGame);
}

void RenameGame() {
  const GameChoice game = ChosenGame();
  if (!UIReady || !game.Chosen()) return;
  GameInName = game.name;
  const NameInAnswer answer = AskGameName();
  DialogResult = answer.result;
  if (answer.result != 1) return;
  const std::string name = TakenName(answer.text);
  if (name.empty()) {
    // DeleteGame asks its own yes/no question, so an empty name alone deletes nothing.
    DeleteGame();
    return;
  }
  const std::int32_t pos = SelGame;
  if (Failed(ApplyFileEdit(GameFileListPath(), false, false,
                           [&](std::string_view list) { return ListWithRename(list, pos, name); })))
    return;
  // Only the list is read again. The game's own files are keyed by its number and have not
  // changed, so its teams and roster stay on the page.
  LoadGameList();
  SelGame = pos < GameCount ? pos : 0;
  if (TGameTab* t = Tab()) {
    UIReadyGuard selecting;
    if (GameCount > 0) t->GFileLst.SetItemIndex(SelGame);
    t->GFileNameLbl.SetCaption(GameCount > 0 ? GameNames[static_cast<std::size_t>(SelGame)] : "");
  }
}

void RenameTeam() {
  const GameChoice game = ChosenGame();
  const TeamChoice team = ChosenTeam();
  if (!UIReady || !game.Chosen() || !team.Chosen()) return;
  TeamInName = team.name;
  const NameInAnswer answer = AskTeamName();
  DialogResult = answer.result;
  if (answer.result != 1) return;
  const std::string name = TakenName(answer.text);
  if (name.empty()) {
    DeleteTeam();
    return;
  }
  const std::int32_t pos = SelTeam;
  if (Failed(ApplyFileEdit(TeamListPath(game.number), false, false,
                           [&](std::string_view list) { return ListWithRename(list, pos, name); })))
    return;
  {
    UIReadyGuard loading;
    LoadGame(game);
  }
  // LoadGame has selected the top team, so the renamed one is selected again by its position.
  ShowTeamAt(pos);
}

void DeleteGame() {
  const GameChoice game = ChosenGame();
  if (!game.Chosen()) return;
  if (AskYesNo({"ゲームファイル " + game.name, "を削除します。よろしいですか？"}) != 1) return;
  const std::int32_t pos = SelGame;
  // The list first, so that no listed game is left without its files.
  if (Failed(ApplyFileEdit(GameFileListPath(), false, true,
                           [&](std::string_view list) { return ListWithout(list, pos); })))
    return;
  // The game is already off the list, so a fault here does not bring it back; NewGame clears a
  // leftover team list when it takes the number again.
  for (const std::string& path : {GameFilePath(game.number), TeamListPath(game.number), TeamFilePath(game.number)}) {
    if (Failed(DeleteGameFile(path))) break;
  }
  // GameCount still counts the deleted game. Of three games, deleting position 2 gives left = 2
  // and loads position 1; deleting position 1 loads position 1 again, the game that followed.
  const std::int32_t left = GameCount - 1;
  LoadGameAt(pos >= left ? left - 1 : pos);
}

void DeleteTeam() {
  const GameChoice game = ChosenGame();
  const TeamChoice team = ChosenTeam();
  if (!game.Chosen() || !team.Chosen()) return;
  if (AskYesNo({"チーム " + team.name, "を削除します。よろしいですか？"}) != 1) return;
  const std::int32_t pos = SelTeam;
  if (Failed(ApplyFileEdit(TeamListPath(game.number), false, true,
                           [&](std::string_view list) { return ListWithout(list, pos); })))
    return;
  // The record is removed by number, not by pos: new records go to the end of the team file but
  // new entries to the top of the list, so the two orders differ.
  if (Failed(ApplyFileEdit(TeamFilePath(game.number), false, false,
                           [&](std::string_view file) { return TeamFileWithout(file, team.number); })))
    return;
  // Taken before LoadGame, which sets TeamCount anew.
  const std::int32_t left = TeamCount - 1;
  {
    UIReadyGuard loading;
    LoadGame(game);
  }
  if (left > 0) ShowTeamAt(pos >= left ? left - 1 : pos);
}

}  // namespace tavrin
