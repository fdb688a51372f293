// The races of the open race's course collected from a small store, and the
// statistics over them.
#include "racecard/course_races.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dates.h"
#include "core/folders.h"
#include "core/wait_form.h"
#include "racecard/course_stats.h"
#include "racecard/race_card_state.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_files.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"

namespace tavrin {
namespace {

std::string Key(const std::string& date, int race) {
  return date + "050208" + std::to_string(race / 10) + std::to_string(race % 10);
}

std::string Race(const std::string& date, int race, char kind, int starters) {
  return RecordBuilder("RA", kind)
      .Set(RA::RaceKey, Key(date, race))
      .Set(RA::Kyori, 1600)
      .Set(RA::TrackCD, "11")
      .Set(RA::TorokuTosu, starters)
      .Set(RA::SyussoTosu, starters)
      .Build();
}

std::string Runner(const std::string& key, int umaban, int chaku) {
  return RecordBuilder("SE", '7')
      .Set(SE::RaceKey, key)
      .Set(SE::Umaban, umaban)
      .Set(SE::KakuteiJyuni, chaku)
      .Build();
}

std::string Payout(const std::string& key) {
  return RecordBuilder("HR", '2').Set(HR::RaceKey, key).Set(HR::PayTansyoPay.At(1), 340).Build();
}

// Saturday 25 May 2024; the open race is race 11 at 東京 that day, turf 1600.
// The store holds it, a race of 18 May whose runners name no winner, and a
// race of 1 April, more than the day search's reach before 18 May.
class CourseRacesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Clock = [] { return ClockTime{2024, 5, 25, 10, 0, 0, 0}; };
    UpdateNowStamp();
    RaceHiduke = "20240525";
    RaceNumStr = "11";
    OpenRaceKey = Key("20240525", 11);
    RaceJyoCD = "05";
    RaceKeibajouName = "東京";
    RaceTrackCD = "11";
    RaceKyori = 1600;
    RaceShibaDa = "芝";
    Write("RA", "20240525", Race("20240525", 11, '2', 16) + Race("20240525", 12, '2', 16));
    Write("RA", "20240518", Race("20240518", 10, '7', 3));
    const std::string key = Key("20240518", 10);
    Write("SE", "20240518", Runner(key, 1, 2) + Runner(key, 2, 3) + Runner(key, 3, 4));
    Write("HR", "20240518", Payout(key));
    Write("RA", "20240401", Race("20240401", 9, '7', 3));
    Write("HR", "20240401", Payout(Key("20240401", 9)));
  }

  void Write(const std::string& type, const std::string& date, const std::string& bytes) {
    const std::string folder = JraDataDir + "/" + date.substr(0, 4) + "/" + type;
    ASSERT_TRUE(sys::ForceDirectories(folder));
    ASSERT_TRUE(sys::WriteWholeFile(folder + "/" + type + date + ".dat", bytes));
  }
};

TEST_F(CourseRacesTest, ASearchThatGivesUpBeforeThePeriodsStartSaysSo) {
  WaitScope wait("");
  const CourseScan scan = CollectCourseRaces(1);  // 最近１年
  ASSERT_EQ(CourseRaces.size(), 2u);
  EXPECT_EQ(CourseRaces[0].key, OpenRaceKey);  // later races of the day left out
  EXPECT_FALSE(CourseRaces[0].HasResults());
  EXPECT_EQ(CourseRaces[1].key, Key("20240518", 10));
  EXPECT_EQ(scan.newest, "20240525");
  EXPECT_EQ(scan.oldest, "20240518");
  EXPECT_TRUE(scan.cutShort);
}

TEST_F(CourseRacesTest, ARaceWithoutARecordedWinnerCountsNoFirstPlace) {
  WaitScope wait("");
  EXPECT_FALSE(CollectCourseRaces(1).faults.Any());
  ASSERT_EQ(CourseRaces.size(), 2u);
  const CourseRace& r = CourseRaces[1];
  EXPECT_TRUE(r.HasResults());
  EXPECT_EQ(r.placed[0], "00");
  EXPECT_EQ(r.placed[2], "01");
  EXPECT_EQ(r.placed[4], "02");
  const CourseStats st = ComputeCourseStats(CourseRaces, 0);
  for (size_t u = 0; u < st.gates.size(); ++u) EXPECT_EQ(st.gates[u].first, 0) << "number " << u;
  EXPECT_EQ(st.gates[1].second, 1);
  EXPECT_EQ(st.gates[2].third, 1);
  EXPECT_EQ(st.gates[3].other, 1);
}

// A list built again keeps nothing of the last that has changed since: a
// race's results imported, or another course opened.
TEST_F(CourseRacesTest, AListBuiltAgainFollowsTheStoreAndTheOpenRace) {
  WaitScope wait("");
  EXPECT_FALSE(CollectCourseRaces(1).faults.Any());
  ASSERT_EQ(CourseRaces.size(), 2u);
  ASSERT_EQ(CourseRaces[1].placed[0], "00");

  // The winner of 18 May arrives with a corrected runner file.
  const std::string key = Key("20240518", 10);
  Write("SE", "20240518", Runner(key, 1, 2) + Runner(key, 2, 3) + Runner(key, 3, 1));
  ++StoreGeneration;
  EXPECT_FALSE(CollectCourseRaces(1).faults.Any());
  ASSERT_EQ(CourseRaces.size(), 2u);
  EXPECT_EQ(CourseRaces[1].placed[0], "03");

  // The open race is now a 2000 m race: none of the stored races is of its course.
  RaceKyori = 2000;
  EXPECT_FALSE(CollectCourseRaces(1).faults.Any());
  EXPECT_TRUE(CourseRaces.empty());
}

// A race of the course that a damaged file of its day touches is left out
// of the list and its figures (never a race without its results or
// payouts shown as if it had none), and the damage comes back for the
// window to tell; a race file that lost races is told too, as the course's
// races may be among them. The other races stay.
TEST_F(CourseRacesTest, ARaceADamagedDayFileTouchesIsLeftOutAndTold) {
  const std::string key = Key("20240518", 10);
  struct Case {
    const char* name;
    const char* type;
    std::string bytes;  // "folder": a folder in the file's place
    bool listed;        // the race of 18 May stays
  } cases[] = {
      {"the runner file cut at a record's end", "SE", Runner(key, 1, 2) + Runner(key, 2, 3), false},
      {"the payout file emptied", "HR", "", false},
      {"a folder in the runner file's place", "SE", "folder", false},
      {"the race file cut before a race whose runners are stored", "RA", Race("20240518", 10, '7', 3), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = DayFilePath(JraDataDir, c.type, "20240518", "05");
    const std::string before = *sys::ReadWholeFile(path);
    if (std::string(c.type) == "RA" && c.listed) {
      // Race 12's runners stay in the runner file, its race record gone.
      const std::string runners = DayFilePath(JraDataDir, "SE", "20240518", "05");
      Write("SE", "20240518", *sys::ReadWholeFile(runners) + Runner(Key("20240518", 12), 1, 1));
    }
    ASSERT_TRUE(sys::DeleteFile(path));
    if (c.bytes == "folder") {
      ASSERT_TRUE(sys::ForceDirectories(path));
    } else {
      Write(c.type, "20240518", c.bytes);
    }
    ++StoreGeneration;
    WaitScope wait("");
    const CourseScan scan = CollectCourseRaces(1);
    ASSERT_EQ(CourseRaces.size(), c.listed ? 2u : 1u) << scan.faults.Text();
    EXPECT_EQ(CourseRaces[0].key, OpenRaceKey);
    ASSERT_EQ(scan.faults.Files().size(), 1u) << scan.faults.Text();
    EXPECT_EQ(scan.faults.Files().front().path, path);
    // The store as it was, for the next case.
    if (sys::DirectoryExists(path)) {
      ASSERT_TRUE(sys::RemoveDir(path));
    } else {
      ASSERT_TRUE(sys::DeleteFile(path));
    }
    Write(c.type, "20240518", before);
    if (std::string(c.type) == "RA" && c.listed) {
      const std::string runners = DayFilePath(JraDataDir, "SE", "20240518", "05");
      const std::string held = *sys::ReadWholeFile(runners);
      ASSERT_TRUE(sys::WriteWholeFile(runners, held.substr(0, held.size() - SE::kLength)));
    }
  }
}

}  // namespace
}  // namespace tavrin
