// The results tab's day list computed from the year's race-day list: a
// row's cells from its line, a day of fewer venues, and the row a line
// that is no race day keeps blank.
#include "home/seiseki_days.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tavrin {
namespace {

// A block of 28 bytes: the racecourse name, then the main race in brackets.
std::string Block(const std::string& text) { return text + std::string(28 - text.size(), ' '); }

TEST(SeisekiDays, EachLineGivesDateWeekdayRaceCountAndTheVenuesMainRaces) {
  RaceDayList list;
  list.lines = {"20240526日24" + Block("東京(日本ダービー・ＧⅠ)") + Block("京都(朱雀Ｓ・３勝)"),
                "20240525土00", "20240519日36" + Block("東京") + Block("新潟") + Block("京都")};
  list.faults = {LineFault{"RAList2024.dat", 2, "no race day"}};
  const std::vector<SeisekiDayCells> rows = SeisekiDayRows(list);
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_TRUE(rows[0]);
  EXPECT_EQ(*rows[0], (std::array<std::string, 6>{"05/26", "日", " 24R", Block("東京(日本ダービー・ＧⅠ)"),
                                                   Block("京都(朱雀Ｓ・３勝)"), " "}));
  EXPECT_FALSE(rows[1]);  // the faulty line keeps its row, blank
  ASSERT_TRUE(rows[2]);
  EXPECT_EQ((*rows[2])[5], Block("京都"));
  EXPECT_EQ(SeisekiItemYear(" 2024年"), "2024");
}

TEST(SeisekiDays, ADayWithoutItsRaceCountShowsNone) {
  RaceDayList list;
  list.lines = {"20240526日  "};
  const std::vector<SeisekiDayCells> rows = SeisekiDayRows(list);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0]);
  EXPECT_EQ((*rows[0])[2], "   ");
  EXPECT_EQ((*rows[0])[3], " ");
}

}  // namespace
}  // namespace tavrin
