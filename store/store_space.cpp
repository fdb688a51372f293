/*
 * Measures the free space of a file system and the bytes a folder tree takes.
 */
#include "store/store_space.h"

#include <filesystem>
#include <system_error>

#include "sys/fs.h"

namespace tavrin {

sys::IoResult<std::uint64_t> MeasureFreeBytes(const std::string& folder) { return sys::FreeSpace(folder); }

std::uint64_t FolderBytes(const std::string& folder) {
  std::uint64_t total = 0;
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(sys::ToNativePath(folder), error), end;
  for (; !error && it != end; it.increment(error)) {
    // An entry's own error is kept apart from the walk's, so a file that vanishes midway is
    // skipped and the walk goes on.
    std::error_code sizeError;
    if (!it->is_regular_file(sizeError)) continue;
    const std::uintmax_t size = it->file_size(sizeError);
    if (!sizeError) total += size;
  }
  return total;
}

}  // namespace tavrin
