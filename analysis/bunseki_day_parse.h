// A stored race day's files parsed into the fields the analysis tests
// (BDay): its race records, its live runner records grouped by race, and
// each race's first live payout record. The records are fixed-length, so
// that each field is read in place from its bytes, with no call and no
// check of its own: a day costs a few allocations whatever its number of
// runners.
#pragma once

#include <string_view>

#include "analysis/bunseki_day.h"

namespace tavrin {

// Parses the bytes of a day's race (RA), runner (SE) and payout (HR) files
// into day; each file's bytes past its last whole record are left out.
// REQUIRES: day holds no record yet.
void ParseBunsekiDay(std::string_view races, std::string_view runners, std::string_view payouts, BDay& day);

}  // namespace tavrin
