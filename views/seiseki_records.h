// The store records of the race the result window loads, read before the
// window changes: the race record, its payouts and the day's runner records.
#pragma once

#include <string>

#include "store/store_faults.h"

namespace tavrin {

struct SeiRecords {
  std::string Ra;  // the race record; empty when the store holds none
  std::string Hr;  // the payout record; empty when there is none (a race not yet run)
  // The runner records of the race's day and racecourse, whole records;
  // HasRunnerFile false when the day has no runner file.
  std::string Runners;
  bool HasRunnerFile = false;
  // The damaged files of the race's day (day_files.h) when their damage
  // touches the race, or one cannot be read at all; then nothing of the
  // race is taken.
  StoreFaults Faults;
};

// The records of race raceKey (16 characters). Without a race record the
// payout and runner files are not read.
SeiRecords ReadSeisekiRecords(const std::string& raceKey);

}  // namespace tavrin
