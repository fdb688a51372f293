#include "analysis/bunseki_store.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <unordered_map>

#include "analysis/bunseki_day_parse.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "store/day_files.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/race_index_read.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// What is kept, and the store it was read from.
struct Kept {
  std::uint64_t generation = 0;
  std::string folder;
  std::map<std::pair<std::string, bool>, std::unique_ptr<BDay>> days;  // by date and local
  std::unordered_map<std::string, CheckedRaceIndex> horseRaces;       // by horse id
  std::unordered_map<std::string, std::unordered_map<std::string, std::vector<std::string>>> pedigrees;  // by file
  // The dates with a central race or runner file, sorted, by year and kind.
  std::unordered_map<std::string, std::vector<std::string>> listings;
};

Kept kept;

// Drops what was kept when the store moved on; the first use after a
// change writes what an import still holds back.
void CheckCurrent() {
  if (kept.generation == StoreGeneration && kept.folder == JraDataDir) return;
  ClearBunsekiStore();
  FlushStoreFiles();
  kept.generation = StoreGeneration;
  kept.folder = JraDataDir;
}

// The bytes of path: empty for a missing file; nullopt, with failure set,
// for one that cannot be read.
std::optional<std::string> ReadFile(const std::string& path, BStoreFailure& failure) {
  if (path.empty() || !sys::FileExists(path)) return std::string();
  sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) failure = {path, bytes.Error()};
  return bytes;
}

// Calls visit(rec) for each whole record of bytes.
template <class Visit>
void ForEachRecord(std::string_view all, int length, Visit visit) {
  const auto size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= all.size(); at += size) visit(all.substr(at, size));
}

// Reads the day's files through the checked reader and parses their whole
// records; the other racecourses' payouts are not taken.
void ReadDay(const std::string& date, bool local, BDay& day) {
  day.files = ReadRaceDayFiles(date, local ? "30" : "01", local ? kRaceFile | kRunnerFile : kRaceFile | kRunnerFile | kPayoutFile);
  day.hasRunners = day.files.se.found;
  day.hasPayouts = day.files.hr.found;
  ParseBunsekiDay(day.files.Records(kRaceFile), day.files.Records(kRunnerFile),
                  local ? std::string_view() : day.files.Records(kPayoutFile), day);
}

}  // namespace

const BDay& BunsekiDay(const std::string& date, bool local) {
  CheckCurrent();
  auto& slot = kept.days[{date, local}];
  if (!slot) {
    slot = std::make_unique<BDay>();
    ReadDay(date, local, *slot);
  }
  return *slot;
}

bool BunsekiDayHasFiles(const std::string& date) {
  CheckCurrent();
  if (date.size() != 8) return false;
  const std::string year = date.substr(0, 4);
  for (const DayFileKind kind : {kRaceFile, kRunnerFile}) {
    // A year's listing tells which days have a file, without a look per day.
    const std::string listed = year + static_cast<char>('0' + kind);
    auto it = kept.listings.find(listed);
    if (it == kept.listings.end()) it = kept.listings.emplace(listed, DayFileDatesOfYear(year, "01", kind)).first;
    if (std::binary_search(it->second.begin(), it->second.end(), date)) return true;
  }
  return false;
}

std::optional<std::string_view> BunsekiHorseRaces(const std::string& horseId, StoreFaults& faults) {
  CheckCurrent();
  auto it = kept.horseRaces.find(horseId);
  if (it == kept.horseRaces.end()) it = kept.horseRaces.emplace(horseId, ReadHorseRaceIndex(horseId)).first;
  const CheckedRaceIndex& index = it->second;
  if (index.state != CheckedRaceIndex::kSound) {
    faults.Note(index, RaceIndexKind::kHorse, horseId);
    return std::nullopt;
  }
  return std::string_view(index.entries);
}

std::optional<std::vector<std::string>> BunsekiPedigree(const std::string& name, const std::string& horseId,
                                                        BStoreFailure& failure) {
  CheckCurrent();
  if (horseId.size() != 10) return std::vector<std::string>();
  const std::string path = UMFilePath(JraDataDir, horseId.substr(0, 4), KanaFileCode(name));
  auto it = kept.pedigrees.find(path);
  if (it == kept.pedigrees.end()) {
    const std::optional<std::string> bytes = ReadFile(path, failure);
    if (!bytes) return std::nullopt;
    std::unordered_map<std::string, std::vector<std::string>> horses;
    ForEachRecord(*bytes, UM::kLength, [&](std::string_view rec) {
      if (DataKind(rec) == '0') return;
      std::vector<std::string> ancestors;
      for (int k = 1; k <= 14; ++k) ancestors.emplace_back(FieldText(rec, UM::KettoHansyokuNum.At(k)));
      horses.emplace(std::string(FieldText(rec, UM::KettoNum)), std::move(ancestors));
    });
    it = kept.pedigrees.emplace(path, std::move(horses)).first;
  }
  const auto horse = it->second.find(horseId);
  return horse == it->second.end() ? std::vector<std::string>() : horse->second;
}

void ClearBunsekiStore() {
  kept.days.clear();
  kept.horseRaces.clear();
  kept.pedigrees.clear();
  kept.listings.clear();
  kept.generation = 0;
  kept.folder.clear();
}

}  // namespace tavrin
