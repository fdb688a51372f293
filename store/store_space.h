// The disk space a set-up needs: the free space of the file system that
// holds the store, and the bytes the store itself takes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sys/io_status.h"

namespace tavrin {

// Bytes a user may still write on the file system that holds folder (or its
// nearest existing parent); none, with the reason, when it cannot be
// measured.
sys::IoResult<std::uint64_t> MeasureFreeBytes(const std::string& folder);

// Where the set-up reads the free space; tests replace it.
inline std::function<sys::IoResult<std::uint64_t>(const std::string&)> FreeBytes = MeasureFreeBytes;

// Bytes of the files under folder, sub-folders included; 0 for a missing
// folder. Entries that cannot be read count as 0.
std::uint64_t FolderBytes(const std::string& folder);

}  // namespace tavrin
