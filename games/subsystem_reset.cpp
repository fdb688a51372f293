/*
 * Puts the game state back first, then clears the day results.
 */
#include "games/subsystem_reset.h"

#include "games/day_results.h"
#include "games/game_state.h"

namespace tavrin {

void ResetGamesSubsystem() {
  ResetGameState();
  ClearDayResults();
}

}  // namespace tavrin
