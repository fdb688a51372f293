#include "games/subsystem_reset.h"

#include "games/game_state.h"

namespace tavrin {

void ResetGamesSubsystem() {
  ResetGameState();
}

}  // namespace tavrin
