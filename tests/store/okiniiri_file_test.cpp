// The favourites file: its blank layout, the edits of its three lists and
// the counts shown beside the entries, over a small store.
#include "store/okiniiri_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/finders.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/race_index_entries.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/stored_record.h"

namespace tavrin {
namespace {

// Checks the favourites file as a byte string of fixed size. Adding, moving and deleting change
// that string in memory, and only WriteOkiniiriFile puts it on disk. The count tests do not use
// the file: they first put horse, race or jockey records into the store and then ask for the runs
// and wins shown beside an entry.
class OkiniiriFileTest : public CoreTest {
 protected:
  std::string Path() { return OkiniiriFilePath(YosouDir); }
  // Trimmed names of the filled entries of a list.
  static std::vector<std::string> Names(const std::vector<OkiniiriEntry>& entries) {
    std::vector<std::string> out;
    // Cuts at the first full-width space, so a plain blank that evens out an odd length stays in
    // the name, as in "U60 ". A name that fills its field has no such space and is kept whole.
    for (const OkiniiriEntry& e : entries)
      if (!e.Empty()) out.push_back(e.name.substr(0, e.name.find("　")));
    return out;
  }
};

TEST_F(OkiniiriFileTest, BlankFileHasTheLayoutAndRoundTrips) {
  ASSERT_TRUE(CreateOkiniiriFile(Path(), "001"));
  const std::string bytes = sys::ReadWholeFile(Path()).value_or("");
  ASSERT_EQ(bytes.size(), 4702u);
  // Each offset is the line end of one part. The horses start at 10, and 60 entries of 30 bytes
  // reach 1810; the last line end, at 4700, closes the 4702 bytes.
  for (std::size_t at : {3u, 8u, 1810u, 2692u, 3194u, 3696u, 4198u, 4700u}) EXPECT_EQ(bytes.substr(at, 2), "\r\n");
  EXPECT_EQ(bytes.substr(0, 10), "100\r\n001\r\n");
  // An empty horse entry: nine full-width spaces, ten blanks, one full-width space.
  std::string emptyUma;
  for (int i = 0; i < 9; ++i) emptyUma += "　";
  emptyUma += std::string(10, ' ') + "　";
  EXPECT_EQ(bytes.substr(10, 30), emptyUma);
  // An existing file is left alone.
  std::string edited = bytes;
  // Edits the copy in memory; the file is still blank until the write below.
  ASSERT_TRUE(AddOkiniiriEntry(edited, OkiniiriList::kKishu, "勝航", "01234", ""));
  ASSERT_TRUE(WriteOkiniiriFile(Path(), edited));
  ASSERT_TRUE(CreateOkiniiriFile(Path(), "001"));
  EXPECT_EQ(ReadOkiniiriBytes(Path()).value_or(""), edited);
  // The first jockey slot follows the line end at 2692. An entry is 25 bytes: ten full-width
  // characters, 20 bytes, and the five-digit code.
  EXPECT_EQ(edited.substr(2694, 25), "勝航　　　　　　　　01234");
}

TEST_F(OkiniiriFileTest, AFailedWriteSaysSo) {
  // The file's place taken by a folder: neither made nor replaced.
  ASSERT_TRUE(sys::ForceDirectories(Path()));
  // Holds if either the creation fails or nothing can be read at the path afterwards, so a true
  // from the creation alone does not fail the test.
  EXPECT_FALSE(CreateOkiniiriFile(Path(), "001") && sys::ReadWholeFile(Path()).has_value());
  // Each failure carries the error number of its call.
  EXPECT_NE(WriteOkiniiriFile(Path(), BlankOkiniiriBytes("001")).Error(), 0);
  EXPECT_EQ(ReadOkiniiriBytes(Path()).Error(), EISDIR);
}

TEST_F(OkiniiriFileTest, AddMoveAndDelete) {
  // Slots count from 1, and an add ignores the slot because it takes the first free one. first3
  // holds fewer names when fewer are left, as after the delete.
  struct Case {
    const char* name;
    int filled;  // horses in the list before
    int action;  // 0 add, 1 up, 2 down, 3 delete
    int slot;
    bool done;
    std::vector<std::string> first3;  // names of slots 1..3 after
    int count;
  };
  const Case cases[] = {
      {"add fills the first free slot", 2, 0, 0, true, {"U1", "U2", "新馬"}, 3},
      {"add to a full list is refused", 60, 0, 0, false, {"U1", "U2", "U3"}, 60},
      {"up exchanges with the one above", 3, 1, 2, true, {"U2", "U1", "U3"}, 3},
      {"up on the first entry is refused", 3, 1, 1, false, {"U1", "U2", "U3"}, 3},
      {"down on the last filled entry is refused", 3, 2, 3, false, {"U1", "U2", "U3"}, 3},
      {"down on entry 59 of a full list", 60, 2, 59, true, {"U1", "U2", "U3"}, 60},
      {"delete moves the later entries up", 3, 3, 1, true, {"U2", "U3"}, 2},
      {"delete of an empty slot is refused", 3, 3, 4, false, {"U1", "U2", "U3"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = BlankOkiniiriBytes("001");
    // The ids repeat every ten horses, U1 and U11 both having 2020100010, so filling the list
    // relies on an add accepting an id already listed.
    for (int i = 1; i <= c.filled; ++i)
      ASSERT_TRUE(AddOkiniiriEntry(bytes, OkiniiriList::kUma, "U" + std::to_string(i), "20201000" + std::to_string(i % 10) + "0", "牝"));
    bool done = false;
    switch (c.action) {
      case 0: done = AddOkiniiriEntry(bytes, OkiniiriList::kUma, "新馬", "2022100001", "牡"); break;
      case 1: done = MoveOkiniiriEntry(bytes, OkiniiriList::kUma, c.slot, true); break;
      case 2: done = MoveOkiniiriEntry(bytes, OkiniiriList::kUma, c.slot, false); break;
      default: done = DeleteOkiniiriEntry(bytes, OkiniiriList::kUma, c.slot); break;
    }
    EXPECT_EQ(done, c.done);
    // Refused or done, an edit must keep the size, because the parts are found by fixed offsets.
    ASSERT_EQ(bytes.size(), 4702u);
    const std::vector<std::string> names = Names(ParseOkiniiri(bytes).uma);
    EXPECT_EQ(static_cast<int>(names.size()), c.count);
    // The delete case leaves two names, and begin() + 3 would then run past the end.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + std::min<std::size_t>(3, names.size())),
              c.first3);
    // first3 cannot see an exchange at the end of the list, so slots 59 and 60, at indexes 58 and
    // 59, are checked here.
    if (c.action == 2 && c.done && c.filled == 60) {
      EXPECT_EQ(names[58], "U60 ");  // an odd length gets a blank
      EXPECT_EQ(names[59], "U59 ");
    }
  }
}

TEST_F(OkiniiriFileTest, PickedNamesArePaddedToTheEntry) {
  // An odd byte length gets one blank before the full-width spaces.
  EXPECT_EQ(OkiniiriName(OkiniiriList::kUma, "ABC"), "ABC 　　　　　　　");
  // Jockey names fill ten full-width characters, horse names nine, so the eleven characters of the
  // next name are cut to nine.
  EXPECT_EQ(OkiniiriName(OkiniiriList::kKishu, "ラモール"), "ラモール　　　　　　");
  EXPECT_EQ(OkiniiriName(OkiniiriList::kUma, "ヴァイスリヴィエルヴァ"), "ヴァイスリヴィエル");
}

TEST_F(OkiniiriFileTest, HorseCountsAreItsRecordsAndItsNewestRaceDayResult) {
  const std::string id = "2020100001";
  // The record's counts of all races hold its final races, central and
  // local: a second and a local win.
  tavrin::test::Store(RecordBuilder("UM").Set(UM::KettoNum, id).SetZen(UM::Bamei, "アイウエオ")
                          .Set(UM::SexCD, "2").Set(UM::ChakuSogo, "001001000000000000").Build());
  struct Race {
    std::string key;
    char kind;
    int position;
    const char* abnormal;
  };
  // Added: only the newest race, local and a race-day result, once.
  const Race races[] = {{"2024050105021011", '7', 2, "0"},
                        {"2024060130010101", '7', 1, "0"},
                        {"2024070130010101", '7', 0, "1"},
                        {"2024080130010101", '3', 1, "0"}};
  std::string index;
  for (const Race& r : races) {
    tavrin::test::Store(RecordBuilder("SE", r.kind).Set(SE::RaceKey, r.key).Set(SE::Umaban, 1).Set(SE::KettoNum, id)
                            .Set(SE::KakuteiJyuni, r.position).Set(SE::IJyoCD, r.abnormal).Build());
    // An index entry is the 16-character race key and the two-digit horse number, here 01 to match
    // the Umaban stored above. The races are listed oldest first.
    index += r.key + "01";
  }
  const std::string indexPath = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id);
  ASSERT_TRUE(sys::ForceDirectories(indexPath.substr(0, indexPath.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(indexPath, index));
  const RunsWins c = OkiniiriUmaCounts("アイウエオ", id);
  // ChakuSogo gives one win and one second, two runs; the newest race, a win, adds one to both
  // figures.
  EXPECT_EQ(c.runs, 2 + 1);
  EXPECT_EQ(c.wins, 1 + 1);
  StoreFaults faults;
  EXPECT_EQ(UmaSexText("アイウエオ", id, faults), "牝");
  EXPECT_FALSE(faults.Any()) << faults.Text();
  // A horse the store does not hold counts as no runs.
  EXPECT_EQ(OkiniiriUmaCounts("カキクケコ", "2020100002").runs, 0);
}

TEST_F(OkiniiriFileTest, PersonCountsComeFromTheCurrentYearsBlock) {
  // The three records carry the same figures and differ only in the years of their two blocks, so
  // the result shows which block was chosen.
  auto record = [](const char* code, int firstYear, int secondYear) {
    return RecordBuilder("KS").Set(KS::KisyuCode, code).Set(KS::SetYear.At(1), firstYear)
        .Set(KS::SetYear.At(2), secondYear)
        .Set(KS::ChakuKaisuHeichi.At(1), "000010000005000003000001000001000020")
        .Set(KS::ChakuKaisuSyogai.At(1), "000001000000000000000000000000000002")
        .Set(KS::ChakuKaisuHeichi.At(2), "000007000000000000000000000000000003")
        .Build();
  };
  const std::string bytes = record("00001", 2026, 2025) + record("00002", 2025, 2026) + record("00003", 2024, 2023);
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2026"));
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2026/KS2026.dat", bytes));
  // Block 1 gives 40 flat and 3 jump rides, 43 runs, with 10 + 1 = 11 wins. 00002 has 2026 in
  // block 2, so 7 + 3 = 10 runs and 7 wins. 00003 has no block for 2026 and 09999 no record, and
  // both give zero.
  struct Case {
    const char* code;
    int runs, wins;
  } cases[] = {{"00001", 43, 11}, {"00002", 10, 7}, {"00003", 0, 0}, {"09999", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const RunsWins r = OkiniiriPersonCounts(OkiniiriList::kKishu, c.code, "20260601", 2026);
    EXPECT_EQ(r.runs, c.runs);
    EXPECT_EQ(r.wins, c.wins);
  }
}

}  // namespace
}  // namespace tavrin
