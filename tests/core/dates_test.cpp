/*
 * Checks calendar arithmetic on dates written as eight digits, the weekday names, the interval
 * between two dates and the time stamp. The date steps return new text, and empty text when the
 * input is no date. CalcInterval instead leaves its results in three globals, and UpdateNowStamp
 * fills a set of globals from Clock, a replaceable function that lets the tests choose the time.
 * Since these globals outlive a test, the fixture resets them before and after each one.
 */
#include "core/dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

class DatesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDateGlobals(); }
  // Clock may still hold a lambda that refers to locals of the finished test, so it must be
  // replaced before anything reads it again.
  void TearDown() override { ResetDateGlobals(); }
};

struct YoubiCase {
  const char* name;
  std::string code;
  std::string kanji;
};

// Code 3 is the holiday, so Monday follows as 4. A text that is not exactly one of the eight
// codes, such as "12" or "1 ", gives a full-width space.
TEST_F(DatesTest, GetYoubiByCodeComparesTheWholeText) {
  const YoubiCase cases[] = {
      {"sat", "1", "土"}, {"sun", "2", "日"},  {"holiday", "3", "祝"}, {"mon", "4", "月"},
      {"tue", "5", "火"}, {"wed", "6", "水"},  {"thu", "7", "木"},     {"fri", "8", "金"},
      {"nine", "9", "　"}, {"zero", "0", "　"}, {"empty", "", "　"},    {"two chars", "12", "　"},
      {"padded", "1 ", "　"},
  };
  for (const YoubiCase& c : cases) EXPECT_EQ(GetYoubiByCode(c.code), c.kanji) << c.name;
}

// Here a bad date gives empty text, not the full-width space of GetYoubiByCode. Month and day are
// checked against the calendar, leap years included.
TEST_F(DatesTest, WeekdayOfDateFollowsTheCalendar) {
  const YoubiCase cases[] = {
      {"a saturday", "20261031", "土"},
      {"a sunday", "20261101", "日"},
      {"the first of january counts with the year before", "20260101", "木"},
      {"29 february of a leap year", "20240229", "木"},
      {"1 march after it", "20240301", "金"},
      {"2000 is a leap year", "20000229", "火"},
      {"1900 is not: 1 march", "19000301", "木"},
      {"29 february of a common year", "20230229", ""},
      {"month 13", "20241301", ""},
      {"day 0", "20241200", ""},
      {"not digits", "2024 1 1", ""},
      {"too short", "2024101", ""},
  };
  for (const YoubiCase& c : cases) EXPECT_EQ(WeekdayOfDate(c.code), c.kanji) << c.name;
}

struct StepCase {
  const char* name;
  std::string date;
  int n;
  std::string expected;
};

// Forty days back from 10 March 2024 are 10 to 29 February, 29 more to 31 January and 1 more to 30
// January. A negative count changes nothing; it does not step forward. The month is not checked:
// the day before the first of month 13 is 31 December.
TEST_F(DatesTest, DateMinusDays) {
  const StepCase cases[] = {
      {"within month", "20240315", 3, "20240312"},
      {"leap february", "20240301", 1, "20240229"},
      {"common february", "20230301", 1, "20230228"},
      {"1900 is a common year", "19000301", 1, "19000228"},
      {"2000 leap", "20000301", 1, "20000229"},
      {"2100 is a common year", "21000301", 1, "21000228"},
      {"30-day month", "20240501", 1, "20240430"},
      {"31-day month", "20240801", 1, "20240731"},
      {"year boundary", "20240101", 1, "20231231"},
      {"across two months", "20240310", 40, "20240130"},
      {"whole leap year", "20250101", 366, "20240101"},
      {"zero", "20240315", 0, "20240315"},
      {"negative", "20240315", -5, "20240315"},
      {"month 13 steps to 12", "20241301", 1, "20241231"},
  };
  for (const StepCase& c : cases) EXPECT_EQ(DateMinusDays(c.date, c.n), c.expected) << c.name;
}

// The 1461 days are three years of 365 and the leap year 2024 with 366. A month 13 counts as 30
// days long and is followed by month 14, not by a new year.
TEST_F(DatesTest, DatePlusDays) {
  const StepCase cases[] = {
      {"within month", "20240312", 3, "20240315"},
      {"into leap day", "20240228", 1, "20240229"},
      {"after leap day", "20240229", 1, "20240301"},
      {"common february", "20230228", 1, "20230301"},
      {"1900 is a common year", "19000228", 1, "19000301"},
      {"2100 is a common year", "21000228", 1, "21000301"},
      {"30-day month", "20240430", 1, "20240501"},
      {"31-day month", "20240130", 1, "20240131"},
      {"year boundary", "20231231", 1, "20240101"},
      {"four years", "20210101", 1461, "20250101"},
      {"zero", "20240315", 0, "20240315"},
      {"negative", "20240315", -1, "20240315"},
      {"month 13 has 30 days", "20241330", 1, "20241401"},
  };
  for (const StepCase& c : cases) EXPECT_EQ(DatePlusDays(c.date, c.n), c.expected) << c.name;
}

// 29 February becomes the 28th unless the target year is a leap year too, as 2024 - 4 = 2020 is.
// Unlike the day steps, this function rejects a day that its month does not have.
TEST_F(DatesTest, SameDayYearsBeforeStartsOnADayThatExists) {
  struct Case {
    const char* name;
    const char* date;
    int years;
    const char* expected;
  };
  const Case cases[] = {
      {"an ordinary day", "20240315", 1, "20230315"},
      {"leap day a year back", "20240229", 1, "20230228"},
      {"leap day three years back", "20240229", 3, "20210228"},
      {"leap day four years back", "20240229", 4, "20200229"},
      {"28 February stays", "20240228", 2, "20220228"},
      {"the last of a month", "20241231", 1, "20231231"},
      {"zero years", "20240229", 0, "20240229"},
      {"not a date", "2024xx29", 1, ""},
      {"a day its month has not", "20230229", 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SameDayYearsBefore(c.date, c.years), c.expected) << c.name;
}

TEST_F(DatesTest, DayStepsUndoEachOtherOverSeveralYears) {
  std::string date = "20221225";
  for (int i = 0; i < 1200; ++i) {
    const std::string next = DatePlusDays(date, 1);
    // With eight digits in the order year, month, day, comparing the texts also compares the
    // dates. ASSERT stops at the first bad day instead of reporting all that follow.
    ASSERT_GT(next, date);
    ASSERT_EQ(DateMinusDays(next, 1), date) << next;
    date = next;
  }
  EXPECT_EQ(date, "20260408");
}

// These texts are too short or have a letter in the year, the month or the day. Month 13 in the
// tests above is all digits and still steps.
TEST_F(DatesTest, DateStepsOfTextThatIsNoDateGiveEmptyText) {
  for (const std::string date : {"", "202403", "2024ab01", "20240x01", "abcd0101"}) {
    EXPECT_EQ(DateMinusDays(date, 1), "") << date;
    EXPECT_EQ(DatePlusDays(date, 1), "") << date;
  }
}

struct IntervalCase {
  const char* name;
  std::string earlier, later;
  int tsuki, chuuShuu, nichi;
};

// For near dates the week count is one below the number of whole weeks: 7 days give 0 and 14 give
// 1. For distant ones it stays 0 and months and days count: 15 January to 10 May gives 3 months
// and 31 - 15 + 10 = 26 days. If the later month comes out before the earlier one, 12 is added
// just once: -2 becomes 10, less 1 for the day not reached, but -16 becomes -4.
TEST_F(DatesTest, CalcInterval) {
  const IntervalCase cases[] = {
      {"same day", "20240301", "20240301", 0, 0, 0},
      {"next week", "20240301", "20240308", 0, 0, 0},
      {"two weeks", "20240301", "20240315", 0, 1, 0},
      {"later day earlier in month", "20240315", "20240310", 0, 0, 0},
      {"next month", "20240125", "20240208", 0, 1, 0},
      {"february counts 28 days", "20240201", "20240301", 0, 3, 0},
      {"over new year", "20231225", "20240108", 0, 1, 0},
      {"two months, 7 weeks", "20240101", "20240301", 0, 7, 0},
      {"two months, 9 weeks", "20240110", "20240320", 2, 9, 7},
      {"two months over new year", "20231201", "20240201", 2, 8, 0},
      {"four months, day not reached", "20230115", "20230510", 3, 0, 26},
      {"four months, day passed", "20230115", "20230520", 4, 0, 5},
      {"a year", "20230601", "20240601", 12, 0, 0},
      {"earlier month wraps once", "20240510", "20240301", 9, 0, 22},
      {"more than a year back", "20240501", "20230101", -4, 0, 0},
  };
  for (const IntervalCase& c : cases) {
    // None of the cases expects 99, so a global that CalcInterval failed to write would show up.
    KankakuTsuki = ChuuShuu = KankakuNichi = 99;
    EXPECT_TRUE(CalcInterval(c.earlier, c.later)) << c.name;
    EXPECT_EQ(KankakuTsuki, c.tsuki) << c.name;
    EXPECT_EQ(ChuuShuu, c.chuuShuu) << c.name;
    EXPECT_EQ(KankakuNichi, c.nichi) << c.name;
  }
}

TEST_F(DatesTest, CalcIntervalOfTextThatIsNoDateFailsWithZeros) {
  // Values other than zero show that a failed call clears the results and does not leave the old
  // ones.
  KankakuTsuki = ChuuShuu = KankakuNichi = 5;
  EXPECT_FALSE(CalcInterval("2024030x", "20240315"));
  EXPECT_EQ(KankakuTsuki, 0);
  EXPECT_EQ(ChuuShuu, 0);
  EXPECT_EQ(KankakuNichi, 0);
  EXPECT_FALSE(CalcInterval("20240301", ""));
}

TEST_F(DatesTest, UpdateNowStampFillsEveryClockGlobal) {
  // The seven values all differ, so two fields that changed places would be noticed.
  Clock = [] { return ClockTime{2025, 2, 3, 9, 5, 7, 42}; };
  UpdateNowStamp();
  EXPECT_EQ(TodayStr, "20250203");
  // The stamp has 17 digits: 8 for the date, 6 for the time and 3 for the milliseconds, so 42 is
  // written as 042.
  EXPECT_EQ(NowStamp, "20250203090507042");
  EXPECT_EQ(TodayYear, 2025);
  EXPECT_EQ(TodayMonth, 2);
  EXPECT_EQ(TodayDay, 3);
  // The year is split at the hundreds: 2025 gives 20 here and 25 in TodayYY.
  EXPECT_EQ(TodayCentury, 20);
  EXPECT_EQ(TodayYY, 25);
  EXPECT_EQ(NowHour, 9);
  EXPECT_EQ(NowMin, 5);
  EXPECT_EQ(NowSec, 7);
  EXPECT_EQ(NowMSec, 42);
}

struct StampCase {
  const char* name;
  ClockTime time;
  std::string stamp;
};

TEST_F(DatesTest, NowStampPadsEachField) {
  const StampCase cases[] = {
      {"0 ms", {2024, 12, 31, 23, 59, 59, 0}, "20241231235959000"},
      {"5 ms", {2024, 1, 1, 0, 0, 0, 5}, "20240101000000005"},
      {"123 ms", {2024, 10, 10, 10, 10, 10, 123}, "20241010101010123"},
      {"999 ms", {1999, 9, 9, 9, 9, 9, 999}, "19990909090909999"},
  };
  for (const StampCase& c : cases) {
    // Holding c by reference is enough, because the clock is read within the same pass of the
    // loop.
    Clock = [&c] { return c.time; };
    UpdateNowStamp();
    EXPECT_EQ(NowStamp, c.stamp) << c.name;
    EXPECT_EQ(TodayStr, c.stamp.substr(0, 8)) << c.name;
  }
}

// The clock turns midnight between two readings: the stamp takes its date
// and its time from the same reading.
TEST_F(DatesTest, NowStampNeverPairsOneDayWithAnotherDaysTime) {
  std::vector<ClockTime> readings = {{2025, 12, 31, 23, 59, 59, 999}, {2026, 1, 1, 0, 0, 0, 0}};
  size_t next = 0;
  // The first call gives the last millisecond of the year and later calls give midnight; std::min
  // keeps the index valid however often the clock is read. Two separate readings could pair
  // 20251231 with 000000000, which the check below rejects.
  Clock = [&] { return readings[std::min(next++, readings.size() - 1)]; };
  UpdateNowStamp();
  EXPECT_TRUE(NowStamp == "20251231235959999" || NowStamp == "20260101000000000") << NowStamp;
  EXPECT_EQ(NowStamp.substr(0, 8), TodayStr);
}

// The real time differs from run to run, so the fields are held to ranges, not to exact values.
TEST_F(DatesTest, LocalClockGivesAPlausibleReading) {
  const ClockTime now = ReadLocalClock();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_LE(now.hour, 23);
  EXPECT_GE(now.millisecond, 0);
  EXPECT_LE(now.millisecond, 999);
}

TEST_F(DatesTest, ResetPutsTheLocalClockBack) {
  // This clock is not read before the reset. If the reset left it in place, UpdateNowStamp would
  // set TodayYear to 1901.
  Clock = [] { return ClockTime{1901, 1, 1, 0, 0, 0, 0}; };
  ResetDateGlobals();
  EXPECT_EQ(TodayStr, "");
  UpdateNowStamp();
  EXPECT_NE(TodayYear, 1901);
  EXPECT_EQ(NowStamp.size(), 17u);
}

}  // namespace
}  // namespace tavrin
