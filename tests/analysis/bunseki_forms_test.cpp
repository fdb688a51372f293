// The date dialog's day and year lists.
#include "analysis/bunseki_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// A century year is a leap year only when 400 divides it, so February has 28 days in 1900 but 29
// in 2000.
TEST(BHidukeDayItemsTest, OffersOnlyRealDates) {
  const struct {
    int year, month;
    std::size_t days;
  } cases[] = {{2024, 2, 29}, {2025, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2025, 4, 30}, {2025, 11, 30},
               {2025, 1, 31}, {2025, 12, 31}};
  for (const auto& c : cases) EXPECT_EQ(BHidukeDayItems(c.year, c.month).size(), c.days) << c.year << "/" << c.month;
  const std::vector<std::string> items = BHidukeDayItems(2025, 1);
  // The item index is the day minus one; the first item is written with a full-width digit, the
  // tenth with ASCII digits.
  EXPECT_EQ(sys::SjisToUtf8(items[0]), sys::SjisToUtf8("１日"));
  EXPECT_EQ(sys::SjisToUtf8(items[9]), "10" + sys::SjisToUtf8("日"));
}

class BHidukeYearItemsTest : public StartedProgramTest {};

TEST_F(BHidukeYearItemsTest, RunFromThisYearDownToTheOldestStoredYear) {
  EXPECT_EQ(BHidukeYearItems(2026), std::vector<std::string>{"2026年"});  // no Seireki.dat
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/Seireki.dat", " 2026年 \r\n 2025年 \r\n 2023年 \r\n"));
  // 2024 is absent from the file yet still offered: only the oldest stored year, 2023, sets where
  // the run ends.
  EXPECT_EQ(BHidukeYearItems(2026), (std::vector<std::string>{"2026年", "2025年", "2024年", "2023年"}));
}

}  // namespace
}  // namespace tavrin
