#include "store/day_runners.h"

#include <charconv>
#include <cstdint>

#include "core/dates.h"
#include "store/file_memory.h"

namespace tavrin {

std::vector<std::string> StoredRunsOf(const std::string& horseId, const std::string& first, const std::string& stop) {
  std::uint64_t horse = 0;
  if (first.size() != 8 || horseId.empty() ||
      std::from_chars(horseId.data(), horseId.data() + horseId.size(), horse).ec != std::errc())
    return {};
  return HeldRunsOf(horse, first, stop);
}

std::string StoredDaysEnd(const std::string& today) {
  std::string newest = today;
  for (const std::string& year : HeldYears()) {
    if (year < today.substr(0, 4)) continue;
    const std::string last = HeldLastRunnerDay(year);
    if (last > newest) newest = last;
  }
  return DatePlusDays(newest, 1);
}

}  // namespace tavrin
