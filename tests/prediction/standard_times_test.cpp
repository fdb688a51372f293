// The stages of a standard-time lookup over hand-written tables: the day and
// its neighbours, older days, other goings, the other table of a
// racecourse, and the earlier meeting.
#include "core/race_key.h"
#include "prediction/standard_times.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "tests/prediction/kijun_store.h"

namespace tavrin {
namespace {

using test::DayLine;

// A race of meeting 02, day 03 at racecourse 05 on 9 March 2024.
constexpr char kKey[] = "2024030905020311";
// The requested day without any data. Put in front of an older day's line, it leaves the first
// stage of the lookup empty-handed, so the result has to come from the older day.
const std::string kZeros = DayLine("03", "20240309", {});

class StandardTimesTest : public test::KijunStoreTest {};

// A cell holds one digit for the number of races, then four digits of time in hundredths of a
// second: "13227" is one race at 32.27 s, which the lookup returns as 3230. The turf cells come
// first, 良, 稍 and 重 in that order; dirt 良 and 稍 are the fifth and sixth cells. Neighbouring days
// are weighted by race count: (3300 + 2 × 3280) / 3 = 3286.67, rounded to 3290.
TEST_F(StandardTimesTest, TheDayAndItsNeighboursThenOlderDaysThenOtherGoings) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // day lines of the meeting's table
    const char* surface;
    const char* going;
    // In hundredths of a second, with 0 for no standard found. Corrections add up: turf 良 at 3300,
    // asked for 不, gives 3300 + 40 − 20 = 3320.
    std::int32_t standard;
  } cases[] = {
      {"own day's cell alone, rounded to tenths", {DayLine("03", "20240309", {"13227"})}, "芝", "良", 3230},
      {"the neighbours within 2 days weigh by their races",
       {DayLine("03", "20240309", {"13300"}), DayLine("05", "20240311", {"23280"})}, "芝", "良", 3290},
      {"dirt reads the dirt columns",
       {DayLine("03", "20240309", {"13300", "", "", "", "13500"})}, "ダ", "良", 3500},
      {"an older day on 良 gives its value less 0.3 s",
       {kZeros, DayLine("01", "20240302", {"13227"})}, "芝", "良", 3200},
      {"an older day on 稍 less 0.1 s, then 0.2 s for the going",
       {kZeros, DayLine("01", "20240302", {"", "13227"})}, "芝", "稍", 3200},
      {"older days: the nearest with data",
       {kZeros, DayLine("01", "20240302", {"13227"}), DayLine("02", "20240305", {"13400"})}, "芝", "良", 3370},
      {"不 on turf from 良 within 2 days: +0.4 s, −0.2 s",
       {DayLine("03", "20240309", {"13300"})}, "芝", "不", 3320},
      {"良 on dirt from 稍 within 2 days: +0.1 s", {DayLine("03", "20240309", {"", "", "", "", "", "13630"})},
       "ダ", "良", 3640},
      {"重 on dirt from 良: −0.4 s, −0.2 s", {DayLine("03", "20240309", {"", "", "", "", "13630"})}, "ダ", "重",
       3570},
      {"another going of an older day: −0.4 s from 重 for 良",
       {kZeros, DayLine("01", "20240301", {"", "", "13300"})}, "芝", "良", 3260},
      {"any other going text reads 良", {DayLine("03", "20240309", {"13227"})}, "芝", "　", 3230},
      {"a later day 3 days on is no neighbour", {kZeros, DayLine("04", "20240312", {"13227"})}, "芝", "良", 0},
      {"34 days back is too old", {kZeros, DayLine("01", "20240204", {"13227"})}, "芝", "良", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case writes the same meeting's table again, headed by the line "100", so the lookup
    // sees the day lines of this case alone.
    std::vector<std::string> lines{"100"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    WriteTable("20240309", "05", "02", false, lines);
    EXPECT_EQ(GetStandardTime(kKey, c.surface, "11", c.going, faults_), c.standard);
    // A lookup that added nothing leaves the table as it was.
    EXPECT_EQ(TableLines("20240309", "05", "02"), lines);
  }
}

// The shift is 30 hundredths either way: from a table of 3300, an inner race reading the plain
// table gets 3330, and an outer race reading the inner table gets 3270.
TEST_F(StandardTimesTest, TheOtherTableOfARacecourseStandsInShifted) {
  const std::vector<std::string> table{"100", DayLine("03", "20240309", {"13300"})};
  struct Case {
    const char* name;
    const char* jyo;
    const char* track;
    bool innerTable;  // the table written; the other has no file
    std::int32_t standard;
  } cases[] = {
      {"inner race from the plain table: +0.3 s", "08", "17", false, 3330},
      {"outer race from the inner table: −0.3 s", "08", "18", true, 3270},
      {"outer race from its own table", "08", "18", false, 3300},
      {"inner race from its own table", "09", "11", true, 3300},
      {"straight race at 04 reads the plain table", "04", "10", false, 3300},
      {"inner race at 04 from the plain table", "04", "11", false, 3330},
      {"straight race at 08 has no table of its own: −0.3 s", "08", "10", false, 3270},
      {"elsewhere one table for every track", "05", "17", false, 3300},
      {"elsewhere an inner table is never read", "05", "17", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table of the case before has to be gone. Otherwise the second case would find the plain
    // table of the first and return 3300 unshifted instead of 3270.
    ClearYear("2024");
    WriteTable("20240309", c.jyo, "02", c.innerTable, table);
    // Date and racecourse, then meeting 02, day 03 and race 11, so the key points at the day line
    // written above.
    const std::string key = std::string("20240309") + c.jyo + "020311";
    EXPECT_EQ(GetStandardTime(key, "芝", c.track, "良", faults_), c.standard);
  }
}

TEST_F(StandardTimesTest, NoStandardForJumpRacesOtherRacecoursesAndBrokenKeys) {
  // Both tables exist for this meeting, so a 0 below for racecourse 05 cannot come from a table
  // that was not written.
  WriteTable("20240309", "05", "02", false, {"100", DayLine("03", "20240309", {"13300"})});
  WriteTable("20240309", "05", "02", true, {"100", DayLine("03", "20240309", {"13300"})});
  // The control: the same key does find a standard on turf. Without it the zeros that follow would
  // prove nothing, hence the ASSERT.
  ASSERT_EQ(GetStandardTime(kKey, "芝", "11", "良", faults_), 3300);
  EXPECT_EQ(GetStandardTime(kKey, "障", "51", "良", faults_), 0);
  EXPECT_EQ(GetStandardTime("2024030930020311", "芝", "11", "良", faults_), 0) << "local racecourse";
  EXPECT_EQ(GetStandardTime("2024030900020311", "芝", "11", "良", faults_), 0);
  EXPECT_EQ(GetStandardTime("2024030911020311", "芝", "11", "良", faults_), 0);
  // The meeting reads "0/". The slash comes directly before '0' in the character set, so this key
  // is one step outside the digits.
  EXPECT_EQ(GetStandardTime("20240309050/0311", "芝", "11", "良", faults_), 0);
  // The key ends after the racecourse, with no meeting, day or race.
  EXPECT_EQ(GetStandardTime("2024030905", "芝", "11", "良", faults_), 0);
  // A direct request for the inner table of a racecourse that has one table for every track gives
  // 0, even though such a file was written above.
  EXPECT_EQ(GetDayStandardTime("20240309", "05", "02", "芝", "良", KijunVariant::kInner, faults_), 0);
  EXPECT_EQ(GetDayStandardTime("20240309", "08", "02", "芝", "良", KijunVariant::kStraight, faults_), 0);
}

// Race days written into the store: a race of racecourse jyo, meeting kaiji.
class EarlierMeetingTest : public StandardTimesTest {
 protected:
  // The key closes with day 01 and race 01 whatever the date is, so the day number here need not
  // agree with the day lines of the meeting's table.
  static void RaceDay(const std::string& date, const std::string& jyo, const std::string& kaiji) {
    Store({RecordBuilder("RA", '7').Set(RA::RaceKey, date + jyo + kaiji + "0101").Build()});
  }
  // The meeting of key has a day line without data.
  static void NoDataOn(const std::string& key) {
    // The table is written with a line for the requested day but no cells, so the request gets
    // past its own meeting and on to the search through earlier ones.
    const RaceKey race(key);
    WriteTable(race.Hiduke(), race.JyoCD(), race.Kaiji(), false, {"100", DayLine(race.Nichiji(), race.Hiduke(), {})});
  }
};

TEST_F(EarlierMeetingTest, TheLatestEarlierMeetingOfTheRacecourseGivesItsMeanLess03Seconds) {
  NoDataOn("2024030906020301");
  RaceDay("20240303", "05", "01");  // another racecourse
  RaceDay("20240225", "06", "01");
  // Only 25 February is stored as a race day, yet the line of 24 February counts in the mean too:
  // the whole table of the meeting found is used. The later day alone would give 3300 − 30 = 3270,
  // not 3290.
  WriteTable("20240225", "06", "01", false,
             {"100", DayLine("02", "20240225", {"13300"}), DayLine("01", "20240224", {"23330"})});
  // (3300 + 2 × 3330) div 3 = 3320: 332 tenths, less 0.3 s.
  EXPECT_EQ(GetStandardTime("2024030906020301", "芝", "11", "良", faults_), 3290);
  // On another going its first column with data, adjusted: 332 + 0.2 s for 重, −0.1 s, −0.2 s.
  EXPECT_EQ(GetStandardTime("2024030906020301", "芝", "11", "重", faults_), 3310);
}

// An earlier meeting that is found gives 3300 − 30 = 3270. From 9 March 2024, 10 March 2023 lies
// 365 days back and is still in reach, while 9 March lies 366 days back and is not. The racecourse
// cases lie only 15 and 18 days back, so their zeros come from the racecourse's own limit and not
// from age; the other racecourse on the same dates shows this.
TEST_F(EarlierMeetingTest, TheSearchEndsAYearBackAndAtTheRebuiltRacecourses) {
  struct Case {
    const char* name;
    const char* key;      // the request, whose meeting has no data
    const char* earlier;  // a race day of an earlier meeting with data
    std::int32_t standard;
  } cases[] = {
      {"a year back to the day is too far", "2024030906020301", "20230309", 0},
      {"a day less is not", "2024030906020301", "20230310", 3270},
      {"05 from 2003 finds nothing in 2002", "2003011205010101", "20021228", 0},
      {"06 finds 2002", "2003011206010101", "20021228", 3270},
      {"07 from 2012 finds nothing in 2011", "2012011207010101", "20111225", 0},
      {"05 finds 2011", "2012011205010101", "20111225", 3270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    // Race days left by an earlier case could be met by the search of this one. The overload with
    // an error code does not throw if the removal fails.
    std::filesystem::remove_all(JraDataDir, ignored);
    const std::string key = c.key;
    const std::string jyo = RaceKey(key).JyoCD();
    NoDataOn(key);
    // Race days of another racecourse in between, as the search steps
    // from race day to race day.
    for (int back = 20;; back += 20) {
      const std::string date = DateMinusDays(RaceKey(key).Hiduke(), back);
      // Dates written as year, month and day compare as text in time order. The 2024 cases get 18
      // race days in between, 20 to 360 days back; in the other cases the first step already
      // passes the earlier date and none is stored.
      if (date <= c.earlier) break;
      RaceDay(date, "10", "01");
    }
    // Stored for the requested racecourse itself, under meeting 05, which the table below must
    // match for its data to be found.
    RaceDay(c.earlier, jyo, "05");
    WriteTable(c.earlier, jyo, "05", false, {"100", DayLine("08", c.earlier, {"13300"})});
    EXPECT_EQ(GetStandardTime(key, "芝", "17", "良", faults_), c.standard);
  }
}

}  // namespace
}  // namespace tavrin
