#include "games/game_state.h"

namespace tavrin {

void ResetGameState() {
  GameRule = "3";
  GUmaFlag = "1";
  GKishuFlag = "0";
  GChouFlag = "0";
  GKikanStart = "00000000";
  GKikanEnd = "00000000";
}

}  // namespace tavrin
