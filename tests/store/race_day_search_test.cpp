// The search for the nearest race day before or after a date, over a small
// store of central race files.
#include "store/race_day_search.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dates.h"
#include "core/folders.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "sys/bytes_read.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"

namespace tavrin {
namespace {

// A race of racecourse jyo, meeting kaiji, with data kind kind.
std::string Race(const char* jyo, int kaiji, char kind) {
  return RecordBuilder("RA", kind).Set(RA::JyoCD, jyo).Set(RA::Kaiji, kaiji).Build();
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
    Day("20240430", Race("09", 1, '7'));
    Day("20240501", Race("09", 1, '7'));
    Day("20240520", Race("05", 2, '7').substr(0, 500));
    Day("20240525", Race("05", 2, '0') + Race("08", 3, '2'));
    Day("20240526", Race("08", 3, '9') + Race("05", 2, '7'));
    Day("20240228", Race("06", 1, '7'));
    Day("20240229", Race("06", 1, '7'));
    Day("20230228", Race("06", 1, '7'));
  }

  void Day(const std::string& date, const std::string& bytes) {
    const std::string folder = JraDataDir + "/" + date.substr(0, 4) + "/RA";
    ASSERT_TRUE(sys::ForceDirectories(folder));
    ASSERT_TRUE(sys::WriteWholeFile(folder + "/RA" + date + ".dat", bytes));
  }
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
    EXPECT_EQ(FindPrevRaceDay(c.date, c.jyo, c.meeting), c.found);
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
      {"race file cut short holds no race", "20240519", "05", true, "20240526"},
      {"over the month end", "20240429", "09", false, "20240430"},
      {"over February 29", "20240227", "06", false, "20240228"},
      {"nothing within 26 days", "20240301", "06", false, ""},
      {"date not a number", "abc", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindNextRaceDay(c.date, c.jyo, "", c.allowFuture), c.found);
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
    EXPECT_EQ(RaceDayMeeting(c.date, c.jyo), c.meeting);
  }
}

TEST_F(RaceDaySearchTest, WhatWasSearchedIsReadAgainOnceTheStoreOrItsFolderChanged) {
  ASSERT_EQ(FindPrevRaceDay("20240430", "09", ""), "");
  ASSERT_EQ(RaceDayMeeting("20240420", "09"), "");
  // Filed by the writer after the search.
  const std::string race = RecordBuilder("RA", '7').Set(RA::RaceKey, "2024042009040101").Build();
  ASSERT_EQ(StoreRecordNow(race), FileResult::kFiled);
  EXPECT_EQ(FindPrevRaceDay("20240430", "09", ""), "20240420");
  EXPECT_EQ(RaceDayMeeting("20240420", "09"), "04");

  // Another store folder holds other days.
  const std::string first = JraDataDir;
  JraDataDir = first + "/other";
  EXPECT_EQ(FindPrevRaceDay("20240527", "", ""), "");
  JraDataDir = first;
  EXPECT_EQ(FindPrevRaceDay("20240527", "", ""), "20240526");
}

// A day's race file is read once while the store stays: searches over the
// days already looked at read nothing, whichever filter they take.
TEST_F(RaceDaySearchTest, ADayFileTheSearchReadIsNotReadAgain) {
  ASSERT_EQ(FindPrevRaceDay("20240526", "08", ""), "20240525");
  const std::uint64_t before = sys::FileBytesRead;
  EXPECT_EQ(FindPrevRaceDay("20240526", "08", ""), "20240525");
  EXPECT_EQ(FindPrevRaceDay("20240526", "", ""), "20240525");
  EXPECT_EQ(RaceDayMeeting("20240525", "08"), RaceDayMeeting("20240525", "08"));
  EXPECT_EQ(sys::FileBytesRead, before);
}

}  // namespace
}  // namespace tavrin
