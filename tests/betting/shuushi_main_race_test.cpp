// The balance tab's day list as text: the main race of a race-day line,
// also of lines damaged at random.
#include "betting/shuushi_main_race.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "racecard/race_day_list.h"
#include "store/record_checks.h"
#include "tests/betting/race_day_blocks.h"
#include "tests/mutations.h"

namespace tavrin {
namespace {

TEST(ShuushiDaysTest, TheMainRaceIsTheBlockOfTheHighestClass) {
  struct Case {
    const char* labels[3];
    int shown;  // 0-based block
  };
  const Case cases[] = {
      {{"ＧⅡ", "ＧⅠ", "ＧⅠ"}, 1},
      {{"1000", "１勝", " 500"}, 0},
      {{"新馬", "未勝", "ＪⅠ"}, 0},
      {{"ＯＰ", " Ｌ ", "重賞"}, 2},
      {{"500", "1600", "ＯＰ"}, 2},
  };
  for (const Case& c : cases) {
    std::string line = "20261213日  ";
    std::vector<std::string> blocks;
    for (int i = 0; i < 3; ++i) {
      blocks.push_back(Block("中山11R・" + std::string(c.labels[i]) + ")"));
      line += blocks.back();
    }
    EXPECT_EQ(MainRaceBlock(line), blocks[static_cast<size_t>(c.shown)]) << c.labels[0] << c.labels[1];
  }
}

// A race-day list damaged at random (seeded): every line is a row of its own
// date of the year, or a blank row that the check names.
TEST(ShuushiDaysTest, DamagedRaceDayLinesAreDaysOfTheYearOrNamed) {
  std::string original;
  for (const char* date : {"20260105", "20260517", "20261213"})
    original += std::string(date) + "日  " + Block("中山11R・ＧⅠ)") + Block("阪神11R・ＯＰ)") + Block("") + "\r\n";
  original += "20261220\r\n";
  test::Mutator mutator(7);
  for (int run = 0; run < 3000; ++run) {
    const std::string bytes = mutator.Mutate(original);
    SCOPED_TRACE(::testing::Message() << "run " << run);
    for (std::size_t start = 0; start < bytes.size();) {
      std::size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) end = bytes.size();
      const std::string line = bytes.substr(start, end - start);
      start = end + 2;
      if (!RaceDayLineFault(line, "2026").empty()) continue;
      EXPECT_EQ(line.substr(0, 4), "2026") << line;
      EXPECT_TRUE(IsRealDate(line.substr(0, 8))) << line;
      EXPECT_TRUE(line.size() == 8 || line.size() >= 10) << line;
      MainRaceBlock(line);
    }
  }
}

}  // namespace
}  // namespace tavrin
