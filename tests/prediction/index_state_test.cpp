/*
 * Checks the numbered list of opponents and the point tables indexed by it. Card runners take the
 * numbers of their rows from 1, and a horse met later gets the next free number, which is also its
 * column in the win and loss tables. The tests share global tables, so each one builds its card
 * before adding horses.
 */
#include "prediction/index_state.h"

#include <gtest/gtest.h>

#include "point_tables_fixture.h"

namespace tavrin::test {
namespace {

using OpponentListTest = PointTablesTest;

TEST_F(OpponentListTest, CardRunnersComeFirstAndOtherHorsesFollowInTheOrderMet) {
  StartCard(3);
  EXPECT_EQ(OppCount, 3);
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(FindOpponent(HorseId(i)), i);

  // Number 0 means not listed, so real numbers start at 1.
  EXPECT_EQ(FindOpponent(HorseId(50)), 0);
  EXPECT_EQ(AddOpponent(HorseId(50)), 4);
  EXPECT_EQ(AddOpponent(HorseId(40)), 5);
  EXPECT_EQ(AddOpponent(HorseId(50)), 4);  // met again: same number
  EXPECT_EQ(AddOpponent(HorseId(2)), 2);   // a card runner keeps its row
  EXPECT_EQ(OppCount, 5);
  EXPECT_EQ(OppList[5], HorseId(40));
}

TEST_F(OpponentListTest, AHorseIsAppendedWithAZeroColumnInEveryTableAndRow) {
  StartCard(2);
  Met(1, 3, 2, 4, 0);
  const std::int32_t k = AddOpponent(HorseId(77));
  for (std::int32_t row = 1; row <= kMaxCardRows; ++row) {
    SCOPED_TRACE(row);
    // Horse 77 becomes number 3; as column 0 exists too, a row needs at least four entries. Rows
    // beyond the two runners must grow as well.
    ASSERT_GE(OppWinPts[row].size(), 4u);
    EXPECT_EQ(OppWinPts[row][k], 0);
    EXPECT_EQ(OppLossPts[row][k], 0);
    for (std::int32_t j = 1; j <= kGosouRuns; ++j) {
      ASSERT_GE(OppRaceWinPts[row][j].size(), 4u);
      EXPECT_EQ(OppRaceWinPts[row][j][k], 0);
      EXPECT_EQ(OppRaceLossPts[row][j][k], 0);
    }
  }
  EXPECT_EQ(OppWinPts[1][2], 4);  // earlier columns keep their points
  EXPECT_EQ(OppRaceWinPts[1][3][2], 4);
}

TEST_F(OpponentListTest, HoldsFarMoreHorsesThanEightThousandWithTheirNumbers) {
  StartCard(18);
  constexpr std::int32_t kHorses = 12000;
  for (std::int32_t serial = 100; serial < 100 + kHorses; ++serial) {
    // Serial 100 follows the 18 card runners and gets 18 + 100 - 99 = 19.
    ASSERT_EQ(AddOpponent(HorseId(serial)), 18 + serial - 99);
  }
  EXPECT_EQ(OppCount, 18 + kHorses);
  EXPECT_EQ(FindOpponent(HorseId(100 + kHorses - 1)), 18 + kHorses);
  EXPECT_EQ(FindOpponent(HorseId(18)), 18);
  OppLossPts[18][18 + kHorses] = 6;
  EXPECT_GE(OppLossPts[18].size(), static_cast<std::size_t>(19 + kHorses));
  EXPECT_EQ(OppLossPts[18][18 + kHorses], 6);
}

TEST_F(OpponentListTest, ANewRunStartsFromTheCardAloneWithEveryPointZero) {
  StartCard(2);
  AddOpponent(HorseId(60));
  Met(1, 1, 2, 2, 2);
  Met(2, 5, 3, 4, 0);

  StartCard(2);
  EXPECT_EQ(OppCount, 2);
  EXPECT_EQ(FindOpponent(HorseId(60)), 0);
  EXPECT_EQ(OppWinPts[1][2], 0);
  EXPECT_EQ(CardWinPts[1][1][2], 0);
  EXPECT_EQ(CardLossPts[1][1][2], 0);
  // Horse 61 reuses number 3, held by horse 60 in the previous run, so points left in that column
  // would be credited to the wrong horse.
  EXPECT_EQ(AddOpponent(HorseId(61)), 3);
  EXPECT_EQ(OppRaceWinPts[2][5][3], 0);
}

TEST_F(OpponentListTest, AHorseTwiceOnTheCardIsFoundAsItsFirstRow) {
  RunnerCount = 2;
  KettouNumArr[1] = HorseId(5);
  KettouNumArr[2] = HorseId(5);
  StartOpponentList();
  // The repeated horse still uses up number 2, keeping numbers equal to card rows.
  EXPECT_EQ(OppCount, 2);
  EXPECT_EQ(FindOpponent(HorseId(5)), 1);
}

}  // namespace
}  // namespace tavrin::test
