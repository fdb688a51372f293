// The row order of the prediction page for each sort column.
#include "prediction/yosou_row_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_state.h"
#include "prediction/prediction_state.h"
#include "racecard/race_card_state.h"

namespace tavrin {
namespace {

// The rows, marks, ranks and flags behind the sort are program-wide state, so a test fills in just
// what its column reads and relies on the fixture for empty values elsewhere.
class YosouRowOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRaceCardState();
    ResetMarkState();
    ResetPredictionState();
    ResetIndexTableState();
    YosouSorted = kSortCardOrder;
    ResetYosouRowOrder();
  }
  // The same reset runs after a test, so that no runners or flags leak into other tests of the
  // binary.
  void TearDown() override { SetUp(); }

  // Runners 1..n in card order, card row r on entry r.
  static void Card(int n) {
    RunnerCount = n;
    for (int r = 1; r <= n; ++r) CardOrder[r] = r;
  }
  // Call Card first: RunnerCount sets how many rows are returned. The order is 1-based, so slot 0
  // is skipped.
  static std::vector<int> SortedBy(std::int32_t key) {
    YosouSorted = key;
    SortYosouRows();
    return std::vector<int>(YosouRowOrder.begin() + 1, YosouRowOrder.begin() + 1 + RunnerCount);
  }
};

TEST_F(YosouRowOrderTest, StylesSortFromLeaderToDeepCloserWithTiesInCardOrder) {
  Card(7);
  const char* styles[] = {"差", "逃", "", "先", "追", "好", "逃"};
  for (int r = 1; r <= 7; ++r) KyakushitsuArr[r] = styles[r - 1];
  // 逃 is on rows 2 and 7, then come 先 4, 好 6, 差 1 and 追 5; row 3, with no style, goes last.
  EXPECT_EQ(SortedBy(kSortKyaku), (std::vector<int>{2, 7, 4, 6, 1, 5, 3}));
}

TEST_F(YosouRowOrderTest, UserMarksSortByRankThenUnmarkedThenNoneThenScratched) {
  Card(10);
  const char* marks[] = {"", "無", "×", "◎", "？", "注", "○", "△", "▲", "◎"};
  // Card rows 1..10 sit on entries 11..20 of a special-registration list.
  for (int r = 1; r <= 10; ++r) {
    // Row and entry numbers differ here, so a sort that looked up a user mark by row instead of
    // through CardOrder would find none.
    CardOrder[r] = r + 10;
    UserShirushiArr[r + 10] = marks[r - 1];
  }
  // This table goes by card row: 10 is the row whose mark sits on entry 20. Being scratched
  // outweighs its ◎, so it ends last instead of tying with row 4.
  IjouArr[10] = 1;  // scratched ◎
  EXPECT_EQ(SortedBy(kSortUser), (std::vector<int>{4, 7, 9, 8, 3, 6, 5, 1, 2, 10}));
}

TEST_F(YosouRowOrderTest, ProgramMarksSortInMarkOrderOnlyOncePredicted) {
  Card(5);
  ShirushiOrder[1] = 3;
  ShirushiOrder[2] = 1;
  // Runners 3 and 1 hold the first two places. Runner 5 has a mark but no place in the order, so
  // it follows them, ahead of the unmarked 2 and 4.
  ShirushiCount = 2;
  ShirushiArr[3] = "◎";
  ShirushiArr[1] = "○";
  ShirushiArr[5] = "？";
  EXPECT_EQ(SortedBy(kSortNalve), (std::vector<int>{1, 2, 3, 4, 5}));
  YosouZumi = true;
  EXPECT_EQ(SortedBy(kSortNalve), (std::vector<int>{3, 1, 5, 2, 4}));
}

TEST_F(YosouRowOrderTest, PopularityAndFinishingOrder) {
  Card(4);
  // Full-width and plain digits must both be read as numbers: as text, "10" would not reliably
  // sort after "２". An empty popularity or a "--" finish counts as no number and goes last.
  const char* ninki[] = {"２", "10", "", "１"};
  const char* chaku[] = {"３", "１", "--", "２"};
  for (int r = 1; r <= 4; ++r) {
    NinkiArr[r] = ninki[r - 1];
    ChakujunArr[r] = chaku[r - 1];
  }
  EXPECT_EQ(SortedBy(kSortTOdds), (std::vector<int>{4, 1, 2, 3}));
  // Before the results the popularity column sorts by popularity too.
  EXPECT_EQ(SortedBy(kSortNinki), (std::vector<int>{4, 1, 2, 3}));
  // With results in, kSortNinki switches to finishing order: row 2 came first, row 4 second, row 1
  // third. kSortTOdds stays on popularity.
  ResultAri = 1;
  EXPECT_EQ(SortedBy(kSortNinki), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(SortedBy(kSortTOdds), (std::vector<int>{4, 1, 2, 3}));
}

TEST_F(YosouRowOrderTest, IndexColumnsTakeTheRankOrdersOnceTheirStageHasRun) {
  Card(3);
  // The index is the place and the value is the runner, with slot 0 unused. Power 2, 3, 1 puts
  // runner 2 first; read as ranks per runner it would give 3, 1, 2 instead.
  const std::uint8_t power[] = {0, 2, 3, 1}, sue[] = {0, 3, 1, 2}, sp[] = {0, 1, 3, 2}, best[] = {0, 3, 2, 1};
  for (int i = 1; i <= 3; ++i) {
    SokodikaraJunbanArr[i] = power[i];
    SueJunbanArr[i] = sue[i];
    SPJunbanArr[i] = sp[i];
    BestSPJunbanArr[i] = best[i];
  }
  const std::vector<int> cardOrder{1, 2, 3};
  for (std::int32_t key : {kSortPower, kSortShisu, kSortSpeed, kSortBestSP}) EXPECT_EQ(SortedBy(key), cardOrder);
  // The partial stage releases the speed and best-speed orders; power still falls back to card
  // order until ShisuZumi is set.
  ShisuZumiPart = true;
  EXPECT_EQ(SortedBy(kSortSpeed), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(SortedBy(kSortBestSP), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(SortedBy(kSortPower), cardOrder);
  ShisuZumi = true;
  EXPECT_EQ(SortedBy(kSortPower), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(SortedBy(kSortShisu), (std::vector<int>{3, 1, 2}));
  // Back to card order, also for a column the page does not know.
  EXPECT_EQ(SortedBy(kSortCardOrder), cardOrder);
  EXPECT_EQ(SortedBy(42), cardOrder);
}

}  // namespace
}  // namespace tavrin
