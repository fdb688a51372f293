// The change records of race days (WH body weights, WE weather and going,
// AV scratches, JC jockey changes, TC post-time changes, CC course
// changes): not stored themselves, they patch the stored race and runner
// records of the central courses that are not final yet.
#pragma once

#include <string>
#include <string_view>

#include "store/record_store.h"

namespace tavrin {

// Patches the stored records that rec changes, in the RA or SE day file of
// its date; a change of a race that is not stored (or not at a central
// course) changes and creates nothing. A JC also adds the race to the new
// jockey's index (JCJockeyIndexEntry). kBadRecord when rec is not its kind's
// length or its date is not a date, and nothing is touched; kFileError on a
// file error (LastStoreError).
// REQUIRES: JraDataDir is set.
FileResult PatchChangeRecord(std::string_view rec, const std::string& spec);

// The jockey index entry a JC record adds once its runner is patched.
struct JockeyIndexEntry {
  std::string path;   // JraDataDir/KSSE/KSSE<code>.dat of the new jockey; empty: none is added
  std::string entry;  // race key + horse number
};
// None when the new jockey code is "00000" or not digits, or when no jockey
// indexes are kept (KishuChouIndexFrom is "00000000").
JockeyIndexEntry JCJockeyIndexEntry(std::string_view rec);

}  // namespace tavrin
