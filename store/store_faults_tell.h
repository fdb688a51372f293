// Telling the user what one action met of damaged store files
// (store/store_faults.h), once, with what can mend them. The files are kept
// as they are.
#pragma once

#include <cstdint>
#include <functional>

#include "store/store_faults.h"

namespace tavrin {

// The data update behind the update buttons (store/windows/data_update.h),
// handed over by app at start-up: report 1 tells the user what came in.
// True when anything was imported or fetched. Unset, nothing is fetched.
inline std::function<bool(std::uint8_t report)> RunRaceDataUpdate;

// Nothing when faults holds none. The day files (and other store files
// that cannot be read) are named in one box, at most three, then how many
// more; after a completed set-up the box asks whether to fetch the race
// data again from a week before the oldest damaged day (the 「レースデータ」
// import stamp set back, when it lies later, and the update run at once).
// Then each damaged race index is named with the question whether to build
// it again from the day files (OfferRaceIndexRebuild). True when anything
// was fetched or built again, so that the caller may do its action once
// more.
// REQUIRES: no busy message of the caller is up.
bool TellStoreFaults(const StoreFaults& faults);

}  // namespace tavrin
