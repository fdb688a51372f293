// The year list as every reader takes it: the years of its sound lines, its
// faulty lines named with their file and line, the file left as it is.
#include "store/year_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// Writes chosen bytes as Seireki.dat in a temporary folder, reads them with ReadYearList and
// compares the years, the faults and the failure it reports. A faulty line costs only itself: it
// goes to faults and the other lines still give their years. A failure means that the list as a
// whole could not be read. The 2027 passed to each read is the last year accepted.
class YearListTest : public ::testing::Test {
 protected:
  std::string Dir() const { return dir_.Path("JraData"); }
  std::string Path() const { return Dir() + "/Seireki.dat"; }
  // ASSERT_ macros need a function returning void; a failed one ends Put and marks the test as
  // failed. A second Put replaces the earlier bytes.
  void Put(const std::string& bytes) const {
    ASSERT_TRUE(sys::ForceDirectories(Dir()));
    ASSERT_TRUE(sys::WriteWholeFile(Path(), bytes));
  }

  sys::test::TempDir dir_;
};

// The seed is fixed, so every run tests the same bytes. The unsigned product wraps by design, and
// bits 16 to 23 are taken because the low bits of such a generator repeat after a short period.
std::string RandomBytes(std::size_t n) {
  std::string bytes;
  for (unsigned x = 4242, i = 0; i < n; ++i) bytes += static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
  return bytes;
}

TEST_F(YearListTest, DamagedLinesAreNamedAndLeftOutAndTheFileIsKept) {
  struct Fault {
    std::int32_t line;
    const char* reason;
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> years;
    std::vector<Fault> faults;
    // Not the same as having no faults: an empty file has none, yet it has no sound first line
    // either.
    bool firstLineSound;
  };
  const char* noYear = "年が書かれていません";
  const Case cases[] = {
      {"a sound list", " 2026年 \r\n 2025年 \r\n 2023年 \r\n", {2026, 2025, 2023}, {}, true},
      {"an empty file", "", {}, {}, false},
      {"year 1 first", " 0001年 \r\n 2026年 \r\n 2025年 \r\n", {2026, 2025}, {{1, "0001年は1986～2027年の範囲外です"}},
       false},
      {"a year before the data service's first", " 2026年 \r\n 1985年 \r\n", {2026}, {{2, "1985年は1986～2027年の範囲外です"}},
       true},
      {"a year after next year", " 2031年 \r\n 2026年 \r\n", {2026}, {{1, "2031年は1986～2027年の範囲外です"}}, false},
      {"the first and last years of the range", " 2027年 \r\n 1986年 \r\n", {2027, 1986}, {}, true},
      {"NUL bytes", std::string(8, '\0') + "\r\n 2026年 \r\n", {2026}, {{1, noYear}}, false},
      {"an empty line between years", " 2026年 \r\n\r\n 2025年 \r\n", {2026, 2025}, {{2, noYear}}, true},
      {"a line cut short", " 2026年 \r\n 20\r\n", {2026}, {{2, noYear}}, true},
      {"letters for digits", " ２０２６年 \r\n abcd年 \r\n", {}, {{1, noYear}, {2, noYear}}, false},
      {"no leading blank", "2026年 \r\n", {}, {{1, noYear}}, false},
      {"a year twice", " 2026年 \r\n 2025年 \r\n 2026年 \r\n", {2026, 2025}, {{3, "2026年は1行目にもあります"}}, true},
      {"a year three times after a damaged line", "x\r\n 2025年 \r\n 2025年 \r\n 2025年\r\n", {2025},
       {{1, noYear}, {3, "2025年は2行目にもあります"}, {4, "2025年は2行目にもあります"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.bytes);
    const YearList list = ReadYearList(Dir(), 2027);
    EXPECT_FALSE(list.failure);
    EXPECT_EQ(list.years, c.years);
    // Must hold before the loop, which indexes both lists by the same i.
    ASSERT_EQ(list.faults.size(), c.faults.size());
    for (std::size_t i = 0; i < c.faults.size(); ++i) {
      EXPECT_EQ(list.faults[i].path, Path());
      EXPECT_EQ(list.faults[i].line, c.faults[i].line);
      // Both sides are converted alike, so a mismatch is printed as UTF-8.
      EXPECT_EQ(sys::SjisToUtf8(list.faults[i].reason), sys::SjisToUtf8(c.faults[i].reason));
    }
    EXPECT_EQ(list.Sound(), c.faults.empty());
    EXPECT_EQ(list.FirstLineSound(), c.firstLineSound);
    EXPECT_EQ(sys::ReadWholeFile(Path()), c.bytes) << "the file is kept as it is";
  }
}

TEST_F(YearListTest, RandomBytesGiveNoYearAndEveryLineIsNamed) {
  const std::string bytes = RandomBytes(500);
  Put(bytes);
  const YearList list = ReadYearList(Dir(), 2027);
  EXPECT_TRUE(list.years.empty());
  EXPECT_FALSE(list.faults.empty());
  // Random bytes may hold line ends of their own, so the expected count comes from ReadLines and
  // not from a fixed number.
  EXPECT_EQ(list.faults.size(), sys::ReadLines(Path())->size());
  EXPECT_EQ(list.Oldest(), std::nullopt);
  EXPECT_EQ(sys::ReadWholeFile(Path()), bytes);
}

TEST_F(YearListTest, AMissingListIsSoundAndEmptyAFolderInItsPlaceIsAFailure) {
  // Nothing has been Put yet, so there is no file to read; that counts as an empty list, not as a
  // failure.
  const YearList missing = ReadYearList(Dir(), 2027);
  EXPECT_TRUE(missing.Sound());
  EXPECT_TRUE(missing.years.empty());

  // Makes a folder named Seireki.dat, so the path exists but cannot be read as a file.
  ASSERT_TRUE(sys::ForceDirectories(Path()));
  const YearList folder = ReadYearList(Dir(), 2027);
  ASSERT_TRUE(folder.failure);
  EXPECT_EQ(folder.failure->path, Path());
  EXPECT_FALSE(folder.Sound());
  EXPECT_TRUE(folder.years.empty());
  EXPECT_TRUE(sys::DirectoryExists(Path()));
}

TEST_F(YearListTest, TheOldestYearAndTheBoxItemsComeFromTheSoundLines) {
  // 0001 would be the smallest year if its line counted, so 2019 shows that Oldest() passes over
  // faulty lines.
  Put(" 2026年 \r\n 2025年 \r\n 2019年 \r\n 0001年 \r\n");
  const YearList list = ReadYearList(Dir(), 2027);
  EXPECT_EQ(list.Oldest(), 2019);
  // The items keep the blanks around the year and the order of the file.
  EXPECT_EQ(YearBoxItems(list), (std::vector<std::string>{" 2026年 ", " 2025年 ", " 2019年 "}));
}

}  // namespace
}  // namespace tavrin
