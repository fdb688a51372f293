/*
 * Checks the table of user settings, that is their names and stamps in program state, and the
 * index file that stores it. The tests fill the table through SetTable or put raw bytes on disk
 * through WriteIndex, then save, read or edit it and compare the count, names and stamps. Entries
 * count from 1 and each name takes 12 bytes, which keeps the entries of the index at fixed
 * positions. The rest covers which names are accepted beside those already in the table, and how
 * names are cut and padded.
 */
#include "prediction/setting_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prediction/standard_setting.h"
#include "prediction/yosou_settei.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/prediction/setting_folder_fixture.h"

namespace tavrin {
namespace {


class SettingIndexTest : public test::SettingFolderTest {
 protected:
  // Overwrites the first names.size() entries and sets the count, leaving later entries of the
  // arrays as they were.
  void SetTable(const std::vector<std::string>& names) {
    YosouSetteiCount = static_cast<std::int32_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      YosouSetteiName[i + 1] = PadYosouName(names[i]);
      // The stamp ends in the entry's number, so a test can tell which name it belongs to. It has
      // the 17 digits of a real stamp up to entry 9.
      YosouSetteiStamp[i + 1] = "2024010112000000" + std::to_string(i + 1);
    }
  }
  // A failed ASSERT leaves this helper but not the test that called it. The folder is made first
  // because WriteWholeFile is given a path inside it.
  void WriteIndex(const std::string& bytes) {
    ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/UserMake"));
    ASSERT_TRUE(sys::WriteWholeFile(UMIndexFilePath(), bytes));
  }
};

TEST_F(SettingIndexTest, IndexKeepsEachEntryAtItsBytePositionAndReadsBack) {
  const std::string kanji = std::string("逃げ先行重視");  // 12 bytes
  SetTable({"Mine", kanji});
  ASSERT_TRUE(SaveYosouIndex());
  const std::string bytes = *sys::ReadWholeFile(UMIndexFilePath());
  // Three digits of count and a CRLF, then 31 bytes per entry: 12 of name, 17 of stamp and a CRLF.
  // "Mine" gets 8 blanks, while the six kanji need none.
  EXPECT_EQ(bytes, "002\r\nMine        20240101120000001\r\n" + kanji + "20240101120000002\r\n");
  // Entry i starts at byte 31i - 26.
  EXPECT_EQ(bytes.substr(31 * 2 - 26, 12), kanji);

  // Resets the table between saving and reading, so the checks below see what came from the file.
  ResetYosouSettei();
  std::string error;
  ASSERT_TRUE(ReadYosouIndex(error)) << error;
  EXPECT_EQ(YosouSetteiCount, 2);
  EXPECT_EQ(YosouSetteiName[1], "Mine        ");
  EXPECT_EQ(YosouSetteiName[2], kanji);
  EXPECT_EQ(YosouSetteiStamp[2], "20240101120000002");
}

TEST_F(SettingIndexTest, DamagedIndexKeepsTheEntriesBeforeTheDamageAndSaysWhy) {
  const std::string entry1 = "First       20240101120000001\r\n";
  const std::string entry2 = "Second      20240101120000002\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::int32_t entries;
    std::string error;
  } cases[] = {
      {"count not a number", "0x2\r\n" + entry1, 0, std::string("'0x2' は整数ではありません")},
      {"count beyond the entries", "003\r\n" + entry1 + entry2, 2, std::string("ファイルの末尾以降を読み込みました")},
      {"a name that leaves the folder", "002\r\n" + entry1 + "../../x     20240101120000002\r\n", 1,
       std::string("予想名 '../../x' はファイル名に使えません")},
      {"empty file", "", 0, std::string("'' は整数ではありません")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteIndex(c.bytes);
    std::string error;
    EXPECT_FALSE(ReadYosouIndex(error));
    // The count is that of the entries read, not the one in the file: an index that says 003 but
    // holds two entries gives 2.
    EXPECT_EQ(YosouSetteiCount, c.entries);
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(SettingIndexTest, MissingIndexIsAnEmptyTable) {
  // Starts with a wrong count, so the 0 has to come from the read. Unlike an empty index file, a
  // missing one is no error.
  YosouSetteiCount = 3;
  std::string error;
  EXPECT_TRUE(ReadYosouIndex(error));
  EXPECT_EQ(YosouSetteiCount, 0);
}

TEST_F(SettingIndexTest, FullTableIndexCountsNineHundredNinetyNine) {
  std::vector<std::string> names;
  for (int i = 1; i <= kMaxYosouSettei; ++i) names.push_back("S" + std::to_string(i));
  SetTable(names);
  EXPECT_TRUE(YosouTableFull());
  const std::vector<std::string> lines = YosouIndexLines();
  EXPECT_EQ(lines.front(), "999");
  // One line for the count and one for each of the 999 entries.
  EXPECT_EQ(lines.size(), 1000u);
  SetTable({"One"});
  // The names from 2 on are still in the array, so fullness goes by the count.
  EXPECT_FALSE(YosouTableFull());
}

TEST_F(SettingIndexTest, NamesThatCannotNameTheirOwnFileAreRefused) {
  // The table holds these names padded to 12 bytes, and a typed "Alpha" has to be found as a
  // duplicate all the same.
  SetTable({"Alpha", std::string("逃げ")});
  const std::string so = std::string("ソフト");  // ソ ends in the byte of "\"
  struct Case {
    std::string name;
    YosouNameProblem problem;
  } cases[] = {
      {"", YosouNameProblem::kEmpty},
      {"    ", YosouNameProblem::kEmpty},
      {"a/b", YosouNameProblem::kBadName},
      {"a\\b", YosouNameProblem::kBadName},
      {"..", YosouNameProblem::kBadName},
      {"../etc", YosouNameProblem::kBadName},
      {"x..y", YosouNameProblem::kBadName},
      {"end.", YosouNameProblem::kBadName},
      {"a:b", YosouNameProblem::kBadName},
      {"a*b", YosouNameProblem::kBadName},
      {"a?b", YosouNameProblem::kBadName},
      {"a|b", YosouNameProblem::kBadName},
      {"a\tb", YosouNameProblem::kBadName},
      {std::string("a\x82"), YosouNameProblem::kBadName},  // a broken double-byte character
      // Bytes that are no text all became the file name "UM-?.dat".
      {std::string("\x80") + "ab", YosouNameProblem::kBadText},
      {std::string("x\xFD"), YosouNameProblem::kBadText},
      {std::string("\x85\x40"), YosouNameProblem::kBadText},  // a lead and trail byte of no character
      // The second form of a character shares the file name of its first.
      {std::string("\xFA\x4A"), YosouNameProblem::kBadText},
      {std::string("\x87\x54"), YosouNameProblem::kNone},
      {std::string("標準予想"), YosouNameProblem::kDuplicate},
      {"Alpha", YosouNameProblem::kDuplicate},
      {"Alpha  ", YosouNameProblem::kDuplicate},
      {"ALPHA", YosouNameProblem::kDuplicate},  // one file where case is ignored
      {std::string("逃げ"), YosouNameProblem::kDuplicate},
      {"Alpha2", YosouNameProblem::kNone},
      {so, YosouNameProblem::kNone},
      {"v1.5 fast", YosouNameProblem::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(sys::SjisToUtf8(c.name));
    // ソフト is accepted although its first character contains the byte of a backslash, so the check
    // has to go by characters, not by single bytes.
    EXPECT_EQ(CheckYosouName(c.name), c.problem);
  }
}

TEST_F(SettingIndexTest, NamesAreCutWithoutSplittingACharacter) {
  struct Case {
    std::string typed, padded;
  } cases[] = {
      {"short", "short       "},
      {"abcdefghijklmn", "abcdefghijkl"},
      {std::string("あいうえおかき"), std::string("あいうえおか")},
      {"a" + std::string("あいうえおか"), "a" + std::string("あいうえお") + " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(sys::SjisToUtf8(c.typed));
    // "a" and six kana take 13 bytes. Cutting at 12 would split the last kana, so it is dropped
    // whole and a blank fills the 12th byte.
    EXPECT_EQ(PadYosouName(c.typed), c.padded);
    EXPECT_EQ(PadYosouName(c.typed).size(), 12u);
  }
}

TEST_F(SettingIndexTest, MovingAndRemovingKeepEachNameWithItsStamp) {
  SetTable({"A", "B", "C", "D"});
  // The swap gives B A C D, and removing entry 3 closes the gap to B A D, with stamps ending in 2,
  // 1 and 4.
  SwapYosouEntries(1, 2);
  RemoveYosouEntry(3);
  ASSERT_EQ(YosouSetteiCount, 3);
  const std::vector<std::pair<std::string, char>> expected = {{"B", '2'}, {"A", '1'}, {"D", '4'}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(YosouSetteiName[i + 1], PadYosouName(expected[i].first));
    EXPECT_EQ(YosouSetteiStamp[i + 1].back(), expected[i].second);
  }
  // The entry freed at the end is emptied, not left as a second D.
  EXPECT_TRUE(YosouSetteiName[4].empty());
}

}  // namespace
}  // namespace tavrin
