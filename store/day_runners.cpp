#include "store/day_runners.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/dates.h"
#include "core/folders.h"
#include "store/day_records.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/record_store.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/file_stamp.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// How long the stamps of the files read stand without a look at them (ms).
constexpr std::int64_t kStampsStandMs = 1000;

struct Run {
  std::string date;     // yyyymmdd
  std::string raceKey;  // 16 characters
};

struct Kept {
  std::uint64_t generation = 0;
  std::string storeDir;
  // The days each year's folders hold (SE and SEb), by year, sorted.
  std::map<std::string, std::vector<std::string>> daysOfYear;
  // The days whose runs are gathered: from loadedFrom on, every day the
  // store holds; empty before the first.
  std::string loadedFrom;
  std::unordered_map<std::uint64_t, std::vector<Run>> runsByHorse;
  // The stamps of the files read, to tell a change behind the store's back.
  std::vector<std::pair<std::string, std::optional<sys::FileStamp>>> stamps;
  std::int64_t lookedAt = 0;  // SteadyMilliseconds
  // The year folders the store holds, sorted; listed again at each look.
  std::optional<std::vector<std::string>> years;
};

Kept& State() {
  static Kept kept;
  return kept;
}

std::optional<sys::FileStamp> StampOf(const std::string& path) {
  return path.empty() ? std::nullopt : sys::StampOf(path);
}

// Everything dropped when the store changed or moved, or a file read has
// changed since (looked at once a second at most).
void Refresh(Kept& kept) {
  bool stale = kept.generation != StoreGeneration || kept.storeDir != JraDataDir;
  const std::int64_t now = sys::SteadyMilliseconds();
  if (!stale && now - kept.lookedAt >= kStampsStandMs) {
    stale = std::any_of(kept.stamps.begin(), kept.stamps.end(), [](const auto& file) {
      const std::optional<sys::FileStamp> stamp = StampOf(file.first);
      return stamp != file.second || (stamp && !sys::Settled(*stamp));
    });
    kept.lookedAt = now;
    kept.years.reset();
  }
  if (!stale) return;
  kept = Kept{};
  kept.generation = StoreGeneration;
  kept.storeDir = JraDataDir;
  kept.lookedAt = now;
}

const std::vector<std::string>& DaysOfYear(Kept& kept, const std::string& year) {
  auto it = kept.daysOfYear.find(year);
  if (it != kept.daysOfYear.end()) return it->second;
  std::vector<std::string> held;
  for (const char* type : {"SE", "SEb"}) {
    const std::string prefix = type;
    for (const std::string& name : sys::ListFiles(JraDataDir + "/" + year + "/" + type, prefix + "*.dat")) {
      const std::string date = name.substr(prefix.size(), name.size() - prefix.size() - 4);
      if (date.size() == 8 && sys::IsAllDigits(date)) held.push_back(date);
    }
  }
  std::sort(held.begin(), held.end());
  held.erase(std::unique(held.begin(), held.end()), held.end());
  return kept.daysOfYear.emplace(year, std::move(held)).first->second;
}

// The years the store holds, sorted.
const std::vector<std::string>& StoredYears(Kept& kept) {
  if (kept.years) return *kept.years;
  std::vector<std::string> years;
  for (const std::string& year : sys::ListDirs(JraDataDir, "????"))
    if (sys::IsAllDigits(year)) years.push_back(year);
  std::sort(years.begin(), years.end());
  return *(kept.years = std::move(years));
}

// The live runs of one runner file into kept; nothing from a file that is
// not whole runner records.
void GatherFile(Kept& kept, const std::string& path, const std::string& date) {
  const std::optional<sys::FileStamp> stamp = StampOf(path);
  kept.stamps.emplace_back(path, stamp);
  if (!stamp || stamp->folder) return;
  const sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes || CheckDayRecords(path, *bytes, "SE", SE::kLength).Failed()) return;
  for (std::size_t at = 0; at + SE::kLength <= bytes->size(); at += SE::kLength) {
    const std::string_view rec = std::string_view(*bytes).substr(at, SE::kLength);
    if (DataKind(rec) == '0') continue;
    const std::string_view id = FieldText(rec, SE::KettoNum);
    std::uint64_t horse = 0;
    if (std::from_chars(id.data(), id.data() + id.size(), horse).ec != std::errc()) continue;
    kept.runsByHorse[horse].push_back(Run{date, std::string(FieldText(rec, SE::RaceKey))});
  }
}

// The runs of the days from first on gathered (the days before what is
// gathered already).
void GatherFrom(Kept& kept, const std::string& first) {
  if (!kept.loadedFrom.empty() && kept.loadedFrom <= first) return;
  const std::string until = kept.loadedFrom;
  for (const std::string& year : StoredYears(kept)) {
    if (year < first.substr(0, 4) || (!until.empty() && year > until.substr(0, 4))) continue;
    for (const std::string& day : DaysOfYear(kept, year)) {
      if (day < first || (!until.empty() && day >= until)) continue;
      GatherFile(kept, DayFilePath(JraDataDir, "SE", day, "01"), day);
      GatherFile(kept, DayFilePath(JraDataDir, "SE", day, "99"), day);
    }
  }
  kept.loadedFrom = first;
}

}  // namespace

std::vector<std::string> StoredRunsOf(const std::string& horseId, const std::string& first, const std::string& stop) {
  std::vector<std::string> keys;
  std::uint64_t horse = 0;
  if (first.size() != 8 || horseId.empty() ||
      std::from_chars(horseId.data(), horseId.data() + horseId.size(), horse).ec != std::errc())
    return keys;
  // Records an import still holds go to their files first.
  FlushStoreFiles();
  Kept& kept = State();
  Refresh(kept);
  GatherFrom(kept, first);
  const auto it = kept.runsByHorse.find(horse);
  if (it == kept.runsByHorse.end()) return keys;
  for (const Run& run : it->second)
    if (run.date >= first && run.date < stop) keys.push_back(run.raceKey);
  // A race key begins with its date: in key order the runs go by day.
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::string StoredDaysEnd(const std::string& today) {
  Kept& kept = State();
  Refresh(kept);
  std::string newest = today;
  for (const std::string& year : StoredYears(kept)) {
    if (year < today.substr(0, 4)) continue;
    const std::vector<std::string>& days = DaysOfYear(kept, year);
    if (!days.empty() && days.back() > newest) newest = days.back();
  }
  return DatePlusDays(newest, 1);
}

void ResetDayRunners() { State() = Kept{}; }

}  // namespace tavrin
