// Walking the day files into the race indexes under the busy window, and
// the question whether to build damaged index files again from them: one
// question for every damaged index an action met, then each rebuild
// (store/race_index_repair.h) under one busy window. A failure shows the
// error box.
#pragma once

#include <string>
#include <vector>

#include "store/race_index_backfill.h"
#include "store/store_faults.h"

namespace tavrin {

// The days from first up to the day before stop into the indexes of family
// (only the file at only, when set), each day under its own busy message
// "yyyy/mm/ddのレースを参照中"; cancellable polls WaitCancel before each day
// and tells how many days of all are done. kFailed after the error box.
BackfillEnd RunBackfillDays(IndexFamily family, const std::string& first, const std::string& stop, bool cancellable,
                            const std::string& only = {});

// Nothing when indexes is empty. Asks once whether to build the damaged
// index files again: the first few named from the program folder, each with
// its damage, then how many more. On "はい" builds each again
// (RebuildRaceIndex) from its first day up to the newest day the store
// holds, under one busy window that a close stops (the file at work and
// those after it stay as they are). A failure shows the error box and
// stops there; a file whose day files hold no race of it is told and left
// as it is. The paths of those built again, so that the caller reads once
// more.
// REQUIRES: no busy message of the caller is up.
std::vector<std::string> OfferRaceIndexRebuilds(const std::vector<IndexFault>& indexes);

}  // namespace tavrin
