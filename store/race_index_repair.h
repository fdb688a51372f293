// Building a damaged race index file again from the day files, safe against
// the program being killed at any instant: the new file is built beside the
// index and put in its place in one rename only when it is whole, after the
// damaged bytes were kept under a name of their own that holds no file yet
// (path + ".damaged", ".damaged2", ...). At every instant the index path
// holds the damaged file or the new one. Nothing is shown: the window that
// asked tells the outcome (store/windows/index_repair.h).
#pragma once

#include <optional>
#include <string>

#include "core/file_fault.h"
#include "store/damaged_copies.h"
#include "store/race_index_backfill.h"

namespace tavrin {

struct IndexRebuildEnd {
  enum Outcome {
    kRebuilt,       // the new file is at the path
    kStopped,       // a hook stopped the walk; the path as it was
    kFailed,        // fault says what failed; the path as it was
    kNothingFiled,  // the day files hold no race of the file; the path as it was
  } outcome = kFailed;
  // Where the damaged bytes were kept (kRebuilt; empty when the index was
  // missing, its damaged bytes kept by an earlier rebuild).
  std::string keptAs;
  FileFault fault;  // kFailed
};

// Builds the index file at path again from the day files from first up to
// the day before stop, as the backfill of family files them (hooks as
// BackfillDays takes them). The new entries go to a temporary file beside
// path (named as the program's temporary files are, so that one a kill
// leaves is removed at the next start); only when it is whole is the file
// at path kept as KeepDamaged keeps it (a regular file copied, anything
// else moved) and the new file renamed over path. The store is told that path
// changed (ForgetStoreFile), so that no reader keeps what it read of it.
// On every other way out the temporary file is gone and path is untouched.
// REQUIRES: JraDataDir is set.
IndexRebuildEnd RebuildRaceIndex(const std::string& path, IndexFamily family, const std::string& first,
                                 const std::string& stop, const BackfillHooks& hooks = {});

}  // namespace tavrin
