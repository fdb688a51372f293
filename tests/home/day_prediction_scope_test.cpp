// What the one-day prediction covers of the loaded day: the races a run
// predicts by its scope, what the grids cannot hold, and the day's label.
#include "home/day_prediction_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prediction/race_prediction.h"
#include "racecard/race_day_state.h"

namespace tavrin {
namespace {

class DayPredictionScopeTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRaceDayState(); }
  void TearDown() override {
    ResetRaceDayState();
    IchinichiScope = kIchinichiNone;
  }

  // A day of venues 東京, 中山, 京都, 阪神 with the given race counts.
  static void LoadDay(const std::vector<int>& raceCounts) {
    const char* codes[] = {"05", "06", "08", "09"};
    KaisaiCount = static_cast<std::uint8_t>(raceCounts.size());
    for (int v = 1; v <= KaisaiCount; ++v) {
      KaisaiJyoCD[v] = codes[v - 1];
      KaisaiRaceCount[v] = static_cast<std::uint8_t>(raceCounts[v - 1]);
    }
  }
};

TEST_F(DayPredictionScopeTest, ANewlyLoadedDayTakesTheNamedRacesAndTheLastAFullRunTakesAll) {
  LoadDay({12});
  RaceLabelTbl[1][3] = "３R若竹賞";
  RaceLabelTbl[1][5] = "５Ｒ　　　";  // a race without a short name
  RaceLabelTbl[1][6] = "";
  struct Case {
    const char* name;
    int race;
    bool loading, full;
  };
  const Case cases[] = {
      {"a race with a short name", 3, true, true},
      {"a race without one", 5, false, true},
      {"a race without a label", 6, true, true},
      {"the venue's last race", 12, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IchinichiScope = kIchinichiLoadingDay;
    EXPECT_EQ(DayRaceInScope(1, c.race), c.loading);
    IchinichiScope = kIchinichiFullRun;
    EXPECT_EQ(DayRaceInScope(1, c.race), c.full);
  }
}

TEST_F(DayPredictionScopeTest, WhatTheGridsCannotHoldIsNamedVenueByVenue) {
  LoadDay({13, 12, 12, 11});
  EXPECT_EQ(DayRacesLeftOut(), (std::vector<std::string>{"次のレースは、１日予想の表に入りきらないため予想していません。",
                                                        "・阪神の全レース", "・東京の１３Ｒ以降"}));
  LoadDay({12, 12, 12});
  EXPECT_TRUE(DayRacesLeftOut().empty());
}

TEST_F(DayPredictionScopeTest, TheDayLabelSpellsTheDateInFullWidth) {
  struct Case {
    const char* date;
    const char* year;
    const char* youbi;
    const char* label;
  };
  const Case cases[] = {
      {"20261206", "2026", "日", "２０２６年１２月６日（日曜日）"},
      {"20250105", "2025", "祝", "２０２５年１月５日（祝日）"},
      {"2025010", "2025", "日", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(DayDateLabel(c.date, c.year, c.youbi), c.label);
  }
}

}  // namespace
}  // namespace tavrin
