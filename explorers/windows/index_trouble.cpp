/*
 * Turns the state of a collection's race index into an error box, an offer to rebuild the file or,
 * for a sound index, no message at all.
 */
#include "explorers/windows/index_trouble.h"

#include "core/file_fault.h"
#include "core/settings.h"
#include "store/race_index_repair.h"
#include "store/store_error.h"

namespace tavrin {

bool AnswerIndexTrouble(const IndexCollection& got, bool bloodline) {
  if (got.state == CheckedRaceIndex::kUnreadable) {
    ShowFileFault(LastStoreError());
    return false;
  }
  if (got.state != CheckedRaceIndex::kDamaged) return false;
  // The flag picks family and start together, so the two stay matched.
  return OfferRaceIndexRebuild(got.path, got.damage, bloodline ? IndexFamily::kBloodline : IndexFamily::kPerson,
                               bloodline ? ShubobaIndexStart : PersonIndexStart);
}

}  // namespace tavrin
