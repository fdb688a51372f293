// The home tab's watch lists as shown: the name of a row's cell, the
// message of a cut list, and the race a coming entry opens.
#include "home/neraiuma_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

TEST(NeraiumaLists, TheNameOfARowIsItsCellsFirst18BytesOrThoseInsideTheBrackets) {
  struct Case {
    const char* name;
    std::string cell;
    bool stopped;
    std::string expected;
  };
  const Case cases[] = {
      {"watched", "スターフフ 牝３", false, "スターフフ 牝３　"},
      {"stopped", "(スターフフ 牝３)", true, "スターフフ 牝３)　"},
      {"a long name cut whole", "アイウエオカキクケコ", false, "アイウエオカキクケ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NeraiumaRowName(c.cell, c.stopped), c.expected);
  }
}

TEST(NeraiumaLists, ACutListIsToldWithTheRowsItShows) {
  NeraiumaLists lists;
  EXPECT_TRUE(NeraiumaCutMessage(lists).empty());
  lists.kon.cut = true;
  EXPECT_EQ(NeraiumaCutMessage(lists),
            (std::vector<std::string>{"狙い馬が多すぎるため、一覧には", "最初の648頭までを表示しています。"}));
  lists.main.cut = true;
  EXPECT_EQ(NeraiumaCutMessage(lists)[1], "最初の10000頭までを表示しています。");
}

TEST(NeraiumaLists, AnEntrysRaceLiesWhereTheDaysLoadPutsItsRacecourse) {
  sys::test::TempDir dir;
  JraDataDir = dir.Path("JraData");
  const std::string date = "20261122";
  const std::string path = DayFilePath(JraDataDir, "RA", date, "01");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  StoreFaults faults;
  // No race file: the first venue.
  std::optional<EntryRace> race = FindEntryRace("2026112208070112", faults);
  ASSERT_TRUE(race);
  EXPECT_FALSE(faults.Any());
  EXPECT_EQ(race->date, date);
  EXPECT_EQ(race->venue, 1);
  EXPECT_EQ(race->race, 12);

  // A damaged race file is a fault: one cut inside a record, and one
  // missing beside the day's runner records.
  ASSERT_TRUE(sys::WriteWholeFile(path, "RA7 cut short"));
  race = FindEntryRace("2026112208070112", faults);
  EXPECT_FALSE(race);
  EXPECT_NE(faults.Text().find(path), std::string::npos);
  ASSERT_TRUE(sys::DeleteFile(path));
  const std::string runners = DayFilePath(JraDataDir, "SE", date, "01");
  ASSERT_TRUE(sys::ForceDirectories(runners.substr(0, runners.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(runners, RecordBuilder("SE", '2').Set(SE::RaceKey, "2026112208070112").Build()));
  StoreFaults missing;
  EXPECT_FALSE(FindEntryRace("2026112208070112", missing));
  EXPECT_NE(missing.Text().find(path), std::string::npos);
  ResetFolderGlobals();
}

}  // namespace
}  // namespace tavrin
