// What makes a ticket one that can be bought, whatever made it: the ticket
// window, a split plan or a ticket file. One set of rules for every source,
// so that nothing the totals count was let through on one road and refused
// on another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "prediction/kaime_string.h"

namespace tavrin {

// Horse numbers run 1..18, bracket numbers 1..8.
inline constexpr std::int32_t kKaimeMaxHorse = 18;
inline constexpr std::int32_t kKaimeMaxBracket = 8;
// A stake per combination in 100-yen units: 1 to five digits.
inline constexpr std::int32_t kKaimeStakeMax = 99999;

// Why parts (as ParseKaime read them) are no ticket of a race of runners
// runners: a method the bet type has not, a number outside 1..runners
// (brackets 1..8 and at most runners), a number twice where the ticket
// forbids it (a bracket quinella may pair a bracket with itself), an exacta
// place other than "１" or "２" ("１" only for the multi wheel), or no
// combination at all. Empty when they are one. runners outside 1..18 is
// taken as 18.
std::string KaimeRuleFault(const KaimeParts& parts, std::int32_t runners = kKaimeMaxHorse);

// The stake of a ticket file's stake line: decimal digits without a leading
// zero, 1 to kKaimeStakeMax; nullopt for anything else (a sign, a blank, a
// larger number).
std::optional<std::int32_t> KaimeStakeUnits(std::string_view line);

}  // namespace tavrin
