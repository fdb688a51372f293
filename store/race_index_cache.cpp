#include "store/race_index_cache.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "store/race_index_entries.h"
#include "store/store_error.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/temp_files.h"

namespace tavrin {
namespace {

constexpr size_t kInsertSize = kRaceIndexEntrySize + 1;
// Map node, path and bookkeeping of a held file, besides its entries.
constexpr size_t kHeldOverhead = 96;

// Opens path for reading and writing, created (with its folder) when missing.
sys::IoStatus OpenOrCreate(const std::string& path, sys::ByteFile& file) {
  const sys::IoStatus opened = file.Open(path, sys::ByteFile::Mode::kOpenOrCreate);
  if (opened || opened.Error() != ENOENT) return opened;
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || !sys::ForceDirectories(path.substr(0, slash))) return opened;
  return file.Open(path, sys::ByteFile::Mode::kOpenOrCreate);
}

// Writes entries to a temporary file beside path and renames it over path.
// Not synced (AtomicFile syncs every file): like the store's appends, it is
// safe from an interrupted program, and an import rewrites hundreds of index
// files. The temporary file is named as all the program's are, so that one
// left by a kill is removed at the next start.
bool ReplaceFile(const std::string& path, const std::string& entries) {
  const std::string temp = path.substr(0, path.rfind('/') + 1) + sys::TempFileName();
  sys::ByteFile file;
  if (const sys::IoStatus opened = file.Open(temp, sys::ByteFile::Mode::kCreate); !opened)
    return FailStore(temp, FileOperation::kOpen, opened.Error());
  sys::IoStatus done = file.Write(entries.data(), entries.size());
  FileOperation operation = FileOperation::kWrite;
  file.Close();
  if (done) {
    done = sys::ReplaceFile(temp, path);
    operation = FileOperation::kRename;
  }
  if (done) return true;
  sys::DeleteFile(temp);
  return FailStore(path, operation, done.Error());
}

}  // namespace

size_t RaceIndexCache::Footprint(const std::string& path, const std::string& inserts) {
  return inserts.capacity() + path.size() + kHeldOverhead;
}

void RaceIndexCache::Insert(const std::string& path, std::string_view entry, bool force) {
  auto [it, added] = files_.try_emplace(path);
  const size_t before = added ? 0 : Footprint(path, it->second);
  it->second.append(entry).push_back(force ? '1' : '0');
  heldBytes_ = heldBytes_ - before + Footprint(path, it->second);
}

bool RaceIndexCache::WriteFile(const std::string& path, std::string_view inserts) {
  sys::ByteFile file;
  // Most files of a set-up are new: made at once, with nothing to read.
  std::optional<std::uint64_t> size;
  if (file.Open(path, sys::ByteFile::Mode::kCreateNew)) {
    size = 0;
  } else {
    if (const sys::IoStatus opened = OpenOrCreate(path, file); !opened)
      return FailStore(path, FileOperation::kOpen, opened.Error());
    const sys::IoResult<std::uint64_t> measured = file.Size();
    if (!measured) return FailStore(path, FileOperation::kSize, measured.Error());
    size = *measured;
  }
  // The whole entries; a torn last one is left out.
  const std::uint64_t whole = *size - *size % kRaceIndexEntrySize;
  std::string entries(whole, '\0');
  if (whole > 0 && file.Read(entries.data(), whole) != whole)
    return FailStore(path, FileOperation::kRead, file.ReadError());

  size_t firstChange = std::string::npos;
  for (size_t at = 0; at + kInsertSize <= inserts.size(); at += kInsertSize) {
    const size_t changed =
        InsertIndexEntry(entries, inserts.substr(at, kRaceIndexEntrySize), inserts[at + kRaceIndexEntrySize] == '1');
    firstChange = std::min(firstChange, changed);
  }
  if (firstChange == std::string::npos) {
    if (whole == *size) return true;
    const sys::IoStatus cut = file.Truncate(whole);
    return cut || FailStore(path, FileOperation::kWrite, cut.Error());
  }
  if (firstChange < whole) return ReplaceFile(path, entries);

  // Only new entries after the listed ones: one write at the end of the
  // whole entries, over a torn part if there is one.
  const std::string_view added = std::string_view(entries).substr(whole);
  if (const sys::IoStatus moved = file.Seek(whole); !moved) return FailStore(path, FileOperation::kSeek, moved.Error());
  const sys::IoStatus written = file.Write(added.data(), added.size());
  if (written) return true;
  file.Truncate(whole);
  file.Close();
  // A file that had no entries is no file.
  if (whole == 0) sys::DeleteFile(path);
  return FailStore(path, FileOperation::kWrite, written.Error());
}

bool RaceIndexCache::Write(const std::string& path) {
  const auto it = files_.find(path);
  if (it == files_.end()) return true;
  const bool written = WriteFile(path, it->second);
  heldBytes_ -= Footprint(path, it->second);
  files_.erase(it);
  return written;
}

bool RaceIndexCache::WriteAll() {
  bool ok = true;
  for (const auto& [path, inserts] : files_) ok = WriteFile(path, inserts) && ok;
  Clear();
  return ok;
}

void RaceIndexCache::Clear() {
  files_.clear();
  heldBytes_ = 0;
}

}  // namespace tavrin
