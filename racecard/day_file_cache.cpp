#include "racecard/day_file_cache.h"

#include <cerrno>
#include <cstdint>
#include <memory>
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
#include "store/shared_store_files.h"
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

const std::shared_ptr<const std::string>& NoBytes() {
  static const auto none = std::make_shared<const std::string>();
  return none;
}

// One store file read whole (shared with the other readers of the store's
// files), with the offset of the first live record of each key; a runner
// file instead with the offsets of each race's live records, in file order.
struct KeptFile {
  std::shared_ptr<const std::string> bytes = NoBytes();
  std::unordered_map<std::string, std::size_t> offsets;
  std::unordered_map<std::string, std::vector<std::size_t>> races;
};

// Keys of a record: RA by date, racecourse and race number; SE the same and
// the horse id; UM the horse id.
constexpr Field kRaceDateJyo{RA::RaceKey.pos, 10, FieldKind::kDigits};

std::string RaceKeyOfRecord(std::string_view rec) {
  return std::string(FieldText(rec, kRaceDateJyo)) + std::string(FieldText(rec, RA::RaceNum));
}
std::string RaceKeyOfKey(const std::string& raceKey) {
  return raceKey.substr(0, 10) + raceKey.substr(14, 2);
}

// Calls visit(rec, offset) for each live record of file, records of length
// bytes.
template <class Visit>
void ForEachLive(const KeptFile& file, int length, Visit visit) {
  const std::size_t size = static_cast<std::size_t>(length);
  const std::string_view all(*file.bytes);
  for (std::size_t at = 0; at + size <= all.size(); at += size) {
    const std::string_view rec = all.substr(at, size);
    if (DataKind(rec) != '0') visit(rec, at);
  }
}

std::string RecordOf(const KeptFile& file, const std::string& key, int length) {
  const auto it = file.offsets.find(key);
  if (it == file.offsets.end()) return {};
  return file.bytes->substr(it->second, length);
}

}  // namespace

struct StoreFileCache::Files {
  std::unordered_map<std::string, KeptFile> byPath;
  std::size_t keptBytes = 0;
  std::size_t filesRead = 0;

  // The kept file of path, read at its first use, and whether it was read
  // just now (to be indexed). A missing or unreadable file is kept empty
  // (the read error is shown once).
  std::pair<KeptFile&, bool> Bytes(const std::string& path) {
    if (auto it = byPath.find(path); it != byPath.end()) return {it->second, false};
    if (keptBytes > kMaxKeptBytes) {
      byPath.clear();
      keptBytes = 0;
    }
    KeptFile file;
    // Records an import still holds go to their files first.
    FlushStoreFiles();
    if (!path.empty() && sys::FileExists(path)) {
      ++filesRead;
      SharedStoreFile read = ReadSharedStoreFile(path);
      if (read.bytes) {
        file.bytes = std::move(read.bytes);
      } else {
        ShowFileError(path, read.error);
      }
    }
    keptBytes += file.bytes->size();
    return {byPath.emplace(path, std::move(file)).first->second, true};
  }

  // The kept file of path, records of length bytes, indexed by keyOf at its
  // first use.
  template <class KeyOf>
  const KeptFile& Kept(const std::string& path, int length, KeyOf keyOf) {
    auto [file, fresh] = Bytes(path);
    if (fresh) {
      ForEachLive(file, length, [&](std::string_view rec, std::size_t at) { file.offsets.emplace(keyOf(rec), at); });
    }
    return file;
  }

  // The kept runner file of raceKey's day and racecourse, its records by
  // race.
  const KeptFile& Runners(const std::string& raceKey) {
    const std::string path = DayFilePath(JraDataDir, "SE", raceKey.substr(0, 8), raceKey.substr(8, 2));
    auto [file, fresh] = Bytes(path);
    if (fresh) {
      ForEachLive(file, SE::kLength,
                  [&](std::string_view rec, std::size_t at) { file.races[RaceKeyOfRecord(rec)].push_back(at); });
    }
    return file;
  }

  // The first live runner record of raceKey's race that accept takes.
  template <class Accept>
  std::string RunnerWhere(const std::string& raceKey, Accept accept) {
    const KeptFile& file = Runners(raceKey);
    const auto race = file.races.find(RaceKeyOfKey(raceKey));
    if (race == file.races.end()) return {};
    const std::string_view all(*file.bytes);
    for (const std::size_t at : race->second) {
      const std::string_view rec = all.substr(at, SE::kLength);
      if (accept(rec)) return std::string(rec);
    }
    return {};
  }

  std::string RunnerOf(const std::string& raceKey, Field field, const std::string& value) {
    return RunnerWhere(raceKey, [&](std::string_view rec) { return FieldText(rec, field) == value; });
  }

  // The person record of code from the year files of type tried for date.
  std::string PersonRecord(const char* type, int length, Field codeField, const std::string& date,
                           const std::string& code) {
    if (code.size() != static_cast<std::size_t>(codeField.width)) return {};
    const auto keyOf = [codeField](std::string_view rec) { return std::string(FieldText(rec, codeField)); };
    for (const std::string& year : PersonFileYears(date)) {
      const std::string path = YearFilePath(JraDataDir, type, year);
      std::string rec = RecordOf(Kept(path, length, keyOf), code, length);
      if (!rec.empty()) return rec;
    }
    return {};
  }
};

StoreFileCache::StoreFileCache() : files_(std::make_unique<Files>()) {}
StoreFileCache::~StoreFileCache() = default;

std::string StoreFileCache::RARecord(const std::string& raceKey) {
  if (raceKey.size() < 16) return {};
  const std::string path = DayFilePath(JraDataDir, "RA", raceKey.substr(0, 8), raceKey.substr(8, 2));
  return RecordOf(files_->Kept(path, RA::kLength, RaceKeyOfRecord), RaceKeyOfKey(raceKey), RA::kLength);
}

std::string StoreFileCache::SERecord(const std::string& raceKey, const std::string& horseId) {
  if (raceKey.size() < 16 || horseId.size() != 10) return {};
  return files_->RunnerOf(raceKey, SE::KettoNum, horseId);
}

std::string StoreFileCache::SERecordByUmaban(const std::string& raceKey, const std::string& umaban) {
  if (raceKey.size() < 16 || umaban.size() != 2) return {};
  return files_->RunnerOf(raceKey, SE::Umaban, umaban);
}

std::string StoreFileCache::SERecordIf(const std::string& raceKey,
                                       const std::function<bool(std::string_view)>& accept) {
  if (raceKey.size() < 16) return {};
  return files_->RunnerWhere(raceKey, accept);
}

std::string StoreFileCache::HRRecord(const std::string& raceKey) {
  if (raceKey.size() < 16) return {};
  const std::string path = DayFilePath(JraDataDir, "HR", raceKey.substr(0, 8), raceKey.substr(8, 2));
  return RecordOf(files_->Kept(path, HR::kLength, RaceKeyOfRecord), RaceKeyOfKey(raceKey), HR::kLength);
}

std::string StoreFileCache::UMRecord(const std::string& horseName, const std::string& horseId) {
  if (horseId.size() != 10) return {};
  const std::string path = UMFilePath(JraDataDir, horseId.substr(0, 4), KanaFileCode(horseName));
  const auto keyOf = [](std::string_view rec) { return std::string(FieldText(rec, UM::KettoNum)); };
  return RecordOf(files_->Kept(path, UM::kLength, keyOf), horseId, UM::kLength);
}

std::string StoreFileCache::KSRecord(const std::string& date, const std::string& code) {
  return files_->PersonRecord("KS", KS::kLength, KS::KisyuCode, date, code);
}

std::string StoreFileCache::CHRecord(const std::string& date, const std::string& code) {
  return files_->PersonRecord("CH", CH::kLength, CH::ChokyosiCode, date, code);
}

std::size_t StoreFileCache::FilesRead() const { return files_->filesRead; }

void StoreFileCache::Clear() {
  files_->byPath.clear();
  files_->keptBytes = 0;
}

namespace {

// The card's files: kept while the same race day stays loaded and no store
// file has changed.
struct CardFiles {
  StoreFileCache files;
  std::uint64_t generation = 0;
  std::string day;
  std::uint8_t kind = 0;
};

CardFiles& Card() {
  static CardFiles card;
  return card;
}

// The card's files, dropped first when the day or the store moved on.
StoreFileCache& Current() {
  CardFiles& card = Card();
  if (card.generation != StoreGeneration || card.day != CardHiduke || card.kind != CardKind) {
    card.files.Clear();
    card.generation = StoreGeneration;
    card.day = CardHiduke;
    card.kind = CardKind;
  }
  return card.files;
}

}  // namespace

std::string CachedRARecord(const std::string& raceKey) { return Current().RARecord(raceKey); }

std::string CachedSERecord(const std::string& raceKey, const std::string& horseId) {
  return Current().SERecord(raceKey, horseId);
}

std::string CachedSERecordByUmaban(const std::string& raceKey, const std::string& umaban) {
  return Current().SERecordByUmaban(raceKey, umaban);
}

std::string CachedSERecordIf(const std::string& raceKey, const std::function<bool(std::string_view)>& accept) {
  return Current().SERecordIf(raceKey, accept);
}

std::string CachedHRRecord(const std::string& raceKey) { return Current().HRRecord(raceKey); }

std::string CachedUMRecord(const std::string& horseName, const std::string& horseId) {
  return Current().UMRecord(horseName, horseId);
}

std::string CachedKSRecord(const std::string& date, const std::string& code) {
  return Current().KSRecord(date, code);
}

std::string CachedCHRecord(const std::string& date, const std::string& code) {
  return Current().CHRecord(date, code);
}

void ClearDayFileCache() { Card().files.Clear(); }

}  // namespace tavrin
