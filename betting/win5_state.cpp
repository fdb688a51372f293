/*
 * Returns the planner's shared globals to their starting values, leaving the picks in Win5SelTbl
 * alone.
 */
#include "betting/win5_state.h"

namespace tavrin {

void ResetWin5State() {
  Win5Open = false;
  // 0 would be a valid record position, so -1 marks none.
  Win5LegRAOffset.fill(-1);
  for (auto& leg : Win5LegSEOffset) leg.fill(-1);
  Win5LegVenue = {};
  Win5LegRace = {};
  Win5LegName = {};
  Win5Tousuu = {};
  Win5Odds = {};
  Win5Ijou = {};
  Win5Shirushi = {};
  Win5UserShirushi = {};
  Win5UserShirushiAri = {};
  Win5Narabi = kWin5Tsuujou;
  Win5KaimeTop = 1;
  Win5KaimeCount = 0;
  Win5DataKubun.clear();
}

}  // namespace tavrin
