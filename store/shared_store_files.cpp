#include "store/shared_store_files.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/folders.h"
#include "store/record_writer.h"
#include "store/store_files.h"
#include "sys/file_stamp.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kMaxSharedBytes = std::size_t{256} << 20;

// A file as it was read, and its stamp then.
struct SharedFile {
  std::shared_ptr<const std::string> bytes;
  sys::FileStamp stamp;
};

struct SharedFiles {
  std::unordered_map<std::string, SharedFile> byPath;
  std::size_t bytes = 0;
  std::uint64_t generation = 0;
  std::string storeDir;
};

SharedFiles& Shared() {
  static SharedFiles shared;
  return shared;
}

}  // namespace

SharedStoreFile ReadSharedStoreFile(const std::string& path) {
  // Records an import still holds go to their files first.
  FlushStoreFiles();
  SharedFiles& shared = Shared();
  if (shared.generation != StoreGeneration || shared.storeDir != JraDataDir || shared.bytes > kMaxSharedBytes) {
    ResetSharedStoreFiles();
    shared.generation = StoreGeneration;
    shared.storeDir = JraDataDir;
  }
  // A file changed behind the store's back (its stamp moved, or is too new
  // to tell a change within its clock tick) is read again.
  const std::optional<sys::FileStamp> stamp = path.empty() ? std::nullopt : sys::StampOf(path);
  if (!stamp) return {};
  if (stamp->folder) return {nullptr, 0, true};
  if (auto it = shared.byPath.find(path); it != shared.byPath.end()) {
    if (it->second.stamp == *stamp && sys::Settled(*stamp)) return {it->second.bytes, 0};
    shared.bytes -= it->second.bytes->size();
    shared.byPath.erase(it);
  }
  sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  // A failed read is not kept: the next call tries again.
  if (!bytes) return {nullptr, bytes.Error()};
  auto kept = std::make_shared<const std::string>(std::move(*bytes));
  shared.bytes += kept->size();
  shared.byPath.emplace(path, SharedFile{kept, *stamp});
  return {kept, 0};
}

void ResetSharedStoreFiles() {
  SharedFiles& shared = Shared();
  shared.byPath.clear();
  shared.bytes = 0;
}

}  // namespace tavrin
