// What the analysis dialogs offer and take: the date dialog's day and year
// items, and a range bound as typed.
#include "analysis/bunseki_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "store/year_list.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"

namespace tavrin {
namespace {

// The list length stands for the last day of the month, so the cases cover months of 30 and 31
// days and February in common, leap and century years.
TEST(BHidukeDayItemsTest, OffersOnlyRealDates) {
  const struct {
    int year, month;
    std::size_t days;
  } cases[] = {{2024, 2, 29}, {2025, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2025, 4, 30}, {2025, 11, 30},
               {2025, 1, 31}, {2025, 12, 31}};
  for (const auto& c : cases) EXPECT_EQ(BHidukeDayItems(c.year, c.month).size(), c.days) << c.year << "/" << c.month;
  const std::vector<std::string> items = BHidukeDayItems(2025, 1);
  // Both sides are turned into UTF-8 so that a mismatch prints readably.
  EXPECT_EQ(sys::SjisToUtf8(items[0]), sys::SjisToUtf8("１日"));
  EXPECT_EQ(sys::SjisToUtf8(items[9]), "10" + sys::SjisToUtf8("日"));
}

class BHidukeYearItemsTest : public CoreTest {};

TEST_F(BHidukeYearItemsTest, RunFromThisYearDownToTheOldestStoredYear) {
  // This has to come before the file is written: with no stored years, the year passed in is the
  // only item.
  EXPECT_EQ(BHidukeYearItems(ReadYearList(JraDataDir, 2027), 2026), std::vector<std::string>{"2026年"});  // no file
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/Seireki.dat", " 2026年 \r\n 2025年 \r\n 2023年 \r\n"));
  // The list is an argument, so it is read again to pick up the new file; the gap at 2024 is
  // filled.
  EXPECT_EQ(BHidukeYearItems(ReadYearList(JraDataDir, 2027), 2026),
            (std::vector<std::string>{"2026年", "2025年", "2024年", "2023年"}));
}

// The typed number is multiplied by ten and rounded, halves upward: 2.95 becomes 29.5 and then 30,
// while 1.04 becomes 10.4 and then 10. Trailing text is ignored, and 0 results both from text
// without a leading number and from one too large for the result type.
TEST(BunsekiBoundTenths, ReadsTheLeadingDecimalNumber) {
  const struct {
    const char* text;
    std::int32_t tenths;
  } cases[] = {{"55.5", 555}, {"57", 570}, {"1.5", 15}, {"0", 0}, {"", 0},   {"abc", 0},
               {".5", 5},     {"4", 40},   {"2.95", 30}, {"480kg", 4800}, {"1.04", 10},
               {"0.05", 1},   {"12.34", 123}, {"99999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(BunsekiBoundTenths(c.text), c.tenths) << c.text;
}

}  // namespace
}  // namespace tavrin
