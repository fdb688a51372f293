// Speed and leading figures of past runs against a hand-written standard-time
// table: standard 35.00 s on dirt 良 for meeting 02 at racecourse 05.
#include "prediction/index_table.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "prediction/index_table_state.h"
#include "prediction/prediction_state.h"
#include "racecard/race_card_state.h"
#include "tests/core/engine_reset.h"
#include "tests/prediction/kijun_store.h"

namespace tavrin {
namespace {

using test::DayLine;

// Race 11 of day 03 of meeting 02 at racecourse 05 on 9 March 2024.
constexpr char kKey[] = "2024030905020311";

class SpeedFiguresTest : public test::KijunStoreTest {
 protected:
  void SetUp() override {
    ResetEngineState();
    KijunStoreTest::SetUp();
    WriteTable("20240309", "05", "02", false, {"100", DayLine("03", "20240309", {"13300", "", "", "", "13500"})});
    RunnerCount = 1;
    CardOrder[1] = 1;
    RaceShibaDa = "ダ";
    KyoriWindowLow = 1800;
    KyoriWindowHigh = 2000;
    KyoriWindowLow2 = 1600;
    KyoriWindowHigh2 = 2200;
  }
  void TearDown() override {
    KijunStoreTest::TearDown();
    ResetEngineState();
  }

  // Past run 1 of a row (row 1 unless given): a 2000 m dirt race of kKey on 良.
  static void PastRun(const char* surface, const char* last3f, const char* earlyPace, const char* venue = "東京",
                      std::int32_t row = 1) {
    GosouKeibajou[row][1] = venue;
    GosouRaceKey[row][1] = kKey;
    GosouShibaDa[row][1] = surface;
    GosouTrackCD[row][1] = "23";
    GosouBaba[row][1] = "良";
    GosouKyori[row][1] = 2000;
    GosouTime[row][1] = "2050";
    GosouAgari[row][1] = last3f;
    GosouZenhan[row][1] = earlyPace;
    GosouKyakushitsu[row][1] = "";
  }
};

TEST_F(SpeedFiguresTest, StandardLessCorrectedTimeAndStandardLessThreeEarlyPaces) {
  struct Case {
    const char* name;
    const char* surface;
    const char* last3f;
    const char* earlyPace;
    const char* venue;
    std::int32_t sp;
    std::int32_t senkou;
  } cases[] = {
      // Corrected time 33.00 s (early pace 36.90 s, finish 29.11 s); 3500 − 3300 + 500
      // and 3500 − 3 × 1230 + 500.
      {"a 2000 m dirt run", "ダ", "380", "1230", "東京", 700, 310},
      {"both clamped at 990", "ダ", "380", "0900", "東京", 990, 990},
      {"a leading figure clamped at 10", "ダ", "380", "1500", "東京", 290, 10},
      {"no last 3 furlongs: no figures", "ダ", "0", "1230", "東京", 0, 0},
      {"last 3 furlongs that are no number: no figures", "ダ", "   ", "1230", "東京", 0, 0},
      {"no race", "ダ", "380", "1230", "", 0, 0},
      {"a jump race has no standard time", "障", "380", "1230", "東京", 0, 0},
      {"no early pace: neither a corrected time nor a leading figure", "ダ", "380", "", "東京", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PastRun(c.surface, c.last3f, c.earlyPace, c.venue);
    GosouSPShisu[1][1] = 123;
    GosouSenkouShisu[1][1] = 123;
    StoreFaults faults;
    ComputeRaceSpeedFigures(faults);
    EXPECT_EQ(faults.Text(), "");
    EXPECT_EQ(GosouSPShisu[1][1], c.sp);
    EXPECT_EQ(GosouSenkouShisu[1][1], c.senkou);
    // The index table follows from the new figures.
    EXPECT_EQ(SPShisuArr[1], c.sp);
    EXPECT_EQ(SenkouShisuArr[1], c.senkou);
  }
}

TEST_F(SpeedFiguresTest, DisregardedRunsGetFiguresButNoIndex) {
  PastRun("ダ", "380", "1230");
  DogaishiFlags[1][1] = 1;
  StoreFaults faults;
  ComputeRaceSpeedFigures(faults);
  EXPECT_EQ(GosouSPShisu[1][1], 700);
  EXPECT_EQ(SPShisuArr[1], 0);
  EXPECT_EQ(SouSenkouShisuArr[1], 310);
}

// Rows 1 and 2 ran the same race; row 3 ran it too, as the table reads it
// on 重 (35.00 s less 0.4 s and 0.2 s for the going).
TEST_F(SpeedFiguresTest, RunnersOfOneRaceShareItsStandardTimeOfTheirGoing) {
  RunnerCount = 3;
  for (std::int32_t row = 1; row <= 3; ++row) {
    CardOrder[row] = row;
    PastRun("ダ", "380", "1230", "東京", row);
  }
  GosouBaba[3][1] = "重";
  StoreFaults faults;
  ComputeRaceSpeedFigures(faults);
  EXPECT_EQ(GosouSPShisu[1][1], 700);
  EXPECT_EQ(GosouSPShisu[2][1], 700);
  EXPECT_EQ(GosouSPShisu[3][1], 640);
  EXPECT_EQ(GosouSenkouShisu[3][1], 250);
  EXPECT_EQ(SPJuniArr[3], 3);
}

}  // namespace
}  // namespace tavrin
