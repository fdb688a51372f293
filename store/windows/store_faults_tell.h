// Telling the user what one action met of damaged store files
// (store/store_faults.h), once, with what can mend them. The files are kept
// as they are.
#pragma once

#include "store/store_faults.h"

namespace tavrin {

// Nothing when faults holds none. The day files (and other store files
// that cannot be read) are named in one box, at most two (a message box
// holds ten lines), then how many more; after a completed set-up the box
// asks whether to fetch the race data again from a week before the oldest
// damaged day (the 「レースデータ」 import stamp set back, when it lies
// later, and the data update of the update buttons run at once,
// StoreWindowsEntry.UpdateJVData).
// Then one question whether to build every damaged race index again from
// the day files (OfferRaceIndexRebuilds). True when anything was fetched or
// built again, so that the caller may do its action once more.
// REQUIRES: no busy message of the caller is up.
bool TellStoreFaults(const StoreFaults& faults);

}  // namespace tavrin
