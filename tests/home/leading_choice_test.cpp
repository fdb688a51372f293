// The leading tabs' choices: the year box of the years with a file, the
// table and the as-of date of a choice, the titles and the cut message.
#include "home/leading_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

class LeadingChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = dir_.Path("JraData");
    TodayYear = 2024;
    TodayStr = "20240526";
  }
  void TearDown() override {
    ResetFolderGlobals();
    ResetDateGlobals();
  }

  // An empty master file of year: the year counts as stored.
  static void Touch(LeadingKind kind, std::int32_t year) {
    const std::string path = LeadingFilePath(kind, year);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, ""));
  }

  sys::test::TempDir dir_;
};

TEST_F(LeadingChoiceTest, TheYearBoxListsTheCareerThenTheYearsWithAFile) {
  Touch(LeadingKind::kKishu, 2024);
  Touch(LeadingKind::kKishu, 2023);
  const std::vector<std::string> items = LeadingYearItems(LeadingKind::kKishu);
  EXPECT_EQ(items, (std::vector<std::string>{" 生涯成績 ", " 2024年度 ", " 2023年度 "}));
  EXPECT_EQ(LeadingYearItems(LeadingKind::kChou), std::vector<std::string>{" 生涯成績 "});

  EXPECT_EQ(LeadingChoiceAsOf(0, items), "20240526");
  EXPECT_EQ(LeadingChoiceAsOf(-1, items), "20240526");
  EXPECT_EQ(LeadingChoiceAsOf(2, items), "20230101");
}

TEST_F(LeadingChoiceTest, TitlesAndTheCutMessageNameTheKind) {
  struct Case {
    LeadingKind kind;
    std::int32_t region;
    const char* title;
  };
  const Case cases[] = {
      {LeadingKind::kKishu, 1, "中央競馬･全国リーディングジョッキー"},
      {LeadingKind::kKishu, 3, "中央競馬･関東リーディングジョッキー"},
      {LeadingKind::kChou, 2, "中央競馬･関西リーディングトレーナー"},
      {LeadingKind::kChou, 0, "中央競馬･全国リーディングトレーナー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(LeadingTitle(c.kind, c.region), c.title);
  }
  EXPECT_EQ(LeadingCutMessage(LeadingKind::kChou),
            (std::vector<std::string>{"調教師が3000人を超えるため、", "最初の3000人でランキングしています。"}));
}

}  // namespace
}  // namespace tavrin
