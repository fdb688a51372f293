// Odds as the race card shows them, from the raw digits of the records.
#pragma once

#include <string>

namespace tavrin {

// Four raw characters of win odds in tenths to four shown characters:
// "0123" -> "12.3", "0012" -> " 1.2", four blanks or "0000" -> " 0.0",
// "1234" -> " 123" (rounded half up), "9999" -> "999-"; marks ("-", "*",
// blanks) or anything but four digits -> "----".
std::string FormatTanOdds(const std::string& raw);

// Raw lower and upper place odds to the shown range, e.g. "1.5～2.3",
// " 12～100", "99-～99-"; the lower figure alone when the upper is not four
// digits; " ------ " when the lower is not four digits.
std::string FormatFukuOdds(const std::string& low, const std::string& high);

}  // namespace tavrin
