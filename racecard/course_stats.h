// Statistics over the listed races of the course page: how each horse
// number finished, average payouts and the running styles of the first two
// finishers, overall, by pace and by going. Computed from CourseRaces only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "racecard/course_races.h"

namespace tavrin {

// Items of the going filter: "全て", "良稍", "重不", "良", "稍重", "重", "不良".
inline constexpr int kCourseBabaItems = 7;

struct GateCounts {
  std::int32_t first = 0, second = 0, third = 0, other = 0;
};

struct CourseStats {
  std::array<GateCounts, 19> gates{};     // horse numbers 1..18
  std::array<std::int64_t, 3> payAverage{};  // win, quinella, place
  // Placed styles 逃 先 好 差 追 in columns 0 overall, 1 S, 2 M, 3 H pace, 4 going.
  std::array<std::array<std::int32_t, 5>, 5> styles{};
  std::int32_t styleTotal = 0;
  bool heavyColumn = true;  // the going column covers 重 and 不 (else 良 and 稍)
};

// The statistics of races under going filter babaIdx.
CourseStats ComputeCourseStats(const std::vector<CourseRace>& races, int babaIdx);

// The line of one horse number's counts and rates:
// "  2.  1.  0.   5　単 25% 連 38% 複 38%".
std::string FormatGateLine(const GateCounts& c);

}  // namespace tavrin
