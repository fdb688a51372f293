// The paper-owner game's page on the game tab: entering it, loading the list
// of games and a game onto it, the rule controls, the check that guards the
// member commands, the roster of the selected team and opening a member's
// detail window.
#pragma once

#include <string>

namespace tavrin {

// The game tab became the active tab: the grids blanked, the welcome message
// when there is no game yet, then the list of games read and the top game
// loaded with its top team.
void GamePageChanged();

// Reads the list of games into GFileLst and the game state; the top game
// selected.
void LoadGameList();
// Loads the game at SelGame onto the page (its teams, rule, flags and
// period; an older game's team file upgraded), selects its top team and
// shows its roster.
void LoadGame();
// Rewrites the loaded game's file from the game state; with all three
// member-kind flags "0" the horse box is ticked first.
void SaveGameFile();
// Sets TeamRecOffset to the selected team's record; a team whose record is
// not in the team file is reported and gets 0 (nothing is read or written
// for it).
void FindSelectedTeam();

// The rule controls for a contest game, and for a favourites game or none.
void EnableGameRules();
void DisableGameRules();
// The period text of GKikanStart and GKikanEnd ("2002年05月05日～2002年06月30日"),
// or the hint to set one.
std::string GameKikanText();

// True when a game and a team exist; otherwise tells the user what to make
// first.
bool CheckGameAndTeam();

// Fills the four member grids with the selected team's members and their
// figures (games/team_roster.h), and the team's member arrays.
void ShowTeamRoster();

// The detail window of the member picked in each grid (SelUmaRow, ...).
void OpenTeamUma();
void OpenTeamShuboba();
void OpenTeamKishu();
void OpenTeamChou();

}  // namespace tavrin
