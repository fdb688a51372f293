// Odds as the race card shows them, from the raw digits of the records.
#pragma once

#include <string>

namespace tavrin {

// Four raw characters of win odds in tenths to four shown characters:
// "0123" " 12.3"-style figures, "1234" -> " 123", "9999" -> "999-", marks -> "----".
std::string FormatTanOdds(const std::string& raw);

// Raw lower and upper place odds to the shown range, e.g. "1.5～2.3";
// " ------ " when the lower bound is missing.
std::string FormatFukuOdds(const std::string& low, const std::string& high);

}  // namespace tavrin
