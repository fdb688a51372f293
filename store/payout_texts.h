// The payout lines of a race's summary on the results tab, from its payout
// record (HR): win and place payouts one by one, and one text for each of
// the other bet types with every combination paid (several after a dead
// heat), or " 発売なし" when the type was not sold.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

struct PayoutTexts {
  std::string tan[3];   // "単 150円", then the further win payouts (empty when none)
  std::string fuku[5];  // "複 110円" or "複 発売なし", then further place payouts
  std::string umaren;   // quinella and exacta
  std::string wakuren;  // bracket quinella and trio
  std::string sanren;   // trifecta
  std::string wide[3];  // "ワイド" and wide entries 1-2, 3-4, 5-7
};

PayoutTexts FormatPayoutTexts(std::string_view hr);

// A horse number of a combination: "01".."09" one full-width digit, others
// as they stand; empty for "00" or blanks.
std::string PayoutHorseNumber(std::string_view two);

}  // namespace tavrin
