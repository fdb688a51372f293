#include "exchange/migration_convert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/migration_names.h"

namespace tavrin {
namespace {

std::string Zen(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "　";
  return text;
}

// An old comment file: line 1, the 18 flag lines, the 18 comments.
std::vector<std::string> CommentFile(const std::string& mark, const std::vector<std::string>& flags,
                                     const std::vector<std::string>& comments) {
  std::vector<std::string> lines{mark};
  for (int i = 0; i < 18; ++i) lines.push_back(i < static_cast<int>(flags.size()) ? flags[i] : "00000");
  for (int i = 0; i < 18; ++i) lines.push_back(i < static_cast<int>(comments.size()) ? comments[i] : "");
  return lines;
}

// An old user-mark file of races blocks; marks[i] the 36 mark bytes of race i + 1.
std::vector<std::string> UserMarkFile(const std::vector<std::string>& marks) {
  std::vector<std::string> lines{"header", "header"};
  for (const std::string& m : marks) {
    lines.push_back("確稍");
    for (int i = 0; i < 4; ++i) lines.push_back("x");
    lines.push_back(std::string(21, '.') + m);
  }
  return lines;
}

TEST(OldFileNames, TakesOnlyTheExpectedFormInAnyLetterCase) {
  const struct {
    const char* name;
    const char* prefix;
    const char* year;
    std::size_t count;
    const char* canonical;  // "" when not taken
  } cases[] = {
      {"MM202401060110A.dat", "MM", "2024", 9, "MM202401060110A.dat"},
      {"mm202401060110a.DAT", "MM", "2024", 9, "MM202401060110A.dat"},
      {"HNe1EE.dat", "HNe", "", 3, "HNe1EE.dat"},
      {"hne1ee.dat", "HNe", "", 3, "HNe1EE.dat"},
      {"NK2023010606011.dat", "NK", "2024", 8, ""},    // another year
      {"NK20240106060.dat", "NK", "2024", 8, ""},      // a character short
      {"NK2024..\\..\\x.dat", "NK", "2024", 8, ""},    // separators
      {"NK2024C:\\a1234.dat", "NK", "2024", 8, ""},    // a drive
      {"NK2024/../123.dat", "NK", "2024", 8, ""},
      {"NK2024????????.dat", "NK", "2024", 8, ""},     // characters without a name here
      {"NK202401060601.txt", "NK", "2024", 6, ""},
  };
  for (const auto& c : cases) {
    const auto name = OldFileName(c.name, c.prefix, c.year, c.count);
    EXPECT_EQ(name.value_or(""), c.canonical) << c.name;
  }
  EXPECT_TRUE(IsYearFolderName("2024"));
  for (const char* name : {"202", "20245", "20x4", "..", "2024 "}) EXPECT_FALSE(IsYearFolderName(name)) << name;
  // A trail byte 0x5C ("表") is no separator; a lone backslash is.
  EXPECT_FALSE(IsHostileName("表.dat"));
  for (const char* name : {"..", "a\\b", "a/b", "C:x", "a?b"}) EXPECT_TRUE(IsHostileName(name)) << name;
}

TEST(OldCommentFiles, AreReadWhenTheyHoldSomething) {
  EXPECT_FALSE(ReadOldComments(CommentFile("特", {"10000"}, {"よい"})));
  EXPECT_FALSE(ReadOldComments(CommentFile("確", {}, {})));
  // A short flag line counts as "00000"; a longer one holds data though its cut does not.
  EXPECT_FALSE(ReadOldComments(CommentFile("確", {"0001"}, {})));
  const auto longFlags = ReadOldComments(CommentFile("確", {"000000"}, {}));
  ASSERT_TRUE(longFlags);
  EXPECT_EQ(longFlags->flags[0], "00000");
  // A file of three lines: the rest counts as empty.
  const auto shortFile = ReadOldComments({"木曜", "01000", "1"});
  ASSERT_TRUE(shortFile);
  EXPECT_EQ(shortFile->mark, "木");
  EXPECT_EQ(shortFile->flags[0], "01000");
  EXPECT_EQ(shortFile->flags[1], "00000");
  EXPECT_EQ(shortFile->comments[17], "");
}

TEST(OldCommentFiles, CutCommentsAfterByte200OnWholeCharacters) {
  const std::string ascii199 = std::string(199, 'a');
  const auto old = ReadOldComments(CommentFile("確", {}, {std::string(250, 'b'), ascii199 + "馬", ascii199 + "z1"}));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->comments[0], std::string(200, 'b'));
  EXPECT_EQ(old->comments[1], ascii199);  // "馬" would straddle byte 200
  EXPECT_EQ(old->comments[2], ascii199 + "z");
}

TEST(OldCommentFiles, MakeAPredictionFileOfARaceWithoutIndices) {
  const auto old = ReadOldComments(CommentFile("確", {"10100"}, {"", "先行力あり"}));
  ASSERT_TRUE(old);
  const YosouLines lines = YosouLinesFromComments(*old);
  ASSERT_EQ(lines.size(), 73u);
  EXPECT_EQ(lines[0], "確");
  EXPECT_EQ(lines[1], "105");
  EXPECT_EQ(lines[2], "100");
  EXPECT_EQ(lines[3], "0000            00000000000000000");
  EXPECT_EQ(lines[4], lines[3]);
  EXPECT_EQ(lines[5], "良不");
  EXPECT_EQ(lines[6], "0000");
  EXPECT_EQ(lines[8], "0000000");
  EXPECT_EQ(lines[9], std::string(90, '0'));
  EXPECT_EQ(lines[10], Zen(2) + std::string(58, '0') + Zen(18) + " 　 ");
  EXPECT_EQ(lines[12], "000000000　000000000　000000000　000000000　000000000　");
  EXPECT_EQ(lines[30], std::string(18, '0'));
  EXPECT_EQ(lines[31], "000" + Zen(18));
  EXPECT_EQ(lines[32], "10100");
  EXPECT_EQ(lines[33], "00000");
  EXPECT_EQ(lines[51], "先行力あり");
  for (int i = 68; i < 73; ++i) EXPECT_EQ(lines[i], "");
}

TEST(OldCommentFiles, CompleteAnExistingFileOnlyWhereItIsEmpty) {
  const auto old = ReadOldComments(CommentFile("木", {"11111"}, {"古いコメント"}));
  ASSERT_TRUE(old);
  const auto existing = [] {
    OldComments mine;
    mine.mark = "確";
    for (auto& f : mine.flags) f = "00000";
    return YosouLinesFromComments(mine);
  };
  // Empty flags and comments: both filled, line 1 takes the old mark.
  YosouLines empty = existing();
  EXPECT_EQ(FillFromComments(empty, *old), YosouFill::kFilled);
  EXPECT_EQ(empty[0], "木");
  EXPECT_EQ(empty[32], "11111");
  EXPECT_EQ(empty[50], "古いコメント");
  // One comment of its own: the comments stay, the empty flags are filled.
  YosouLines commented = existing();
  commented[51] = "自分のコメント";
  EXPECT_EQ(FillFromComments(commented, *old), YosouFill::kFilled);
  EXPECT_EQ(commented[50], "");
  EXPECT_EQ(commented[51], "自分のコメント");
  EXPECT_EQ(commented[32], "11111");
  EXPECT_EQ(commented[0], "木");
  // Flags and a comment of its own: nothing changes.
  YosouLines full = commented;
  full[0] = "確";
  EXPECT_EQ(FillFromComments(full, *old), YosouFill::kUnchanged);
  EXPECT_EQ(full[0], "確");
  // A special-registration file is made anew; a short one is not touched.
  YosouLines toku = existing();
  toku[0] = "特";
  EXPECT_EQ(FillFromComments(toku, *old), YosouFill::kReplace);
  YosouLines damaged(40, "0");
  EXPECT_EQ(FillFromComments(damaged, *old), YosouFill::kDamaged);
  EXPECT_EQ(damaged.size(), 40u);
}

TEST(OldUserMarkFiles, GiveTheRacesThatHoldMarks) {
  const std::string marks = "◎○" + Zen(16);
  const auto file = ReadOldUserMarks(UserMarkFile({Zen(18), marks, Zen(18)}));
  EXPECT_EQ(file.blocks, 3);
  ASSERT_EQ(file.races.size(), 1u);
  EXPECT_EQ(file.races[0].race, 2);
  EXPECT_EQ(file.races[0].mark, "確");
  EXPECT_EQ(file.races[0].going, "稍");
  EXPECT_EQ(file.races[0].userMarks, marks);
  const YosouLines lines = YosouLinesFromUserMarks(file.races[0]);
  ASSERT_EQ(lines.size(), 73u);
  EXPECT_EQ(lines[0], "確");
  EXPECT_EQ(lines[5], "稍不");
  EXPECT_EQ(lines[31], "000" + marks);
  EXPECT_EQ(lines[32], "00000");
  EXPECT_EQ(lines[50], "");

  EXPECT_TRUE(ReadOldUserMarks({"header"}).races.empty());
  EXPECT_TRUE(ReadOldUserMarks({"header", "header"}).races.empty());
}

TEST(OldUserMarkFiles, ReadAtMostFifteenRacesAndNoHalfCharacters) {
  std::vector<std::string> races(17, "▲" + Zen(17));
  const auto many = ReadOldUserMarks(UserMarkFile(races));
  EXPECT_EQ(many.blocks, 17);
  ASSERT_EQ(many.races.size(), 15u);
  EXPECT_EQ(many.races.back().race, 15);
  // Marks cut short count as no mark; marks that are not whole
  // characters make the file damaged, and no race is taken.
  const auto cut = ReadOldUserMarks(UserMarkFile({"◎" + Zen(2)}));
  ASSERT_EQ(cut.races.size(), 1u);
  EXPECT_EQ(cut.races[0].userMarks, "◎" + Zen(17));
  EXPECT_EQ(cut.damage, "");
  const auto odd = ReadOldUserMarks(UserMarkFile({"ab◎" + Zen(2)}));
  EXPECT_TRUE(odd.races.empty());
  EXPECT_EQ(odd.damage, "1レース目（3行目から）の印が全角の文字ではない");
  // A sound race 1 before a damaged race 2: the damaged file gives no race
  // at all, not the races read before the damage.
  struct Case {
    const char* name;
    std::string race2;
    std::string damage;
  };
  for (const Case& c : {Case{"half-width marks", "ab○" + Zen(2), "2レース目（9行目から）の印が全角の文字ではない"},
                        Case{"a lead byte without its trail byte", "○" + Zen(2) + "\x82",
                             "14行目にシフトJISでない文字がある"}}) {
    SCOPED_TRACE(c.name);
    const auto damaged = ReadOldUserMarks(UserMarkFile({"◎" + Zen(17), c.race2}));
    EXPECT_TRUE(damaged.races.empty());
    EXPECT_EQ(damaged.damage, c.damage);
  }
}

TEST(OldUserMarkFiles, FillAnExistingFileOnlyWithoutMarks) {
  OldUserMarks race{2, "木", "重", "◎" + Zen(17)};
  OldComments mine;
  mine.mark = "確";
  for (auto& f : mine.flags) f = "00000";
  YosouLines lines = YosouLinesFromComments(mine);
  EXPECT_EQ(FillFromUserMarks(lines, race), YosouFill::kFilled);
  EXPECT_EQ(lines[31], "000◎" + Zen(17));
  EXPECT_EQ(lines[0], "木");
  EXPECT_EQ(lines[5], "重不");
  OldUserMarks other{2, "確", "良", "○" + Zen(17)};
  EXPECT_EQ(FillFromUserMarks(lines, other), YosouFill::kUnchanged);
  EXPECT_EQ(lines[31], "000◎" + Zen(17));
}

}  // namespace
}  // namespace tavrin
