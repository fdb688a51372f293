// The rows of the ranking files: a row and a file read back byte for byte,
// a row the import's patch marked retired, the bounds, and the grid rows
// made of a ranking.
#include "home/uma_rank_table.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "home/uma_rank_order.h"
#include "home/uma_rank_rows.h"
#include "store/derived_files.h"
#include "store/layouts_master.h"
#include "store/rank_uma_file.h"
#include "store/record_builder.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/open_faults.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// A horse of 2021 whose name fills fewer than nine full-width characters.
UmaRankEntry Horse(const std::string& id, const std::string& name) {
  UmaRankEntry e;
  e.name = name;
  while (e.name.size() < 18) e.name += "　";
  e.id = id;
  e.affiliation = "2";
  // The sex is two one-byte half-width kana and the age one two-byte full-width digit. The age
  // comes back from the argument given to ReadRankFile.
  e.sexAge = "ｾﾝ３";
  e.totalPrize = 1234567;
  e.earnedPrize = 45650;
  e.trainer = "01088";
  // Three of the five run slots are filled, so the last two show how an empty slot is written.
  e.runs[0] = {"20240309", "ダ", 1800, 10};
  e.runs[1] = {"20240210", "芝", 1600, 990};
  e.runs[2] = {"20231224", "障", 3000, 0};
  e.starts = {3, 7, 1};
  e.wins = {1, 2, 0};
  return e;
}

// Gives each test an empty store in its own temporary folder by pointing the global JraDataDir at
// it. Only the folder for 2021 is made, so a test that writes another year's ranking must create
// that folder first.
class RankFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2021"));
  }
  // JraDataDir is global and outlives the fixture. It is cleared here so that no later test goes
  // on using this test's folder.
  void TearDown() override { JraDataDir.clear(); }
  sys::test::TempDir dir_;
};

TEST_F(RankFileTest, ARowAndAFileReadBackByteForByte) {
  const UmaRankEntry e = Horse("2021104321", "アイウ");
  const std::string row = RankRowText(e);
  // kRankRowText leaves out the line break: 158 bytes of text and two for CR LF make the 160 bytes
  // a row takes in the file.
  ASSERT_EQ(row.size(), kRankRowText);
  // Clamped figures as three digits, an empty slot as zeros and a full-width
  // space, counts of three digits.
  EXPECT_EQ(row.substr(55, 17), "20240309ダ1800010");
  EXPECT_EQ(row.substr(72, 17), "20240210芝1600990");
  // The run slots start at 55 and are 17 bytes wide (date 8, surface 2, distance 4, figure 3), so
  // the fourth starts at 55 + 3 × 17 = 106.
  EXPECT_EQ(row.substr(106, 17), "00000000　0000000");
  // The counts follow the fifth slot, at 55 + 5 × 17 = 140: three of starts, then three of wins.
  EXPECT_EQ(row.substr(140), "003007001001002000");

  const std::string path = RankUmaFilePath(JraDataDir, "2021");
  // The second name has nine full-width characters and fills its 18 bytes without padding, the
  // longest case beside the padded one.
  ASSERT_TRUE(WriteRankFile(path, {e, Horse("2021100002", "カキクケコサシスセ")}));
  const std::string bytes = sys::ReadWholeFile(path).value_or("");
  // Three header lines of 5, 5 and 7 bytes make 17. The row count is the five digits at offset 10.
  EXPECT_EQ(bytes.substr(0, 17), "102\r\n100\r\n00002\r\n");
  ASSERT_EQ(bytes.size(), 17u + 2 * 160);

  const RankFileRead read = ReadRankFile(path, "３");
  ASSERT_EQ(read.state, RankFileRead::kRead);
  // Writing the rows just read and comparing the bytes covers every stored field at once,
  // including those not checked by name below.
  ASSERT_TRUE(WriteRankFile(path + ".again", read.rows));
  EXPECT_EQ(sys::ReadWholeFile(path + ".again").value_or(""), bytes);
  EXPECT_EQ(read.rows[0].sexAge, "ｾﾝ３");
  EXPECT_EQ(read.rows[0].earnedPrize, 45650);
}

TEST_F(RankFileTest, ARowTheImportMarkedRetiredReadsBackRetired) {
  const std::string path = RankUmaFilePath(JraDataDir, "2021");
  ASSERT_TRUE(WriteRankFile(path, {Horse("2021100001", "アイウ"), Horse("2021100002", "カキク")}));
  const std::string um = RecordBuilder("UM")
                             .Set(UM::KettoNum, "2021100002")
                             .Set(UM::DelKubun, "1")
                             .SetZen(UM::Bamei, "カキク")
                             .Build();
  // Only the record is passed; the horse's code in it leads to the 2021 file and to the second
  // row.
  ASSERT_TRUE(MarkRetiredHorse(um));
  const RankFileRead read = ReadRankFile(path, "３");
  ASSERT_EQ(read.state, RankFileRead::kRead);
  EXPECT_EQ(read.rows[0].retired, "0");
  EXPECT_EQ(read.rows[1].retired, "1");
  // A damaged ranking is left as it is: a header that counts a row more
  // than the file holds, or a row whose figure is no number.
  std::string sound = sys::ReadWholeFile(path).value_or("");
  // Offset 17 + 160 + 54 is the retired flag of the second row. It is set back to 0 so that a
  // patch wrongly made to a damaged file would change a byte and be noticed.
  sound.replace(17 + 160 + 54, 1, "0");
  for (const std::string& damaged :
       {std::string(sound).replace(10, 5, "00003"), std::string(sound).replace(17 + 160 + 69, 1, "X")}) {
    ASSERT_TRUE(sys::WriteWholeFile(path, damaged));
    // Leaving a damaged ranking alone still counts as success, so the call returns true.
    ASSERT_TRUE(MarkRetiredHorse(um));
    EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), damaged);
  }
}

TEST_F(RankFileTest, AFileThatIsNotItsHeadersRowsIsDamagedAndReadingStopsAtTheTable) {
  const std::string path = RankUmaFilePath(JraDataDir, "2021");
  const std::string row = RankRowText(Horse("2021100001", "アイウ")) + "\r\n";
  // Overwrites as many bytes as it is given, so the row keeps its length and only the content at
  // that offset can be at fault. In a row, 29 is the sex, 31 lies in a prize, 63 is the first
  // run's surface, 69 its figure and 158 the line break.
  const auto with = [&](std::size_t at, const std::string& bytes) {
    return std::string(row).replace(at, bytes.size(), bytes);
  };
  struct Case {
    const char* name;
    std::string bytes;
    RankFileRead::State state;
    std::size_t rows;
    std::string damage;  // what is told of a damaged file
  } cases[] = {
      {"sound", "102\r\n100\r\n00002\r\n" + row + row, RankFileRead::kRead, 2, ""},
      {"cut inside a row: fewer rows than the header counts", "102\r\n100\r\n01628\r\n" + row + row + row + row.substr(0, 80),
       RankFileRead::kDamaged, 0, "見出しでは1628頭ですが、ファイルには3頭分しかありません（最後の行が途中で切れています）"},
      {"cut at a row's end", "102\r\n100\r\n00003\r\n" + row, RankFileRead::kDamaged, 0,
       "見出しでは3頭ですが、ファイルには1頭分しかありません"},
      {"rows past the count", "102\r\n100\r\n00001\r\n" + row + row, RankFileRead::kDamaged, 0,
       "見出しでは1頭ですが、ファイルには2頭分あります"},
      {"another version", "101\r\n100\r\n00001\r\n" + row, RankFileRead::kOutOfDate, 0, ""},
      {"a count that is no number", "102\r\n100\r\n0x001\r\n" + row, RankFileRead::kDamaged, 0,
       "見出しの行が正しくありません"},
      {"a header line without its line break", "102\r\n100\r\n00001\r" + row + "\n", RankFileRead::kDamaged, 0,
       "見出しの行が正しくありません"},
      {"a row without its line break", "102\r\n100\r\n00002\r\n" + row + with(158, "XX") , RankFileRead::kDamaged, 0,
       "2行目が正しくありません"},
      {"a figure that is no number", "102\r\n100\r\n00001\r\n" + with(69, "9A9"), RankFileRead::kDamaged, 0,
       "1行目が正しくありません"},
      {"a prize with a blank", "102\r\n100\r\n00001\r\n" + with(31, " "), RankFileRead::kDamaged, 0,
       "1行目が正しくありません"},
      {"a sex never written", "102\r\n100\r\n00001\r\n" + with(29, "XX"), RankFileRead::kDamaged, 0,
       "1行目が正しくありません"},
      {"a surface never written", "102\r\n100\r\n00001\r\n" + with(63, "XX"), RankFileRead::kDamaged, 0,
       "1行目が正しくありません"},
  };
  // Some cases have exactly the size their header calls for, so a size check alone would pass
  // them. The header without its line feed is one: 16 + 158 + 2 + 1 = 177 bytes, the same as 17 +
  // 160.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sys::WriteWholeFile(path, c.bytes));
    const RankFileRead read = ReadRankFile(path, "３");
    EXPECT_EQ(read.state, c.state);
    // A damaged file gives no rows at all, not even the sound ones before the damage.
    EXPECT_EQ(read.rows.size(), c.rows);
    // The cut flag tells of the row limit, not of a file that ends too early.
    EXPECT_FALSE(read.cut);
    EXPECT_EQ(read.status.damage, c.damage);
    if (!c.damage.empty()) {
      EXPECT_EQ(FileStatusText(read.status), "ファイルが壊れています: " + path + "\n" + c.damage);
    }
  }
  {
    // The fault lasts for this block only, so the file can be written and read again below. A file
    // that cannot be opened is reported with its error number and not as damaged.
    test::OpenFault fault(test::ReadingFrom(path), EACCES);
    const RankFileRead read = ReadRankFile(path, "３");
    EXPECT_EQ(read.state, RankFileRead::kUnreadable);
    EXPECT_EQ(read.status.kind, FileStatus::kReadFailed);
    EXPECT_EQ(read.status.errorNumber, EACCES);
  }
  // 5001 rows: the readers hold 5000 and say the rest was cut; the writer
  // writes no more than 5000.
  std::string many = "102\r\n100\r\n05001\r\n";
  for (int i = 0; i < 5001; ++i) many += row;
  ASSERT_TRUE(sys::WriteWholeFile(path, many));
  RankFileRead read = ReadRankFile(path, "３");
  EXPECT_EQ(read.rows.size(), kRankMaxRows);
  EXPECT_TRUE(read.cut);
  // Brings the rows in memory back to 5001, one more than the writer takes; it drops the surplus
  // and still returns true.
  read.rows.push_back(read.rows.back());
  ASSERT_TRUE(WriteRankFile(path, read.rows));
  EXPECT_EQ(sys::ReadWholeFile(path).value_or("").size(), 17 + 160 * kRankMaxRows);
}

TEST_F(RankFileTest, TiesOrderAlikeAsComputedAndAsReloaded) {
  // Two 4-year-olds of the same value and total prize: only the earned
  // prize parts them, and the reloaded ranking must keep it to agree.
  UmaRankEntry a = Horse("2020100001", "アイウ");
  UmaRankEntry b = Horse("2020100002", "カキク");
  a.sexAge = b.sexAge = "牡４";
  a.earnedPrize = 1000;
  b.earnedPrize = 9000;
  std::vector<UmaRankEntry> computed = {a, b};
  // Both horses have one turf run that counts, 990 at 1600 m, paired with 500: (990 + 500) / 2 =
  // 745. The tie therefore passes down to the prizes.
  OrderUmaRanking(computed, 1, 1);
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2020"));
  const std::string path = RankUmaFilePath(JraDataDir, "2020");
  // Written in the unsorted order, with the lower earned prize first. Had the file lost that
  // prize, table order would put a first and the check below would fail.
  ASSERT_TRUE(WriteRankFile(path, {a, b}));
  RankFileRead read = ReadRankFile(path, "４");
  ASSERT_EQ(read.state, RankFileRead::kRead);
  OrderUmaRanking(read.rows, 1, 1);
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(computed[0].id, "2020100002");
  EXPECT_EQ(read.rows[0].id, computed[0].id);
  EXPECT_EQ(read.rows[1].id, computed[1].id);
}

TEST(UmaRankGridRows, CellsRanksAndFilters) {
  auto horse = [](const char* id, std::int32_t figure, const char* sexAge, const char* aff, const char* retired) {
    UmaRankEntry e;
    e.id = id;
    e.name = std::string("ホース") + (id + 8) + "　　　　　　";
    e.sexAge = sexAge;
    e.affiliation = aff;
    e.retired = retired;
    // Two runs with the same figure make the average equal to it, so the figure passed in is the
    // value the grid shows.
    e.runs[0] = {"20240309", "芝", 2000, figure};
    e.runs[1] = {"20240209", "芝", 2000, figure};
    e.totalPrize = 1234567;
    e.earnedPrize = 45650;
    e.starts = {9, 1, 0};
    e.wins = {2, 0, 0};
    return e;
  };
  const std::vector<UmaRankEntry> entries = {
      horse("2021100001", 640, "牡３", "1", "0"), horse("2021100002", 612, "ｾﾝ３", "2", "1"),
      horse("2021100003", 612, "牝３", "3", "0"), horse("2021100004", 600, "牡４", "4", "0"),
      horse("2021100005", 0, "牡３", "1", "0")};
  const UmaRankRowsShown all = UmaRankGridRows(entries, {});
  ASSERT_EQ(all.cells.size(), 4u);  // no value, no row
  // The value 640 is shown as 64.0 with the best figure in brackets. Starts and wins are sums over
  // their three counts (9 + 1 + 0 = 10). Prizes are divided by 100 and rounded: 45650 gives 457
  // without decimals, 1234567 gives 12345.7 with one.
  const std::array<std::string, 9> first = {"  １", " ホース01　　　　　　(牡３)", " 64.0(64)", " 10", "  2",
                                            "   457", " 12345.7", " 美浦", " 　　"};
  EXPECT_EQ(all.cells[0], first);
  // Equal values share the rank; the next value shows its row number.
  EXPECT_EQ(all.cells[1][0], "  ２");
  EXPECT_EQ(all.cells[2][0], "  ２");
  EXPECT_EQ(all.cells[3][0], "  ４");
  EXPECT_EQ(all.cells[1][8], " 引退");
  EXPECT_EQ(all.cells[2][7], " 地方");
  EXPECT_EQ(all.cells[3][5], "    - ");  // 4 years and older: no earned prize
  // ids runs parallel to cells, so a row's index finds its horse even where rows were left out.
  EXPECT_EQ(all.ids[3], "2021100004");

  const struct {
    const char* name;
    // In order: surface, distance class, sex choice (1 lets all through), central horses only,
    // active horses only. Horse 05 is missing from each list because it has no value.
    UmaRankFilter filter;
    std::vector<std::string> ids;
  } filters[] = {
      {"colts and geldings", {1, 1, 2, false, false}, {"2021100001", "2021100002", "2021100004"}},
      {"fillies", {1, 1, 3, false, false}, {"2021100003"}},
      {"central horses", {1, 1, 1, true, false}, {"2021100001", "2021100002"}},
      {"active horses", {1, 1, 1, false, true}, {"2021100001", "2021100003", "2021100004"}},
      {"dirt: nobody", {2, 1, 1, false, false}, {}},
  };
  for (const auto& f : filters) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(UmaRankGridRows(entries, f.filter).ids, f.ids);
  }
}

}  // namespace
}  // namespace tavrin
