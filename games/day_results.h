// The results of central race days as the paper-owner game counts them:
// per day, each runner whose record holds a result with every finishing
// position (data kind "5", "6" or "7"), cut to what a team member is matched
// and scored by. A day's runner file is read through the checked reader of
// a race day (store/day_files.h) at its first use and its rows kept, with
// its damage, while the store folder and the store (StoreGeneration) stay
// the same, so that a roster redrawn over the same period reads no file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

struct DayResult {
  // The horse's name (first 18 bytes) and the first four characters of its
  // id (the birth year): how a team's horse is matched.
  std::array<char, 22> uma{};
  std::array<char, 5> kishu{};
  std::array<char, 5> chou{};
  std::array<char, 2> chakujun{};  // official finishing position
  char ijyo = ' ';                  // abnormality code
  std::int64_t prize = 0;           // main and added prize, units of 100 yen

  std::string_view Uma() const { return {uma.data(), uma.size()}; }
  std::string_view Kishu() const { return {kishu.data(), kishu.size()}; }
  std::string_view Chou() const { return {chou.data(), chou.size()}; }
  std::string_view Chakujun() const { return {chakujun.data(), chakujun.size()}; }
};

// The results of date (yyyymmdd) from its central runner file: none when
// the file is missing; of a damaged file (or one that cannot be read) the
// results of the whole races only, its damage noted in faults at every
// call.
const std::vector<DayResult>& DayResults(const std::string& date, StoreFaults& faults);

// Forgets every kept day.
void ClearDayResults();

}  // namespace tavrin
