// The race days one piece of work (a newspaper page, an export run, the
// results explorers' collections) holds the races it reads against: the
// checked reader of a race day (store/day_files.h), each day checked once
// for the work and only what the check found kept, not the records.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "store/day_files.h"
#include "store/store_faults.h"

namespace tavrin {

class RaceDayChecks {
 public:
  // Whether no damaged file of kinds (day_files.h) of its day touches the
  // race of the 16-character raceKey; when one does, its damage is noted
  // in faults.
  bool RaceWhole(std::string_view raceKey, unsigned kinds, StoreFaults& faults);
  // The check of the day of the 16-character raceKey, its race, runner and
  // payout files, made at its first use (without their records).
  const RaceDayFiles& Day(std::string_view raceKey);
  // Forgets the days checked (the store moved on).
  void Clear() { days_.clear(); }

 private:
  RaceDayFiles& Kept(std::string_view raceKey);

  std::unordered_map<std::string, RaceDayFiles> days_;  // by RaceDayOf
};

}  // namespace tavrin
