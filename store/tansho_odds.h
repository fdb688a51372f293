// A horse's win odds and popularity as display texts, from the stored win
// odds of its race, else from the 競馬道OnLine predicted odds.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

struct TanshoOdds {
  std::string Odds = "    ";  // " 5.3", " 124", "999-", "----", "50～"; four blanks when none
  std::string Ninki = "00";   // two digits, "00" when unknown
};

// key is a 16-character race key, umaban the horse number (1..28).
TanshoOdds GetTanshoOdds(const std::string& key, std::uint8_t umaban);

}  // namespace tavrin
