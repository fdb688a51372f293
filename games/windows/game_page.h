// The paper-owner game's page on the game tab: entering it, loading the list
// of games and a game onto it, the rule controls, the check that guards the
// member commands, the roster of the selected team and opening a member's
// detail window. The page's handlers choose the game and the team (SelGame,
// SelTeam) and hand them on as values (games/game_choice.h).
#pragma once

#include <string>

#include "games/game_choice.h"

namespace tavrin {

// The game tab became the active tab: the grids blanked, the welcome message
// when there is no game yet, then the list of games read and the top game
// loaded with its top team.
void GamePageChanged();

// Reads the list of games into GFileLst and the game state; the top game
// selected.
void LoadGameList();
// Loads game onto the page (its teams, rule, flags and period; an older
// game's team file upgraded), selects its top team and shows its roster.
void LoadGame(const GameChoice& game);
// Rewrites the file of game, the loaded one, from the game state; with all
// three member-kind flags "0" the horse box is ticked first.
void SaveGameFile(const GameChoice& game);
// Looks up team's record in game's team file and keeps where it lies
// (TeamRecOffset); a team whose record is not in the team file is reported
// and gets 0 (nothing is read or written for it). The team with the offset
// found.
TeamChoice FindSelectedTeam(const GameChoice& game, TeamChoice team);

// The rule controls for a contest game, and for a favourites game or none.
void EnableGameRules();
void DisableGameRules();

// True when a game and a team are chosen; otherwise tells the user what to
// make first.
bool CheckGameAndTeam(const GameChoice& game, const TeamChoice& team);

// Fills the four member grids with the members of team of game and their
// figures (games/team_roster.h), and the team's member arrays.
void ShowTeamRoster(const GameChoice& game, const TeamChoice& team);

// The detail window of the member picked in each grid (SelUmaRow, ...).
void OpenTeamUma();
void OpenTeamShuboba();
void OpenTeamKishu();
void OpenTeamChou();

}  // namespace tavrin
