#include "store/race_index_cache.h"

#include <cerrno>
#include <optional>
#include <utility>

#include "store/race_index_entries.h"
#include "store/store_error.h"
#include "sys/atomic_file.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// Map node, path and bookkeeping of a held file, besides its entries.
constexpr size_t kHeldOverhead = 96;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Opens path for writing, created (with its folder) when missing.
bool OpenForAppend(const std::string& path, sys::ByteFile& file) {
  if (file.Open(path, sys::ByteFile::Mode::kOpenOrCreate)) return true;
  if (errno != ENOENT) return false;
  const int missing = errno;
  if (!sys::ForceDirectories(FolderOf(path))) {
    errno = missing;
    return false;
  }
  return file.Open(path, sys::ByteFile::Mode::kOpenOrCreate);
}

}  // namespace

size_t RaceIndexCache::Footprint(const std::string& path, const Held& held) {
  return held.entries.capacity() + path.size() + kHeldOverhead;
}

bool RaceIndexCache::Insert(const std::string& path, std::string_view entry, bool force) {
  auto it = files_.find(path);
  if (it == files_.end()) {
    Held held;
    if (std::optional<std::string> bytes = sys::ReadWholeFile(path)) {
      held.existed = true;
      held.torn = bytes->size() % kRaceIndexEntrySize != 0;
      bytes->resize(bytes->size() - bytes->size() % kRaceIndexEntrySize);
      held.entries = std::move(*bytes);
      held.stored = held.entries.size();
    } else if (errno != ENOENT) {
      return FailStore(path, errno);
    }
    it = files_.emplace(path, std::move(held)).first;
    heldBytes_ += Footprint(path, it->second);
  }
  Held& held = it->second;
  const size_t before = Footprint(path, held);
  const size_t changed = InsertIndexEntry(held.entries, entry, force);
  if (changed < held.firstChange) held.firstChange = changed;
  heldBytes_ = heldBytes_ - before + Footprint(path, held);
  return true;
}

bool RaceIndexCache::WriteHeld(const std::string& path, const Held& held) {
  if (held.firstChange == std::string::npos && !held.torn) return true;
  if (held.firstChange == std::string::npos || held.firstChange >= held.stored) {
    // Only new entries after the stored ones: one write at the end of the
    // whole entries, over a torn part if there is one.
    sys::ByteFile file;
    if (!OpenForAppend(path, file)) return FailStore(path, errno);
    const std::string_view added = std::string_view(held.entries).substr(held.stored);
    if (added.empty()) return file.Truncate(held.stored) || FailStore(path, errno);
    if (file.Seek(held.stored) && file.Write(added.data(), added.size())) return true;
    const int error = errno;
    file.Truncate(held.stored);
    file.Close();
    if (!held.existed) sys::DeleteFile(path);
    return FailStore(path, error);
  }
  sys::AtomicFile file;
  if (!file.Open(path)) return FailStore(path, errno);
  if (!file.Write(held.entries)) return FailStore(path, errno);
  return file.Commit() || FailStore(path, errno);
}

bool RaceIndexCache::Write(const std::string& path) {
  const auto it = files_.find(path);
  if (it == files_.end()) return true;
  const bool written = WriteHeld(path, it->second);
  heldBytes_ -= Footprint(path, it->second);
  files_.erase(it);
  return written;
}

bool RaceIndexCache::WriteAll() {
  bool ok = true;
  for (const auto& [path, held] : files_) ok = WriteHeld(path, held) && ok;
  Clear();
  return ok;
}

void RaceIndexCache::Clear() {
  files_.clear();
  heldBytes_ = 0;
}

}  // namespace tavrin
