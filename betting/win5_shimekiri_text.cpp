/*
 * Prepares the deadline label: Win5ShimekiriText packs the first leg's race data into a
 * CountdownRace and leaves the wording to ShimekiriText, while NowFromStamp supplies the clock
 * globals as a ClockTime.
 */
#include "betting/win5_shimekiri_text.h"

#include "core/text_routines.h"
#include "racecard/countdown_text.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {
namespace {

// The WIN5 deadline is the end of the minute eleven minutes before post.
constexpr int kWin5DeadlineBeforePost = 11;

}  // namespace

std::string Win5ShimekiriText(const std::string& win5Day, std::string_view legRA, const std::string& dataKubun,
                              const ClockTime& now) {
  const std::string post(FieldText(legRA, RA::HassoTime));
  CountdownRace race;
  race.date = win5Day;
  // "1450" splits into 14 and 50; a post time not four characters long gives 0 for both.
  race.postHour = post.size() == 4 ? ValInt(post.substr(0, 2)) : 0;
  race.postMinute = post.size() == 4 ? ValInt(post.substr(2, 2)) : 0;
  race.cancelled = dataKubun == "9";
  race.deadlineBeforePost = kWin5DeadlineBeforePost;
  return ShimekiriText(race, now);
}

ClockTime NowFromStamp() {
  return ClockTime{TodayYear, TodayMonth, TodayDay, NowHour, NowMin, NowSec, NowMSec};
}

}  // namespace tavrin
