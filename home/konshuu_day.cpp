#include "home/konshuu_day.h"

#include <cstddef>

#include "racecard/race_day_state.h"

namespace tavrin {
namespace {

// From 17:00 of a race day on, this week's card is the next race day's.
constexpr int kNextDayHour = 17;

// count bytes of line from (1-based) character from; shorter or empty where
// the line ends first.
std::string Chars(const std::string& line, std::size_t from, std::size_t count) {
  return from - 1 < line.size() ? line.substr(from - 1, count) : std::string();
}

std::string DateOf(const std::string& line) { return Chars(line, 1, 8); }
std::string MonthDayOf(const std::string& line) { return Chars(line, 5, 4); }

}  // namespace

std::string KonshuuYear(const YearList& years, int todayYear) {
  return std::to_string(years.FirstLineSound() ? years.years.front() : todayYear);
}

std::optional<KonshuuDay> ChooseKonshuuDay(const KonshuuInputs& in) {
  const std::vector<std::string>& days = in.days;
  const std::size_t n = days.size();

  // The number of leading days on or after the special registrations' date;
  // -1 when there are none of this year.
  std::ptrdiff_t bound = -1;
  if (in.special && Chars(*in.special, 1, 4) == in.year) {
    const std::string monthDay = MonthDayOf(*in.special);
    bound = 0;
    while (static_cast<std::size_t>(bound) < n && MonthDayOf(days[bound]) >= monthDay) ++bound;
  }
  if (bound == 0) return KonshuuDay{kCardExpected, std::nullopt, DateOf(*in.special), 0, 0};
  if (n == 0) return std::nullopt;

  std::size_t at = 0;
  for (; at < n; ++at) {
    if (DateOf(days[at]) <= in.today) break;
    if (at + 1 < n && DateOf(days[at + 1]) == in.today && in.hour >= kNextDayHour) break;
    if (static_cast<std::ptrdiff_t>(at + 1) == bound) break;
  }
  if (at == n) at = n - 1;
  const std::string& line = days[at];
  return KonshuuDay{kCardRegular, static_cast<std::uint8_t>(Chars(line, 9, 2) == "前" ? 1 : 0), DateOf(line), 0, 0};
}

}  // namespace tavrin
