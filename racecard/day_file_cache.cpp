#include "racecard/day_file_cache.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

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
// each key.
struct KeptFile {
  std::string bytes;
  std::unordered_map<std::string, std::size_t> offsets;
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

// The kept file of path, read and indexed at its first use: records of
// length bytes, keyed by keyOf. A missing or unreadable file is kept empty
// (the read error is shown once).
template <class... KeyOf>
const KeptFile& Kept(const std::string& path, int length, KeyOf... keyOf) {
  if (auto it = cache.files.find(path); it != cache.files.end()) return it->second;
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
  const std::size_t count = file.bytes.size() / static_cast<std::size_t>(length);
  const std::string_view all(file.bytes);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view rec = all.substr(i * length, length);
    if (DataKind(rec) == '0') continue;
    (file.offsets.emplace(keyOf(rec), i * length), ...);
  }
  cache.keptBytes += file.bytes.size();
  return cache.files.emplace(path, std::move(file)).first->second;
}

std::string RecordOf(const KeptFile& file, const std::string& key, int length) {
  const auto it = file.offsets.find(key);
  if (it == file.offsets.end()) return {};
  return file.bytes.substr(it->second, length);
}

// The kept runner file of raceKey's day and racecourse, keyed by race and
// horse id, and by race, "#" and horse number.
const KeptFile& KeptRunners(const std::string& raceKey) {
  const std::string path =
      DayFilePath(JraDataDir, "SE", raceKey.substr(0, 8), raceKey.substr(8, 2));
  const auto byHorse = [](std::string_view rec) {
    return RaceKeyOfRecord(rec) + std::string(FieldText(rec, SE::KettoNum));
  };
  const auto byNumber = [](std::string_view rec) {
    return RaceKeyOfRecord(rec) + "#" + std::string(FieldText(rec, SE::Umaban));
  };
  return Kept(path, SE::kLength, byHorse, byNumber);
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
  return RecordOf(KeptRunners(raceKey), RaceKeyOfKey(raceKey) + horseId, SE::kLength);
}

std::string CachedSERecordByUmaban(const std::string& raceKey, const std::string& umaban) {
  CheckCurrent();
  if (raceKey.size() < 16 || umaban.size() != 2) return {};
  return RecordOf(KeptRunners(raceKey), RaceKeyOfKey(raceKey) + "#" + umaban, SE::kLength);
}

std::string CachedUMRecord(const std::string& horseName, const std::string& horseId) {
  CheckCurrent();
  if (horseId.size() != 10) return {};
  const std::string path = UMFilePath(JraDataDir, horseId.substr(0, 4), KanaFileCode(horseName));
  const auto keyOf = [](std::string_view rec) { return std::string(FieldText(rec, UM::KettoNum)); };
  return RecordOf(Kept(path, UM::kLength, keyOf), horseId, UM::kLength);
}

std::string CachedKSRecord(const std::string& date, const std::string& code) {
  CheckCurrent();
  if (code.size() != static_cast<std::size_t>(KS::KisyuCode.width)) return {};
  const auto keyOf = [](std::string_view rec) { return std::string(FieldText(rec, KS::KisyuCode)); };
  for (const std::string& year : PersonFileYears(date)) {
    const std::string path = YearFilePath(JraDataDir, "KS", year);
    std::string rec = RecordOf(Kept(path, KS::kLength, keyOf), code, KS::kLength);
    if (!rec.empty()) return rec;
  }
  return {};
}

void ClearDayFileCache() {
  cache.files.clear();
  cache.keptBytes = 0;
}

}  // namespace tavrin
