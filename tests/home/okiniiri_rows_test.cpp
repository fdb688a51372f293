// The favourites as the home tab's grids show them: each entry's cells, a
// horse's sex and age, the empty slots; and the favourites file made when
// missing, with its failures as faults.
#include "home/okiniiri_rows.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/dates.h"
#include "core/folders.h"
#include "store/layouts_master.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/store_faults.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/open_faults.h"
#include "tests/store/stored_record.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// Each test gets its own temporary folder for the favourites and the store, and a fixed date. The
// folders and the date are globals, so they are set before the test and put back after it.
class OkiniiriRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    YosouDir = dir_.Path("Yosou");
    JraDataDir = dir_.Path("JraData");
    // Ages are counted against this year: the horse 2019100001 is 2024 - 2019 = 5 years old in the
    // first test.
    TodayYear = 2024;
    TodayStr = "20240526";
  }
  // Without the resets, tests that run later in the same process would still see this test's
  // folders and date.
  void TearDown() override {
    ResetFolderGlobals();
    ResetDateGlobals();
  }

  sys::test::TempDir dir_;
};

TEST_F(OkiniiriRowsTest, EntriesShowTheirNameAgeAndCountsAndEmptySlotsNothing) {
  std::string bytes = BlankOkiniiriBytes("001");
  ASSERT_TRUE(AddOkiniiriEntry(bytes, OkiniiriList::kUma, "アオイ", "2019100001", "牝"));
  // The id is ten spaces, the width of a real id, so the entry has a name and a sex but nothing to
  // derive an age from.
  ASSERT_TRUE(AddOkiniiriEntry(bytes, OkiniiriList::kUma, "イブキ", "          ", "牡"));
  ASSERT_TRUE(AddOkiniiriEntry(bytes, OkiniiriList::kKishu, "勝航", "00666", ""));
  const OkiniiriLists lists = ParseOkiniiri(bytes);

  StoreFaults faults;
  const OkiniiriRows uma = MakeOkiniiriRows(OkiniiriList::kUma, lists, faults);
  // The grid has a row for each slot, filled or not: two horses give 60 rows, with rows 0 and 1
  // set and row 2 empty.
  ASSERT_EQ(uma.size(), 60u);
  ASSERT_TRUE(uma[0]);
  // No horse record is stored in this test, so the 5 can come only from the id and TodayYear.
  EXPECT_EQ(uma[0]->sexAge, "牝５");
  EXPECT_EQ(uma[0]->code, "2019100001");
  // The cell is compared with the row's own name, which leaves any padding of the name out of this
  // check.
  EXPECT_EQ(uma[0]->cells[0], uma[0]->name + " 牝５");
  // No horse record: no runs.
  EXPECT_EQ(uma[0]->cells[1], "  0");
  EXPECT_EQ(uma[0]->cells[2], "  0");
  ASSERT_TRUE(uma[1]);
  EXPECT_EQ(uma[1]->sexAge, "牡　");  // no horse id: no age
  EXPECT_FALSE(uma[2]);

  const OkiniiriRows kishu = MakeOkiniiriRows(OkiniiriList::kKishu, lists, faults);
  ASSERT_EQ(kishu.size(), 20u);
  ASSERT_TRUE(kishu[0]);
  EXPECT_EQ(kishu[0]->cells[0], kishu[0]->name);
  // Jockey counts are four characters wide, horse counts three.
  EXPECT_EQ(kishu[0]->cells[1], "   0");
  EXPECT_TRUE(kishu[0]->sexAge.empty());
  EXPECT_FALSE(MakeOkiniiriRows(OkiniiriList::kChou, lists, faults)[0]);
  // Horses and jockeys without any stored record are an ordinary state and must not be reported.
  EXPECT_FALSE(faults.Any());
}

// A horse whose race index is damaged (cut inside an entry, emptied, a
// folder in its place) shows no counts, and the index comes back as a
// fault; the other horses keep theirs.
TEST_F(OkiniiriRowsTest, AHorseWithADamagedIndexShowsNoCountsAndComesBack) {
  std::string bytes = BlankOkiniiriBytes("001");
  ASSERT_TRUE(AddOkiniiriEntry(bytes, OkiniiriList::kUma, "アオイ", "2019100001", "牝"));
  ASSERT_TRUE(AddOkiniiriEntry(bytes, OkiniiriList::kUma, "イブキ", "2019100002", "牡"));
  const OkiniiriLists lists = ParseOkiniiri(bytes);
  // Both horses are stored, but neither gets an index here. Only the first horse's index is
  // damaged below, so the second one shows what an absent index gives.
  test::Store(RecordBuilder("UM", '1').Set(UM::KettoNum, "2019100001").SetZen(UM::Bamei, "アオイ").Build());
  test::Store(RecordBuilder("UM", '1').Set(UM::KettoNum, "2019100002").SetZen(UM::Bamei, "イブキ").Build());
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, "2019100001");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  // The order matters: the folder case removes the file left by the case before it, and no file
  // could be written to the path once a folder stands there.
  const struct Case {
    const char* name;
    const char* bytes;  // nullptr: a folder
  } cases[] = {{"cut inside its first entry", "20240526050201"}, {"emptied", ""}, {"a folder in its place", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.bytes) {
      ASSERT_TRUE(sys::WriteWholeFile(path, c.bytes));
    } else {
      ASSERT_TRUE(sys::DeleteFile(path));
      ASSERT_TRUE(sys::CreateDir(path));
    }
    // Collected afresh for each case, since a fault left from an earlier one would satisfy the
    // check on the path.
    StoreFaults faults;
    const OkiniiriRows uma = MakeOkiniiriRows(OkiniiriList::kUma, lists, faults);
    ASSERT_TRUE(uma[0] && uma[1]);
    // Blank cells tell unknown counts from real zeros: the two cells join to two spaces here, and
    // to "  0  0" for the healthy horse.
    EXPECT_EQ(uma[0]->cells[1] + uma[0]->cells[2], "  ");
    EXPECT_EQ(uma[1]->cells[1] + uma[1]->cells[2], "  0  0");
    EXPECT_NE(faults.Text().find(path), std::string::npos) << faults.Text();
  }
}

TEST_F(OkiniiriRowsTest, TheFileIsMadeWhenMissingAndItsFailuresAreFaults) {
  std::string bytes;
  // A missing file is no failure: the read hands back the blank bytes and also leaves them on
  // disk, which the next two checks compare.
  ASSERT_FALSE(ReadOkiniiriFile(bytes).Failed());
  EXPECT_EQ(bytes, BlankOkiniiriBytes("001"));
  EXPECT_EQ(sys::ReadWholeFile(OkiniiriFilePath(YosouDir)).value_or(""), bytes);

  ASSERT_TRUE(AddOkiniiriEntry(bytes, OkiniiriList::kChou, "矢島", "01088", ""));
  ASSERT_FALSE(WriteOkiniiri(bytes).Failed());
  std::string again;
  ASSERT_FALSE(ReadOkiniiriFile(again).Failed());
  EXPECT_EQ(again, bytes);

  {
    // The injected error lives only as long as this block. A file that cannot be opened must come
    // back as a read fault and not be taken for a missing one, which would be made anew as blank.
    test::OpenFault unreadable(test::ReadingFrom(OkiniiriFilePath(YosouDir)), EACCES);
    const FileFault fault = ReadOkiniiriFile(again);
    EXPECT_EQ(fault.kind, FileFault::Kind::kRead);
    EXPECT_EQ(fault.error, EACCES);
  }
  {
    const std::string path = OkiniiriFilePath(YosouDir);
    // The error is set for files created in the folder, yet the fault has to name the favourites
    // file itself.
    test::OpenFault full(test::CreatingIn(path.substr(0, path.rfind('/'))), ENOSPC);
    const FileFault fault = WriteOkiniiri(BlankOkiniiriBytes("001"));
    EXPECT_EQ(fault.kind, FileFault::Kind::kWrite);
    EXPECT_EQ(fault.path, path);
  }
  // The file still holds the trainer added above, so neither the failed read nor the failed write
  // of blank bytes has replaced it.
  EXPECT_EQ(sys::ReadWholeFile(OkiniiriFilePath(YosouDir)).value_or(""), bytes);
}

}  // namespace
}  // namespace tavrin
