// Pace classes from the first and last three furlongs, and of a race from
// its lap string.
#include "racecard/race_pace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tavrin {
namespace {

// A lap string of 25 fields from the given laps (tenths), "000" after them.
std::string LapString(const std::vector<int>& laps) {
  std::string text;
  for (int i = 0; i < 25; ++i) {
    char field[8];
    std::snprintf(field, sizeof field, "%03d", i < static_cast<int>(laps.size()) ? laps[i] : 0);
    text += field;
  }
  return text;
}

struct PaceClassCase {
  const char* name;
  int first;
  int last;
  const char* pace;
};

TEST(RacePaceTest, PaceClassByTheDifferenceOfTheTwoHalves) {
  const PaceClassCase cases[] = {
      {"equal", 600, 600, "Ｍ"},
      {"first slower by 0.1", 601, 600, "遅Ｍ"},
      {"first slower by 0.7", 607, 600, "遅Ｍ"},
      {"first slower by 0.8", 600, 592, "Ｓ"},
      {"first slower by 2.3", 623, 600, "Ｓ"},
      {"first slower by 2.4", 600, 576, "超Ｓ"},
      {"first faster by 0.7", 593, 600, "Ｍ"},
      {"first faster by 0.8", 592, 600, "速Ｍ"},
      {"first faster by 1.5", 585, 600, "速Ｍ"},
      {"first faster by 1.6", 584, 600, "Ｈ"},
  };
  for (const PaceClassCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetPaceClass(c.first, c.last), c.pace);
  }
}

struct RacePaceCase {
  const char* name;
  int distance;
  std::string laps;
  const char* pace;
};

TEST(RacePaceTest, RacePaceFromTheLapsOfItsDistance) {
  // 1200 m: six laps, first 3 and last 3 with nothing in between.
  const std::string sprint = LapString({120, 110, 115, 118, 120, 125});
  // 1150 m: a 150 m first lap; a quarter of the 4th lap (rounded) joins the
  // first part, laps 4 to 6 are the last part.
  const std::string odd = LapString({70, 110, 115, 122, 118, 120});
  // 2000 m: ten laps, the last part is laps 8 to 10.
  const std::string route = LapString({125, 115, 120, 124, 125, 126, 122, 118, 117, 119});
  const RacePaceCase cases[] = {
      {"1200 m, first 34.5 last 36.3", 1200, sprint, "Ｈ"},
      // first 29.5 + 3.05 rounded to 3.1 = 32.6, last 36.0: Ｈ
      {"1150 m adds a quarter of lap 4", 1150, odd, "Ｈ"},
      {"2000 m, first 36.0 last 35.4", 2000, route, "遅Ｍ"},
      {"1000 m, five laps", 1000, LapString({120, 105, 110, 115, 112}), "Ｍ"},
      {"first three laps 000", 1200, LapString({0, 0, 0, 118, 120, 125}), "不明"},
      {"no laps at all", 1200, LapString({}), "不明"},
      {"empty lap string", 1200, "", "不明"},
  };
  for (const RacePaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetRacePace(c.distance, c.laps), c.pace);
  }
}

TEST(RacePaceTest, TheOddFirstLapAddsItsShareOfTheFourthLapRounded) {
  // 1150 m: first = laps 1..3 + lap 4 / 4 rounded, last = laps 4..6; the
  // rounding decides between 速Ｍ (last slower by 0.8) and Ｍ (by 0.7).
  const std::string roundsDown = LapString({100, 100, 100, 120, 109, 109});  // 120/4 = 30.0
  const std::string roundsUp = LapString({100, 100, 100, 122, 108, 108});    // 122/4 = 30.5 -> 31
  EXPECT_EQ(GetRacePace(1150, roundsDown), "速Ｍ");  // 330 against 338
  EXPECT_EQ(GetRacePace(1150, roundsUp), "Ｍ");      // 331 against 338
}

TEST(RacePaceTest, MalformedOrMissingLapsGiveNoPaceAndNeverReadPastTheFields) {
  std::string blankLap = LapString({120, 110, 115, 118, 120, 125});
  blankLap.replace(3 * 4, 3, "   ");  // lap 5 of the last part blank
  std::string letterLap = LapString({120, 110, 115, 118, 120, 125});
  letterLap.replace(3, 3, "1A0");
  std::string negativeLap = LapString({120, 110, 115, 118, 120, 125});
  negativeLap.replace(3 * 5, 3, "-12");
  const RacePaceCase cases[] = {
      {"a blank lap in the last part", 1200, blankLap, "不明"},
      {"a letter in the first part", 1200, letterLap, "不明"},
      {"a negative lap", 1200, negativeLap, "不明"},
      // 5100 m would need laps 24 to 26: the 26th lies past the 25 fields.
      {"a distance past the 25 laps", 5100, LapString(std::vector<int>(25, 120)), "不明"},
      {"the longest distance the fields hold", 5000, LapString(std::vector<int>(25, 120)), "Ｍ"},
      {"a lap string cut short", 1200, LapString({120, 110, 115, 118, 120, 125}).substr(0, 16), "不明"},
      {"an odd distance whose 4th lap is cut off", 1150, LapString({70, 110, 115}).substr(0, 9), "不明"},
      {"a distance of 0", 0, LapString({120, 110, 115}), "不明"},
      {"a negative distance", -1200, LapString({120, 110, 115, 118, 120, 125}), "不明"},
      {"a distance too short for three last laps", 400, LapString({120, 110, 115}), "不明"},
  };
  for (const RacePaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetRacePace(c.distance, c.laps), c.pace);
  }
}

}  // namespace
}  // namespace tavrin
