#include "prediction/index_day_files.h"

#include <cerrno>
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/folders.h"
#include "core/shared_files.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/shared_store_files.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kMaxKeptBytes = std::size_t{256} << 20;

// A day file read whole (shared with the other readers of the store's
// files), with its live records by race (racecourse code and race number, 4
// characters) in file order. The views point into bytes, which never moves
// once the file is kept.
struct DayFile {
  std::shared_ptr<const std::string> bytes;
  std::unordered_map<std::string, std::vector<std::string_view>> races;
};

struct IndexDayFiles {
  std::unordered_map<std::string, DayFile> dayFiles;  // by path
  std::unordered_map<std::string, std::optional<std::string>> horseIndexes;  // by horse id
  std::size_t keptBytes = 0;
  std::uint64_t generation = 0;
  std::string storeDir;
};

IndexDayFiles kept;

const std::vector<std::string_view> kNoRecords;

// The whole contents of path; nullopt when it does not exist, or cannot be
// read (the error is shown). A missing file shows in the failed open, so
// that each horse's index costs no look before its read.
std::optional<std::string> ReadStoreFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  errno = 0;
  std::optional<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) {
    const int error = errno;
    if (error != ENOENT && error != ENOTDIR && error != EISDIR) ShowFileError(path, error != 0 ? error : EIO);
    return std::nullopt;
  }
  ++IndexFilesRead;
  kept.keptBytes += bytes->size();
  return bytes;
}

// The kept day file at path of records of length bytes, read and indexed at
// its first use.
const DayFile& KeptDayFile(const std::string& path, int length, Field jyoCD, Field raceNum) {
  if (auto it = kept.dayFiles.find(path); it != kept.dayFiles.end()) return it->second;
  DayFile& file = kept.dayFiles[path];
  if (!path.empty() && sys::FileExists(path)) {
    SharedStoreFile read = ReadSharedStoreFile(path);
    if (read.bytes) {
      ++IndexFilesRead;
      kept.keptBytes += read.bytes->size();
      file.bytes = std::move(read.bytes);
    } else {
      ShowFileError(path, read.error);
    }
  }
  const std::string_view all = file.bytes ? std::string_view(*file.bytes) : std::string_view();
  const std::size_t size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= all.size(); at += size) {
    const std::string_view rec = all.substr(at, size);
    if (DataKind(rec) == '0') continue;
    std::string race(FieldText(rec, jyoCD));
    race += FieldText(rec, raceNum);
    file.races[race].push_back(rec);
  }
  return file;
}

}  // namespace

void BeginIndexDayFiles() {
  FlushStoreFiles();
  if (kept.generation != StoreGeneration || kept.storeDir != JraDataDir || kept.keptBytes > kMaxKeptBytes) {
    ResetIndexDayFiles();
    kept.generation = StoreGeneration;
    kept.storeDir = JraDataDir;
  }
}

const std::vector<std::string_view>& DayRaceRunners(const std::string& date, const std::string& jyoCD,
                                                     const std::string& raceNum) {
  const std::string path = DayFilePath(JraDataDir, "SE", date, jyoCD);
  if (path.empty()) return kNoRecords;
  const DayFile& file = KeptDayFile(path, SE::kLength, SE::JyoCD, SE::RaceNum);
  const auto race = file.races.find(jyoCD + raceNum);
  return race == file.races.end() ? kNoRecords : race->second;
}

std::string_view DayRaceRecord(const std::string& raceKey) {
  if (raceKey.size() < 16) return {};
  const std::string jyoCD = raceKey.substr(8, 2);
  const std::string path = DayFilePath(JraDataDir, "RA", raceKey.substr(0, 8), jyoCD);
  if (path.empty()) return {};
  const DayFile& file = KeptDayFile(path, RA::kLength, RA::JyoCD, RA::RaceNum);
  const auto race = file.races.find(jyoCD + raceKey.substr(14, 2));
  return race == file.races.end() ? std::string_view() : race->second.front();
}

const std::string* HorseIndexEntries(const std::string& horseId) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  if (path.empty()) return nullptr;
  auto it = kept.horseIndexes.find(horseId);
  if (it == kept.horseIndexes.end()) {
    std::optional<std::string> entries = ReadStoreFile(path);
    if (entries) entries->resize(entries->size() / kRaceIndexEntrySize * kRaceIndexEntrySize);
    it = kept.horseIndexes.emplace(horseId, std::move(entries)).first;
  }
  return it->second ? &*it->second : nullptr;
}

void ResetIndexDayFiles() {
  kept.dayFiles.clear();
  kept.horseIndexes.clear();
  kept.keptBytes = 0;
}

}  // namespace tavrin
