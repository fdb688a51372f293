// The paper-owner game as the game tab holds it: the defaults set when the
// main window is made, the list of games, the loaded game's settings (the
// lines 2-7 of its game file), its teams and the members of the selected
// team, as the last roster read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// The games in list order (top = newest): their names without padding and
// their three-digit numbers; SelGame is the list position of the loaded
// game.
inline std::int32_t GameCount = 0;
inline std::vector<std::string> GameNames;
inline std::vector<std::string> GameNumbers;
inline std::int32_t SelGame = 0;

// "1" total prize contest, "2" wins contest, "3" favourites list.
inline std::string GameRule = "3";
// "1" when horses, jockeys, trainers count in the contest.
inline std::string GUmaFlag = "1";
inline std::string GKishuFlag = "0";
inline std::string GChouFlag = "0";
// Scoring period yyyymmdd, "00000000" when none is set.
inline std::string GKikanStart = "00000000";
inline std::string GKikanEnd = "00000000";

// The loaded game's teams in list order, and the list position of the
// selected one.
inline std::int32_t TeamCount = 0;
inline std::vector<std::string> TeamNames;
inline std::vector<std::string> TeamNumbers;
inline std::int32_t SelTeam = 0;
// Byte offset in the team file of the selected team's record; 0 when no team
// is selected or its record is not in the file (then nothing is read or
// written for it).
inline std::int32_t TeamRecOffset = 0;

// The selected team's members, 1-based like the grid rows (element 0
// unused), the fields as stored, padding included. TeamUmaSeirei is the sex
// mark and age the roster shows.
inline std::array<std::string, 28> TeamUmaName, TeamUmaId, TeamUmaSeirei;
inline std::array<std::string, 6> TeamShubobaName, TeamShubobaCode;
inline std::array<std::string, 11> TeamKishuName, TeamKishuCode;
inline std::array<std::string, 8> TeamChouName, TeamChouCode;
// The grid row of the member last picked in each roster grid; 0 = none.
inline std::int32_t SelUmaRow = 0, SelShubobaRow = 0, SelKishuRow = 0, SelChouRow = 0;

void ResetGameState();

}  // namespace tavrin
