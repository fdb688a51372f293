#include "store/store_space.h"

#include <sys/statvfs.h>

#include <filesystem>
#include <system_error>

#include "sys/fs.h"

namespace tavrin {

std::optional<std::uint64_t> MeasureFreeBytes(const std::string& folder) {
  std::filesystem::path path = sys::ToNativePath(folder);
  std::error_code error;
  while (path.has_parent_path() && path != path.parent_path() && !std::filesystem::exists(path, error))
    path = path.parent_path();
  struct statvfs fs;
  if (statvfs(path.c_str(), &fs) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

std::uint64_t FolderBytes(const std::string& folder) {
  std::uint64_t total = 0;
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(sys::ToNativePath(folder), error), end;
  for (; !error && it != end; it.increment(error)) {
    std::error_code sizeError;
    if (!it->is_regular_file(sizeError)) continue;
    const std::uintmax_t size = it->file_size(sizeError);
    if (!sizeError) total += size;
  }
  return total;
}

}  // namespace tavrin
