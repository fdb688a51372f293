// Whether the races that one piece of work (a newspaper page, an export run)
// reads are whole, answered by the checked reader of their days
// (store/day_files.h) from the store's memory of its files; it keeps
// nothing of its own.
#pragma once

#include <string_view>

#include "store/day_files.h"
#include "store/store_faults.h"

namespace tavrin {

class RaceDayChecks {
 public:
  // Whether no damaged file of kinds (day_files.h) of its day touches the
  // race of the 16-character raceKey; when one does, its damage is noted
  // in faults.
  bool RaceWhole(std::string_view raceKey, unsigned kinds, StoreFaults& faults);
};

}  // namespace tavrin
