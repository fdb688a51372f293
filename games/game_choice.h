// The game and the team chosen on the game tab, as values: what the page
// hands to the routines that read or write their files, instead of those
// reading the list positions themselves. The choices are kept in the game
// state (SelGame of the list of games, SelTeam of the loaded game's teams,
// TeamRecOffset); ChosenGame and ChosenTeam make the values of them.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

struct GameChoice {
  std::string number;  // three digits; empty when no game is chosen
  std::string name;
  bool Chosen() const { return !number.empty(); }
};

struct TeamChoice {
  std::string number;  // three digits; empty when no team is chosen
  std::string name;
  // Byte offset of its record in the game's team file; 0 when it is not
  // known to be there.
  std::int32_t recordOffset = 0;
  bool Chosen() const { return !number.empty(); }
};

// The game at SelGame of the list of games; none when the list has no game
// there.
GameChoice ChosenGame();
// The team at SelTeam of the loaded game's teams with TeamRecOffset; none
// when the game has no team there.
TeamChoice ChosenTeam();

}  // namespace tavrin
