// The paper-owner games of the previous product, brought in one game at a
// time: its game file, team list and team file go together under the lowest
// game number whose files are all free here, and the game is put at the top
// of this program's list of games. A game brought in before (same name, same
// bytes in every file) is not brought in again.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "exchange/migration_source.h"

namespace tavrin {

// One game of the old list of games.
struct OldGame {
  std::string name;      // padding removed, at most 20 bytes
  std::string number;    // its number in the old folder
  std::string gameFile;  // source paths; a team list or team file the
  std::string teamList;  // game does not have is empty
  std::string teamFile;
};

struct OldGames {
  std::vector<OldGame> games;
  std::vector<std::string> skipped;  // the lines of the skipped list
  std::vector<std::string> refused;  // the lines of the damaged ones
  std::set<std::string> seen;        // every file of the folder looked at
  int files = 0;                     // the files of games
};

// The games of the old folder "Game" (found in any letter case): those of
// its list whose game file is there, each of its files checked as the game
// page checks it (CheckGameFolderFile); a game with a damaged
// file is refused whole, and so is an entry of the list whose name is no
// printable Shift-JIS. Every other file of the folder, and entries without
// a file or with a number of another form, are skipped.
OldGames FindOldGames(const OldFolder& old, const std::string& gameFolder);

// What bringing one game in did.
struct GameBroughtIn {
  bool done = false;
  std::string number;  // the number here, when done
  std::string why;     // why not, when not done
};
GameBroughtIn BringInGame(const OldGame& game);

}  // namespace tavrin
