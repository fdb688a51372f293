// What the one-day research needs of the loaded day before it opens: the
// races that were run and the payouts stored for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavrin {

// The races of the loaded day that were run: those whose race record is
// kept and not of data kind "9" (cancelled), over every venue and race.
std::int32_t DayRacesRun();

// The stored payout records (not deleted) of race day date (yyyymmdd); 0
// without the payout file, nothing when it cannot be read (LastStoreError
// says why).
std::optional<std::int64_t> DayPayoutCount(const std::string& date);

}  // namespace tavrin
