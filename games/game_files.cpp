/*
 * Turns the files of the game folder into checked values and back. ReadNameList and ReadGameFile
 * test a file's content before taking anything out of it and put a fault into their result.
 * ReadGame joins them for one game and, for an older version, also writes files. ApplyLoadedGame
 * then copies that result into the shared game state, from which WriteLoadedGameFile builds the
 * game file again.
 */
#include "games/game_files.h"

#include <optional>

#include "core/folders.h"
#include "core/text_routines.h"
#include "core/versions.h"
#include "games/game_edits.h"
#include "games/game_file_checks.h"
#include "games/game_state.h"
#include "games/team_file_upgrade.h"
#include "games/team_record.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kListNameBytes = 20;

}  // namespace

std::string GameFileListPath() { return GameDir + "/GameFileList.dat"; }
std::string GameFilePath(const std::string& gameNumber) { return GameDir + "/GameFile" + gameNumber + ".dat"; }
std::string TeamListPath(const std::string& gameNumber) { return GameDir + "/TeamList" + gameNumber + ".dat"; }
std::string TeamFilePath(const std::string& gameNumber) { return GameDir + "/TeamFile" + gameNumber + ".dat"; }

NameList ReadNameList(const std::string& path) {
  NameList list;
  std::string bytes;
  if (FileFault fault = ReadFileBytes(path, bytes); fault.Failed()) {
    // A missing file leaves the fault unset, so ReadGame and ReadGameList go on with zero names.
    if (fault.kind != FileFault::Kind::kMissing) list.fault = fault;
    return list;
  }
  if (const std::string damage = NameListDamage(bytes); !damage.empty()) {
    list.fault = DamagedFault(path, damage);
    return list;
  }
  const std::vector<std::string> lines = sys::SplitLines(bytes);
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    list.names.push_back(sys::SjisSafeLeft(TrimNamePad(lines[i]), kListNameBytes));
    list.numbers.push_back(lines[i + 1].substr(0, 3));
  }
  return list;
}

GameFileContents ReadGameFile(const std::string& path) {
  GameFileContents game;
  std::vector<std::string> lines;
  game.fault = ReadLinesOf(path, lines);
  if (game.fault.Failed()) return game;
  GameFileCheck check = CheckGameFileLines(lines);
  if (!check.damage.empty()) {
    game.fault = DamagedFault(path, check.damage);
    return game;
  }
  game.version = check.version;
  game.settings = std::move(check.settings);
  return game;
}

std::vector<std::string> GameFileLines(const GameSettings& s) {
  return {std::to_string(GameFileVersion), s.rule, s.uma, s.kishu, s.chou, s.start, s.end};
}

FileFault WriteGameFile(const std::string& path, const GameSettings& settings) {
  return WriteLinesWhole(path, GameFileLines(settings));
}

std::string FreeGameNumber() {
  for (int n = 0; n < 1000; ++n) {
    std::string number = std::to_string(n);
    // 7 becomes "7", then "00" + "7" = "007". The loop bound of 1000 keeps the length at three or
    // less, so the unsigned subtraction cannot wrap.
    number = std::string(3 - number.size(), '0') + number;
    if (!sys::FileExists(GameFilePath(number))) return number;
  }
  return "";
}

std::int32_t TeamRecordOffset(std::string_view teamFile, const std::string& teamNumber) {
  const std::size_t size = teamFile.size();
  // Steps from record to record after the head, so digits inside a record are not taken for a team
  // number. The bound leaves out a cut-off last record.
  for (std::size_t at = kTeamFileHead; at + kTeamRecordSize <= size; at += kTeamRecordSize) {
    if (teamFile.substr(at, kTeamNumberSize) == teamNumber) return static_cast<std::int32_t>(at);
  }
  return kTeamRecordMissing;
}

// Offset 0 alone does not tell why there is no record: look at fault first, then missing; with
// neither set, no game or no team was chosen.
TeamRecordPlace FindTeamRecord(const GameChoice& game, const TeamChoice& team) {
  TeamRecordPlace place;
  if (!game.Chosen() || !team.Chosen()) return place;
  std::string bytes;
  place.fault = ReadFileBytes(TeamFilePath(game.number), bytes);
  if (place.fault.Failed()) return place;
  const std::int32_t offset = TeamRecordOffset(bytes, team.number);
  if (offset == kTeamRecordMissing) {
    place.missing = true;
  } else {
    place.offset = offset;
  }
  return place;
}

LoadedGame ReadGame(const std::string& gameNumber) {
  LoadedGame game;
  game.teams = ReadNameList(TeamListPath(gameNumber));
  if (game.teams.fault.Failed()) {
    game.fault = game.teams.fault;
    return game;
  }
  const std::string gamePath = GameFilePath(gameNumber);
  GameFileContents file = ReadGameFile(gamePath);
  if (file.fault.Failed()) {
    game.fault = file.fault;
    return game;
  }
  game.settings = file.settings;
  const std::string teamPath = TeamFilePath(gameNumber);
  std::string teams;
  game.fault = ReadFileBytes(teamPath, teams);
  if (game.fault.Failed()) return game;
  if (file.version >= GameFileVersion) {
    if (const std::string damage = TeamFileDamage(teams); !damage.empty()) game.fault = DamagedFault(teamPath, damage);
    return game;
  }
  // An older game: its team file first, then its game file with its own
  // settings, so that a stop between the two leaves a game that upgrades
  // again to the same bytes.
  TeamFileUpgrade up = UpgradeTeamFileBytes(teams);
  // The upgraded bytes pass the same check as a current team file before either file is touched,
  // so damage found here leaves both as they were.
  if (up.damage.empty()) up.damage = TeamFileDamage(up.bytes);
  if (!up.damage.empty()) {
    game.fault = DamagedFault(teamPath, up.damage);
    return game;
  }
  game.fault = WriteFileBytes(teamPath, up.bytes);
  if (game.fault.Failed()) return game;
  game.fault = WriteGameFile(gamePath, game.settings);
  // Stays false when the second write fails, though the team file on disk is by then the upgraded
  // one.
  game.upgraded = !game.fault.Failed();
  return game;
}

// Does not look at game.fault, so the caller must do so first. TeamRecOffset and the member arrays
// are not set here.
void ApplyLoadedGame(const LoadedGame& game) {
  TeamNames = game.teams.names;
  TeamNumbers = game.teams.numbers;
  TeamCount = static_cast<std::int32_t>(TeamNames.size());
  SelTeam = 0;
  GameRule = game.settings.rule;
  if (GameRule != "3") {
    GUmaFlag = game.settings.uma;
    GKishuFlag = game.settings.kishu;
    GChouFlag = game.settings.chou;
  }
  GKikanStart = game.settings.start;
  GKikanEnd = game.settings.end;
}

FileFault ReadGameList() {
  NameList list = ReadNameList(GameFileListPath());
  GameNames = std::move(list.names);
  GameNumbers = std::move(list.numbers);
  // Counted from GameNames, since list.names has been moved from. After a fault the list is empty
  // and the count 0.
  GameCount = static_cast<std::int32_t>(GameNames.size());
  SelGame = 0;
  return list.fault;
}

GameSave WriteLoadedGameFile(const GameChoice& game) {
  GameSave save;
  if (!game.Chosen()) return save;
  // The flag changes in the game state before the write, so it stays "1" and horsesTicked stays
  // true even if the write fails.
  if (GUmaFlag == "0" && GKishuFlag == "0" && GChouFlag == "0") {
    // Assigned as one character: GCC 12 takes the copy of a literal here,
    // with the sanitizers on, for an overlapping one (-Wrestrict).
    GUmaFlag.assign(1, '1');
    save.horsesTicked = true;
  }
  // The values fill GameSettings by position and are all strings, so a swapped pair would still
  // compile.
  save.fault = WriteGameFile(GameFilePath(game.number), {GameRule, GUmaFlag, GKishuFlag, GChouFlag, GKikanStart, GKikanEnd});
  return save;
}

}  // namespace tavrin
