// What a race day of the store still needs from the service: the weekly
// update fetches the odds and results its walk over the latest race days
// finds missing.
#pragma once

#include <string>

#include "store/store_faults.h"

namespace tavrin {

struct DayNeeds {
  // Keys (16 characters, back to back) of the races whose win odds are
  // missing or not final (O1 data kind "1" to "3").
  std::string oddsKeys;
  // A race has no final result yet.
  bool results = false;
  // The day's race or win-odds file is damaged or cannot be read: what the
  // day needs is not known (oddsKeys and results tell nothing), for the
  // update to tell.
  StoreFaults faults;
};

// The needs of the central races of date (yyyymmdd) of data kind "2" to
// "6": each without final win odds needs odds; one of kind up to "5" needs
// results. Missing files hold nothing. The race file is read through the
// store's checked reader (day_files.h), the win-odds file through its
// memory of files (file_memory.h); either one damaged or unreadable comes
// back in faults, with nothing needed.
// REQUIRES: JraDataDir is set.
[[nodiscard]] DayNeeds NeedsOfDay(const std::string& date);

}  // namespace tavrin
