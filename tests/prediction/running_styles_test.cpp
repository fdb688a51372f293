// Running styles of the rows of small hand-built cards: the style of the
// recent runs, the style for the race and the front-running experience.
#include "prediction/running_styles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prediction/prediction_state.h"
#include "tests/core/engine_reset.h"
#include "tests/prediction/card_fixture.h"

namespace tavrin {
namespace {

using test::kClose;
using test::kDeep;
using test::kFront;
using test::kLed;
using test::kLedLate;
using test::kNoCorners;
using test::kStalk;
using test::Row;
using test::PastRun;

class RunningStylesTest : public test::CardTest {};

// The expected style depends on the past runs alone, which stand in order with the first slot
// first.
struct RecentRunsCase {
  const char* name;
  std::vector<PastRun> runs;
  const char* style;
};

// Leading counts first: as many led runs as others give 逃. Otherwise led and front runs together
// have to outnumber the rest for 先, so front, led and stalk make two against one. Among closers,
// deep runs give 追 when they are at least half, else the style is 差. Without a usable run it is 好.
TEST_F(RunningStylesTest, RecentRunsGiveTheMajorityOfTheirFirstThreeStyles) {
  const RecentRunsCase cases[] = {
      {"no runs", {}, "好"},
      {"runs without corner positions", {{kNoCorners}, {kNoCorners}}, "好"},
      {"three led", {{kLed}, {kLed}, {kLed}}, "逃"},
      {"led as often as the rest together", {{kLed}, {kFront}}, "逃"},
      {"led from corner 3 of a two-corner race", {{kLedLate}, {kStalk}}, "逃"},
      {"front and lead beat one stalk", {{kFront}, {kLed}, {kStalk}}, "先"},
      {"two stalks and a lead", {{kStalk}, {kStalk}, {kLed}}, "好"},
      {"closers beat one stalk", {{kClose}, {kClose}, {kStalk}}, "差"},
      {"deep closers as often as the rest", {{kDeep}, {kClose}}, "追"},
      {"deep closers fewer than the rest", {{kDeep}, {kClose}, {kClose}}, "差"},
      {"only the first three counted runs", {{kClose}, {kClose}, {kStalk}, {kFront}, {kFront}}, "差"},
      {"runs without a style are passed over",
       {{kNoCorners}, {kNoCorners}, {kDeep}, {kDeep}, {kFront}}, "追"},
      {"slots without a race are passed over", {{nullptr}, {nullptr}, {kLed}, {kLed}, {kClose}}, "逃"},
      {"surface and place play no part", {{kLed, "12", "ダ"}, {kLed, "09", "障"}}, "逃"},
  };
  for (const RecentRunsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty card, or the row added next would join those of the cases before.
    ResetEngineState();
    const std::int32_t r = AddRow({.runs = c.runs});
    EXPECT_EQ(GetRunningStyle(r), c.style);
  }
}

// base is the style the row starts with, style the one worked out for this race. experience holds
// front-running shown in past runs that the style does not already express, and a full-width blank
// when there is none.
struct StyleCase {
  const char* name;
  const char* base;
  std::vector<PastRun> runs;
  const char* style;
  const char* experience;
  int disregardedRun = 0;  // past run (1..5) left out by the user, 0 none
  // Goes into ShisuZumiPart; leadingRank has no effect while this is false.
  bool leadingIndex = false;
  int leadingRank = 0;
};

// A base of 逃 or 追 is kept. Otherwise up to three runs on the race's surface decide, those
// finished in the first three if there is one, else the others. Experience is wider: it also takes
// in runs on other surfaces, poor finishes and disregarded runs, which is why two led dirt runs
// leave the style at 好 but note 逃.
TEST_F(RunningStylesTest, StyleForTheRaceFromTopThreeRunsOnItsSurface) {
  const StyleCase cases[] = {
      {"a base 追 stays although it led its top-three runs here", "追",
       {{kLed}, {kLed}, {kLed}}, "追", "逃"},
      {"a base 逃 stays", "逃", {{kDeep}, {kDeep}, {kDeep}}, "逃", "　"},
      {"only the top-three run counts while there is one", "好",
       {{kFront, "02"}, {kDeep, "05"}, {kDeep, "08"}, {kDeep, "10"}}, "先", "　"},
      {"runs finished 4th or worse count when there is no top-three run", "好",
       {{kClose, "04"}, {kClose, "06"}, {kFront, "09"}}, "差", "先"},
      {"runs on another surface are left out", "差",
       {{kLed, "01", "ダ"}, {kLed, "01", "ダ"}, {kStalk, "01"}}, "好", "逃"},
      {"without runs on this surface the base style stays", "差",
       {{kFront, "01", "ダ"}, {kFront, "01", "障"}}, "差", "先"},
      {"a disregarded run is left out of the style, not of the experience", "好",
       {{kLed}, {kClose, "02"}}, "差", "逃", 1},
      {"at most three runs counted", "好",
       {{kClose}, {kClose, "02"}, {kStalk, "03"}, {kFront}, {kFront}}, "差", "先"},
      {"runs without corner positions are not counted", "好",
       {{kNoCorners}, {kNoCorners}, {kNoCorners}, {kDeep}}, "追", "　"},
      {"a mark instead of a place is no top-three run", "好",
       {{kLed, "消"}, {kClose, "02"}}, "差", "逃"},
      {"a 先 that once led notes 逃", "先", {{kFront}, {kFront, "02"}, {kLed, "05"}}, "先", "逃"},
      {"a 逃 that once ran 先 notes 先", "好", {{kLed}, {kLed}, {kFront}}, "逃", "先"},
      {"leading index rank 1 makes a closer that ran 先 a 先", "好",
       {{kClose}, {kClose, "02"}, {kFront, "05"}}, "先", "　", 0, true, 1},
      {"leading index rank 2 makes a closer that led a 先 and keeps 逃", "好",
       {{kClose}, {kClose, "02"}, {kLed, "05"}}, "先", "逃", 0, true, 2},
      {"leading index rank 3 changes nothing", "好",
       {{kClose}, {kClose, "02"}, {kFront, "05"}}, "差", "先", 0, true, 3},
      {"a rank without the leading index changes nothing", "好",
       {{kClose}, {kClose, "02"}, {kFront, "05"}}, "差", "先", 0, false, 1},
      {"the leading index needs front-running experience", "好",
       {{kClose}, {kClose, "02"}, {kDeep, "05"}}, "差", "　", 0, true, 1},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEngineState();
    // The style starts empty, so whatever is found in KyakushitsuArr afterwards was put there by
    // DetermineRunningStyles.
    const std::int32_t r = AddRow({.base = c.base, .style = "", .runs = c.runs});
    if (c.disregardedRun > 0) DogaishiFlags[r][c.disregardedRun] = 1;
    ShisuZumiPart = c.leadingIndex;
    // Ranks 1 and 2 lift a closer with front-running experience to 先, rank 3 does not. Experience
    // of 先 is then blank, being the style itself, while 逃 stays noted.
    SenkouJuniArr[r] = c.leadingRank;
    DetermineRunningStyles();
    EXPECT_EQ(KyakushitsuArr[r], c.style);
    EXPECT_EQ(SenkouKeikenArr[r], c.experience);
  }
}

TEST_F(RunningStylesTest, DisregardFlagsFollowTheCardOrderOfTheRow) {
  // Row 1 shows nominee 7 of a special-registration card.
  const std::int32_t r = AddRow({.base = "好", .runs = {{kLed}, {kClose}}});
  CardOrder[r] = 7;
  // This flag sits under the row number instead of the card order and must have no effect: one led
  // run against one closing run still gives 逃.
  DogaishiFlags[1][1] = 1;
  DetermineRunningStyles();
  EXPECT_EQ(KyakushitsuArr[r], "逃");
  // Under card order 7 the flag does reach the row, the led run drops out and the closing run
  // alone gives 差.
  DogaishiFlags[7][1] = 1;
  DetermineRunningStyles();
  EXPECT_EQ(KyakushitsuArr[r], "差");
}

TEST_F(RunningStylesTest, StyleCountsLeaveOutScratchedAndExcludedRows) {
  // The rows with ijou 1 and 2 would raise the counts to four 逃 and two 先. The remaining 好 row
  // with a front run counts as 先, so the counts follow the style worked out for the race and not
  // the base.
  SetCard({
      {.base = "逃"},
      {.base = "逃"},
      {.base = "逃"},
      {.base = "逃", .ijou = 1},
      {.base = "好", .runs = {{kFront}}},
      {.base = "好", .runs = {{kFront}}, .ijou = 2},
      {.base = "好"},
      {.base = "追"},
  });
  DetermineRunningStyles();
  EXPECT_EQ(NigeCount, 3);
  EXPECT_EQ(SenkouCount, 1);
  EXPECT_EQ(KouiCount, 1);
  // A second run starts the counts afresh.
  DetermineRunningStyles();
  // Counts that were added to instead of reset would stand at 6 here.
  EXPECT_EQ(NigeCount, 3);
}

}  // namespace
}  // namespace tavrin
