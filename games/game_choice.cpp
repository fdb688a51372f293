/*
 * Turns the list positions of the game tab into values. A position that is negative, past the
 * count or past the shorter of the paired name and number lists gives an empty choice instead of
 * an index outside them.
 */
#include "games/game_choice.h"

#include <algorithm>

#include "games/game_state.h"

namespace tavrin {
namespace {

bool Within(std::int32_t at, std::int32_t count, std::size_t size) {
  return at >= 0 && at < count && static_cast<std::size_t>(at) < size;
}

}  // namespace

GameChoice ChosenGame() {
  if (!Within(SelGame, GameCount, std::min(GameNames.size(), GameNumbers.size()))) return {};
  const std::size_t at = static_cast<std::size_t>(SelGame);
  return {GameNumbers[at], GameNames[at]};
}

TeamChoice ChosenTeam() {
  if (!Within(SelTeam, TeamCount, std::min(TeamNames.size(), TeamNumbers.size()))) return {};
  const std::size_t at = static_cast<std::size_t>(SelTeam);
  return {TeamNumbers[at], TeamNames[at], TeamRecOffset};
}

}  // namespace tavrin
