// Filling a results explorer's run (ResultsRun) from the stored race, runner
// and payout records.
#pragma once

#include <string>

#include "explorers/results_run.h"
#include "store/store_faults.h"

namespace tavrin {

// The race part of run from race record ra of raceKey: date, racecourse,
// class, distance, surface, going, starters, pace and the passing order.
void FillRunRace(ResultsRun& run, const std::string& ra, const std::string& raceKey);

// The runner part from runner record se of that race: name, sex, weight,
// blinker and, unless run.DataKubun is "1".."5" (no result yet), the
// result with payouts and own pace; before a result the popularity (from
// the odds when the record has none and run.Umaban is a number). A payout
// file that is damaged where it holds the race gives no payouts, and is
// noted in faults.
// REQUIRES: run.DataKubun, run.Umaban and the race part are set.
void FillRunRunner(ResultsRun& run, const std::string& se, const std::string& ra, StoreFaults& faults);

}  // namespace tavrin
