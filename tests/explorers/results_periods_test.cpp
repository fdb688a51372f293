// The periods of an explorer's period list: the dates an item covers and
// the whole years it offers.
#include "explorers/results_periods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

// After is the day before the period begins, and ScanStart is the first date inside it. Four weeks
// back from 29 February 2028 is 1 February, so the scan starts on the 2nd. One year back would be
// 29 February 2027, which does not exist, so After becomes the 28th and the scan starts on 1
// March.
TEST(ResultsPeriods, RelativePeriodsStartOnDaysThatExist) {
  struct Case {
    const char* today;
    // Position in the period list. For an active person 4 is this year, 5 last year and 7 is 2024
    // - 3 = 2021; for a retired one, 1 is the last year, here 2020.
    int kikan;
    bool retired;
    // Whole years use month and day 0000, which sorts before 1 January as text.
    const char* after;
    const char* last;
    const char* scan;
  };
  const Case cases[] = {
      {"20280229", 0, false, "20280201", "99999999", "20280202"},
      {"20280229", 1, false, "20270228", "99999999", "20270301"},
      {"20280229", 2, false, "20260228", "99999999", "20260301"},
      {"20280229", 3, false, "20250228", "99999999", "20250301"},
      {"20320229", 3, false, "20290228", "99999999", "20290301"},
      {"20241115", 1, false, "20231115", "99999999", "20231116"},
      {"20241115", 4, false, "20240000", "20241115", "20240101"},
      {"20241115", 5, false, "20230000", "20231231", "20230101"},
      {"20241115", 7, false, "20210000", "20211231", "20210101"},
      {"20241115", 0, true, "20241107", "99999999", "20241108"},
      {"20241115", 1, true, "20200000", "20201231", "20200101"},
      {"20241115", 2, true, "20190000", "20191231", "20190101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.today) + " " + std::to_string(c.kikan));
    const KishuPeriod p = KishuPeriodOf(c.kikan, c.retired ? "2020" : "", c.today);
    EXPECT_EQ(p.After, c.after);
    EXPECT_EQ(p.Last, c.last);
    EXPECT_EQ(p.ScanStart, c.scan);
  }
}

TEST(ResultsPeriods, APersonsListHasTheYearsBackToHisFirstRide) {
  const std::vector<std::string> active = PersonKikanItems(false, 0, 2020, 2024);
  const std::vector<std::string> want = {"最近４週", "最近１年", "最近２年", "最近３年", "今年度",
                                         "昨年度",   "2022年度", "2021年度", "2020年度"};
  EXPECT_EQ(active, want);
  // A retired person has no running years: after the four weeks come the years from the last one,
  // 2019, down to the first.
  EXPECT_EQ(PersonKikanItems(true, 2019, 2018, 2024), (std::vector<std::string>{"最近４週", "2019年度", "2018年度"}));
  EXPECT_EQ(PersonKikanItems(false, 0, 0, 2024).size(), 6u);
}

TEST(ResultsPeriods, TheProgenyListHasTheStoresYears) {
  EXPECT_EQ(ShubobaKikanItems(2024, 2021), (std::vector<std::string>{"最近４週", "最近１年", "最近２年", "最近３年",
                                                                      "今年度", "昨年度", "2022年度", "2021年度"}));
  EXPECT_EQ(ShubobaKikanItems(2024, 0).size(), 6u);
  // 2023 is already on the list as 昨年度, so it adds no item of its own.
  EXPECT_EQ(ShubobaKikanItems(2024, 2023).size(), 6u);
}

}  // namespace
}  // namespace tavrin
