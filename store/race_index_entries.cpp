#include "store/race_index_entries.h"

#include <algorithm>
#include <cerrno>

#include "core/shared_files.h"
#include "store/file_memory.h"
#include "store/record_checks.h"
#include "store/record_store.h"
#include "store/store_file_read.h"
#include "store/store_files.h"
#include "store/store_error.h"
#include "sys/fs.h"
#include "sys/io_status.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

struct KindPlace {
  const char* folder;  // under JraDataDir; the file name starts with its last part
  size_t width;
};

KindPlace PlaceOf(RaceIndexKind kind) {
  switch (kind) {
    case RaceIndexKind::kHorse:
      return {"UMSE", 10};
    case RaceIndexKind::kJockey:
      return {"KSSE", 5};
    case RaceIndexKind::kTrainer:
      return {"CHSE", 5};
    case RaceIndexKind::kOwner:
      return {"BNSE", 6};
    case RaceIndexKind::kSire:
      return {"HNSE1", 10};
    case RaceIndexKind::kDam:
      return {"HNSE2", 10};
    case RaceIndexKind::kBreeder:
      return {"BRSE", 8};
  }
  return {"", 0};
}

// True when code names an entity of the kind at place: its width of
// digits, not all zeros.
bool IsEntityCode(const KindPlace& place, std::string_view code) {
  return code.size() == place.width && sys::IsAllDigits(code) && code.find_first_not_of('0') != std::string_view::npos;
}

// Codes have at most this many digits: the kind goes above them.
constexpr std::uint64_t kCodeNumbers = 10'000'000'000ull;

}  // namespace

std::optional<std::uint64_t> RaceIndexFileNumber(RaceIndexKind kind, std::string_view code) {
  if (!IsEntityCode(PlaceOf(kind), code)) return std::nullopt;
  std::uint64_t number = 0;
  for (const char digit : code) number = number * 10 + static_cast<std::uint64_t>(digit - '0');
  return static_cast<std::uint64_t>(kind) * kCodeNumbers + number;
}

std::string RaceIndexPath(const std::string& jraDataDir, RaceIndexKind kind, std::string_view code) {
  const KindPlace place = PlaceOf(kind);
  if (!IsEntityCode(place, code)) return "";
  std::string path = jraDataDir;
  path += '/';
  if (kind == RaceIndexKind::kHorse) {
    path += code.substr(0, 4);
    path += '/';
  }
  path += place.folder;
  path += '/';
  if (kind == RaceIndexKind::kDam) {
    path += code.back();
    path += '/';
  }
  path += place.folder;
  path += code;
  path += ".dat";
  return path;
}

size_t InsertIndexEntry(std::string& entries, std::string_view entry, bool force) {
  const std::string_view key = entry.substr(0, kRaceIndexKeySize);
  const std::string_view number = entry.substr(kRaceIndexKeySize);
  // From the newest entry back to the place of entry.
  size_t at = entries.size();
  while (at > 0) {
    const size_t i = at - kRaceIndexEntrySize;
    const std::string_view listed = std::string_view(entries).substr(i, kRaceIndexEntrySize);
    const std::string_view listedKey = listed.substr(0, kRaceIndexKeySize);
    const std::string_view listedNumber = listed.substr(kRaceIndexKeySize);
    if (key > listedKey) break;
    if (key == listedKey) {
      if (number == listedNumber || number == "00") return std::string::npos;
      if (listedNumber == "00" || force) {
        entries.replace(i, kRaceIndexEntrySize, entry);
        return i;
      }
      if (number > listedNumber) break;
    }
    at = i;
  }
  entries.insert(at, entry);
  return at;
}

std::optional<RaceIndexDamage> FindRaceIndexDamage(std::string_view bytes) {
  const auto digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const size_t whole = bytes.size() / kRaceIndexEntrySize;
  std::string_view before;
  for (size_t i = 0; i < whole; ++i) {
    const std::string_view entry = bytes.substr(i * kRaceIndexEntrySize, kRaceIndexEntrySize);
    if (!IsRaceKey(entry.substr(0, kRaceIndexKeySize)) || !digits(entry.substr(kRaceIndexKeySize)))
      return RaceIndexDamage{i + 1, "レースの記録ではありません"};
    if (!before.empty() && entry <= before) return RaceIndexDamage{i + 1, "並び順が崩れています"};
    before = entry;
  }
  // A file cut inside an entry may have lost any number of entries after
  // it: what is left is no person's whole record. The writer never leaves
  // a file without entries (a failed first write takes the file away), so
  // an empty one was cut before its first.
  if (whole * kRaceIndexEntrySize != bytes.size() || bytes.empty())
    return RaceIndexDamage{whole + 1, "途中で切れています"};
  return std::nullopt;
}

CheckedRaceIndex ReadRaceIndexFileAlone(const std::string& path) {
  CheckedRaceIndex read;
  read.path = path;
  // Through the store's memory: an index read again while it stays as it
  // was is answered without a look at the disk or the catalogue.
  const HeldBytes file = HeldBytesAt(path);
  if (file.fault.kind == FileFault::Kind::kDamaged) {
    read.state = CheckedRaceIndex::kDamaged;
    read.damage = RaceIndexDamage{0, file.fault.damage};
    return read;
  }
  if (file.fault.Failed()) {
    FailStore(path, FileOperation::kRead, file.fault.error);
    read.state = CheckedRaceIndex::kUnreadable;
    read.fault = file.fault;
    return read;
  }
  if (!file.bytes) return read;
  read.vouched = file.vouched;
  if (std::optional<RaceIndexDamage> damage = file.vouched ? std::nullopt : FindRaceIndexDamage(*file.bytes)) {
    read.state = CheckedRaceIndex::kDamaged;
    read.damage = std::move(*damage);
    return read;
  }
  read.entries = *file.bytes;
  return read;
}

}  // namespace tavrin
