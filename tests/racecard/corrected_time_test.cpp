// The early-pace figure and the corrected time of a run, against worked
// examples of their rounding.
#include "racecard/corrected_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tavrin {
namespace {

TEST(EarlyPaceFigure, TimePer200MetresBeforeTheLastFurlongsRoundedAtTheFifthDigit) {
  struct Case {
    const char* name;
    const char* time;
    std::int32_t last3f;
    std::int32_t distance;
    bool jump;
    const char* figure;
  } cases[] = {
      // (700 − 350) × 10000 div 600 × 2 = 11666: fifth digit 6 adds 10.
      {"rounded up", "1100", 350, 1200, false, "1167"},
      // (695 − 345) × 10000 div 1400 × 2 = 5000 thousandths: 5.00 s, not 50.00.
      {"below 10000 thousandths", "1095", 345, 2000, false, "0500"},
      // (601 − 345) × 10000 div 1400 × 2 = 3656: the rounding digit is its last.
      {"below 10000 rounded up", "1001", 345, 2000, false, "0366"},
      // (6399 − 1) × 10000 div 200 × 2 = 639800: 639.80 s fits no four digits.
      {"100 s and more per 200 m", "9999", 1, 800, false, ""},
      {"distance below 600 m", "0400", 350, 400, false, ""},
      // (1100 − 360) × 10000 div 1400 × 2 = 10571: fifth digit 1 stays.
      {"rounded down", "1500", 360, 2000, false, "1057"},
      // A jump race counts the distance before the last 200 m:
      // (1800 − 400) × 10000 div 2800 × 2 = 10000.
      {"jump race", "3000", 400, 3000, true, "1000"},
      {"time not digits", "1 00", 350, 1200, false, ""},
      {"time too short", "110", 350, 1200, false, ""},
      {"no last furlongs", "1100", 0, 1200, false, ""},
      {"time not longer than the last furlongs", "0350", 350, 1200, false, ""},
      {"distance no longer than 600 m", "0400", 350, 600, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EarlyPaceFigure(c.time, c.last3f, c.distance, c.jump), c.figure);
  }
}

TEST(GetCorrectedTime, WorkedExamplesAndTheirRounding) {
  struct Case {
    const char* name;
    const char* time;
    std::int32_t last3f;
    const char* surface;
    std::int32_t distance;
    const char* earlyPace;
    const char* style;
    std::int32_t corrected;
  } cases[] = {
      // 695 × 6000 ÷ 1200 = 3475, less Trunc(3475 × 7.8 ÷ 100 + 0.5) = 271: 3204, 320 tenths.
      {"1200 m turf sprint", "1095", 345, "芝", 1200, "1167", "", 3200},
      {"below 1300 m no style bonus", "1095", 345, "芝", 1200, "1167", "追", 3200},
      // 712 × 6000 ÷ 1000 = 4272, less Trunc(4272 × 6.5 ÷ 100 + 0.5) = 278: 3994, 399.4 → 399.
      {"1000 m dirt", "1112", 350, "ダ", 1000, "", "", 3990},
      // 1150 × 6000 ÷ 1299 = 5311.8 → 5312, less Trunc(5312 × 7.8 ÷ 100 + 0.5) = 414: 4898 → 490.
      {"each step rounded to the nearest", "1550", 350, "ダ", 1299, "", "", 4900},
      // e = 3690, a = 3800 − 889 = 2911, x = 3300.
      {"2000 m dirt", "", 380, "ダ", 2000, "1230", "", 3300},
      {"style 差", "", 380, "ダ", 2000, "1230", "差", 3315},
      {"style 逃 adds nothing", "", 380, "ダ", 2000, "1230", "逃", 3300},
      {"style 先", "", 380, "ダ", 2000, "1230", "先", 3305},
      {"style 好", "", 380, "ダ", 2000, "1230", "好", 3310},
      {"style 追", "", 380, "ダ", 2000, "1230", "追", 3320},
      // 1300 m is the blend: e = 3501, a = 3500 − Trunc(3500 × 16.9 ÷ 100 + 0.5) = 2908, x = 3204.
      {"1300 m takes the blend", "1095", 350, "芝", 1300, "1167", "", 3200},
      // Turf from 2200 m counts 22: a = 3500 − 1001 = 2499; e = 3600; x = 3049 → 305.
      {"2400 m turf uses the factor of 2200 m", "", 350, "芝", 2400, "1200", "", 3050},
      {"2200 m turf", "", 350, "芝", 2200, "1200", "", 3050},
      // 2100 m turf counts 21: a = 3500 − 956 = 2544; x = 3072 → 307.
      {"2100 m turf", "", 350, "芝", 2100, "1200", "", 3070},
      // Dirt and jump races from 1800 m count 18: a = 3500 − 819 = 2681; x = 3140 → 314.
      {"2400 m dirt uses the factor of 1800 m", "", 350, "ダ", 2400, "1200", "", 3140},
      // e = 3600, a = 3500 − 546 = 2954, x = 3277 → 328.
      {"jump race below 1300 m takes the blend", "1095", 350, "障", 1200, "1200", "", 3280},
      {"at least 10", "", 0, "芝", 1400, "0", "", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetCorrectedTime(c.time, c.last3f, c.surface, c.distance, c.earlyPace, c.style), c.corrected);
  }
}

TEST(GetCorrectedTime, ATimeThatDoesNotConvertGivesNoData) {
  struct Case {
    const char* name;
    const char* time;
    std::int32_t distance;
    const char* earlyPace;
  } cases[] = {
      {"sprint time not digits", "1 95", 1200, "1167"},
      {"sprint time empty", "", 1200, "1167"},
      {"sprint without a distance", "1095", 0, "1167"},
      {"early pace empty", "1095", 1600, ""},
      {"early pace not digits", "1095", 1600, "11x7"},
      {"early pace too long", "1095", 1600, "11670"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetCorrectedTime(c.time, 345, "芝", c.distance, c.earlyPace, ""), 0);
  }
}

}  // namespace
}  // namespace tavrin
