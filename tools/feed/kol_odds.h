// The KOL predicted odds of a race (J31 and J32 records): the day before's
// odds of the world's market, with the service's marks where a combination
// is not sold ("/"), has no odds ("-") or lies above the service's cap ("*":
// win 50.0, bracket quinella 100.0, the others 1000.0). Combinations of
// horse numbers beyond the card's runners stay blank. Element n of a
// per-horse field is horse number n; element k of a combination field is
// the k-th combination in ascending order of the numbers (ComboIndex of
// tools/feed/odds.h, plus 1).
#pragma once

#include <string>

#include "tools/feed/world.h"

namespace tavrin::feed {

struct KolOddsRecords {
  std::string j31;  // win, bracket quinella, quinella
  std::string j32;  // exacta, trio
};

// The race's two predicted-odds records. REQUIRES: race is at a central
// racecourse and its market is set (SetMarket).
KolOddsRecords MakeKolOdds(const Race& race);

}  // namespace tavrin::feed
