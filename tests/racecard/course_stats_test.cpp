// Statistics of the course page over a hand-made list of races.
#include "racecard/course_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

// Placed holds two horse numbers for each of the first three places, the extra one for a dead
// heat, and "00" fills an unused slot. Styles pair up the same way for first and second only, with
// "" where no horse stands.
CourseRace Won(const std::string& baba, const std::string& pace, const std::string& starters,
               std::array<std::string, 6> placed, std::array<std::string, 4> styles) {
  CourseRace r;
  r.chaku = "01";
  r.baba = baba;
  r.pace = pace;
  r.tousuu = starters;
  r.placed = placed;
  r.styles = styles;
  return r;
}

// The three rates are cumulative over all starts: 2, 1, 0 and 5 make 8 starts, so 2/8 gives 25%
// and 3/8, or 37.5%, rounds to 38%. A number without starts shows 0% rather than dividing by zero.
TEST(CourseStats, FormatGateLine) {
  struct Case {
    GateCounts c;
    const char* line;
  } const cases[] = {
      {{2, 1, 0, 5}, "  2.  1.  0.   5　単 25% 連 38% 複 38%"},
      {{0, 0, 0, 0}, "  0.  0.  0.   0　単  0% 連  0% 複  0%"},
      {{1, 0, 0, 0}, "  1.  0.  0.   0　単100% 連100% 複100%"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGateLine(c.c), c.line);
}

TEST(CourseStats, GatesCountDeadHeatsAndOtherStartsByStarters) {
  const std::vector<CourseRace> races = {
      Won("良", "Ｍ", "16", {"03", "05", "01", "00", "16", "00"}, {"先", "差", "逃", ""}),
      Won("良", "Ｍ", "15", {"02", "00", "04", "07", "01", "00"}, {"追", "", "好", "好"}),
  };
  const CourseStats st = ComputeCourseStats(races, 0);
  EXPECT_EQ(st.gates[3].first, 1);
  EXPECT_EQ(st.gates[5].first, 1);
  EXPECT_EQ(st.gates[4].second, 1);
  EXPECT_EQ(st.gates[7].second, 1);
  // Number 1 is second in the first race and third in the second.
  EXPECT_EQ(st.gates[1].second + st.gates[1].third, 2);
  EXPECT_EQ(st.gates[16].third, 1);
  EXPECT_EQ(st.gates[16].other, 0);  // 15 starters in the second race
  // Unplaced in both races, and within the starters of each.
  EXPECT_EQ(st.gates[9].other, 2);
  // Three styles from each race; the empty slots are not counted.
  EXPECT_EQ(st.styleTotal, 6);
  EXPECT_EQ(st.styles[0][3], 1);  // 差
  EXPECT_EQ(st.styles[0][2], 2);  // 好
}

TEST(CourseStats, GoingFilterAndGoingColumn) {
  const std::vector<CourseRace> races = {
      Won("良", "Ｓ", "10", {"01", "00", "02", "00", "03", "00"}, {"逃", "", "先", ""}),
      Won("稍", "Ｈ", "10", {"01", "00", "02", "00", "03", "00"}, {"差", "", "差", ""}),
      Won("重", "Ｍ", "10", {"01", "00", "02", "00", "03", "00"}, {"追", "", "追", ""}),
  };
  struct Case {
    int filter;
    int firsts;      // of number 1
    bool heavy;      // the going column covers 重 and 不
    // Counted whatever the filter: filter 6 lets no race through, yet the column still holds the
    // four styles of the 良 and 稍 races.
    int goingCount;  // placed styles in the going column
  } const cases[] = {{0, 3, true, 2}, {3, 1, true, 2}, {2, 1, false, 4}, {4, 1, true, 2}, {6, 0, false, 4}};
  for (const Case& c : cases) {
    const CourseStats st = ComputeCourseStats(races, c.filter);
    EXPECT_EQ(st.gates[1].first, c.firsts) << c.filter;
    EXPECT_EQ(st.heavyColumn, c.heavy) << c.filter;
    int going = 0;
    // Row 4 is the going column, summed over its styles.
    for (int n : st.styles[4]) going += n;
    EXPECT_EQ(going, c.goingCount) << c.filter;
  }
}

TEST(CourseStats, PayoutAveragesSkipRacesWithoutThatPayout) {
  std::vector<CourseRace> races(3, Won("良", "", "10", {"01", "00", "02", "00", "03", "00"}, {}));
  races[0].tanPay = 300;
  races[1].tanPay = 450;
  races[0].renPay = 1001;
  races[2].fukuPay = 150;
  const CourseStats st = ComputeCourseStats(races, 0);
  // (300 + 450) / 2; dividing by all three races would give 250.
  EXPECT_EQ(st.payAverage[0], 375);
  EXPECT_EQ(st.payAverage[1], 1001);
  EXPECT_EQ(st.payAverage[2], 150);
}

}  // namespace
}  // namespace tavrin
