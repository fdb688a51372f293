#include "racecard/recent_cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

std::string Day(int n) { return "10202405" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "111"; }

TEST(RecentCards, TheHistoryKeepsFortyDaysNewestFirstWithOneLinePerDay) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::string line;
    std::vector<std::string> after;
  } cases[] = {
      {"a new day goes first", {Day(1), Day(2)}, Day(3), {Day(3), Day(1), Day(2)}},
      {"reopening a day moves its line up", {Day(1), Day(2), Day(3)}, "10202405022" "05", {"10202405022" "05", Day(1), Day(3)}},
      {"a newer special-registration week replaces the older one",
       {"30202405181" "01", Day(1)}, "30202405251" "02", {"30202405251" "02", Day(1)}},
      {"a regular day of the week's date stays beside the week", {"30202405011" "01"}, Day(1), {Day(1), "30202405011" "01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PutRirekiLine(c.before, c.line), c.after);
  }
  std::vector<std::string> lines;
  for (int d = 1; d <= 41; ++d) lines = PutRirekiLine(lines, "1020240" + std::to_string(100 + d) + "111");
  ASSERT_EQ(lines.size(), kRirekiLines);
  EXPECT_EQ(lines.front(), "10202401411" "11");
  EXPECT_EQ(lines.back(), "10202401021" "11");
}

TEST(RecentCards, AnItemShowsTheDateWeekdayAndVenues) {
  const std::string block1 = "東京(安田記念・ＧⅠ)        ";
  const std::string block2 = "京都(白百合Ｓ・ＯＰ)        ";
  EXPECT_EQ(RirekiItem("10202406021" "11" "日02" + block1 + block2), "24/06/02 日 東京(安田記念・ＧⅠ)　京都(白百合Ｓ・ＯＰ)　");
  EXPECT_EQ(RirekiItem("10202406021" "11"), "24/06/02  　　");
}

}  // namespace
}  // namespace tavrin
