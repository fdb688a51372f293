// A store file's bytes for the readers outside the store's own: each read
// goes through the store's reader (store_file_read.h), so that a file the
// store wrote is held against the catalogue before a byte of it is taken,
// and what the read met comes back in the caller's faults, for the window
// of its action to tell (store/windows/store_faults_run.h).
#pragma once

#include <memory>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

// The store file at path as the store's memory holds it (HeldBytesAt in
// file_memory.h), read at its first use and again once it changed. Null
// when there is no file (nothing noted), or when it is damaged or cannot be
// read: that is noted in faults, with date, the race day the file holds
// (yyyymmdd; empty for a file of no day). REQUIRES: JraDataDir is set.
std::shared_ptr<const std::string> StoreBytesAt(const std::string& path, StoreFaults& faults,
                                                const std::string& date = {});

// The store file at path read whole into buffer (its room used again), not
// kept: for a walk over many files that reads each once. False when there is
// no file (nothing noted) or when it is damaged or cannot be read (noted in
// faults, as above); buffer is then empty.
bool ReadStoreBytesInto(const std::string& path, std::string& buffer, StoreFaults& faults,
                        const std::string& date = {});

}  // namespace tavrin
