// The index table of hand-built cards: the indices from the per-race
// figures, the power index, the reference race, and the ranks and orders
// with ties and scratched rows.
#include "prediction/index_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "tests/prediction/index_table_fixture.h"

namespace tavrin {
namespace {

using test::FigureRun;
using test::IndexTableTest;

constexpr char kA[] = "Ａ";

// The first entry of each run list is the latest run, and 前走 reads that entry alone. Means round
// half up: 541 and 540 add to 1081 and give 541. A lone fitting run fills both places.
TEST_F(IndexTableTest, ClosingIndicesFromTheBestTwoFittingRuns) {
  // A run at 500 is passed over unless it was a poor one and the best figure is above 500. So 540
  // with a 12th place gives 520, while a 7th place after running tenth at the corners leaves 540
  // standing twice. A further run of 480 displaces the poor run's 500 and gives 510.
  struct Case {
    const char* name;
    std::vector<FigureRun> runs;
    // Here 500 stands for no evidence. A mean that comes out at exactly 500 from real figures,
    // such as 560 with 440, is moved to 501 to stay distinct from it.
    std::int32_t sue;     // SueShisuArr
    std::int32_t souSue;  // SouSueShisuArr
    std::int32_t maeSue;  // MaeSueShisuArr
  } cases[] = {
      {"the only fitting run has no evidence", {{.sue = 500}}, 500, 500, 500},
      {"540 and 520 give 530", {{.sue = 540}, {.sue = 520}}, 530, 530, 540},
      {"541 and 540 give 541", {{.sue = 541}, {.sue = 540}}, 541, 541, 541},
      {"one run of 520 stands twice", {{.sue = 520}}, 520, 520, 520},
      {"a mean of exactly 500 becomes 501", {{.sue = 560}, {.sue = 440}}, 501, 501, 560},
      {"a poor 12th at 500 pulls towards 500", {{.sue = 540}, {.sue = 500, .finish = "12"}}, 520, 520, 540},
      {"7th after a better fourth corner is poor",
       {{.sue = 540}, {.sue = 500, .finish = "07", .corners = " 3 3 3 3"}}, 520, 520, 540},
      {"7th from further back is no poor run",
       {{.sue = 540}, {.sue = 500, .finish = "07", .corners = "10101010"}}, 540, 540, 540},
      {"a poor run is ignored below a best of 500", {{.sue = 480}, {.sue = 500, .finish = "12"}}, 480, 480, 480},
      {"a real figure replaces a poor run's 500",
       {{.sue = 540}, {.sue = 500, .finish = "12"}, {.sue = 480}}, 510, 510, 540},
      {"a run on dirt counts over all runs only", {{.surface = "ダ", .sue = 560}, {.sue = 520}}, 520, 540, 500},
      {"a run outside the wide window counts over all runs only",
       {{.distance = 2400, .sue = 560}, {.sue = 520}}, 520, 540, 500},
      {"the wide window's bounds count", {{.distance = 1200, .sue = 560}, {.distance = 2000, .sue = 520}}, 540,
       540, 560},
      {"a disregarded run counts nowhere", {{.sue = 560, .disregarded = true}, {.sue = 520}}, 520, 520, 500},
      {"an equal second run is the second", {{.sue = 530}, {.sue = 530}, {.sue = 510}}, 530, 530, 530},
      {"the third best does not count", {{.sue = 510}, {.sue = 530}, {.sue = 520}}, 525, 525, 510},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest calls SetUp once per test, so the loop calls it again to keep one case's runs out of
    // the next.
    SetUp();
    Card(1);
    Runs(1, c.runs);
    AggregateIndices();
    EXPECT_EQ(SueShisuArr[1], c.sue);
    EXPECT_EQ(SouSueShisuArr[1], c.souSue);
    EXPECT_EQ(MaeSueShisuArr[1], c.maeSue);
  }
}

TEST_F(IndexTableTest, SpeedIndicesRoundHalfUpAndKeepToTheirRuns) {
  struct Case {
    const char* name;
    std::vector<FigureRun> runs;
    // Speed uses 0 for no data. The field mae needs the right surface but no fitting distance: a
    // latest run of 650 at 2400 still gives 650, while on dirt it gives 0. The field sou drops
    // both conditions but not the disregarded flag, so 650 and 600 give 625.
    std::int32_t sp, best, second, mae, sou;
  } cases[] = {
      {"611 and 600 give 606", {{.sp = 611}, {.sp = 600}}, 606, 611, 600, 611, 606},
      {"one run stands twice", {{.sp = 600}}, 600, 600, 600, 600, 600},
      {"no run gives 0", {}, 0, 0, 0, 0, 0},
      {"the third best does not count", {{.sp = 600}, {.sp = 620}, {.sp = 610}}, 615, 620, 610, 600, 615},
      {"a last run on dirt: no 前走SP, 総合SP takes it", {{.surface = "ダ", .sp = 650}, {.sp = 600}}, 600, 600, 600,
       0, 625},
      {"a last run outside the wide window still gives 前走SP", {{.distance = 2400, .sp = 650}, {.sp = 600}}, 600,
       600, 600, 650, 625},
      {"disregarded runs count nowhere", {{.sp = 650, .disregarded = true}, {.sp = 600}, {.sp = 580}}, 590, 600,
       580, 0, 590},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Card(1);
    Runs(1, c.runs);
    AggregateIndices();
    EXPECT_EQ(SPShisuArr[1], c.sp);
    EXPECT_EQ(BestSPShisuArr[1], c.best);
    EXPECT_EQ(SP2ShisuArr[1], c.second);
    EXPECT_EQ(MaeSPShisuArr[1], c.mae);
    EXPECT_EQ(SouSPShisuArr[1], c.sou);
  }
}

TEST_F(IndexTableTest, LeadingIndicesOverAllRunsTakeDisregardedRunsToo) {
  struct Case {
    const char* name;
    std::vector<FigureRun> runs;
    // The first two fields need the race's surface at whatever distance and skip disregarded runs.
    // The third takes dirt and disregarded runs as well, hence (500 + 400) / 2 = 450 beside a
    // plain 400.
    std::int32_t senkou, best, sou;
  } cases[] = {
      {"two runs on the surface", {{.senkou = 400}, {.senkou = 421}}, 411, 421, 411},
      {"a disregarded run counts in 総合先行 only", {{.senkou = 500, .disregarded = true}, {.senkou = 400}}, 400, 400,
       450},
      {"a dirt run counts in 総合先行 only", {{.surface = "ダ", .senkou = 500}, {.senkou = 400}}, 400, 400, 450},
      {"no distance condition", {{.distance = 2400, .senkou = 420}}, 420, 420, 420},
      {"no figure gives 0", {{.sp = 600}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Card(1);
    Runs(1, c.runs);
    AggregateIndices();
    EXPECT_EQ(SenkouShisuArr[1], c.senkou);
    EXPECT_EQ(BestSenkouShisuArr[1], c.best);
    EXPECT_EQ(SouSenkouShisuArr[1], c.sou);
  }
}

TEST_F(IndexTableTest, PowerOfTheBestOfEighteenIs535) {
  // Row 1 is first in closing and in speed, so its power is 500 + 37 - 1 - 1 = 535. Rows without
  // an Ａ-graded run stay at a flat 500 and share rank 2.
  Card(18);
  Runs(1, {{.sue = 560, .sp = 620, .grade = kA}});
  Runs(2, {{.sue = 540, .sp = 610}});  // no Ａ-graded run
  AggregateIndices();
  EXPECT_EQ(SueAArr[1], 560);
  EXPECT_EQ(SPAArr[1], 620);
  EXPECT_EQ(SokodikaraArr[1], 535);
  EXPECT_EQ(SokodikaraArr[2], 500);
  EXPECT_EQ(SokodikaraArr[18], 500);
  EXPECT_EQ(SokodikaraJuniArr[1], 1);
  EXPECT_EQ(SokodikaraJuniArr[2], 2);
}

// Ranks of K1 (closing) and K2 (speed) run over all 18 rows, scratched and
// non-Ａ rows included:
//   K1: row 4 600, row 5 570, row 1 560, row 2 550, the rest 500.
//   K2: row 5 6300, row 1 6200, row 3 6100, row 4 700 (its SPShisuArr), the rest 0.
TEST_F(IndexTableTest, PowerRanksTheAGradedValuesAmongAllRows) {
  // K2 carries Ａ-graded speeds at ten times their value, so row 3's 610 counts as 6100 and stays
  // ahead of row 4's 700, which enters as a plain speed.
  Card(18);
  Runs(1, {{.sue = 560, .sp = 620, .grade = kA}});
  Runs(2, {{.sue = 550, .grade = kA}});                              // no Ａ speed: its rank is N
  Runs(3, {{.sue = 500, .sp = 610, .grade = kA}});                   // no Ａ closing: its rank is N
  // A distance of 1900 still lies in the wide window, so this 600 takes first place in K1 and
  // pushes the other rows down one, although row 4 itself gains no power from it.
  Runs(4, {{.distance = 1900, .sue = 600, .sp = 700, .grade = kA}});  // outside the plain window
  Runs(5, {{.sue = 570, .sp = 630, .grade = kA}});
  IjouArr[5] = 1;
  AggregateIndices();
  // Third in K1 behind rows 4 and 5 and second in K2 behind row 5 gives 532. The scratched row 5
  // still takes up a place in both rankings.
  EXPECT_EQ(SokodikaraArr[1], 500 + 37 - 3 - 2);
  EXPECT_EQ(SokodikaraArr[2], 500 + 37 - 4 - 18);
  EXPECT_EQ(SokodikaraArr[3], 500 + 37 - 18 - 3);
  EXPECT_EQ(SokodikaraArr[4], 500);
  EXPECT_EQ(SueAArr[4], 500);
  EXPECT_EQ(SPAArr[4], 0);
  EXPECT_EQ(SokodikaraArr[5], 500 + 37 - 2 - 1);
  // The scratched row keeps its value but ranks last.
  EXPECT_EQ(SokodikaraJuniArr[5], 18);
  EXPECT_EQ(SokodikaraJuniArr[1], 1);
  EXPECT_EQ(SokodikaraJuniArr[3], 2);
  EXPECT_EQ(SokodikaraJuniArr[2], 3);
  EXPECT_EQ(SokodikaraJunbanArr[1], 1);
  EXPECT_EQ(SokodikaraJunbanArr[18], 5);
}

TEST_F(IndexTableTest, RanksAndOrdersWithTiesAndScratchedRows) {
  struct Case {
    const char* name;
    std::array<std::int32_t, 5> sp;  // the one run of rows 1..5
    // Each nonzero value used here takes the row out of the ranking and gives it the number of
    // rows as its rank. Two such rows of five both get 5, and rank 4 stays empty.
    std::array<std::uint8_t, 5> ijou;
    // Indexed by row. Equal values share a rank and the ranks after them are skipped: 620, three
    // times 600 and 580 rank 1, 2, 2, 2 and 5.
    std::array<std::uint8_t, 5> ranks;
    // Indexed by position and holding row numbers, the reverse of the ranks. Each row appears once
    // even where ranks are shared.
    std::array<std::uint8_t, 5> order;
  } cases[] = {
      {"distinct values", {620, 600, 640, 580, 610}, {}, {2, 4, 1, 5, 3}, {3, 1, 5, 2, 4}},
      {"equal values share the better rank, in card order", {600, 620, 600, 600, 580}, {}, {2, 1, 2, 2, 5},
       {2, 1, 3, 4, 5}},
      {"a scratched row ranks last", {640, 600, 620, 0, 0}, {1, 0, 0, 0, 0}, {5, 2, 1, 3, 3}, {3, 2, 4, 5, 1}},
      {"rows without data rank behind every value", {0, 600, 0, 0, 590}, {}, {3, 1, 3, 3, 2}, {2, 5, 1, 3, 4}},
      {"excluded rows share the last rank", {600, 600, 580, 0, 570}, {2, 3, 0, 0, 0}, {5, 5, 1, 3, 2},
       {3, 5, 4, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Card(5);
    for (std::int32_t i = 1; i <= 5; ++i) {
      // A 0 in the case means a row without a run, whose speed then stays at the no-data value.
      if (c.sp[i - 1] > 0) Runs(i, {{.sp = c.sp[i - 1]}});
      IjouArr[i] = c.ijou[i - 1];
    }
    AggregateIndices();
    for (std::int32_t i = 1; i <= 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(SPShisuArr[i], c.sp[i - 1]);
      EXPECT_EQ(SPJuniArr[i], c.ranks[i - 1]);
      EXPECT_EQ(SPJunbanArr[i], c.order[i - 1]);
    }
  }
}

// Five rows with スピード 600 each (ranks all 1); the chain BestSP, SP2,
// 前走SP, ... orders them. Rows 2 and 5 are equal on every key.
TEST_F(IndexTableTest, TiedRowsAreOrderedByTheTieBreakChain) {
  Card(5);
  Runs(1, {{.sp = 600, .senkou = 420}, {.sp = 600, .senkou = 400}});
  Runs(2, {{.sp = 610, .senkou = 410}, {.sp = 590, .senkou = 410}});
  Runs(3, {{.sp = 605}, {.sp = 595}});
  // The same figures as row 2, but with 590 as the latest run. Best and second speed tie, so 前走SP,
  // 590 against 610, places this row behind rows 2 and 5.
  Runs(4, {{.sp = 590}, {.sp = 610}});
  Runs(5, {{.sp = 610}, {.sp = 590}});
  AggregateIndices();
  for (std::int32_t i = 1; i <= 5; ++i) EXPECT_EQ(SPJuniArr[i], 1);
  const std::array<std::uint8_t, 5> order{2, 5, 4, 3, 1};
  for (std::int32_t p = 1; p <= 5; ++p) EXPECT_EQ(SPJunbanArr[p], order[p - 1]);
  // ベストSP: rows 2, 4, 5 share rank 1; 前走SP puts row 4 last of them.
  const std::array<std::uint8_t, 5> bestOrder{2, 5, 4, 3, 1};
  for (std::int32_t p = 1; p <= 5; ++p) EXPECT_EQ(BestSPJunbanArr[p], bestOrder[p - 1]);
  // 先行 410 for rows 1 and 2: the best leading figure puts row 1 first.
  EXPECT_EQ(SenkouJuniArr[1], 1);
  EXPECT_EQ(SenkouJuniArr[2], 1);
  // Row 3 has no leading figure. Two rows share rank 1 ahead of it, so the next rank is 3.
  EXPECT_EQ(SenkouJuniArr[3], 3);
  EXPECT_EQ(SenkouJunbanArr[1], 1);
  EXPECT_EQ(SenkouJunbanArr[2], 2);
}

// Row 2 is the same in every case: an Ａ-graded win with 550 and 630.
TEST_F(IndexTableTest, ReferenceRaceAndItsBodyWeight) {
  struct Case {
    const char* name;
    std::vector<FigureRun> runs;  // of row 1
    // The chosen run's position in the list, counted from 1, or 0 without a run. Ａ-graded runs are
    // tried first, then fitting runs, then all runs, so an Ａ-graded 540 is taken over an ungraded
    // speed of 650.
    std::int32_t race;
    std::int32_t weight;
  } cases[] = {
      {"no run", {}, 0, 0},
      {"an Ａ-graded closing run only", {{.sue = 540, .grade = kA, .weight = "470"}, {.sp = 650}}, 1, 470},
      {"an Ａ-graded speed run only", {{.sp = 650}, {.sue = 500, .sp = 620, .grade = kA, .weight = "472"}}, 2,
       472},
      {"both Ａ: the closing run when its speed ranks worse",
       {{.sue = 560, .grade = kA, .weight = "470"}, {.sp = 620, .grade = kA, .weight = "472"}}, 1, 470},
      {"both Ａ: the speed run when it ranks better",
       {{.sue = 540, .grade = kA, .weight = "470"}, {.sp = 640, .grade = kA, .weight = "472"}}, 2, 472},
      {"fitting runs: the closing run when the best speed ranks worse",
       {{.sue = 560, .weight = "470"}, {.sp = 610, .weight = "472"}}, 1, 470},
      {"fitting runs: the speed run on equal ranks", {{.sue = 530, .weight = "470"}, {.sp = 610, .weight = "472"}},
       2, 472},
      {"a closing tie moves to the run with the better speed",
       {{.sue = 560, .sp = 600, .weight = "470"}, {.sue = 560, .sp = 620, .weight = "472"},
        {.sp = 625, .weight = "474"}},
       2, 472},
      {"the only fitting run", {{.sue = 530, .weight = "468"}}, 1, 468},
      {"all runs: the closing run when its speed ranks worse",
       {{.distance = 2400, .sue = 560, .weight = "470"}, {.surface = "ダ", .sp = 610, .weight = "472"}}, 1, 470},
      {"all runs: the speed run on equal ranks",
       {{.distance = 2400, .sue = 530, .weight = "470"}, {.surface = "ダ", .sp = 610, .weight = "472"}}, 2, 472},
      {"a weight that is no number", {{.sue = 530, .weight = "   "}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Card(2);
    Runs(1, c.runs);
    // Row 2 is the rival that sets row 1's ranks. Closing 560 beats 550 for rank 1 and speed 620
    // loses to 630 for rank 2, so the closing run is taken. With 530 and 610 both ranks are 2, and
    // equal ranks go to the speed run.
    Runs(2, {{.sue = 550, .sp = 630, .grade = kA}});
    AggregateIndices();
    EXPECT_EQ(RefRaceArr[1], c.race);
    EXPECT_EQ(RefWeightArr[1], c.weight);
  }
}

TEST_F(IndexTableTest, EveryCallRecomputesTheWholeTable) {
  Card(3);
  Runs(3, {{.sue = 560, .sp = 620, .grade = kA}});
  AggregateIndices();
  EXPECT_EQ(SPShisuArr[3], 620);
  // Row 3 keeps its runs but now lies beyond the card. A call that filled only rows 1 and 2 would
  // leave its old 620 and its ranks in place.
  RunnerCount = 2;
  AggregateIndices();
  EXPECT_EQ(SPShisuArr[3], 0);
  EXPECT_EQ(SokodikaraArr[3], 0);
  EXPECT_EQ(SPJuniArr[3], 0);
  EXPECT_EQ(SPJunbanArr[3], 0);
  // A row on the card without runs gets the neutral 500, while row 3 beyond the card gets zeros.
  EXPECT_EQ(SueShisuArr[1], 500);
  EXPECT_EQ(SPJunbanArr[1], 1);
  EXPECT_EQ(SPJunbanArr[2], 2);
}

TEST(SwapOrderEntries, SwapsNeighboursAndIgnoresPositionsOffTheList) {
  JunbanWork = {};
  for (std::int32_t p = 1; p <= kMaxCardRows; ++p) JunbanWork[p] = p;
  SwapOrderEntries(3);
  EXPECT_EQ(JunbanWork[3], 4);
  EXPECT_EQ(JunbanWork[4], 3);
  // This is the last position with a neighbour after it. The calls further down with kMaxCardRows,
  // 0 and -1 must change nothing.
  SwapOrderEntries(kMaxCardRows - 1);
  EXPECT_EQ(JunbanWork[kMaxCardRows - 1], kMaxCardRows);
  EXPECT_EQ(JunbanWork[kMaxCardRows], kMaxCardRows - 1);
  // Comparing the whole array also catches a stray write to slot 0, which checks of single
  // positions would miss.
  const RowArray<std::int32_t> before = JunbanWork;
  SwapOrderEntries(0);
  SwapOrderEntries(kMaxCardRows);
  SwapOrderEntries(-1);
  EXPECT_EQ(JunbanWork, before);
  JunbanWork = {};
}

}  // namespace
}  // namespace tavrin
