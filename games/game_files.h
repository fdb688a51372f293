// The game files in the game folder (GameDir): the list of games
// "GameFileList.dat", and per game its settings "GameFile<nnn>.dat", its list
// of teams "TeamList<nnn>.dat" and its team file "TeamFile<nnn>.dat"
// (games/team_record.h). Plain reading and writing: each routine returns
// what it read, or the fault of what failed (core/file_fault.h), and
// leaves the showing to the game page. A file that does not hold what it
// must (games/game_file_checks.h) is damaged and is taken for nothing.
// Files are written whole (sys/whole_file.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_fault.h"
#include "games/game_choice.h"
#include "games/game_file_settings.h"

namespace tavrin {

std::string GameFileListPath();
std::string GameFilePath(const std::string& gameNumber);
std::string TeamListPath(const std::string& gameNumber);
std::string TeamFilePath(const std::string& gameNumber);

// The lowest game number "000".."999" whose game file does not exist;
// empty when all are taken.
std::string FreeGameNumber();

// A list of games or of teams: 27-byte entries, the name padded with blanks
// to 20 bytes, CR LF, the three-digit number, CR LF; read as text lines,
// two per entry (an odd last line is no entry). A missing file is an empty
// list; an unreadable or damaged one is a fault and no list.
struct NameList {
  std::vector<std::string> names;    // padding removed, at most 20 bytes
  std::vector<std::string> numbers;  // three characters
  FileFault fault;
};
NameList ReadNameList(const std::string& path);

// What a game file holds: its version (line 1) and settings.
struct GameFileContents {
  std::int32_t version = 0;
  GameSettings settings;
  FileFault fault;
};
// A missing file is a fault; one that fails CheckGameFileLines is damaged.
GameFileContents ReadGameFile(const std::string& path);

// The seven lines of a game file of the current version.
std::vector<std::string> GameFileLines(const GameSettings& settings);
// Writes them whole.
FileFault WriteGameFile(const std::string& path, const GameSettings& settings);

// The offset in a team file's bytes of the first whole record whose number
// is teamNumber; kTeamRecordMissing when no whole record carries it (a file
// of its head only holds none).
inline constexpr std::int32_t kTeamRecordMissing = -1;
std::int32_t TeamRecordOffset(std::string_view teamFile, const std::string& teamNumber);

// Where team's record lies in game's team file: offset 0 when no game or
// no team is chosen; missing when the file holds no record of that team
// (offset 0 then too).
struct TeamRecordPlace {
  std::int32_t offset = 0;
  bool missing = false;
  FileFault fault;
};
TeamRecordPlace FindTeamRecord(const GameChoice& game, const TeamChoice& team);

// The file part of loading the game numbered gameNumber: its teams, and its
// settings as the file holds them. A game file of an older version has its
// team file upgraded first, and is then written again with the current
// version and its own settings; upgraded tells so. The game's team file
// must be there and sound (TeamFileDamage); a fault of any of its three
// files stops the loading and writes nothing.
struct LoadedGame {
  NameList teams;
  GameSettings settings;
  bool upgraded = false;
  FileFault fault;
};
LoadedGame ReadGame(const std::string& gameNumber);

// The game state from a loaded game: its teams (the first selected), its
// rule and period, and its member-kind flags unless it is a favourites list
// (rule "3"), which keeps those in memory as they are.
void ApplyLoadedGame(const LoadedGame& game);

// The list of games into the game state (GameCount, GameNames,
// GameNumbers, SelGame 0); a list that cannot be read or is damaged leaves
// no game.
FileFault ReadGameList();

// Rewrites the file of game, the loaded one, from the game state; nothing
// when no game is chosen. With all three flags "0" the horse flag becomes
// "1" first (horsesTicked tells so, for the page's box).
struct GameSave {
  bool horsesTicked = false;
  FileFault fault;
};
GameSave WriteLoadedGameFile(const GameChoice& game);

}  // namespace tavrin
