// Where the race-day files (RA races, SE runners, HR payouts) lie under
// JraDataDir. The store's writer and readers alone make these paths: every
// other folder reads the files through store/day_files.h, which names a
// file only in what it answers, so that no byte of them is read past the
// catalogue's vouching and the checks (tools/check_layers.sh keeps this
// header inside store/; tests include it to make and damage their stores).
#pragma once

#include <string>
#include <string_view>

#include "core/race_key.h"

namespace tavrin {

// Day file of a day kind, the race-day files included ("RA", "SE", "HR",
// "O1" ...): <yyyy>/<T>/<T><date>.dat; RA and SE of a course outside
// "01".."10" go to <yyyy>/<T>b/<T>b<date>.dat. date is yyyymmdd; jyoCD
// matters only for RA and SE. Empty when type is no day kind or date is
// not eight digits.
std::string DayFilePath(const std::string& jraDataDir, std::string_view type, std::string_view date,
                        std::string_view jyoCD);
// The day file of type that holds the race of key: DayFilePath of its date
// and course.
std::string RaceDayFilePath(const std::string& jraDataDir, std::string_view type, const RaceKey& key);

}  // namespace tavrin
