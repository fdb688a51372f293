// One race day's contribution to a standard-time table: the race values of
// the day's qualifying races of one racecourse, learned from the stored
// final results (RA and SE day files under JraDataDir, read checked:
// store/day_files.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prediction/standard_time_cache.h"
#include "store/store_faults.h"

namespace tavrin {

// The course variant a table is computed for. kAll takes every race of the
// day; kOuter and kStraight share the plain table and take each other's
// races; kInner has the "u" table.
enum class KijunVariant { kAll, kInner, kOuter, kStraight };

// The variant of a race by its 2-digit track code: 内 for "11", "14", "15",
// "17", "20", "21"; 直 for "10" and "29"; 外 for any other code.
KijunVariant TrackVariant(std::string_view trackCD);

// The race value in tenths of a race with starters starters from the values
// of its timed runners (any order): the rounded mean of the two smallest
// with at most 14 starters, of the three smallest with more. nullopt when
// there are fewer timed runners than that.
std::optional<std::int32_t> KijunRaceValue(std::vector<std::int32_t> runnerValues, std::int32_t starters);

// The day date (yyyymmdd) at racecourse jyoCD ("01".."10"): races 1 to 12
// up to the first missing race number, each qualifying race's value plus
// its class adjustment added to the sum of its surface and going. On
// success KTHiduke.dat moves forward to date.
// nullopt (no day line yet; asked again on the next request) when race 1
// is missing, a race up to the first missing number is not final (data
// kind "7"), or a qualifying race's runners are not stored yet (the runner
// file is missing or holds none of them). A field that does not convert
// counts as no data: the race, or the runner, takes no part. nullopt too
// when a damage of the day's race or runner file touches a race of the
// racecourse (or the file as a whole): the damage is noted in faults, and
// the day is asked again once the file is mended.
// Messages are pumped before each race. REQUIRES: the busy window exists.
std::optional<KijunTimeDay> ComputeKijunTimeDay(const std::string& date, const std::string& jyoCD,
                                                KijunVariant variant, StoreFaults& faults);

}  // namespace tavrin
