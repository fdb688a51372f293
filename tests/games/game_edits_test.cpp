// The game files' edits as byte transforms: list entries put on top,
// renamed, removed and exchanged; team records added and removed; member
// entries added, exchanged and removed inside their own block.
#include "games/game_edits.h"

#include <gtest/gtest.h>

#include <string>

#include "games/team_record.h"
#include "tests/games/game_fixture.h"

namespace tavrin {
namespace {

using test_games::ListEntry;
using test_games::PutMember;

// Each entry takes 27 bytes: the name padded to 20, a line break, a number of three digits and a
// line break. Entry n, counted from 0, so starts at byte n * 27.
const std::string kA = ListEntry("エー", "000"), kB = ListEntry("ビー", "001"), kC = ListEntry("シー", "002");

// Each edit takes the bytes of the whole list and returns the whole new list, so a case can
// compare complete files. Entries count from 0: index 1 of a list of one entry is past its end and
// gives the list back unchanged.
TEST(ListEdits, EntriesAreWrittenWholeAtTheirPlaces) {
  struct Case {
    const char* name;
    // got is computed while the table is built; the loop below only compares.
    std::string got, expected;
  } cases[] = {
      {"a first entry", ListWithTopEntry("", "エー", "000"), kA},
      {"a new entry goes on top", ListWithTopEntry(kB + kC, "エー", "000"), kA + kB + kC},
      {"a name of 20 bytes has no padding", ListEntryBytes("１２３４５６７８９０", "005"),
       "１２３４５６７８９０\r\n005\r\n"},
      {"a longer name is cut before a split character", ListEntryBytes("a１２３４５６７８９０", "005"),
       "a１２３４５６７８９ \r\n005\r\n"},
      {"renaming the middle entry", ListWithRename(kA + kB + kC, 1, "ビービー"),
       kA + ListEntry("ビービー", "001") + kC},
      {"renaming past the end changes nothing", ListWithRename(kA, 1, "ビー"), kA},
      {"removing the first", ListWithout(kA + kB + kC, 0), kB + kC},
      {"removing the middle", ListWithout(kA + kB + kC, 1), kA + kC},
      {"removing the last", ListWithout(kA + kB + kC, 2), kA + kB},
      {"removing the only entry", ListWithout(kA, 0), ""},
      {"a torn tail is cut off", ListWithout(kA + kB + "xx", 0), kB},
      {"exchanging down", ListWithSwap(kA + kB + kC, 0, 1), kB + kA + kC},
      {"exchanging up", ListWithSwap(kA + kB + kC, 2, 1), kA + kC + kB},
      {"exchanging past the end changes nothing", ListWithSwap(kA + kB, 1, 2), kA + kB},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
  // Down, then up again: the same bytes.
  EXPECT_EQ(ListWithSwap(ListWithSwap(kA + kB + kC, 0, 1), 1, 0), kA + kB + kC);
}

// Blanks of either width are dropped from the end only, and what is left is cut to the 20 bytes a
// list entry holds: eleven full-width digits are 22 bytes, so ten remain.
TEST(ListEdits, NamesTakenFromTheDialogs) {
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {
      {"チーム", "チーム"},      {" チーム ", " チーム"},  // a leading blank stays
      {"チーム　", "チーム"},    {"", ""},
      {"   ", ""},              {"　 ", ""},  // blanks only: no name
      {"　　", ""},             {"１２３４５６７８９０１", "１２３４５６７８９０"},
  };
  for (const auto& c : cases) EXPECT_EQ(TakenName(c.typed), c.name) << "[" << c.typed << "]";
}

// The file is a version line of 5 bytes and then records of 1468 bytes, in no order of number.
// FreeTeamNumber gives the lowest number not in use, so 000 and 002 leave 001 whichever of them
// comes first.
TEST(TeamFileEdits, RecordsAreAddedAtTheEndAndRemovedByNumber) {
  const std::string head = "120\r\n";
  const std::string r0 = EmptyTeamRecord("000"), r2 = EmptyTeamRecord("002"), r5 = EmptyTeamRecord("005");
  EXPECT_EQ(FreeTeamNumber(head), "000");
  EXPECT_EQ(FreeTeamNumber(head + r0 + r2), "001");
  EXPECT_EQ(FreeTeamNumber(head + r2 + r0), "001");
  EXPECT_EQ(FreeTeamNumber(head + r0 + r2.substr(0, 100)), "001");  // a torn record holds no number
  std::string all = head;
  // Pads to three digits, 7 becoming "007". The bound of 1000 matters: a fourth digit would make 3
  // - size wrap round to a huge count.
  for (int n = 0; n < 1000; ++n) all += EmptyTeamRecord(std::string(3 - std::to_string(n).size(), '0') + std::to_string(n));
  EXPECT_EQ(FreeTeamNumber(all), "");

  // The new record goes behind 002 although its number is lower; the file is not sorted.
  EXPECT_EQ(TeamFileWithNewRecord(head + r2, "001"), head + r2 + EmptyTeamRecord("001"));
  EXPECT_EQ(TeamFileWithout(head + r0 + r2 + r5, "002"), head + r0 + r5);
  EXPECT_EQ(TeamFileWithout(head + r0, "000"), head);
  EXPECT_EQ(TeamFileWithout(head + r0 + r5, "003"), head + r0 + r5);
}

// An odd number of free bytes takes one half-width blank first, so that the rest fills with
// full-width spaces of two bytes. A name of 9 bytes in a field of 18 leaves 9: one blank and four
// such spaces.
TEST(MemberEdits, NameFieldsKeepTwoByteAlignment) {
  const struct {
    std::string name;
    int bytes;
    std::string field;
  } cases[] = {
      {"ｱカイウマ", 18, "ｱカイウマ 　　　　"},        // 9 bytes: a blank, then full-width spaces
      {"アカイウマＸＹＺz", 18, "アカイウマＸＹＺz "},  // 17 bytes: one blank
      {"アカイウマＸＹz", 18, "アカイウマＸＹz 　"},    // 15 bytes: a blank and a full-width space
      {"アカイウマアカイウマ", 18, "アカイウマアカイウ"},  // longer: cut
      {"aアカイウマアカイウマ", 18, "aアカイウマアカイ "},  // cut before a split character
      {"", 20, "　　　　　　　　　　"},
  };
  for (const auto& c : cases) EXPECT_EQ(MemberNameField(c.name, c.bytes), c.field) << c.name;
}

// Slots count from 1 within a block, which leaves 0 to say that none is free.
TEST(MemberEdits, AddingLooksForAFreeEntryInsideItsOwnBlock) {
  const std::string head = "120\r\n";
  std::string rec = EmptyTeamRecord("000");
  // The 27 horse entries of 30 bytes fill bytes 5 to 814 of the record. The stallions start at
  // 817, so a search running on past the line break would wrongly offer one of their entries.
  for (int slot = 1; slot <= 27; ++slot) PutMember(rec, kUmaBlock, slot, "ウマ", "2023100001", "牡");
  // Every horse entry used: no free slot, though the stallions' block right
  // after it is empty.
  EXPECT_EQ(FreeMemberSlot(head + rec, 5, kUmaBlock), 0);
  EXPECT_EQ(FreeMemberSlot(head + rec, 5, kShubobaBlock), 1);
  // A gap is filled first.
  PutMember(rec, kKishuBlock, 1, "キシュ", "01126");
  PutMember(rec, kKishuBlock, 3, "キシュ", "01127");
  EXPECT_EQ(FreeMemberSlot(head + rec, 5, kKishuBlock), 2);
  // No record at offset 0, and none past the file's end.
  EXPECT_EQ(FreeMemberSlot(head + rec, 0, kKishuBlock), 0);
  // Only 1000 of the record's 1468 bytes are there, so no slot may be offered in it.
  EXPECT_EQ(FreeMemberSlot(head + rec.substr(0, 1000), 5, kKishuBlock), 0);

  // Writing a member touches its entry alone.
  const std::string file = head + EmptyTeamRecord("000") + EmptyTeamRecord("001");
  const std::string added = WithMember(file, 5 + 1468, kUmaBlock, 2, "アカイウマＸz", "2024      ", "ｾﾝ");
  std::string expected = file;
  // Entry 2 lies 30 bytes after the start of the horse line, which itself follows the 5 bytes of
  // the team's number line. Its 30 bytes are 18 of name, 10 of code and 2 of sex. The name has 13
  // bytes and so takes one blank and two full-width spaces.
  expected.replace(5 + 1468 + 5 + 30, 30, "アカイウマＸz 　　2024      ｾﾝ");
  EXPECT_EQ(added, expected);
  const std::string sire = WithMember(file, 5, kShubobaBlock, 5, "テツオー", "11000123", "");
  expected = file;
  // Stallion entries have 44 bytes, 36 of name and 8 of code, so the fifth starts 4 * 44 behind
  // the block's start at 817.
  expected.replace(5 + 817 + 4 * 44, 44, MemberNameField("テツオー", 36) + "11000123");
  EXPECT_EQ(sire, expected);
}

TEST(MemberEdits, MovingAndRemovingKeepTheOtherBlocks) {
  const std::string head = "120\r\n";
  std::string rec = EmptyTeamRecord("007");
  const char* jockeys[] = {"イチ", "ニ", "サン", "ヨン", "ゴ"};
  for (int i = 0; i < 5; ++i) PutMember(rec, kKishuBlock, i + 1, jockeys[i], "0110" + std::to_string(i + 1));
  PutMember(rec, kUmaBlock, 1, "ウマ", "2023100001", "牝");
  PutMember(rec, kChouBlock, 7, "チョウ", "01061");
  const std::string file = head + EmptyTeamRecord("001") + rec;
  const std::int32_t at = 5 + 1468;

  // Built from an empty record, so the fifth jockey slot holds the filler: removing slot 2 moves 3
  // to 5 up by one and must blank the last place, or ゴ would stand there twice.
  std::string expected = EmptyTeamRecord("007");
  const char* after[] = {"イチ", "サン", "ヨン", "ゴ"};
  const char* codes[] = {"01101", "01103", "01104", "01105"};
  for (int i = 0; i < 4; ++i) PutMember(expected, kKishuBlock, i + 1, after[i], codes[i]);
  PutMember(expected, kUmaBlock, 1, "ウマ", "2023100001", "牝");
  // The trainers' block comes after the jockeys', so its last entry shows whether the move stayed
  // inside its own block.
  PutMember(expected, kChouBlock, 7, "チョウ", "01061");
  EXPECT_EQ(WithMemberRemoved(file, at, kKishuBlock, 2), head + EmptyTeamRecord("001") + expected);

  // The last trainer: only the filler is written.
  std::string noTrainer = rec;
  // Slot 7 is at 1291 + 6 * 25 = 1441 and ends at 1466, just before the record's closing line
  // break. Nothing behind it may be moved up.
  noTrainer.replace(1291 + 6 * 25, 25, EmptyMemberEntry(kChouBlock));
  EXPECT_EQ(WithMemberRemoved(file, at, kChouBlock, 7), head + EmptyTeamRecord("001") + noTrainer);

  std::string swapped = rec;
  PutMember(swapped, kKishuBlock, 2, "サン", "01103");
  PutMember(swapped, kKishuBlock, 3, "ニ", "01102");
  EXPECT_EQ(WithMembersSwapped(file, at, kKishuBlock, 2, 3), head + EmptyTeamRecord("001") + swapped);
  // Exchanging the same two slots again, named in the other order, must restore every byte of the
  // file.
  EXPECT_EQ(WithMembersSwapped(WithMembersSwapped(file, at, kKishuBlock, 2, 3), at, kKishuBlock, 3, 2), file);
}

}  // namespace
}  // namespace tavrin
