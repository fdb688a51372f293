/*
 * Empties the name presets and the kept ranking, clears its computed mark and sets both
 * period-entry dates to zeros.
 */
#include "games/windows/subsystem_reset.h"

#include "games/windows/kikan_in_form.h"
#include "games/windows/name_in_forms.h"
#include "games/windows/rank_form.h"

namespace tavrin {

void ResetGamesWindows() {
  GameInName.clear();
  TeamInName.clear();
  GKikanInStart = GKikanInEnd = "00000000";
  RankTable.clear();
  RankComputed = false;
}

}  // namespace tavrin
