#include "games/subsystem_reset.h"

#include "games/day_results.h"
#include "games/game_state.h"
#include "games/kikan_in_form.h"
#include "games/name_in_forms.h"
#include "games/rank_form.h"

namespace tavrin {

void ResetGamesSubsystem() {
  ResetGameState();
  ClearDayResults();
  GameInName.clear();
  TeamInName.clear();
  GKikanInStart = GKikanInEnd = "00000000";
  RankTable.clear();
  RankComputed = false;
}

}  // namespace tavrin
