// Telling the user what one action met of damaged store files
// (store/store_faults.h), once, with what can mend them. The files are kept
// as they are. Only the store's windows tell so: every other window has its
// action told by DoAndTellStoreFaults (store/windows/store_faults_run.h).
#pragma once

#include <string>
#include <vector>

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
// the day files (OfferRaceIndexRebuilds). The paths of the files fetched or
// built again (every file of the box after a fetch), so that the caller may
// do its action once more and tell which of them are still damaged.
// REQUIRES: no busy message of the caller is up.
std::vector<std::string> TellStoreFaults(const StoreFaults& faults);

// The box of the files among faults that a fetch or a rebuild was for and
// that are still damaged: 「取り込み直しましたが、次のファイルはまだ壊れて
// います。」 (「作り直しましたが…」 for an index) with each file, named
// from the program folder, and what is wrong; their mend is not offered
// again. Nothing when faults holds none.
void TellStillDamaged(const StoreFaults& faults);


}  // namespace tavrin
