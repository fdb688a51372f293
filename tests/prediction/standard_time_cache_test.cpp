// The standard-time table files and KTHiduke.dat: names, the day-line
// format written and read back, damaged files, and the date file.
#include "prediction/standard_time_cache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/folders.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/prediction/kijun_store.h"

namespace tavrin {
namespace {

using test::DayLine;

// The path takes only the year from the date, so 20240309 with racecourse 06 and meeting 03 gives
// 2024/KT/KT20240603.dat and each day of one meeting in a year shares that file. A trailing u
// keeps the inner table apart from the plain one. A part with a wrong length or a character other
// than a digit gives an empty path, so a separator in a key never becomes part of a file name.
TEST(KijunTimeFilePath, IsBuiltFromDigitsOnly) {
  JraDataDir = "/data";
  struct Case {
    const char* name;
    const char* date;
    const char* jyo;
    const char* kaiji;
    bool inner;
    const char* path;
  } cases[] = {
      {"plain table", "20240309", "06", "03", false, "/data/2024/KT/KT20240603.dat"},
      {"inner table", "20240309", "08", "01", true, "/data/2024/KT/KT20240801u.dat"},
      {"date not digits", "2024/309", "06", "03", false, ""},
      {"date too short", "2024030", "06", "03", false, ""},
      {"racecourse with a separator", "20240309", "./", "03", false, ""},
      {"meeting with a separator", "20240309", "06", "..", false, ""},
      {"meeting too long", "20240309", "06", "031", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KijunTimeFilePath(c.date, c.jyo, c.kaiji, c.inner), c.path);
  }
  // The folder is a global and this test has no fixture, so it must be put back by hand or later
  // tests would see /data.
  JraDataDir.clear();
}

// A line is 50 characters: two for the day, eight for the date, then eight cells of five, the four
// turf goings before the four dirt ones. A cell is one hexadecimal digit for the count and four
// digits for the mean in hundredths of a second: 323 tenths from one race becomes 3230, so the
// cell reads 13230.
TEST(KijunTimeLine, CellsHoldTheRaceCountInHexAndTheRoundedMean) {
  KijunTimeDay day;
  day.nichiji = "03";
  day.count[0][0] = 1;  // turf 良: one race of 32.3 s
  day.sum[0][0] = 323;
  day.count[0][3] = 3;  // turf 不良: 1000 / 3 × 10 = 3333.3
  day.sum[0][3] = 1000;
  day.count[1][1] = 2;  // dirt 稍重: 705 / 2 × 10 = 3525, a half rounded up
  day.sum[1][1] = 705;
  // The count has a single character, so twelve must appear as C; the mean is 4200 / 12 × 10 =
  // 3500.
  day.count[1][2] = 12;  // dirt 重: twelve races
  day.sum[1][2] = 12 * 350;
  const KijunTimeLine line = MakeKijunTimeLine("20240309", day);
  const std::string text = FormatKijunTimeLine(line);
  EXPECT_EQ(text, DayLine("03", "20240309", {"13230", "00000", "00000", "33333", "00000", "23525", "C3500"}));
  ASSERT_EQ(text.size(), 50u);

  // Reading back restores the count and the rounded mean, not the sum: 1000 tenths over three
  // races comes back as 3333. Formatting the parsed line must still give the same text, or a table
  // would alter each time it is rewritten.
  const std::optional<KijunTimeLine> back = ParseKijunTimeLine(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nichiji, 3);
  EXPECT_EQ(back->date, "20240309");
  EXPECT_EQ(back->cells[0][3].count, 3);
  EXPECT_EQ(back->cells[0][3].value, 3333);
  EXPECT_EQ(back->cells[1][2].count, 12);
  EXPECT_EQ(FormatKijunTimeLine(*back), text);
}

// Apart from the first two cases, the replacements keep the length at 50, so it is the check of
// the characters that has to reject them.
TEST(KijunTimeLine, ALineOfAnotherShapeDoesNotReadBack) {
  const std::string good = DayLine("01", "20240302", {"13280"});
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"short", good.substr(0, 49)},
      {"long", good + "0"},
      {"day not digits", " 1" + good.substr(2)},
      {"date not digits", good.substr(0, 2) + "2024-302" + good.substr(10)},
      {"count not hexadecimal", good.substr(0, 10) + "G3280" + good.substr(15)},
      {"count lower case", good.substr(0, 10) + "a3280" + good.substr(15)},
      {"value not digits", good.substr(0, 10) + "132 0" + good.substr(15)},
  };
  // The unaltered line must parse first; otherwise the rejections below would prove nothing about
  // the changed part.
  ASSERT_TRUE(ParseKijunTimeLine(good));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ParseKijunTimeLine(c.text));
  }
}

class KijunTableFileTest : public test::KijunStoreTest {
 protected:
  std::string Path() const { return KijunTimeFilePath("20240309", "06", "03", false); }
};

TEST_F(KijunTableFileTest, WrittenTableReadsBackLineForLine) {
  KijunTimeTable table;
  table.days.push_back(*ParseKijunTimeLine(DayLine("03", "20240309", {"13290"})));
  table.days.push_back(*ParseKijunTimeLine(DayLine("01", "20240302", {"13280", "", "", "", "", "13620"})));
  ASSERT_TRUE(WriteKijunTimeTable(Path(), table));
  EXPECT_EQ(sys::ReadWholeFile(Path()).value_or(""),
            "100\r\n" + DayLine("03", "20240309", {"13290"}) + "\r\n" +
                DayLine("01", "20240302", {"13280", "", "", "", "", "13620"}) + "\r\n");
  KijunTimeTable back;
  ASSERT_EQ(ReadKijunTimeTable(Path(), back), KijunFileRead::kLoaded);
  ASSERT_EQ(back.days.size(), 2u);
  EXPECT_EQ(back.days[0].date, "20240309");
  // The sixth cell of the text is index 5, which is 4 + 1: dirt, second going.
  EXPECT_EQ(back.days[1].cells[1][1].value, 3620);
  EXPECT_FALSE(back.changed);
  // No temporary file is left beside it.
  EXPECT_EQ(sys::ListFiles(JraDataDir + "/2024/KT").size(), 1u);
}

// Without the expected version on the first line nothing after it is used, even a sound day line.
// The reader reports the table as missing and removes the file, so the caller can build it afresh.
TEST_F(KijunTableFileTest, AFileOfAnotherVersionOrWithoutOneIsDeleted) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"another version", "099\r\n" + DayLine("03", "20240309", {"13290"}) + "\r\n"},
      {"version not a number", "1OO\r\n" + DayLine("03", "20240309", {"13290"}) + "\r\n"},
      {"day line first", DayLine("03", "20240309", {"13290"}) + "\r\n"},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/KT"));
    // The previous case's read deleted the file, so each case writes its own.
    ASSERT_TRUE(sys::WriteWholeFile(Path(), c.bytes));
    KijunTimeTable table;
    EXPECT_EQ(ReadKijunTimeTable(Path(), table), KijunFileRead::kMissing);
    EXPECT_TRUE(table.days.empty());
    EXPECT_FALSE(sys::FileExists(Path()));
  }
}

// A bad day line costs only itself: the second line has a cell one character short, the third
// repeats 20240309. The first line of a date wins, so the value stays 3290 and not 3300, and the
// fourth line is still read.
TEST_F(KijunTableFileTest, DamagedOrRepeatedDayLinesAreDroppedAndTheTableMarkedChanged) {
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/KT"));
  ASSERT_TRUE(sys::WriteWholeFile(Path(), "100\r\n" + DayLine("03", "20240309", {"13290"}) + "\r\n" +
                                              DayLine("01", "20240302", {"1328"}) + "\r\n" +
                                              DayLine("03", "20240309", {"13300"}) + "\r\n" +
                                              DayLine("04", "20240310", {"13300"}) + "\r\n"));
  KijunTimeTable table;
  ASSERT_EQ(ReadKijunTimeTable(Path(), table), KijunFileRead::kLoaded);
  ASSERT_EQ(table.days.size(), 2u);
  EXPECT_EQ(table.days[0].cells[0][0].value, 3290);
  EXPECT_EQ(table.days[1].date, "20240310");
  // The flag tells the caller that the table in memory no longer matches its file.
  EXPECT_TRUE(table.changed);
}

// Of the eighteen valid lines the first sixteen in file order are kept, so the 17th and 18th of
// March drop out while the read still counts as loaded.
TEST_F(KijunTableFileTest, AReaderTakesAtMostSixteenDayLines) {
  std::vector<std::string> lines{"100"};
  for (int day = 1; day <= 18; ++day) {
    char date[16];
    std::snprintf(date, sizeof date, "202403%02d", day);
    char nichiji[8];
    std::snprintf(nichiji, sizeof nichiji, "%02d", day);
    lines.push_back(DayLine(nichiji, date, {}));
  }
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/KT"));
  ASSERT_TRUE(sys::WriteLines(Path(), lines));
  KijunTimeTable table;
  ASSERT_EQ(ReadKijunTimeTable(Path(), table), KijunFileRead::kLoaded);
  ASSERT_EQ(table.days.size(), 16u);
  EXPECT_EQ(table.days.back().date, "20240316");
}

// An earlier date is not an error: the call returns true and leaves the stored date alone. With no
// file the date reads as eight zeros, which any real date passes.
TEST_F(KijunTableFileTest, KTHidukeOnlyMovesForward) {
  EXPECT_EQ(ReadKTHiduke(), "00000000");
  ASSERT_TRUE(AdvanceKTHiduke("20240309"));
  EXPECT_EQ(sys::ReadWholeFile(KTHidukePath()).value_or(""), "20240309");
  ASSERT_TRUE(AdvanceKTHiduke("20240302"));
  EXPECT_EQ(ReadKTHiduke(), "20240309");
  ASSERT_TRUE(AdvanceKTHiduke("20240310"));
  EXPECT_EQ(ReadKTHiduke(), "20240310");
  // A file that is not a date reads as none, and is replaced by the next date.
  ASSERT_TRUE(sys::WriteWholeFile(KTHidukePath(), "2024031\n"));
  EXPECT_EQ(ReadKTHiduke(), "00000000");
  ASSERT_TRUE(AdvanceKTHiduke("20240302"));
  EXPECT_EQ(sys::ReadWholeFile(KTHidukePath()).value_or(""), "20240302");
}

// While a KijunTimeWrites object lives, tables and the date stay in memory and reads must look
// there first; its end puts them on the disk. Without that lookup a second request in the same run
// would miss the days just added.
TEST_F(KijunTableFileTest, HeldWritesReadBackFromMemoryAndReachTheDiskTogetherAtTheEnd) {
  const std::string other = KijunTimeFilePath("20250105", "06", "01", true);
  KijunTimeTable table;
  table.days.push_back(*ParseKijunTimeLine(DayLine("03", "20240309", {"13290"})));
  {
    KijunTimeWrites writes;
    ASSERT_TRUE(WriteKijunTimeTable(Path(), table));
    table.days.push_back(*ParseKijunTimeLine(DayLine("04", "20240310", {"13300"})));
    // The second write to the same path replaces the held one, so the file ends up with both days.
    ASSERT_TRUE(WriteKijunTimeTable(Path(), table));
    ASSERT_TRUE(WriteKijunTimeTable(other, table));
    ASSERT_TRUE(AdvanceKTHiduke("20240310"));
    // This date is compared with the held 20240310, not with the disk, where no date file exists
    // yet.
    ASSERT_TRUE(AdvanceKTHiduke("20240309"));
    EXPECT_FALSE(sys::FileExists(Path()));
    EXPECT_FALSE(sys::FileExists(KTHidukePath()));
    KijunTimeTable back;
    ASSERT_EQ(ReadKijunTimeTable(Path(), back), KijunFileRead::kLoaded);
    EXPECT_EQ(back.days.size(), 2u);
    EXPECT_EQ(ReadKTHiduke(), "20240310");
  }
  const std::string lines = "100\r\n" + DayLine("03", "20240309", {"13290"}) + "\r\n" +
                            DayLine("04", "20240310", {"13300"}) + "\r\n";
  // The inner block has closed, so the held tables of both years and the date must now be in their
  // files.
  EXPECT_EQ(sys::ReadWholeFile(Path()).value_or(""), lines);
  EXPECT_EQ(sys::ReadWholeFile(other).value_or(""), lines);
  EXPECT_EQ(sys::ReadWholeFile(KTHidukePath()).value_or(""), "20240310");
  // Afterwards a write goes to the disk at once.
  table.days.pop_back();
  ASSERT_TRUE(WriteKijunTimeTable(Path(), table));
  EXPECT_EQ(sys::ReadWholeFile(Path()).value_or(""), "100\r\n" + DayLine("03", "20240309", {"13290"}) + "\r\n");
}

}  // namespace
}  // namespace tavrin
