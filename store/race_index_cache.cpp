#include "store/race_index_cache.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "store/race_index_entries.h"
#include "store/record_store.h"
#include "store/store_catalogue.h"
#include "store/store_error.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/temp_files.h"

namespace tavrin {
namespace {

constexpr size_t kInsertSize = kRaceIndexEntrySize + 1;
// Map node, path and bookkeeping of a file entries are held for.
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
    return FailStore(temp, FileOperation::kWrite, opened.Error());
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

std::uint32_t RaceIndexCache::FileAt(const std::string& path) {
  const auto [it, added] = byPath_.try_emplace(path, static_cast<std::uint32_t>(paths_.size()));
  if (added) {
    paths_.push_back(path);
    pathBytes_ += path.size() + kHeldOverhead;
  }
  return it->second;
}

void RaceIndexCache::Insert(const std::string& path, std::string_view entry, bool force) {
  HeldEntry& held = held_.emplace_back();
  held.file = FileAt(path);
  entry.copy(held.entry, kRaceIndexEntrySize);
  held.force = force;
}

bool RaceIndexCache::Insert(const std::string& jraDataDir, RaceIndexKind kind, std::string_view code,
                            std::string_view entry, bool force) {
  const std::optional<std::uint64_t> number = RaceIndexFileNumber(kind, code);
  if (!number) return false;
  if (jraDataDir != numbersDir_ || numbers_.Width() != sizeof *number) {
    numbers_.Reset(sizeof *number);
    numberFiles_.clear();
    numbersDir_ = jraDataDir;
  }
  char key[sizeof *number];
  std::memcpy(key, &*number, sizeof key);
  std::int64_t slot = numbers_.Find(std::string_view(key, sizeof key));
  if (slot < 0) {
    slot = static_cast<std::int64_t>(numbers_.Size());
    numbers_.Add(std::string_view(key, sizeof key));
    numberFiles_.push_back(FileAt(RaceIndexPath(jraDataDir, kind, code)));
  }
  HeldEntry& held = held_.emplace_back();
  held.file = numberFiles_[static_cast<size_t>(slot)];
  entry.copy(held.entry, kRaceIndexEntrySize);
  held.force = force;
  return true;
}

void RaceIndexCache::Group(std::string& inserts, std::vector<size_t>& starts) const {
  // A count of each file's entries, then each entry put after those of the
  // files before its own and the entries of its file that came before it.
  starts.assign(paths_.size() + 1, 0);
  for (const HeldEntry& held : held_) starts[held.file + 1] += kInsertSize;
  for (size_t file = 1; file < starts.size(); ++file) starts[file] += starts[file - 1];
  inserts.resize(starts.back());
  std::vector<size_t> next(starts.begin(), starts.end() - 1);
  for (const HeldEntry& held : held_) {
    char* at = inserts.data() + next[held.file];
    std::memcpy(at, held.entry, kRaceIndexEntrySize);
    at[kRaceIndexEntrySize] = held.force ? '1' : '0';
    next[held.file] += kInsertSize;
  }
}

bool RaceIndexCache::WriteFile(const std::string& path, std::string_view inserts, std::optional<CatalogueEntry> entry,
                               std::optional<WrittenFile>& settled) {
  settled.reset();
  // The store's memory reads the index afresh at its next use.
  ForgetStoreFile(path);
  sys::ByteFile file;
  // Most files of a set-up are new: made at once, with nothing to read.
  std::optional<std::uint64_t> size;
  if (file.Open(path, sys::ByteFile::Mode::kCreateNew)) {
    size = 0;
    // An index is deleted with its family (when the user no longer keeps
    // it): what the catalogue held of it is no more.
    entry.reset();
  } else {
    if (const sys::IoStatus opened = OpenOrCreate(path, file); !opened)
      return FailStore(path, FileOperation::kWrite, opened.Error());
    const sys::IoResult<std::uint64_t> measured = file.Size();
    if (!measured) return FailStore(path, FileOperation::kSize, measured.Error());
    size = *measured;
  }
  // The whole entries; a torn last one is left out.
  const std::uint64_t whole = *size - *size % kRaceIndexEntrySize;
  std::string entries(whole, '\0');
  if (whole > 0 && file.Read(entries.data(), whole) != whole)
    return FailStore(path, FileOperation::kRead, file.ReadError());
  // What the catalogue is to hold once the file is written: the new
  // entries, when it vouched for the old ones (or did not know the file and
  // the new entries are sound); its old entry, when the file was changed
  // from outside (the readers go on telling it as damaged).
  const bool settledBefore = entry && !entry->writing;
  const bool vouched = settledBefore && *size == entry->length && Crc32(entries) == entry->crc;
  const auto settle = [&](const std::string& now) {
    if (settledBefore && !vouched)
      settled = WrittenFile{path, entry->length, entry->crc};
    else if (settledBefore || !FindRaceIndexDamage(now))
      settled = WrittenFile{path, now.size(), Crc32(now)};
  };

  size_t firstChange = std::string::npos;
  for (size_t at = 0; at + kInsertSize <= inserts.size(); at += kInsertSize) {
    const size_t changed =
        InsertIndexEntry(entries, inserts.substr(at, kRaceIndexEntrySize), inserts[at + kRaceIndexEntrySize] == '1');
    firstChange = std::min(firstChange, changed);
  }
  if (firstChange == std::string::npos) {
    if (whole == *size) {
      settle(entries);
      return true;
    }
    const sys::IoStatus cut = file.Truncate(whole);
    if (!cut) return FailStore(path, FileOperation::kWrite, cut.Error());
    settle(entries);
    return true;
  }
  if (firstChange < whole) {
    if (!ReplaceFile(path, entries)) return false;
    settle(entries);
    return true;
  }

  // Only new entries after the listed ones: one write at the end of the
  // whole entries, over a torn part if there is one.
  const std::string_view added = std::string_view(entries).substr(whole);
  if (const sys::IoStatus moved = file.Seek(whole); !moved) return FailStore(path, FileOperation::kSeek, moved.Error());
  const sys::IoStatus written = file.Write(added.data(), added.size());
  if (written) {
    settle(entries);
    return true;
  }
  file.Truncate(whole);
  file.Close();
  // A file that had no entries is no file.
  if (whole == 0) sys::DeleteFile(path);
  return FailStore(path, FileOperation::kWrite, written.Error());
}

bool RaceIndexCache::Write(const std::string& path) {
  const auto it = byPath_.find(path);
  if (it == byPath_.end()) return true;
  const std::uint32_t file = it->second;
  std::string inserts;
  for (const HeldEntry& held : held_) {
    if (held.file != file) continue;
    inserts.append(held.entry, kRaceIndexEntrySize).push_back(held.force ? '1' : '0');
  }
  if (inserts.empty()) return true;
  std::erase_if(held_, [file](const HeldEntry& held) { return held.file == file; });
  // What the catalogue held of the file before it is marked: whether it
  // vouched for the entries there.
  std::optional<CatalogueEntry> entry = CataloguedFile(path);
  if (!MarkWriting(path)) return false;
  std::optional<WrittenFile> settled;
  if (!WriteFile(path, inserts, std::move(entry), settled)) return false;
  return !settled || Settle({*settled});
}

bool RaceIndexCache::WriteAll() {
  std::string inserts;
  std::vector<size_t> starts;
  Group(inserts, starts);
  // Every file is marked as being written in one go before the first is
  // changed, and settled in one go after the last.
  std::vector<std::string> changing;
  for (size_t file = 0; file < paths_.size(); ++file)
    if (starts[file + 1] > starts[file]) changing.push_back(paths_[file]);
  // What the catalogue held of each before it is marked.
  std::vector<std::optional<CatalogueEntry>> entries = CataloguedFiles(changing);
  if (!MarkWriting(changing)) {
    Clear();
    return false;
  }
  bool ok = true;
  std::vector<WrittenFile> settling;
  for (size_t file = 0, next = 0; file < paths_.size(); ++file) {
    const std::string_view own = std::string_view(inserts).substr(starts[file], starts[file + 1] - starts[file]);
    if (own.empty()) continue;
    std::optional<WrittenFile> settled;
    ok = WriteFile(paths_[file], own, std::move(entries[next++]), settled) && ok;
    if (settled) settling.push_back(std::move(*settled));
  }
  Clear();
  // A failure of the catalogue leaves the files marked: the next start
  // checks and settles them.
  return Settle(settling) && ok;
}

size_t RaceIndexCache::FirstChange(const std::string& path, std::string entries) const {
  const auto it = byPath_.find(path);
  if (it == byPath_.end()) return std::string::npos;
  size_t first = std::string::npos;
  for (const HeldEntry& held : held_) {
    if (held.file != it->second) continue;
    first = std::min(first, InsertIndexEntry(entries, std::string_view(held.entry, kRaceIndexEntrySize), held.force));
  }
  return first;
}

void RaceIndexCache::Clear() {
  paths_.clear();
  byPath_.clear();
  numbers_.Reset(0);
  numberFiles_.clear();
  numbersDir_.clear();
  std::vector<HeldEntry>().swap(held_);
  pathBytes_ = 0;
}

}  // namespace tavrin
