/*
 * Turns a race and a moment into one display text by working in whole minutes since midnight on
 * the race day and in days before it. The cases run from weakest to strongest, each overwriting
 * the text before it, so their order decides what is shown.
 */
#include "racecard/countdown_text.h"

#include <cstdio>
#include <string_view>

#include "core/text_routines.h"

namespace tavrin {
namespace {

constexpr std::string_view kCountdown = "締切まで";
constexpr int kSoonMinutes = 2;         // "まもなく発走" from this many minutes before post

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

std::string DateText(const ClockTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.year % 10000, t.month % 100, t.day % 100);
  return buf;
}

// Days from today to a race on date in today's month or the next; 0 for
// any other date.
int DaysAhead(const std::string& date, const ClockTime& today) {
  // Tested before the substr calls, which throw when the start lies past the end.
  if (date.size() != 8) return 0;
  const int year = ValInt(date.substr(0, 4));
  const int month = ValInt(date.substr(4, 2));
  const int day = ValInt(date.substr(6, 2));
  if (year == today.year && month == today.month) return day - today.day;
  const bool nextMonth = today.month == 12 ? year == today.year + 1 && month == 1
                                           : year == today.year && month == today.month + 1;
  if (!nextMonth) return 0;
  // From the 30th of a 31-day month to the 2nd of the next: 2 + 31 - 30 = 3 days.
  return day + StepMonthLength(today.month, today.year) - today.day;
}

}  // namespace

std::string ShimekiriText(const CountdownRace& race, const ClockTime& now) {
  std::string text;
  const std::string today = DateText(now);
  if (race.date == today && race.raceDayCount && race.postHour != 0) {
    const int nowMinute = now.hour * 60 + now.minute;
    const int post = race.postHour * 60 + race.postMinute;
    const int toDeadline = post - race.deadlineBeforePost - nowMinute;
    // Post 15:40 with 3 minutes off, at 15:30:20: 940 - 3 - 930 = 7, shown as "07:39". Zero still
    // counts, so the seconds run down to 00 at 15:37:59.
    if (toDeadline >= 0) {
      const int hours = toDeadline / 60;
      const int minutes = toDeadline % 60;
      text = std::string(kCountdown);
      if (hours >= 1) text += TwoDigits(hours) + ":";
      if (hours >= 1 || minutes >= 1) text += TwoDigits(minutes) + ":";
      text += TwoDigits(59 - now.second);
    }
    const int toPost = post - nowMinute;
    // Replaces a countdown still running when deadlineBeforePost is below 2.
    if (toPost >= 0 && toPost <= kSoonMinutes) text = "まもなく発走";
  } else if (race.date > today) {
    // 0 days, meaning beyond next month, leaves the text empty.
    const int days = DaysAhead(race.date, now);
    if (days == 1) {
      text = "明日発走";
    } else if (days > 1) {
      text = "発走まであと" + ZenkakuBelow10(days) + "日";
    }
  }
  // Comes last so that a cancelled meeting overrides every other text, whatever its date.
  if (race.cancelled) text = "開催中止";
  return text;
}

std::string ShortShimekiriText(const std::string& text) {
  if (!text.starts_with(kCountdown)) return text;
  return "締切" + text.substr(kCountdown.size());
}

}  // namespace tavrin
