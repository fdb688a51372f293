// Whole store files shared by the readers that keep them (the race card's
// files, the standard times, the training files, the course records): each
// is read once and answered from the store's one memory of its files
// (file_memory.h) while it stays the same, so that readers of the same file
// pay for one read. Each reader keeps the bytes it took for as long as it
// needs them, whatever the memory drops. A race day's race, runner and
// payout files are read through day_files.h, which checks them.
#pragma once

#include <memory>
#include <string>

#include "core/file_fault.h"

namespace tavrin {

// What a read of a store file gave.
struct SharedStoreFile {
  // The whole file; null when it does not exist, is damaged or could not
  // be read.
  std::shared_ptr<const std::string> bytes;
  // The file differs from what the store wrote, something else stands in
  // its place (kDamaged), or the read failed (kRead with its error number):
  // for the caller to note in its action's faults (StoreFaults::Note).
  // kNone otherwise, a missing file too.
  FileFault fault;
};

// The store file at path, read whole at its first call (records an import
// still holds written to their files first), and again once it changed;
// held against the store's catalogue (store_file_read.h).
SharedStoreFile ReadSharedStoreFile(const std::string& path);

// Drops the bytes of every file held and what the day readers answered from
// them: each is read again at its next use (what the checks of the day files
// found stays while they stay the same).
void ResetSharedStoreFiles();

}  // namespace tavrin
