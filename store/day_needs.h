// What a race day of the store still needs from the service: the weekly
// update fetches the odds and results its walk over the latest race days
// finds missing.
#pragma once

#include <optional>
#include <string>

namespace tavrin {

struct DayNeeds {
  // Keys (16 characters, back to back) of the races whose win odds are
  // missing or not final (O1 data kind "1" to "3").
  std::string oddsKeys;
  // A race has no final result yet.
  bool results = false;
};

// The needs of the central races of date (yyyymmdd) of data kind "2" to
// "6": each without final win odds needs odds; one of kind up to "5" needs
// results. Missing files hold nothing. nullopt when a file exists but
// cannot be read (shown in the file-error box).
// REQUIRES: JraDataDir is set.
std::optional<DayNeeds> NeedsOfDay(const std::string& date);

}  // namespace tavrin
