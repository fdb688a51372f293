// A running count of the file bytes the program has read, for measuring
// what a piece of work reads (benchmarks compare it before and after).
#pragma once

#include <cstdint>

namespace sys {

// Bytes read through ByteFile::Read and ReadWholeFile since the start.
inline std::uint64_t FileBytesRead = 0;

}  // namespace sys
