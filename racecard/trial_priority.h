// The priority a trial race gives its first finishers for the race it leads
// to, used when the nominees of a special registration are ranked: such a
// horse starts before every horse ranked by prize.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The priority of a horse whose latest race (3-character short name
// trialShort3, 6 bytes; date trialDate, yyyymmdd) it finished in position
// `finish`, for the race of short names short3 (6 bytes) and short6 (12
// bytes; trailing full-width spaces are ignored) run on raceDate (yyyymmdd).
// 900000000 - finish for the first trial of the race, 899999990 - finish for
// the second, 899999980 - finish for the third; 0 when the latest race is no
// trial of the race, the finish earns nothing, or the two dates lie in
// different years.
std::int64_t GetTrialPriority(const std::string& short3, const std::string& short6,
                              const std::string& raceDate, const std::string& trialShort3,
                              const std::string& trialDate, std::int32_t finish);

}  // namespace tavrin
