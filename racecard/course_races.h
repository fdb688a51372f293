// The stored central races run over the open race's course (racecourse,
// distance and track code of the open race) within a period, newest first,
// with everything the course page shows of each.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

inline constexpr int kCourseRaceMax = 1000;

struct CourseRace {
  std::string keibajouName, date, key, jyoCD, trackCD, raceNum, ryakushou, classLabel;
  std::string chaku;  // "01" with results, else empty
  std::string shibaDa;
  std::int32_t kyori = 0;
  std::string baba;     // "良", "稍", "重", "不" or empty
  std::string tousuu;   // starters (registered count without results)
  std::array<std::string, 6> placed{"00", "00", "00", "00", "00", "00"};  // 1st, 1st, 2nd, 2nd, 3rd, 3rd
  std::array<std::string, 4> styles;  // of the first four placed
  std::string bamei, kinryou;
  std::string time = "    ", agari = "   ", corners = "        ";
  std::string ninki, pace, myPace, corner3;
  std::int64_t tanPay = 0, fukuPay = 0, renPay = 0;
  bool HasResults() const { return chaku == "01"; }
};

// The list of the last build (at most kCourseRaceMax entries).
inline std::vector<CourseRace> CourseRaces;

// Start (exclusive) and end (inclusive) of period item k of the period box,
// from TodayStr, TodayYear and RaceHiduke.
struct CoursePeriod {
  std::string start, end;
};
CoursePeriod CoursePeriodOf(int k);

struct CourseScan {
  std::string oldest, newest;  // race days met; empty when none
  bool cutShort = false;       // the day search gave up before the period's start
  // The damaged day files met: the races they touch (or may have lost) are
  // not in the list, for the window to tell.
  StoreFaults faults;
};
// Fills CourseRaces with the races of period item k of the open race's
// course, newest first, from what earlier lists kept where they can; a
// race that a damaged day file touches is left out, and a day whose race
// file cannot be read is passed over (both in CourseScan::faults).
// Pumps messages (WaitPump).
// REQUIRES: the busy window exists; a race card open.
[[nodiscard]] CourseScan CollectCourseRaces(int k);

// Drops what the lists keep between builds (each race's entry, the races of
// each day); they are dropped by themselves when the store or the open
// race's course changes.
void ForgetCourseRaces();

// One entry from a race record (1272 bytes) of the course.
CourseRace MakeCourseRace(const std::string& ra);

// Corner positions (4 × 2 characters) with leading zeros blanked: "05" " 5", "00" "  ".
std::string BlankCorners(const std::string& corners);

}  // namespace tavrin
