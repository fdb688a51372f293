#include "prediction/head_to_head.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "point_tables_fixture.h"
#include "prediction/closing_figures.h"
#include "prediction/plain_ranks.h"
#include "tests/core/engine_reset.h"

namespace tavrin::test {
namespace {

using Matrix = std::vector<std::vector<std::int32_t>>;  // rows and columns from 1, stored from 0

void ExpectTables(const Matrix& win, const Matrix& loss) {
  const std::size_t n = win.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < n; ++k) {
      SCOPED_TRACE(testing::Message() << "runner " << i + 1 << " against " << k + 1);
      EXPECT_EQ(TaisenWinTbl[i + 1][k + 1], win[i][k]);
      EXPECT_EQ(TaisenLossTbl[i + 1][k + 1], loss[i][k]);
    }
  }
}

// Four runners and one other horse X, all met in the runners' last races:
// 1 beat X clearly, 2 lost to X clearly, 3 and X finished level; 1 and 3
// finished level, 3 beat 2 (2 points, not doubled); 4 met nobody.
class HeadToHeadTest : public PointTablesTest {
 protected:
  void SetUp() override {
    PointTablesTest::SetUp();
    StartCard(4);
    x_ = AddOpponent(HorseId(90));
    Met(1, 1, x_, 4, 0);
    Met(2, 1, x_, 0, 4);
    Met(3, 1, x_, 2, 2);
    CardRunnersMet(1, 1, 3, 1, 2, 2);
    CardRunnersMet(3, 1, 2, 1, 2, 0);
  }
  std::int32_t x_ = 0;
};

TEST_F(HeadToHeadTest, TablesOverAllRacesCountDirectAndCommonOpponentResults) {
  (void)BuildTaisenTables();
  ExpectTables({{0, 1, 1, 0}, {0, 0, 0, 0}, {1, 2, 0, 0}, {0, 0, 0, 0}},
               {{0, 0, 1, 0}, {1, 0, 2, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}});
}

TEST_F(HeadToHeadTest, WinsRanksAndScoresFollowTheTables) {
  (void)BuildTaisenTables();
  RankMatchWins();
  // Wins 1, 0, 1, 0: the runner that met nobody shares the worst rank.
  EXPECT_EQ(TaisenRankArr[1], 1);
  EXPECT_EQ(TaisenRankArr[2], 3);
  EXPECT_EQ(TaisenRankArr[3], 1);
  EXPECT_EQ(TaisenRankArr[4], 3);

  ComputeMatchScores();
  // 1: a narrow win over rank 3 (2 x 2 = 4) and a level result with rank 1
  // (4 - 1 + 1 = 4): 504, raised to 505. 2: worst loss 2 x rank 1: 498.
  // 3: a clear win over rank 3 ((4 - 3 + 1) x 4 = 8): 509. 4: no evidence.
  EXPECT_EQ(SouSueShisuArr[1], 505);
  EXPECT_EQ(SouSueShisuArr[2], 498);
  EXPECT_EQ(SouSueShisuArr[3], 509);
  EXPECT_EQ(SouSueShisuArr[4], 500);

  RankMatchScores();
  EXPECT_EQ(SouSueJuniArr[1], 2);
  EXPECT_EQ(SouSueJuniArr[2], 4);
  EXPECT_EQ(SouSueJuniArr[3], 1);
  EXPECT_EQ(SouSueJuniArr[4], 3);
}

TEST_F(HeadToHeadTest, ClosingFiguresOfEveryRaceInTheComputationsOrder) {
  GosouChakujun[3][1] = "01";
  GosouJyoCD[3][1] = "30";
  ComputeClosingFigures();

  // Race 1 holds every meeting; score ranks 2, 4, 1, 3 and 2N = 8.
  // 1: narrow win over rank 4: (8 - 4 + 1) x 2 = 10 -> 511.
  // 2: losses to rank 2 (narrow, 2 x 2) and rank 1 (clear, 1 x 4) -> 496.
  // 3: clear win over rank 4: (8 - 4 + 1) x 4 = 20 -> 521.
  const std::array<std::int32_t, 5> race1 = {0, 511, 496, 521, 500};
  for (std::int32_t i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(GosouSueShisu[i][1], race1[i]);
    for (std::int32_t j = 2; j <= kGosouRuns; ++j) EXPECT_EQ(GosouSueShisu[i][j], 500) << "race " << j;
  }
  EXPECT_EQ(GosouRank[3][1], "Ｂ");
  EXPECT_EQ(GosouRank[1][1], "Ｃ");
  EXPECT_EQ(GosouRank[4][5], "Ｃ");
  // The race tables replace the tables over all races; the score stays.
  EXPECT_EQ(SouSueShisuArr[3], 509);
  EXPECT_EQ(TaisenWinTbl[3][2], 0);
}

TEST_F(PointTablesTest, ARaceTableTakesThatRacesMarginAndEveryRunnersOverallResult) {
  StartCard(2);
  const std::int32_t x = AddOpponent(HorseId(90));
  Met(1, 2, x, 4, 0);  // 1 beat X in race 2 ...
  Met(1, 3, x, 0, 6);  // ... and lost to it in race 3: 4 to 6 overall
  Met(2, 1, x, 0, 4);

  BuildRaceTaisenTables(2);
  // Runner 2 lost to X overall; runner 1 did too, but is never its own rival.
  ExpectTables({{0, 1}, {0, 0}}, {{0, 0}, {0, 0}});
  BuildRaceTaisenTables(3);
  ExpectTables({{0, 0}, {0, 0}}, {{0, 0}, {0, 0}});
  (void)BuildTaisenTables();
  ExpectTables({{0, 0}, {0, 0}}, {{0, 0}, {0, 0}});
}

TEST_F(PointTablesTest, PointsOfARunnerAgainstItselfCountNothing) {
  StartCard(2);
  Met(1, 1, 1, 4, 0);  // met again through an opponent's earlier race
  CardRunnersMet(1, 1, 2, 1, 0, 4);
  (void)BuildTaisenTables();
  ExpectTables({{0, 0}, {2, 0}}, {{0, 2}, {0, 0}});
  RankMatchWins();
  EXPECT_EQ(TaisenRankArr[1], 2);
  EXPECT_EQ(TaisenRankArr[2], 1);
}

struct ScoreCase {
  const char* name;
  std::array<std::int32_t, 4> win;   // TaisenWinTbl[1][1..3]
  std::array<std::int32_t, 4> loss;  // TaisenLossTbl[1][1..3]
  std::array<std::uint8_t, 4> rank;  // rank of runners 1..3
  std::int32_t score;                // of runner 1
};

TEST_F(PointTablesTest, MatchScoreOfOneRunnerAgainstTheField) {
  const ScoreCase cases[] = {
      {"no meeting", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 1}, 500},
      {"clear win over rank 1", {0, 0, 2, 0}, {0, 0, 0, 0}, {0, 3, 1, 2}, 513},
      {"margin of 3 counts as clear", {0, 0, 3, 0}, {0, 0, 0, 0}, {0, 3, 1, 2}, 513},
      {"narrow win over rank 3", {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 1, 3, 2}, 503},
      {"only the best win counts", {0, 0, 2, 1}, {0, 0, 0, 0}, {0, 3, 1, 2}, 513},
      {"level result uses both ranks", {0, 0, 1, 0}, {0, 0, 1, 0}, {0, 1, 2, 3}, 504},
      {"level result of the last two: lowest bonus", {0, 0, 1, 0}, {0, 0, 1, 0}, {0, 3, 3, 1}, 502},
      {"narrow loss to rank 2", {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 2, 3}, 498},
      {"clear loss to rank 3", {0, 0, 0, 0}, {0, 0, 2, 0}, {0, 1, 3, 2}, 494},
      {"only the worst loss counts", {0, 0, 0, 0}, {0, 0, 2, 1}, {0, 1, 1, 3}, 497},
      {"win and loss even out: 501", {0, 0, 1, 0}, {0, 0, 0, 2}, {0, 2, 3, 1}, 501},
      {"loss outweighs the win", {0, 0, 1, 0}, {0, 0, 0, 3}, {0, 2, 3, 3}, 496},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEngineState();
    RunnerCount = 3;
    for (std::int32_t k = 1; k <= 3; ++k) {
      TaisenWinTbl[1][k] = c.win[k];
      TaisenLossTbl[1][k] = c.loss[k];
      TaisenRankArr[k] = c.rank[k];
    }
    ComputeMatchScores();
    EXPECT_EQ(SouSueShisuArr[1], c.score);
  }
}

struct RankCase {
  const char* name;
  std::vector<std::int32_t> values;
  std::vector<std::uint8_t> ranks;
};

TEST(PlainRanksTest, EqualValuesShareTheBetterRank) {
  const RankCase cases[] = {
      {"one row", {500}, {1}},
      {"all equal", {500, 500, 500}, {1, 1, 1}},
      {"distinct", {480, 530, 505}, {3, 1, 2}},
      {"ties at the top and the bottom", {5, 3, 5, 1, 1}, {1, 3, 1, 4, 4}},
      {"negative values", {-2, 0, -2}, {2, 1, 2}},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.name);
    RowArray<std::int32_t> values{};
    for (std::size_t i = 0; i < c.values.size(); ++i) values[i + 1] = c.values[i];
    values[c.values.size() + 1] = 999;  // past n: takes no part
    const RowArray<std::uint8_t> ranks = PlainRanks(values, static_cast<std::int32_t>(c.values.size()));
    for (std::size_t i = 0; i < c.ranks.size(); ++i) EXPECT_EQ(ranks[i + 1], c.ranks[i]) << "row " << i + 1;
    EXPECT_EQ(ranks[c.values.size() + 1], 0);
  }
}

}  // namespace
}  // namespace tavrin::test
