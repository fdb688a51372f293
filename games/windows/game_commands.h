// Creating, renaming and deleting games and teams on the game page. Each
// acts on the loaded game (SelGame) and the selected team (SelTeam), asks
// through the name dialogs (games/windows/name_in_forms.h) or a yes/no question,
// writes the game files whole and shows the page again.
#pragma once

#include <string>

namespace tavrin {

// A new game on top of the list (the first game is proposed as "お気に入り";
// a name holding "お気に入り" makes a favourites game), then its first team.
void NewGame();
// A new team on top of the loaded game's list.
void NewTeam();
// Renames the loaded game (the selected team); an empty name asks to delete
// it. Nothing while UIReady is clear.
void RenameGame();
void RenameTeam();
// Deletes the loaded game (the selected team) after asking.
void DeleteGame();
void DeleteTeam();

}  // namespace tavrin
