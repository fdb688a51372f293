// A horse's win odds and popularity as display texts, from the stored win
// odds of its race, else from the 競馬道OnLine predicted odds.
#pragma once

#include <cstdint>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

struct TanshoOdds {
  std::string Odds = "    ";  // " 5.3", " 124", "999-", "----", "50～"; four blanks when none
  std::string Ninki = "00";   // two digits, "00" when unknown
};

// key is a 16-character race key, umaban the horse number (1..28). A
// damaged odds file of the race's day gives no odds (not the KOL ones) and
// is noted in faults.
TanshoOdds GetTanshoOdds(const std::string& key, std::uint8_t umaban, StoreFaults& faults);

}  // namespace tavrin
