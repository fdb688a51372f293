/*
 * Checks how the head-to-head tables and score ranks become a race's closing figure, and how a
 * past run is graded Ａ, Ｂ or Ｃ. The tests write straight into the engine's global arrays, so the
 * cases of a table reset that state first to keep one case from leaking into the next. The figure
 * cases fill row 1 of the win and loss tables and the ranks, then compute one race. The grade
 * cases describe a past win by its differences from a default one, ask for its grade directly, and
 * then check that the race computation stores the same grade.
 */
#include "prediction/closing_figures.h"

#include <gtest/gtest.h>

#include <array>

#include "point_tables_fixture.h"
#include "tests/core/engine_reset.h"

namespace tavrin::test {
namespace {

// One set of table values for runner 1 and the figure they must give. Runners count from 1, so
// element 0 of each array is padding that the test never copies.
struct FigureCase {
  const char* name;
  std::array<std::int32_t, 4> win;   // TaisenWinTbl[1][1..3] of the race
  std::array<std::int32_t, 4> loss;  // TaisenLossTbl[1][1..3]
  std::array<std::uint8_t, 4> rank;  // score rank of runners 1..3
  std::int32_t figure;               // of runner 1
};

// Three runners, so 2N = 6.
TEST_F(PointTablesTest, ClosingFigureOfARaceFromItsTablesAndTheScoreRanks) {
  // With 2N = 6, a win brings (6 - rank + 1) x 2 when narrow (1 point) and x 4 when clear (2 or
  // more); a loss costs rank x 2 or x 4. Only the best win and the worst loss count: narrow over
  // rank 1 is 12 and clear over rank 2 is 20, so the figure takes 20, not 32. A total with
  // evidence that is not below 500 goes up by one, giving 521, and 8 - 8 gives 501, so that 500 is
  // left for no evidence.
  const FigureCase cases[] = {
      {"no evidence", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 1}, 500},
      {"narrow win over rank 1", {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 3, 1, 2}, 513},
      {"clear win over rank 2", {0, 0, 3, 0}, {0, 0, 0, 0}, {0, 3, 2, 1}, 521},
      {"the best win counts", {0, 0, 1, 2}, {0, 0, 0, 0}, {0, 3, 1, 2}, 521},
      {"narrow loss to rank 3", {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 3, 2}, 494},
      {"clear loss to rank 1", {0, 0, 0, 0}, {0, 0, 2, 0}, {0, 2, 1, 3}, 496},
      {"the worst loss counts", {0, 0, 0, 0}, {0, 0, 2, 1}, {0, 2, 1, 3}, 494},
      {"level result with rank 3", {0, 0, 2, 0}, {0, 0, 2, 0}, {0, 1, 3, 2}, 504},
      {"level result of the last two: lowest bonus", {0, 0, 1, 0}, {0, 0, 1, 0}, {0, 3, 3, 1}, 502},
      {"win and loss even out: 501", {0, 0, 1, 0}, {0, 0, 0, 2}, {0, 1, 3, 2}, 501},
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEngineState();
    RunnerCount = 3;
    for (std::int32_t k = 1; k <= 3; ++k) {
      TaisenWinTbl[1][k] = c.win[k];
      TaisenLossTbl[1][k] = c.loss[k];
      SouSueJuniArr[k] = c.rank[k];
    }
    // The tables must be filled before this call, which takes them as they stand. Race 4 has no
    // past run behind it, so its grade is expected to be Ｃ.
    ComputeRaceClosingFigures(4);
    EXPECT_EQ(GosouSueShisu[1][4], c.figure);
    EXPECT_EQ(GosouSueShisu[1][3], 0);  // other races are left alone
    EXPECT_EQ(GosouRank[1][4], "Ｃ");
  }
}

// A past win and the open race it is graded against. The defaults are a
// clean comparable win at 1200 m from far back in an Ｍ pace.
struct GradeCase {
  // The name and the grade have no default; Case sets both before the struct is read.
  const char* name;
  const char* grade;
  const char* chakujun = "01";
  const char* jyo = "05";
  const char* surface = "芝";
  std::int32_t distance = 1200;
  const char* going = "良";
  const char* starters = "16";
  const char* margin = "0.0";
  // Four positions of two characters, first to fourth corner: here 9th, 9th, 8th and 7th.
  const char* corners = " 9 9 8 7";
  const char* pace = "Ｍ";
  const char* ownPace = "Ｍ";
  std::uint8_t agariTop = 0;
  const char* pastClass = " 500";
  const char* pastType = "13";
  std::int32_t windowLow = 900;   // the open race's distance window
  std::int32_t windowHigh = 1600;
  const char* openClass = "1000";
  const char* openType = "13";
};

// Starts from the default win, so that a case states only what differs from it.
GradeCase Case(const char* name, const char* grade) {
  GradeCase c;
  c.name = name;
  c.grade = grade;
  return c;
}

TEST_F(PointTablesTest, GradeOfAPastRun) {
  std::vector<GradeCase> cases;
  // Applies the change to a fresh default case, so changes never add up from one case to the next.
  auto add = [&cases](const char* name, const char* grade, auto change) {
    GradeCase c = Case(name, grade);
    change(c);
    cases.push_back(c);
  };
  auto same = [](GradeCase&) {};
  add("short win from far back", "Ａ", same);
  add("second place", "Ｃ", [](GradeCase& c) { c.chakujun = "02"; });
  add("abnormal finish", "Ｃ", [](GradeCase& c) { c.chakujun = "止"; });
  add("win at a local course", "Ｂ", [](GradeCase& c) { c.jyo = "30"; });
  // The window is widened to 5000 so that the 3000 m distance cannot be what lowers the grade.
  add("win over jumps", "Ｂ", [](GradeCase& c) { c.surface = "障"; c.distance = 3000; c.windowHigh = 5000; });
  add("win from far back in an Ｈ pace", "Ｃ", [](GradeCase& c) { c.pace = "Ｈ"; });
  add("win from 6th at the fourth corner only", "Ａ", [](GradeCase& c) { c.corners = " 3 3 4 6"; });
  add("win from 5th", "Ｃ", [](GradeCase& c) { c.corners = " 5 5 5 5"; });
  add("1101 m from far back", "Ａ", [](GradeCase& c) { c.distance = 1101; });
  // The two ends of the sprint range differ: 1100 m gives Ｂ, while 1300 m further down gives Ｃ.
  add("1100 m from far back", "Ｂ", [](GradeCase& c) { c.distance = 1100; });
  add("1299 m from far back", "Ａ", [](GradeCase& c) { c.distance = 1299; });
  add("from the front in an Ｈ pace of its own", "Ａ",
      [](GradeCase& c) { c.corners = " 2 3 2 2"; c.ownPace = "Ｈ"; });
  // Differs from the case before only in the second corner, 4th instead of 3rd, which is enough to
  // lose the Ａ.
  add("from the front, 4th at the second corner", "Ｃ",
      [](GradeCase& c) { c.corners = " 2 4 2 2"; c.ownPace = "Ｈ"; });
  add("leading at the third corner", "Ｂ", [](GradeCase& c) { c.corners = " 1 1 1 1"; c.ownPace = "Ｈ"; });
  // The race's Ｈ becomes Ｍ for a runner that did not lead, and from the front only an own pace of
  // Ｈ earns the Ａ. The leader in the next case keeps the race's Ｈ and ends at Ｂ, like the leader
  // whose own pace is known.
  add("own pace unknown: one class slower than the race's", "Ｃ",
      [](GradeCase& c) { c.corners = " 2 2 2 2"; c.pace = "Ｈ"; c.ownPace = ""; });
  add("own pace unknown, leading: the race's pace", "Ｂ",
      [](GradeCase& c) { c.corners = " 1 1 1 1"; c.pace = "Ｈ"; c.ownPace = ""; });
  // 6th at the fourth corner would already earn an Ａ from far back in an Ｍ pace. The Ｈ pace closes
  // that way, so the grade rests on the margin and the fastest finish alone.
  add("by 0.2 with the fastest finish", "Ａ", [](GradeCase& c) {
    c.corners = " 5 5 5 6"; c.pace = "Ｈ"; c.margin = "0.2"; c.agariTop = 1;
  });
  add("by 0.1 with the fastest finish", "Ｃ", [](GradeCase& c) {
    c.corners = " 5 5 5 6"; c.pace = "Ｈ"; c.margin = "0.1"; c.agariTop = 1;
  });
  add("by 0.2 without the fastest finish", "Ｃ", [](GradeCase& c) {
    c.corners = " 5 5 5 6"; c.pace = "Ｈ"; c.margin = "0.2";
  });
  // Positions must stay below the field bucket: in a field of 16, 6th at the fourth corner passes
  // and 7th does not.
  add("by 0.2, at the field bucket at the fourth corner", "Ｃ", [](GradeCase& c) {
    c.corners = " 5 5 5 7"; c.pace = "Ｈ"; c.margin = "0.2"; c.agariTop = 1;
  });
  // The fourth corner is below bucket 5, but the 5s before it reach the bucket. One more starter
  // makes the bucket 6, and the same positions pass.
  add("by 0.2 in a field of 10: bucket 5", "Ｃ", [](GradeCase& c) {
    c.corners = " 5 5 5 4"; c.pace = "Ｈ"; c.margin = "0.2"; c.agariTop = 1; c.starters = "10";
  });
  add("by 0.2 in a field of 11: bucket 6", "Ａ", [](GradeCase& c) {
    c.corners = " 5 5 5 4"; c.pace = "Ｈ"; c.margin = "0.2"; c.agariTop = 1; c.starters = "11";
  });
  add("1300 m from far back in an Ｍ pace", "Ｃ", [](GradeCase& c) { c.distance = 1300; });
  // The default window ends at 1600, so the 2000 m cases raise it; otherwise the distance alone
  // would give Ｂ.
  add("2000 m from far back in an 超Ｓ pace", "Ａ",
      [](GradeCase& c) { c.distance = 2000; c.pace = "超Ｓ"; c.windowHigh = 2600; });
  // Over 2000 m 5th is far enough back, while 5th throughout at 1200 m gives Ｃ.
  add("2000 m from 5th at the third corner in an 超Ｓ pace", "Ａ", [](GradeCase& c) {
    c.distance = 2000; c.pace = "超Ｓ"; c.corners = " 4 4 5 4"; c.windowHigh = 2600;
  });
  add("2000 m from far back in an Ｓ pace", "Ｃ",
      [](GradeCase& c) { c.distance = 2000; c.pace = "Ｓ"; c.windowHigh = 2600; });
  add("2000 m from the front in an Ｈ pace of its own", "Ａ", [](GradeCase& c) {
    c.distance = 2000; c.corners = " 3 3 3 2"; c.ownPace = "Ｈ"; c.windowHigh = 2600;
  });
  add("2000 m by 0.3 with the fastest finish from 6th", "Ａ", [](GradeCase& c) {
    c.distance = 2000; c.corners = " 6 6 6 6"; c.margin = "0.3"; c.agariTop = 1; c.windowHigh = 2600;
  });
  add("2000 m leading at the third corner", "Ｂ", [](GradeCase& c) {
    c.distance = 2000; c.corners = " 1 1 1 1"; c.ownPace = "Ｈ"; c.windowHigh = 2600;
  });
  add("field of 8", "Ｂ", [](GradeCase& c) { c.starters = "08"; c.corners = " 7 7 6 6"; });
  add("field of 9", "Ａ", [](GradeCase& c) { c.starters = "09"; c.corners = " 7 7 6 6"; });
  add("going 稍", "Ａ", [](GradeCase& c) { c.going = "稍"; });
  add("going 重", "Ｂ", [](GradeCase& c) { c.going = "重"; });
  add("going 不", "Ｂ", [](GradeCase& c) { c.going = "不"; });
  add("other surface", "Ｂ", [](GradeCase& c) { c.surface = "ダ"; });
  add("below the distance window", "Ｂ", [](GradeCase& c) { c.windowLow = 1201; });
  add("above the distance window", "Ｂ", [](GradeCase& c) { c.windowHigh = 1199; });
  // Both bounds belong to the window: a run of exactly 1200 m fits a window of 1200 to 1200.
  add("at the window's bounds", "Ａ", [](GradeCase& c) { c.windowLow = c.windowHigh = 1200; });
  add("class two below the open race", "Ａ", [](GradeCase& c) { c.openClass = "1000"; });
  add("class four below the open race", "Ｂ", [](GradeCase& c) { c.openClass = "1600"; });
  add("three-year-old race for a young horses' race", "Ａ", [](GradeCase& c) {
    c.openType = "12"; c.pastType = "12";
  });
  add("older horses' race for a young horses' race", "Ｂ", [](GradeCase& c) {
    c.openType = "12"; c.pastType = "13";
  });
  add("three-year-old race for an older horses' race", "Ｂ", [](GradeCase& c) {
    c.openClass = "1600"; c.pastType = "12";
  });

  for (const GradeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEngineState();
    RunnerCount = 1;
    RaceShibaDa = "芝";
    RaceClass = c.openClass;
    RaceShubetsuCD = c.openType;
    KyoriWindowLow = c.windowLow;
    KyoriWindowHigh = c.windowHigh;
    GosouKeibajou[1][2] = "中山";
    GosouChakujun[1][2] = c.chakujun;
    GosouJyoCD[1][2] = c.jyo;
    GosouShibaDa[1][2] = c.surface;
    GosouKyori[1][2] = c.distance;
    GosouBaba[1][2] = c.going;
    GosouTousuu[1][2] = c.starters;
    GosouTimeSa[1][2] = c.margin;
    GosouCorner[1][2] = c.corners;
    GosouPace[1][2] = c.pace;
    GosouIchiPace[1][2] = c.ownPace;
    GosouAgariTop[1][2] = c.agariTop;
    GosouClass[1][2] = c.pastClass;
    GosouShubetsuCD[1][2] = c.pastType;
    EXPECT_EQ(GradeOfRun(1, 2), c.grade);
    // The reset left the head-to-head tables empty, so the figure stays at 500 whatever the grade.
    ComputeRaceClosingFigures(2);
    EXPECT_EQ(GosouRank[1][2], c.grade);
    EXPECT_EQ(GosouSueShisu[1][2], 500);
  }
}

// Missing positions read as 0, which passes as near the front without being the lead. With an own
// pace of Ｈ that earns the Ａ; from far back, 0 could not.
TEST_F(PointTablesTest, ARunWithoutCornerPositionsReadsThemAsZero) {
  RunnerCount = 1;
  RaceShibaDa = "芝";
  RaceClass = "1000";
  KyoriWindowLow = 900;
  KyoriWindowHigh = 1600;
  GosouChakujun[1][1] = "01";
  GosouJyoCD[1][1] = "05";
  GosouShibaDa[1][1] = "芝";
  GosouKyori[1][1] = 1200;
  GosouBaba[1][1] = "良";
  GosouTousuu[1][1] = "16";
  GosouClass[1][1] = "1000";
  GosouPace[1][1] = "Ｍ";
  GosouIchiPace[1][1] = "Ｈ";
  // No text at all, a text that ends after the first corner, and blanks for two corners with the
  // rest absent.
  for (const char* corners : {"", " 3", "    "}) {
    SCOPED_TRACE(corners);
    GosouCorner[1][1] = corners;
    EXPECT_EQ(GradeOfRun(1, 1), "Ａ");
  }
}

}  // namespace
}  // namespace tavrin::test
