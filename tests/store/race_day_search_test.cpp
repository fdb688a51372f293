// The search for the nearest race day before or after a date, over a small
// store of central race files.
#include "store/race_day_paths.h"
#include "store/race_day_search.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "core/dates.h"
#include "core/folders.h"
#include "store/day_files.h"
#include "store/file_memory.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/record_writer.h"
#include "store/store_catalogue.h"
#include "store/store_layout.h"
#include "sys/bytes_read.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/file_memory_routes.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// Race 1 of date at racecourse jyo, meeting kaiji, with data kind kind.
std::string Race(const std::string& date, const char* jyo, int kaiji, char kind) {
  const std::string meeting = (kaiji < 10 ? "0" : "") + std::to_string(kaiji);
  return RecordBuilder("RA", kind).Set(RA::RaceKey, date + jyo + meeting + "0101").Build();
}

// A started program on Saturday 25 May 2024 whose store holds these days:
//   20240430, 20240501  racecourse 09
//   20240520            a race of 05 cut short
//   20240525            08 (meeting 3); 05 deleted
//   20240526            05 (meeting 2); 08 cancelled
//   20240228, 20240229  06;  20230228  06
class RaceDaySearchTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Clock = [] { return ClockTime{2024, 5, 25, 10, 0, 0, 0}; };
    UpdateNowStamp();
    Day("20240430", Race("20240430", "09", 1, '7'));
    Day("20240501", Race("20240501", "09", 1, '7'));
    Day("20240520", Race("20240520", "05", 2, '7').substr(0, 500));
    Day("20240525", Race("20240525", "05", 2, '0') + Race("20240525", "08", 3, '2'));
    Day("20240526", Race("20240526", "08", 3, '9') + Race("20240526", "05", 2, '7'));
    Day("20240228", Race("20240228", "06", 1, '7'));
    Day("20240229", Race("20240229", "06", 1, '7'));
    Day("20230228", Race("20230228", "06", 1, '7'));
  }

  // The race file of date with bytes, unknown to the store's catalogue
  // (as in a store made before it), or settled in it when catalogued.
  static void Day(const std::string& date, const std::string& bytes, bool catalogued = false) {
    const std::string path = RaceFile(date);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
    if (catalogued) {
      ASSERT_TRUE(Settle({{path, bytes.size(), Crc32(bytes)}}));
    }
  }

  static std::string RaceFile(const std::string& date) { return DayFilePath(JraDataDir, "RA", date, "01"); }

  // What the searches met of race files they could not read.
  StoreFaults faults_;
};

TEST_F(RaceDaySearchTest, PrevFindsTheLatestEarlierDayOfTheFilter) {
  struct Case {
    const char* name;
    const char* date;
    const char* jyo;
    const char* meeting;
    const char* found;
  } cases[] = {
      {"any racecourse", "20240527", "", "", "20240526"},
      {"the date itself is not looked at", "20240526", "", "", "20240525"},
      {"only race of 08 that day was cancelled", "20240527", "08", "", "20240525"},
      {"deleted race is no race day", "20240526", "05", "", ""},
      {"meeting: its first 2 characters", "20240527", "05", "02xx", "20240526"},
      {"meeting of another number", "20240527", "05", "03", ""},
      {"26th day back is looked at", "20240527", "09", "", "20240501"},
      {"27th day back is not", "20240528", "09", "", ""},
      {"February 29 of a year divisible by 4", "20240301", "06", "", "20240229"},
      {"February 28 in other years", "20230301", "06", "", "20230228"},
      {"date 0", "00000000", "", "", ""},
      {"date not a number", "2024052x", "", "", ""},
      {"no date", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindPrevRaceDay(c.date, c.jyo, c.meeting, faults_), c.found);
  }
}

TEST_F(RaceDaySearchTest, NextFindsTheEarliestLaterDayAndStopsAfterTodayUnlessAllowed) {
  struct Case {
    const char* name;
    const char* date;
    const char* jyo;
    bool allowFuture;
    const char* found;
  } cases[] = {
      {"today is looked at", "20240524", "08", false, "20240525"},
      {"tomorrow is not", "20240524", "05", false, ""},
      {"tomorrow when allowed", "20240524", "05", true, "20240526"},
      {"a race file cut short is passed", "20240519", "05", true, "20240526"},
      {"over the month end", "20240429", "09", false, "20240430"},
      {"over February 29", "20240227", "06", false, "20240228"},
      {"nothing within 26 days", "20240301", "06", false, ""},
      {"date not a number", "abc", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindNextRaceDay(c.date, c.jyo, "", c.allowFuture, faults_), c.found);
  }
}

TEST_F(RaceDaySearchTest, MeetingOfARacecourseIsItsFirstRaceThatIsNotDeleted) {
  struct Case {
    const char* name;
    const char* date;
    const char* jyo;
    const char* meeting;
  } cases[] = {
      {"live race", "20240525", "08", "03"},
      {"a cancelled race counts", "20240526", "08", "03"},
      {"a deleted race does not", "20240525", "05", ""},
      {"another racecourse's day", "20240501", "05", ""},
      {"no race file", "20240502", "09", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RaceDayMeeting(c.date, c.jyo, faults_), c.meeting);
  }
}

TEST_F(RaceDaySearchTest, WhatWasSearchedIsReadAgainOnceTheStoreOrItsFolderChanged) {
  ASSERT_EQ(FindPrevRaceDay("20240430", "09", "", faults_), "");
  ASSERT_EQ(RaceDayMeeting("20240420", "09", faults_), "");
  // Filed by the writer after the search.
  const std::string race = RecordBuilder("RA", '7').Set(RA::RaceKey, "2024042009040101").Build();
  ASSERT_EQ(StoreRecordNow(race), FileResult::kFiled);
  EXPECT_EQ(FindPrevRaceDay("20240430", "09", "", faults_), "20240420");
  EXPECT_EQ(RaceDayMeeting("20240420", "09", faults_), "04");

  // Another store folder holds other days.
  const std::string first = JraDataDir;
  JraDataDir = first + "/other";
  EXPECT_EQ(FindPrevRaceDay("20240527", "", "", faults_), "");
  JraDataDir = first;
  EXPECT_EQ(FindPrevRaceDay("20240527", "", "", faults_), "20240526");
}

// A day's race file is read once while the store stays: searches over the
// days already looked at read nothing, whichever filter they take.
TEST_F(RaceDaySearchTest, ADayFileTheSearchReadIsNotReadAgain) {
  ASSERT_EQ(FindPrevRaceDay("20240526", "08", "", faults_), "20240525");
  const std::uint64_t before = sys::FileBytesRead;
  EXPECT_EQ(FindPrevRaceDay("20240526", "08", "", faults_), "20240525");
  EXPECT_EQ(FindPrevRaceDay("20240526", "", "", faults_), "20240525");
  EXPECT_EQ(RaceDayMeeting("20240525", "08", faults_), RaceDayMeeting("20240525", "08", faults_));
  EXPECT_EQ(sys::FileBytesRead, before);
}

// A race file that cannot be read as the store wrote it is named with its
// day, and the walk goes on past it: an emptied file once made its day no
// race day without a word (a week's figures short, watched horses'
// runs gone), and a pipe or a link to /dev/zero in its place ended every
// walk there (an analysis showed 9 days of 88 as its result). Whether the
// catalogue knows the file or not (a store made before it), it is named.
TEST_F(RaceDaySearchTest, AWalkNamesARaceFileItCannotReadAndGoesPastIt) {
  const sys::test::MemoryLimit memory(rlim_t{1} << 30);  // a device or a grown file read whole fails here
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> damage;
    const char* reason;
  };
  const Case cases[] = {
      {"emptied", [](const std::string& path) { ASSERT_TRUE(sys::WriteWholeFile(path, "")); }, ""},
      {"a FIFO",
       [](const std::string& path) {
         ASSERT_TRUE(sys::DeleteFile(path));
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
       },
       "通常のファイルではありません"},
      {"a link to /dev/zero",
       [](const std::string& path) {
         ASSERT_TRUE(sys::DeleteFile(path));
         ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
       },
       "通常のファイルではありません"},
  };
  const std::string home = JraDataDir;
  int n = 0;
  for (const bool catalogued : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (catalogued ? ", catalogued" : ", unknown to the catalogue"));
      JraDataDir = home + "/walk" + std::to_string(++n);
      // 20240525 racecourse 08; 20240526 (damaged) 05; 20240601 05.
      Day("20240525", Race("20240525", "08", 3, '7'), catalogued);
      Day("20240526", Race("20240526", "05", 2, '7'), catalogued);
      Day("20240601", Race("20240601", "05", 2, '7'), catalogued);
      const std::string damaged = RaceFile("20240526");
      c.damage(damaged);

      StoreFaults back, forth, meeting;
      EXPECT_EQ(FindPrevRaceDay("20240527", "", "", back), "20240525");
      EXPECT_EQ(FindNextRaceDay("20240525", "05", "", true, forth), "20240601");
      EXPECT_EQ(RaceDayMeeting("20240526", "05", meeting), "");
      for (const StoreFaults* faults : {&back, &forth, &meeting}) {
        ASSERT_EQ(faults->Files().size(), 1u) << faults->Text();
        EXPECT_EQ(faults->Files()[0].path, damaged);
        EXPECT_EQ(faults->Files()[0].kind, FileFault::Kind::kDamaged);
        EXPECT_NE(faults->Text().find(c.reason), std::string::npos) << faults->Text();
        EXPECT_EQ(faults->OldestDay(), "20240526");
      }
      // Sound days name nothing.
      StoreFaults none;
      EXPECT_EQ(FindPrevRaceDay("20240526", "", "", none), "20240525");
      EXPECT_FALSE(none.Any()) << none.Text();
    }
  }
}

// A race file of which some races are damaged (a race written twice in a
// file the catalogue does not know) is named, and its whole races still
// make its day a race day.
TEST_F(RaceDaySearchTest, AFileWithADamagedRaceIsNamedAndItsWholeRacesCount) {
  const std::string race05 = RecordBuilder("RA", '7').Set(RA::RaceKey, "2024060105020101").Build();
  const std::string race08 = RecordBuilder("RA", '7').Set(RA::RaceKey, "2024060108030101").Build();
  Day("20240601", race05 + race05 + race08);
  StoreFaults faults;
  EXPECT_EQ(FindPrevRaceDay("20240602", "08", "", faults), "20240601");
  EXPECT_EQ(faults.OldestDay(), "20240601");
  ASSERT_EQ(faults.Files().size(), 1u);
  EXPECT_EQ(faults.Files()[0].path, RaceFile("20240601"));
  StoreFaults again;
  EXPECT_EQ(FindPrevRaceDay("20240602", "05", "", again), "20240526") << "the repeated race is no race";
  EXPECT_EQ(again.Files().size(), 1u);
}

// The walks on both routes by which the store's memory tells that a file
// stands (tests/store/file_memory_routes.h), over stores the catalogue
// vouches for and stores it does not know. Their race files have stood for
// an hour, as a store's do, unless a case changes one.
class RaceDayWalkMemoryTest : public RaceDaySearchTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    RaceDaySearchTest::SetUp();
    route_.emplace(GetParam());
    home_ = JraDataDir;
  }
  void TearDown() override {
    JraDataDir = home_;
    route_.reset();
    RaceDaySearchTest::TearDown();
  }

  // The race file of date with bytes, its modification time an hour back;
  // settled in the catalogue when catalogued.
  static void StoodDay(const std::string& date, const std::string& bytes, bool catalogued) {
    const std::string path = RaceFile(date);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
    const timespec times[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    if (catalogued) {
      ASSERT_TRUE(Settle({{path, bytes.size(), Crc32(bytes)}}));
    }
  }

  std::string home_;
  std::optional<test::FileMemoryRoute> route_;
};

// What a walk asks of a race file (which races of which racecourse,
// meeting and data kind) is kept after the memory drops the files' bytes,
// as a cold computation's memory does: the next walks over the same days
// read no file, in a piece of work or not, and answer as the first did,
// the damage of a file the catalogue does not know named again.
TEST_P(RaceDayWalkMemoryTest, WalksAfterTheMemoryDroppedItsBytesReadNoFile) {
  const std::string race05 = RecordBuilder("RA", '7').Set(RA::RaceKey, "2024060105020101").Build();
  const std::string race08 = RecordBuilder("RA", '7').Set(RA::RaceKey, "2024060108030101").Build();
  struct Case {
    bool catalogued;
    const char* walked;  // what Walk gives
  } cases[] = {
      // The catalogue vouches for a file as the store wrote it.
      {true, "20240525|20240601|20240601|02|"},
      // A race written twice in a file it does not know is no race, and is named.
      {false, "20240525|20240601|20240526|02|20240601"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalogued ? "catalogued" : "unknown to the catalogue");
    JraDataDir = home_ + (c.catalogued ? "/vouched" : "/unknown");
    StoodDay("20240525", Race("20240525", "08", 3, '7') + Race("20240525", "05", 2, '0'), c.catalogued);
    StoodDay("20240526", Race("20240526", "08", 3, '9') + Race("20240526", "05", 2, '7'), c.catalogued);
    StoodDay("20240601", race05 + race05 + race08, c.catalogued);
    // Back for 08, on for 05 over its repeated race, back for 05, the
    // meeting of 05: each with the oldest day the faults name.
    const auto walk = [] {
      StoreFaults faults;
      std::string walked = FindPrevRaceDay("20240527", "08", "", faults) + "|";
      walked += FindNextRaceDay("20240527", "08", "03", true, faults) + "|";
      walked += FindPrevRaceDay("20240602", "05", "", faults) + "|";
      walked += RaceDayMeeting("20240526", "05", faults) + "|";
      return walked + faults.OldestDay();
    };
    EXPECT_EQ(walk(), c.walked);
    DropFileMemoryBytes();
    std::uint64_t before = sys::FileBytesRead;
    EXPECT_EQ(walk(), c.walked);
    EXPECT_EQ(sys::FileBytesRead, before) << "a file read again outside a piece of work";
    {
      const RaceDayFilesHeld work;
      DropFileMemoryBytes();
      before = sys::FileBytesRead;
      EXPECT_EQ(walk(), c.walked);
      EXPECT_EQ(walk(), c.walked);
      EXPECT_EQ(sys::FileBytesRead, before) << "a file read again in a piece of work";
    }
  }
}

// A race file changed after a walk (by the writer, or by a hand that
// leaves the catalogue behind) is seen by the next walk, at the next
// action or the next piece of work, though the memory kept what the file's
// check found and dropped its bytes.
TEST_P(RaceDayWalkMemoryTest, ARaceFileChangedAfterAWalkIsSeenByTheNext) {
  for (const bool catalogued : {true, false}) {
    SCOPED_TRACE(catalogued ? "catalogued" : "unknown to the catalogue");
    JraDataDir = home_ + (catalogued ? "/vouched" : "/unknown");
    StoodDay("20240525", Race("20240525", "08", 3, '7'), catalogued);
    StoreFaults faults;
    ASSERT_EQ(FindPrevRaceDay("20240527", "08", "", faults), "20240525");
    ASSERT_EQ(FindPrevRaceDay("20240527", "05", "", faults), "");
    ASSERT_EQ(RaceDayMeeting("20240525", "08", faults), "03");
    DropFileMemoryBytes();

    // The race of 08 cancelled, one of 05 added.
    StoodDay("20240525", Race("20240525", "08", 3, '9') + Race("20240525", "05", 2, '7'), catalogued);
    EXPECT_EQ(FindPrevRaceDay("20240527", "08", "", faults), "");
    EXPECT_EQ(FindPrevRaceDay("20240527", "05", "", faults), "20240525");
    EXPECT_EQ(RaceDayMeeting("20240525", "05", faults), "02");
    EXPECT_FALSE(faults.Any()) << faults.Text();
    DropFileMemoryBytes();

    // Changed again between two pieces of work: the second sees it.
    {
      const RaceDayFilesHeld work;
      EXPECT_EQ(RaceDayMeeting("20240525", "05", faults), "02");
    }
    StoodDay("20240525", Race("20240525", "05", 4, '7'), catalogued);
    {
      const RaceDayFilesHeld work;
      EXPECT_EQ(RaceDayMeeting("20240525", "05", faults), "04");
      EXPECT_EQ(RaceDayMeeting("20240525", "08", faults), "");
    }

    // Cut short behind the catalogue's back: named, and no race day.
    const std::string cut = Race("20240525", "05", 4, '7').substr(0, 500);
    ASSERT_TRUE(sys::WriteWholeFile(RaceFile("20240525"), cut));
    StoreFaults named;
    EXPECT_EQ(FindPrevRaceDay("20240527", "05", "", named), "");
    EXPECT_EQ(named.OldestDay(), "20240525");
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, RaceDayWalkMemoryTest, test::FileMemoryRoutes(), test::FileMemoryRouteName);

}  // namespace
}  // namespace tavrin
