// What the one-day research needs of the loaded day before it opens: the
// races that were run and the payouts stored for them.
#pragma once

#include <cstdint>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

// The races of the loaded day that were run: those whose race record is
// kept and not of data kind "9" (cancelled), over every venue and race.
std::int32_t DayRacesRun();

// The stored payout records (not deleted) of race day date (yyyymmdd),
// read through the checked reader of a race day (store/day_files.h): 0
// without the payout file; of a payout file that is damaged (also one that
// lost the payouts of races with final results) or cannot be read, none,
// its damage in faults.
struct [[nodiscard]] DayPayouts {
  std::int64_t count = 0;
  StoreFaults faults;
};
DayPayouts DayPayoutCount(const std::string& date);

}  // namespace tavrin
