// The priority a trial's winner gets for the race it leads to, used when the
// nominees of a special registration are ranked.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The priority score for a horse that finished `position` in the past race
// (its 3-character short name pastShort3, date pastDate) for the special
// registration race (short names short3, short6, date). 0: no priority.
// No trial rule is known yet (issue 13 leaves the table to a later issue),
// so every call gives 0.
std::int64_t GetTrialPriority(const std::string& short3, const std::string& short6,
                              const std::string& date, const std::string& pastShort3,
                              const std::string& pastDate, std::int32_t position);

}  // namespace tavrin
