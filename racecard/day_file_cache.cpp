#include "racecard/day_file_cache.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/shared_files.h"
#include "racecard/race_day_state.h"
#include "store/finders.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// Past this many bytes kept, everything is dropped before the next file.
constexpr std::size_t kMaxKeptBytes = std::size_t{256} << 20;

// One store file read whole, with the offset of the first live record of
// each key; a runner file instead with the offsets of each race's live
// records, in file order.
struct KeptFile {
  std::string bytes;
  std::unordered_map<std::string, std::size_t> offsets;
  std::unordered_map<std::string, std::vector<std::size_t>> races;
};

struct DayFileCache {
  std::unordered_map<std::string, KeptFile> files;  // by path
  std::size_t keptBytes = 0;
  std::uint64_t generation = 0;
  std::string day;
  std::uint8_t kind = 0;
};

DayFileCache cache;

// Keys of a record: RA by date, racecourse and race number; SE the same and
// the horse id; UM the horse id.
constexpr Field kRaceDateJyo{RA::RaceKey.pos, 10, FieldKind::kDigits};

std::string RaceKeyOfRecord(std::string_view rec) {
  return std::string(FieldText(rec, kRaceDateJyo)) + std::string(FieldText(rec, RA::RaceNum));
}
std::string RaceKeyOfKey(const std::string& raceKey) {
  return raceKey.substr(0, 10) + raceKey.substr(14, 2);
}

// Drops the kept files when the day or the store moved on.
void CheckCurrent() {
  if (cache.generation == StoreGeneration && cache.day == CardHiduke && cache.kind == CardKind) {
    return;
  }
  ClearDayFileCache();
  cache.generation = StoreGeneration;
  cache.day = CardHiduke;
  cache.kind = CardKind;
}

// The kept file of path, read at its first use, and whether it was read
// just now (to be indexed). A missing or unreadable file is kept empty (the
// read error is shown once).
std::pair<KeptFile&, bool> KeptBytes(const std::string& path) {
  if (auto it = cache.files.find(path); it != cache.files.end()) return {it->second, false};
  if (cache.keptBytes > kMaxKeptBytes) ClearDayFileCache();
  KeptFile file;
  // Records an import still holds go to their files first.
  FlushStoreFiles();
  if (!path.empty() && sys::FileExists(path)) {
    if (std::optional<std::string> bytes = sys::ReadWholeFile(path)) {
      file.bytes = std::move(*bytes);
    } else {
      ShowFileError(path, errno);
    }
  }
  cache.keptBytes += file.bytes.size();
  return {cache.files.emplace(path, std::move(file)).first->second, true};
}

// Calls visit(rec, offset) for each live record of file, records of length
// bytes.
template <class Visit>
void ForEachLive(const KeptFile& file, int length, Visit visit) {
  const std::size_t size = static_cast<std::size_t>(length);
  const std::string_view all(file.bytes);
  for (std::size_t at = 0; at + size <= all.size(); at += size) {
    const std::string_view rec = all.substr(at, size);
    if (DataKind(rec) != '0') visit(rec, at);
  }
}

// The kept file of path, records of length bytes, indexed by keyOf at its
// first use.
template <class KeyOf>
const KeptFile& Kept(const std::string& path, int length, KeyOf keyOf) {
  auto [file, fresh] = KeptBytes(path);
  if (fresh) {
    ForEachLive(file, length, [&](std::string_view rec, std::size_t at) { file.offsets.emplace(keyOf(rec), at); });
  }
  return file;
}

std::string RecordOf(const KeptFile& file, const std::string& key, int length) {
  const auto it = file.offsets.find(key);
  if (it == file.offsets.end()) return {};
  return file.bytes.substr(it->second, length);
}

// The kept runner file of raceKey's day and racecourse, its records by race.
const KeptFile& KeptRunners(const std::string& raceKey) {
  const std::string path =
      DayFilePath(JraDataDir, "SE", raceKey.substr(0, 8), raceKey.substr(8, 2));
  auto [file, fresh] = KeptBytes(path);
  if (fresh) {
    ForEachLive(file, SE::kLength,
                [&](std::string_view rec, std::size_t at) { file.races[RaceKeyOfRecord(rec)].push_back(at); });
  }
  return file;
}

// The first live runner record of raceKey's race that accept takes.
template <class Accept>
std::string RunnerWhere(const std::string& raceKey, Accept accept) {
  const KeptFile& file = KeptRunners(raceKey);
  const auto race = file.races.find(RaceKeyOfKey(raceKey));
  if (race == file.races.end()) return {};
  const std::string_view all(file.bytes);
  for (const std::size_t at : race->second) {
    const std::string_view rec = all.substr(at, SE::kLength);
    if (accept(rec)) return std::string(rec);
  }
  return {};
}

std::string RunnerOf(const std::string& raceKey, Field field, const std::string& value) {
  return RunnerWhere(raceKey, [&](std::string_view rec) { return FieldText(rec, field) == value; });
}

}  // namespace

std::string CachedRARecord(const std::string& raceKey) {
  CheckCurrent();
  if (raceKey.size() < 16) return {};
  const std::string path =
      DayFilePath(JraDataDir, "RA", raceKey.substr(0, 8), raceKey.substr(8, 2));
  return RecordOf(Kept(path, RA::kLength, RaceKeyOfRecord), RaceKeyOfKey(raceKey), RA::kLength);
}


std::string CachedSERecord(const std::string& raceKey, const std::string& horseId) {
  CheckCurrent();
  if (raceKey.size() < 16 || horseId.size() != 10) return {};
  return RunnerOf(raceKey, SE::KettoNum, horseId);
}

std::string CachedSERecordByUmaban(const std::string& raceKey, const std::string& umaban) {
  CheckCurrent();
  if (raceKey.size() < 16 || umaban.size() != 2) return {};
  return RunnerOf(raceKey, SE::Umaban, umaban);
}

std::string CachedSERecordIf(const std::string& raceKey, const std::function<bool(std::string_view)>& accept) {
  CheckCurrent();
  if (raceKey.size() < 16) return {};
  return RunnerWhere(raceKey, accept);
}

std::string CachedHRRecord(const std::string& raceKey) {
  CheckCurrent();
  if (raceKey.size() < 16) return {};
  const std::string path =
      DayFilePath(JraDataDir, "HR", raceKey.substr(0, 8), raceKey.substr(8, 2));
  return RecordOf(Kept(path, HR::kLength, RaceKeyOfRecord), RaceKeyOfKey(raceKey), HR::kLength);
}

std::string CachedUMRecord(const std::string& horseName, const std::string& horseId) {
  CheckCurrent();
  if (horseId.size() != 10) return {};
  const std::string path = UMFilePath(JraDataDir, horseId.substr(0, 4), KanaFileCode(horseName));
  const auto keyOf = [](std::string_view rec) { return std::string(FieldText(rec, UM::KettoNum)); };
  return RecordOf(Kept(path, UM::kLength, keyOf), horseId, UM::kLength);
}

namespace {

// The person record of code from the year files of type tried for date.
std::string CachedPersonRecord(const char* type, int length, Field codeField, const std::string& date,
                               const std::string& code) {
  CheckCurrent();
  if (code.size() != static_cast<std::size_t>(codeField.width)) return {};
  const auto keyOf = [codeField](std::string_view rec) { return std::string(FieldText(rec, codeField)); };
  for (const std::string& year : PersonFileYears(date)) {
    const std::string path = YearFilePath(JraDataDir, type, year);
    std::string rec = RecordOf(Kept(path, length, keyOf), code, length);
    if (!rec.empty()) return rec;
  }
  return {};
}

}  // namespace

std::string CachedKSRecord(const std::string& date, const std::string& code) {
  return CachedPersonRecord("KS", KS::kLength, KS::KisyuCode, date, code);
}

std::string CachedCHRecord(const std::string& date, const std::string& code) {
  return CachedPersonRecord("CH", CH::kLength, CH::ChokyosiCode, date, code);
}

void ClearDayFileCache() {
  cache.files.clear();
  cache.keptBytes = 0;
}

}  // namespace tavrin
