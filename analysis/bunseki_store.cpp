#include "analysis/bunseki_store.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <unordered_map>

#include "analysis/bunseki_day_parse.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/race_index_entries.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "sys/whole_file_reader.h"

namespace tavrin {
namespace {

// What is kept, and the store it was read from.
struct Kept {
  std::uint64_t generation = 0;
  std::string folder;
  std::map<std::pair<std::string, bool>, std::unique_ptr<BDay>> days;  // by date and local
  std::unordered_map<std::string, std::string> horseRaces;             // by horse id
  std::unordered_map<std::string, std::unordered_map<std::string, std::vector<std::string>>> pedigrees;  // by file
  // A day's files as read, their memory kept from day to day.
  sys::WholeFileReader ra, se, hr;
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

// The bytes of path through reader: exists tells whether there is such a
// file (a missing one gives no bytes). Nullopt with failure set when the
// file exists but cannot be read.
std::optional<std::string_view> ReadThrough(sys::WholeFileReader& reader, const std::string& path, bool& exists,
                                            BStoreFailure& failure) {
  exists = false;
  if (path.empty()) return std::string_view();
  const int error = reader.Read(path);
  exists = error == 0;
  if (error == 0 || sys::IsNoFileError(error)) return reader.Bytes();
  failure = {path, error};
  return std::nullopt;
}

// Calls visit(rec) for each whole record of bytes.
template <class Visit>
void ForEachRecord(std::string_view all, int length, Visit visit) {
  const auto size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= all.size(); at += size) visit(all.substr(at, size));
}

// Reads and parses the day's files; false with failure set on a read error.
bool ReadDay(const std::string& date, bool local, BDay& day, BStoreFailure& failure) {
  const std::string jyo = local ? "30" : "05";
  bool races = false;
  const std::optional<std::string_view> ra = ReadThrough(kept.ra, DayFilePath(JraDataDir, "RA", date, jyo), races, failure);
  if (!ra) return false;
  const std::optional<std::string_view> se =
      ReadThrough(kept.se, DayFilePath(JraDataDir, "SE", date, jyo), day.hasRunners, failure);
  if (!se) return false;
  // The other racecourses' payouts are not read: whether they exist is all.
  const std::string hrPath = DayFilePath(JraDataDir, "HR", date, jyo);
  std::optional<std::string_view> hr = std::string_view();
  if (local) {
    day.hasPayouts = !hrPath.empty() && sys::FileExists(hrPath);
  } else {
    hr = ReadThrough(kept.hr, hrPath, day.hasPayouts, failure);
    if (!hr) return false;
  }
  ParseBunsekiDay(*ra, *se, *hr, day);
  return true;
}

}  // namespace

const BDay* BunsekiDay(const std::string& date, bool local, BStoreFailure& failure) {
  CheckCurrent();
  auto& slot = kept.days[{date, local}];
  if (!slot) {
    auto day = std::make_unique<BDay>();
    if (!ReadDay(date, local, *day, failure)) {
      kept.days.erase({date, local});
      return nullptr;
    }
    slot = std::move(day);
  }
  return slot.get();
}

std::optional<std::string_view> BunsekiHorseRaces(const std::string& horseId, BStoreFailure& failure) {
  CheckCurrent();
  if (const auto it = kept.horseRaces.find(horseId); it != kept.horseRaces.end()) return it->second;
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  std::optional<std::string> bytes = ReadFile(path, failure);
  if (!bytes) return std::nullopt;
  bytes->resize(bytes->size() - bytes->size() % kRaceIndexEntrySize);
  return kept.horseRaces.emplace(horseId, std::move(*bytes)).first->second;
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
  kept.generation = 0;
  kept.folder.clear();
}

}  // namespace tavrin
