#include "store/day_runners.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/dates.h"
#include "core/folders.h"
#include "store/file_memory.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// The days a year's runner folders hold (SE and SEb), sorted.
std::vector<std::string> DaysOfYear(const std::string& year) {
  std::vector<std::string> days;
  for (const char* type : {"SE", "SEb"}) {
    const std::string prefix = type;
    for (const std::string& name : HeldFolderFiles(JraDataDir + "/" + year + "/" + type)) {
      if (!name.starts_with(prefix) || !name.ends_with(".dat")) continue;
      const std::string date = name.substr(prefix.size(), name.size() - prefix.size() - 4);
      if (date.size() == 8 && sys::IsAllDigits(date)) days.push_back(date);
    }
  }
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  return days;
}

// The years the store holds, sorted.
std::vector<std::string> StoredYears() {
  std::vector<std::string> years;
  for (const std::string& year : sys::ListDirs(JraDataDir, "????"))
    if (sys::IsAllDigits(year)) years.push_back(year);
  std::sort(years.begin(), years.end());
  return years;
}

// Adds the runs of horse in the runner file at path to keys.
void AddRuns(const std::string& path, std::uint64_t horse, std::vector<std::string>& keys) {
  const std::shared_ptr<const HorseRuns> runs = HeldRunsAt(path);
  const auto less = [](const auto& run, std::uint64_t id) { return run.first < id; };
  for (auto it = std::lower_bound(runs->begin(), runs->end(), horse, less); it != runs->end() && it->first == horse; ++it)
    keys.push_back(it->second);
}

}  // namespace

std::vector<std::string> StoredRunsOf(const std::string& horseId, const std::string& first, const std::string& stop) {
  std::vector<std::string> keys;
  std::uint64_t horse = 0;
  if (first.size() != 8 || horseId.empty() ||
      std::from_chars(horseId.data(), horseId.data() + horseId.size(), horse).ec != std::errc())
    return keys;
  for (const std::string& year : StoredYears()) {
    if (year < first.substr(0, 4) || year > stop.substr(0, 4)) continue;
    for (const std::string& day : DaysOfYear(year)) {
      if (day < first || day >= stop) continue;
      AddRuns(DayFilePath(JraDataDir, "SE", day, "01"), horse, keys);
      AddRuns(DayFilePath(JraDataDir, "SE", day, "99"), horse, keys);
    }
  }
  // A race key begins with its date: in key order the runs go by day.
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::string StoredDaysEnd(const std::string& today) {
  std::string newest = today;
  for (const std::string& year : StoredYears()) {
    if (year < today.substr(0, 4)) continue;
    const std::vector<std::string> days = DaysOfYear(year);
    if (!days.empty() && days.back() > newest) newest = days.back();
  }
  return DatePlusDays(newest, 1);
}

}  // namespace tavrin
