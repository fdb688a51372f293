/*
 * Returns the horse tab's ranking and search globals to their declared starting values, emptying
 * the loaded table together with the row lists and selections that go with it.
 */
#include "home/uma_rank_state.h"

#include "home/uma_rank_table.h"

namespace tavrin {

void ResetUmaRankState() {
  UmaRankSurface = 1;
  UmaRankDistance = 1;
  UmaRankSex = 1;
  UmaRankJraOnly = false;
  UmaRankActiveOnly = false;
  UmaRankAge = -1;
  UmaRankRows = 0;
  UmaRankSel = 0;
  UmaRankRowNames.clear();
  UmaRankRowIds.clear();
  UmaSearchRange = 4;
  UmaSearchSel = -1;
  UmaSearchHits.clear();
  UmaRankTable = {};
}

}  // namespace tavrin
