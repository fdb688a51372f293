// Walking the day files into the race indexes under the busy window, and
// building a damaged index file again: the question that names the file and
// its damage, the damaged file kept beside the new one. A file error shows
// the error box.
#pragma once

#include <string>

#include "store/race_index_backfill.h"
#include "store/race_index_entries.h"

namespace tavrin {

// The days from first up to the day before stop into the indexes of family
// (only the file at only, when set), each day under its own busy message
// "yyyy/mm/ddのレースを参照中"; cancellable polls WaitCancel before each day
// and tells how many days of all are done. kFailed after the error box.
BackfillEnd RunBackfillDays(IndexFamily family, const std::string& first, const std::string& stop, bool cancellable,
                            const std::string& only = {});

// Builds the index file at path again from the day files from first (a
// date; none: nothing to file) up to the newest the store holds
// (IndexedDaysEnd), as the backfill of family files them, under the busy
// window. The damaged file is kept beside it as path + ".damaged" (one kept
// before is replaced). True when the new file is complete; false after the
// error box or when the user cancelled, with the damaged file back in its
// place.
bool RebuildRaceIndex(const std::string& path, IndexFamily family, const std::string& first);

// Asks whether to build the damaged index file at path again, naming it
// and its damage, and on "はい" builds it (RebuildRaceIndex). True when it
// was built again, so that the caller reads it once more.
bool OfferRaceIndexRebuild(const std::string& path, const RaceIndexDamage& damage, IndexFamily family,
                           const std::string& first);

}  // namespace tavrin
