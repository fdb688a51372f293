// The change records of race days (WH body weights, WE weather and going,
// AV scratches, JC jockey changes, TC post-time changes, CC course
// changes): not stored themselves, they patch the stored race and runner
// records of the central courses that are not final yet.
#pragma once

#include <string>
#include <string_view>

#include "store/record_writer.h"

namespace tavrin {

// Patches the stored records that rec changes. kBadRecord when rec is not
// its kind's length; kFileError on a file error (LastStoreError).
FileResult PatchChangeRecord(std::string_view rec, const std::string& spec);

}  // namespace tavrin
