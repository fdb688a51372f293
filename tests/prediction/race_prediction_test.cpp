/*
 * Builds a small race in global state, runs the prediction over it and checks the marks, the first
 * pick's confidence, the standout values and the front-running level left behind. SetUp makes a
 * card whose row 1 is the clear first pick; a test then replaces indices or past runs, starts the
 * prediction and reads the results from the same globals. The tests of confidence and level go
 * through PredictChanged, which rebuilds the race before each change so that no case carries over
 * into the next. Rows, places and past runs count from 1, the vectors that fill them from 0.
 */
#include "prediction/race_prediction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "prediction/pick_standout.h"
#include "prediction/prediction_file_state.h"
#include "prediction/race_confidence.h"
#include "racecard/distance_window.h"
#include "tests/prediction/mark_fixture.h"

namespace tavrin::test {
namespace {

// A past run of a row: speed figure, distance, finish and corner text.
struct PastSpeed {
  // Only the figure has to be given: {75, 1200} changes the distance and keeps second place, blank
  // corners and turf.
  std::int32_t figure;
  std::int32_t distance = 2000;
  const char* place = "02";
  const char* corners = "        ";
  const char* surface = "芝";
};

// Six runners on 2000 m turf. Row 1 leads every index and has two
// comparable runs (85 and 75, figure 80); the others' best speed figures are
// 60, 55, 50, 45 and 40. Row 2 is second on every index with comparable runs
// of 70 and 64.
class RacePrediction : public MarkTest {
 protected:
  // Runs before each test and again for each case of PredictChanged, so it has to restore
  // everything a case may alter. The base SetUp comes first because the distance window is worked
  // out from RaceKyori, which is not set here.
  void SetUp() override {
    MarkTest::SetUp();
    GetDistanceWindow(RaceKyori, KyoriWindowLow, KyoriWindowHigh);
    // The second window reaches 200 m further on both sides of the first.
    KyoriWindowLow2 = KyoriWindowLow - 200;
    KyoriWindowHigh2 = KyoriWindowHigh + 200;
    MakeCard(6);
    for (std::int32_t r = 1; r <= 6; ++r) {
      // An empty style and a known weight keep the rules on running style and weight from lowering
      // row 1's confidence of 90; single cases change one of them.
      KinsouKyakushitsuArr[r] = "";
      BataijuuMinArr[r] = 470;
    }
    Indices({600, 560, 550, 540, 530, 520},  // 末脚 and 総合末脚
            {80, 60, 55, 50, 45, 40},        // スピード and 総合SP
            {85, 60, 55, 50, 45, 40},        // ベストSP
            {80, 58, 50, 45, 40, 35});       // 前走SP
    SetIndex(kShisuSenkouSS, {60, 40, 30, 20, 15, 12});
    SetIndex(kShisuSouSenkou, {60, 40, 30, 20, 15, 12});
    for (std::int32_t r = 1; r <= 6; ++r) SP2ShisuArr[r] = 30;
    Runs(1, {{85}, {75}});
    Runs(2, {{70}, {64, 1800}});
  }

  // Each closing or speed list fills both the plain index and its 総合 counterpart, so the two
  // cannot disagree unless a test sets one of them by itself. The first entry of a list belongs to
  // row 1.
  static void Indices(const std::vector<std::int32_t>& sue, const std::vector<std::int32_t>& sp,
                      const std::vector<std::int32_t>& bestSP, const std::vector<std::int32_t>& maeSP) {
    SetIndex(kShisuSueashi, sue);
    SetIndex(kShisuSouSueashi, sue);
    SetIndex(kShisuSpeed, sp);
    SetIndex(kShisuSouSpeed, sp);
    SetIndex(kShisuBestSP, bestSP);
    SetIndex(kShisuMaeSpeed, maeSP);
  }

  // The race of SetUp with change made, predicted; row 1 stays the first pick.
  void PredictChanged(const std::function<void()>& change) {
    // gtest calls SetUp once per test only, so the cases of a table need this second call to start
    // from the same race.
    SetUp();
    change();
    PredictRace(kYosouModeCard);
    // A failed ASSERT leaves only this helper, not the test that called it; callers therefore wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(ShirushiOrder[1], 1);
  }

  // Replaces the past runs of row, most recent first.
  static void Runs(std::int32_t row, const std::vector<PastSpeed>& runs) {
    // All the slots are written, the unused ones with blanks and zeros, so a shorter list leaves
    // no run of a longer one behind. GosouKyakushitsu is not touched, and a test that needs the
    // style of a past run sets it after this call.
    for (std::int32_t j = 1; j <= kGosouRuns; ++j) {
      const bool set = j <= static_cast<std::int32_t>(runs.size());
      const PastSpeed run = set ? runs[j - 1] : PastSpeed{0};
      GosouKeibajou[row][j] = set ? "中山" : "";
      GosouShibaDa[row][j] = set ? run.surface : "";
      GosouKyori[row][j] = set ? run.distance : 0;
      GosouSPShisu[row][j] = run.figure;
      GosouChakujun[row][j] = set ? run.place : "";
      GosouCorner[row][j] = set ? run.corners : "";
      GosouTousuu[row][j] = set ? "16" : "";
    }
  }
};

TEST_F(RacePrediction, MarksFollowTheOrderAndAClearFirstPickEarns90) {
  PredictRace(kYosouModeCard);
  EXPECT_TRUE(YosouZumi);
  ASSERT_GE(ShirushiCount, 4);
  EXPECT_EQ(ShirushiOrder[1], 1);
  EXPECT_EQ(ShirushiOrder[2], 2);
  EXPECT_EQ(ShirushiArr[1], "◎");
  EXPECT_EQ(ShirushiArr[2], "○");
  EXPECT_EQ(ShirushiArr[ShirushiOrder[3]], "▲");
  EXPECT_EQ(NoDataCount, 0);
  EXPECT_EQ(Shinraido, 90);
  // (80 - 60) / 5, (80 - 55) / 5, (80 - 50) / 5 rounded up; ○ at 67 against 55, 50, 45.
  EXPECT_EQ(TokushutsuArr, (std::array<std::int32_t, 7>{0, 4, 5, 6, 4, 5, 0}));
  EXPECT_EQ(TwoPickFlag, 1);
  EXPECT_EQ(WPickFlag, 0);

  // The text is asked for after the prediction with RefRaceArr filled for all rows. A confidence
  // of 90 gives *Ａ* here; the same filling gives 見 in the test where the confidence is 50.
  for (std::int32_t r = 1; r <= 6; ++r) RefRaceArr[r] = 1;
  EXPECT_EQ(GetShoubudoText(), "*Ａ*");
}

TEST_F(RacePrediction, FirstPickConfidenceFallsBack) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::int32_t shinraido;
    std::array<std::int32_t, 3> standout;  // TokushutsuArr[1..3]
  };
  // The standout values follow from row 1's comparable figure and the others' ベストSP. With 80
  // against 82, 55 and 50 they are 0, 5 and 6, as a runner ahead gives 0. A run over 1200 m is not
  // comparable, so the case with one comparable run has 85 against 60, 55 and 50: 5, 6 and 7.
  const Case cases[] = {
      {"clear", [] {}, 90, {4, 5, 6}},
      {"no top-two finish with a weight", [] { BataijuuMinArr[1] = 0; }, 85, {4, 5, 6}},
      {"last race no better than the second best", [] { SetIndex(kShisuMaeSpeed, {60, 58, 50, 45, 40, 35}); }, 85,
       {4, 5, 6}},
      {"a front-runner", [] { KinsouKyakushitsuArr[1] = "逃"; }, 85, {4, 5, 6}},
      {"a closer without front experience over jumps",
       [] {
         RaceShibaDa = "障";  // no pace scenario: a closer can take ◎
         KinsouKyakushitsuArr[1] = "差";
         // The past runs have to be jump races too, to match the surface of the race; their blank
         // corners leave the row without front experience.
         Runs(1, {{85, 2000, "02", "        ", "障"}, {75, 2000, "02", "        ", "障"}});
       },
       85, {4, 5, 6}},
      {"a deep closer without front experience over jumps",
       [] {
         RaceShibaDa = "障";
         // The same runs as in the case before, but 追 instead of 差 brings the confidence down to
         // 70 rather than 85.
         KinsouKyakushitsuArr[1] = "追";
         Runs(1, {{85, 2000, "02", "        ", "障"}, {75, 2000, "02", "        ", "障"}});
       },
       70, {4, 5, 6}},
      {"a closer with front experience over jumps",
       [] {
         RaceShibaDa = "障";
         KinsouKyakushitsuArr[1] = "差";
         // The run finished twelfth supplies the front corners: a poor finish still counts as
         // front experience, and the confidence stays at 90.
         Runs(1, {{85, 2000, "02", kClose, "障"}, {75, 2000, "03", kClose, "障"}, {70, 2000, "12", kFront, "障"}});
       },
       90, {4, 5, 6}},
      {"behind the best other runner", [] { SetIndex(kShisuBestSP, {85, 82, 55, 50, 45, 40}); }, 85, {0, 5, 6}},
      {"behind the second other runner", [] { SetIndex(kShisuBestSP, {85, 82, 81, 50, 45, 40}); }, 70, {0, 0, 6}},
      {"one comparable run", [] { Runs(1, {{85}, {75, 1200}}); }, 70, {5, 6, 7}},
      {"no comparable run", [] { Runs(1, {{85, 1200}, {75, 1200}}); }, 70, {0, 0, 0}},
      {"the second closer has no evidence",
       [] { SetIndex(kShisuSueashi, {600, 500, 500, 500, 500, 500}); }, 70, {0, 0, 0}},
      {"second in 前走SP", [] { SetIndex(kShisuMaeSpeed, {80, 81, 50, 45, 40, 35}); }, 70, {0, 0, 0}},
      {"no second speed figure", [] { SP2ShisuArr[1] = 0; }, 70, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(PredictChanged(c.change));
    EXPECT_EQ(Shinraido, c.shinraido);
    EXPECT_EQ((std::array<std::int32_t, 3>{TokushutsuArr[1], TokushutsuArr[2], TokushutsuArr[3]}), c.standout);
  }
}

TEST_F(RacePrediction, FewOthersWithASpeedFigureGiveNoStandout) {
  // Only three others carry ベストSP: M3 is 0.
  SetIndex(kShisuBestSP, {85, 60, 55, 0, 0, 0});
  // Row 1's 80 would earn 4 and 5 against the 60 and 55 that remain, but without a third value
  // none of the entries is filled.
  PredictRace(kYosouModeCard);
  EXPECT_EQ(Shinraido, 70);
  EXPECT_EQ(TokushutsuArr, (std::array<std::int32_t, 7>{}));
}

TEST_F(RacePrediction, ThreeRowsWithoutDataKeepTheConfidenceAt70) {
  // The new card has nine rows, so indices and weights are given again for all of them. Rows 7 to
  // 9 have a closing index of 500 and no speed figure, which makes them the three without data.
  MakeCard(9);
  Indices({600, 560, 550, 540, 530, 520, 500, 500, 500}, {80, 60, 55, 50, 45, 40, 0, 0, 0},
          {85, 60, 55, 50, 45, 40, 0, 0, 0}, {80, 58, 50, 45, 40, 35, 0, 0, 0});
  for (std::int32_t r = 1; r <= 9; ++r) BataijuuMinArr[r] = 470;
  PredictRace(kYosouModeCard);
  EXPECT_EQ(NoDataCount, 3);
  EXPECT_EQ(ShirushiOrder[1], 1);
  EXPECT_EQ(Shinraido, 70);
  // Row 1 still has the runs of SetUp: (80 - 60) / 5 = 4. Only the confidence gives way to the
  // missing data.
  EXPECT_EQ(TokushutsuArr[1], 4) << "the standout values stay";
}

TEST_F(RacePrediction, PaceThatMovesTheFirstPickGives50) {
  // The best closer is only third on speed: the neutral pass picks it, the
  // predicted slow pace picks the speed leader.
  Indices({600, 560, 550, 540, 530, 520}, {55, 80, 60, 50, 45, 40}, {55, 85, 60, 50, 45, 40},
          {50, 80, 58, 45, 40, 35});
  PredictRace(kYosouModeCard);
  // The test rests on a pace other than Ｍ; with a neutral prediction there would be no shift of
  // the first pick to look for.
  ASSERT_NE(YosouPace, "Ｍ");
  EXPECT_EQ(ShirushiOrder[1], 2);
  EXPECT_EQ(Shinraido, 50);
  EXPECT_EQ(TwoPickFlag, 0);
  for (std::int32_t r = 1; r <= 6; ++r) RefRaceArr[r] = 1;
  EXPECT_EQ(GetShoubudoText(), " 見 ");
}

TEST_F(RacePrediction, RowsWithoutDataShowAQuestionMarkUntilHalfTheField) {
  // Seven of sixteen is just under half the field, eight is exactly half, and the limit already
  // applies at half.
  for (const std::int32_t without : {7, 8}) {
    SCOPED_TRACE(without);
    MakeCard(16);
    std::vector<std::int32_t> sue(16), sp(16);
    for (std::int32_t r = 1; r <= 16; ++r) {
      const bool data = r <= 16 - without;
      // With seven rows lacking data, rows 1 to 9 get 599 down to 591 and rows 10 to 16 get 510 up
      // to 516. The missing speed figure alone makes the latter count as without data.
      sue[r - 1] = data ? 600 - r : 500 + r;  // 総合末脚 of 500 or more without 総合SP
      sp[r - 1] = data ? 90 - r : 0;
    }
    Indices(sue, sp, sp, sp);
    PredictRace(kYosouModeCard);
    EXPECT_EQ(NoDataCount, without);
    std::int32_t questions = 0;
    std::int32_t marked = 0;
    for (std::int32_t r = 1; r <= 16; ++r) {
      questions += ShirushiArr[r] == "？";
      marked += !ShirushiArr[r].empty() && ShirushiArr[r] != "？";
    }
    // At half the field the whole race goes unmarked, and the question marks disappear with the
    // marks.
    if (without == 8) {
      EXPECT_EQ(ShirushiCount, 0);
      EXPECT_EQ(marked + questions, 0);
    } else {
      EXPECT_GT(ShirushiCount, 0);
      EXPECT_GT(marked, 0);
      EXPECT_GT(questions, 0);
      for (std::int32_t r = 10; r <= 16; ++r) {
        // Places run from 1 to ShirushiCount, so the search begins one past the start and ends at
        // begin + 1 + ShirushiCount. A row without data can still be among the marked ones, and it
        // then shows its mark instead of ？.
        const bool markedRow = std::find(ShirushiOrder.begin() + 1, ShirushiOrder.begin() + 1 + ShirushiCount, r) !=
                               ShirushiOrder.begin() + 1 + ShirushiCount;
        EXPECT_EQ(ShirushiArr[r] == "？", !markedRow) << "row " << r;
      }
    }
  }
}

TEST_F(RacePrediction, JumpRacesCountRowsByTheirClosingIndexOnly) {
  RaceShibaDa = "障";
  // A closing index of 500 counts as no data, so rows 5 and 6 make the two expected below; row 4
  // would make it three if its speed figure were read.
  SouSueShisuArr[5] = 500;
  SouSueShisuArr[6] = 500;
  SouSPShisuArr[4] = 0;  // 総合SP is not read over jumps
  PredictRace(kYosouModeCard);
  EXPECT_EQ(NoDataCount, 2);
}

TEST_F(RacePrediction, SymbolsFollowTheMainCount) {
  struct Case {
    std::uint8_t main;
    std::uint8_t count;
    std::vector<std::string> marks;
  };
  // Places up to main take the main symbols in order, those after it up to count take 注, and the
  // rest stay empty. With 3 and 6, places 4 to 6 are 注; with 7 and 8, only place 8 is.
  const Case cases[] = {
      {7, 8, {"◎", "○", "▲", "△", "△", "×", "×", "注"}},
      {3, 6, {"◎", "○", "▲", "注", "注", "注", "", ""}},
      {2, 2, {"◎", "○", "", "", "", "", "", ""}},
      {0, 0, {"", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.main} << "/" << int{c.count});
    ShirushiArr = {};
    // Place 1 goes to row 8, place 2 to row 7 and so on, so code that confused place and row would
    // put the symbols in reverse.
    for (std::int32_t p = 1; p <= 8; ++p) ShirushiOrder[p] = static_cast<std::uint8_t>(9 - p);
    ShirushiMainCount = c.main;
    ShirushiCount = c.count;
    GiveMarkSymbols();
    for (std::int32_t p = 1; p <= 8; ++p) EXPECT_EQ(ShirushiArr[9 - p], c.marks[p - 1]) << "place " << p;
  }
}

TEST_F(RacePrediction, FrontRunningFirstPickLevel) {
  struct Case {
    const char* name;
    std::function<void()> change;
    // 0 means that the first pick earns no level; the cases below reach 2 to 5, depending on which
    // evidence is weaker or missing.
    std::uint8_t level;
  };
  // Gives row 1 a front-running style both for the race and in each of its past runs. Changes to a
  // single run, such as a different style last time, have to come after this call.
  const auto front = [](std::vector<PastSpeed> runs) {
    KinsouKyakushitsuArr[1] = "先";
    Runs(1, runs);
    for (std::int32_t j = 1; j <= static_cast<std::int32_t>(runs.size()); ++j) GosouKyakushitsu[1][j] = "先";
  };
  const Case cases[] = {
      {"won its last race, leads the field, two comparable runs", [&] { front({{85, 2000, "01"}, {75}}); }, 2},
      {"one comparable run", [&] { front({{85, 2000, "01"}, {75, 1200}}); }, 3},
      {"second on the leading index",
       [&] {
         front({{85, 2000, "01"}, {75}});
         // Row 2 now leads the index with 60 against 40, which costs row 1 the better level but
         // not the level altogether.
         SetIndex(kShisuSenkouSS, {40, 60, 30, 20, 15, 12});
       },
       4},
      {"held its fourth-corner place last time", [&] { front({{85, 2000, "03", " 2 2 2 3"}, {75}}); }, 2},
      {"won only the race before", [&] { front({{85, 2000, "05", " 2 2 2 2"}, {75, 2000, "01"}}); }, 5},
      {"lost ground both times", [&] { front({{85, 2000, "05", " 2 2 2 2"}, {75, 2000, "04", " 1 1 1 1"}}); }, 0},
      {"closed from behind last time",
       [&] {
         front({{85, 2000, "01"}, {75}});
         GosouKyakushitsu[1][1] = "差";
       },
       0},
      {"no front-running style or experience", [] { Runs(1, {{85, 2000, "01"}, {75}}); }, 0},
      {"the second-best speed figure reaches its comparable figure",
       [&] {
         front({{85, 2000, "01"}, {75}});
         // 75 is below the mean of row 1's two runs, 80, but equal to the lower of them, and that
         // is enough to take the level away.
         SetIndex(kShisuBestSP, {85, 75, 55, 50, 45, 40});
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(PredictChanged(c.change));
    EXPECT_EQ(HonmeiLevel, c.level);
  }
}

TEST_F(RacePrediction, PredictAndSaveWithoutIndicesMarksNobody) {
  ShisuZumi = false;
  // Marks left from an earlier race have to be wiped even though no prediction is made.
  ShirushiArr[1] = "◎";
  ShirushiCount = 3;
  // User marks are stored by card order, not by row. The full-width blank in the next entry must
  // not undo the flag that ▲ sets.
  UserShirushiArr[CardOrder[2]] = "▲";
  UserShirushiArr[CardOrder[3]] = "　";
  PredictAndSave(kYosouModeCard);
  EXPECT_EQ(ShirushiArr[1], "");
  EXPECT_EQ(ShirushiCount, 0);
  EXPECT_EQ(ShirushiOrder[1], 0);
  EXPECT_EQ(Shinraido, 0);
  EXPECT_FALSE(YosouZumi);
  // The race is saved and stamped although it stays unpredicted, so YosouSaveOK does not imply
  // YosouZumi.
  EXPECT_TRUE(YosouSaveOK);
  EXPECT_EQ(YosouStamp, NowStamp);
  EXPECT_TRUE(UserShirushiExists);
}

TEST_F(RacePrediction, PredictAndSaveKeepsAPredictedRace) {
  ShisuZumi = true;
  PredictAndSave(kYosouModeCard);
  EXPECT_TRUE(YosouZumi);
  EXPECT_EQ(ShirushiArr[1], "◎");
  EXPECT_EQ(Shinraido, 90);
  EXPECT_FALSE(UserShirushiExists);

  // Predicted already: the marks and the stamp stay, only the user-mark flag follows.
  ShirushiArr[1] = "注";
  YosouStamp = "20261201000000000";
  UserShirushiArr[CardOrder[4]] = "◎";
  PredictAndSave(kYosouModeCard);
  EXPECT_EQ(ShirushiArr[1], "注");
  EXPECT_EQ(YosouStamp, "20261201000000000");
  EXPECT_TRUE(UserShirushiExists);
}

TEST(PickStandout, StandoutPointsAndComparableFigure) {
  // The points are a fifth of the lead, rounded up: 20 / 5 = 4, and 21 / 5 = 4.2 becomes 5. No
  // lead gives 0, and 980 / 5 = 196 is held at 99.
  EXPECT_EQ(StandoutPoints(80, 60), 4);
  EXPECT_EQ(StandoutPoints(80, 59), 5);
  EXPECT_EQ(StandoutPoints(80, 80), 0);
  EXPECT_EQ(StandoutPoints(990, 10), 99);
  EXPECT_EQ((ComparableFigures{85, 75, 2}.Value()), 80);
  // (85 + 74) / 2 = 79.5 becomes 80. With a count of 1 the second figure is left out, so 85 is not
  // halved.
  EXPECT_EQ((ComparableFigures{85, 74, 2}.Value()), 80) << "rounded half up";
  EXPECT_EQ((ComparableFigures{85, 0, 1}.Value()), 85);
}

}  // namespace
}  // namespace tavrin::test
