// The WIN5 deadline label's text: the count to ten minutes before the first
// leg's post time, the post drawing near, the days ahead and a cancelled day.
#include "betting/win5_shimekiri_text.h"

#include <gtest/gtest.h>

#include <string>

#include "store/layouts_race.h"
#include "store/record_builder.h"

namespace tavrin {
namespace {

ClockTime At(int year, int month, int day, int hour, int minute, int second) {
  return ClockTime{year, month, day, hour, minute, second, 0};
}

// A race record of the first leg with post time hhmm.
std::string LegRA(const char* hhmm) { return RecordBuilder("RA", '2').Set(RA::HassoTime, hhmm).Build(); }

// The count runs to the last second of the minute eleven before the post: for 15:25 that is
// 15:14:59. At 13:50:30 this leaves 1:24:29, and at 15:15:00 the text is gone. For 10:05 the
// minutes go below zero and borrow from the hour, giving 9:54:59.
TEST(Win5ShimekiriText, CountsToTenMinutesBeforeTheFirstPost) {
  struct Case {
    const char* name;
    const char* post;
    ClockTime now;
    // Leading units that are zero are dropped, so "01:00" is one minute and "59" is seconds. Empty
    // means the label has nothing to say, as between the deadline and two minutes before the post.
    const char* text;
  } cases[] = {
      {"hours, minutes and seconds", "1525", At(2026, 12, 13, 13, 50, 30), "締切まで01:24:29"},
      {"the last full hour", "1525", At(2026, 12, 13, 15, 13, 59), "締切まで01:00"},
      {"seconds of the deadline minute", "1525", At(2026, 12, 13, 15, 14, 0), "締切まで59"},
      {"the deadline second", "1525", At(2026, 12, 13, 15, 14, 59), "締切まで00"},
      {"past the deadline", "1525", At(2026, 12, 13, 15, 15, 0), ""},
      {"three minutes before post", "1525", At(2026, 12, 13, 15, 22, 59), ""},
      {"two minutes before post", "1525", At(2026, 12, 13, 15, 23, 0), "まもなく発走"},
      {"end of the post minute", "1525", At(2026, 12, 13, 15, 25, 59), "まもなく発走"},
      {"after the post minute", "1525", At(2026, 12, 13, 15, 26, 0), ""},
      {"the deadline borrows an hour", "1005", At(2026, 12, 13, 9, 54, 59), "締切まで00"},
      {"an hour's count to a borrowed deadline", "1005", At(2026, 12, 13, 9, 0, 0), "締切まで54:59"},
      {"past a borrowed deadline", "1005", At(2026, 12, 13, 9, 55, 0), ""},
      {"no post time", "0000", At(2026, 12, 13, 9, 0, 0), ""},
      {"post time not given", "    ", At(2026, 12, 13, 9, 0, 0), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The day matches the date in now and the kubun stays "2", so only the clock and the post time
    // decide the text.
    EXPECT_EQ(Win5ShimekiriText("20261213", LegRA(c.post), "2", c.now), c.text);
  }
}

// Days are counted on the calendar: from 28 February 2024 to 3 March is 4, as 29 February exists
// that year. One day ahead has its own wording, and counts of one digit are written full-width
// while 12 is not.
TEST(Win5ShimekiriText, CountsTheDaysAheadAndACancelledDayWinsOverAll) {
  struct Case {
    const char* name;
    const char* day;
    ClockTime today;
    // "9" gives the cancelled text whatever the date, even for a past day that would otherwise
    // show nothing.
    const char* kubun;
    const char* text;
  } cases[] = {
      {"tomorrow", "20261213", At(2026, 12, 12, 9, 0, 0), "2", "明日発走"},
      {"four days ahead", "20261213", At(2026, 12, 9, 9, 0, 0), "2", "発走まであと４日"},
      {"twelve days ahead", "20261220", At(2026, 12, 8, 9, 0, 0), "2", "発走まであと12日"},
      {"over February of a leap year", "20240303", At(2024, 2, 28, 9, 0, 0), "2", "発走まであと４日"},
      {"into January", "20270103", At(2026, 12, 27, 9, 0, 0), "2", "発走まであと７日"},
      {"two months ahead", "20270207", At(2026, 12, 13, 9, 0, 0), "2", ""},
      {"a past day", "20261206", At(2026, 12, 13, 9, 0, 0), "2", ""},
      {"cancelled on the day", "20261213", At(2026, 12, 13, 9, 0, 0), "9", "開催中止"},
      {"cancelled tomorrow", "20261213", At(2026, 12, 12, 9, 0, 0), "9", "開催中止"},
      {"cancelled in the past", "20261206", At(2026, 12, 13, 9, 0, 0), "9", "開催中止"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The post time is the same throughout. On the day itself at 9:00 it would start a countdown,
    // which shows that the cancellation is decided before the clock is looked at.
    EXPECT_EQ(Win5ShimekiriText(c.day, LegRA("1525"), c.kubun, c.today), c.text);
  }
}

}  // namespace
}  // namespace tavrin
