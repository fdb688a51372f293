// The store records of the race the result window loads, read before the
// window changes: the race record, its payouts and the day's runner records.
#pragma once

#include <string>

namespace tavrin {

struct SeiRecords {
  std::string Ra;  // the race record; empty when the store holds none
  std::string Hr;  // the payout record; empty when there is none (a race not yet run)
  // The runner records of the race's day and racecourse, whole records;
  // HasRunnerFile false when the day has no runner file.
  std::string Runners;
  bool HasRunnerFile = false;
  // The error box's text, naming the file, when a file of the race exists
  // but cannot be read or is damaged; then nothing else is read.
  std::string Error;
};

// The records of race raceKey (16 characters). Without a race record the
// payout and runner files are not read.
SeiRecords ReadSeisekiRecords(const std::string& raceKey);

}  // namespace tavrin
