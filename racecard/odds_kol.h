// The 競馬道OnLine predicted odds of the open race, the fall-back of
// LoadRaceOdds when the store holds no usable win odds (the files' layout is
// in store/kol_odds.h).
#pragma once

#include "store/kol_odds.h"

namespace tavrin {

// Loads the KOL odds of the open race (RaceHiduke, RaceJyoCD, RaceNumStr) from
// the odds file of the race day, else of the day before: win odds into
// TanOddsArr/TanOddsDispArr, quinella and bracket quinella, and from a J32
// file exacta and trio; OddsTimeCode, OddsSource 2 and OddsKakutei. False,
// with nothing changed, when neither file holds the race.
bool LoadKOLOdds();

}  // namespace tavrin
