// The countdown to the open race's post time as the race-card tab and the
// live panel show it: the minutes and seconds to the betting deadline (three
// minutes before post), "まもなく発走" from two minutes before post to the end
// of the post minute, or the days to a race on a later day.
#pragma once

#include <string>

#include "core/dates.h"

namespace tavrin {

// The open race as the countdown sees it.
struct CountdownRace {
  std::string date;       // yyyymmdd
  int postHour = 0;       // 0: no post time
  int postMinute = 0;
  bool raceDayCount = true;  // false: no countdown on the race day itself
  bool cancelled = false;    // the meeting is cancelled (data kind "9")
  // The count runs to the end of the minute this many minutes before post.
  int deadlineBeforePost = 3;
};

// The countdown text of race at moment now: "締切まで[hh:][mm:]ss" up to the
// deadline (by default three minutes before post), "まもなく発走", "明日発走", "発走まであと" + days + "日" for a race
// in this month or the next, "開催中止" for a cancelled meeting; empty for a
// past race, a race two or more months ahead and after the post minute.
std::string ShimekiriText(const CountdownRace& race, const ClockTime& now);

// The live panel's short form of text: "締切" instead of "締切まで".
std::string ShortShimekiriText(const std::string& text);

}  // namespace tavrin
