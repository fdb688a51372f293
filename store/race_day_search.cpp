#include "store/race_day_search.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "core/dates.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "store/day_files.h"
#include "store/day_file_checks.h"

namespace tavrin {
namespace {

constexpr int kSearchDays = 26;

// Calls take(race) for each whole live race (data kind not "0") of date's
// central race file, in file order, until it returns true; notes the file's
// damage in faults. True when take did. Answered from what the file's
// check found: its records are not read again while it stays the same.
template <class Take>
bool AnyRace(const std::string& date, StoreFaults& faults, Take take) {
  std::shared_ptr<const DayFileFindings> found;
  const std::shared_ptr<const RaceDayFiles> day = CheckRaceFileAlone(date, "01", &found);
  faults.Note(*day);
  if (!found) return false;
  const bool someDamaged = day->ra.fault.Failed();
  for (const DayFileFindings::LiveRace& race : found->live) {
    if (someDamaged && !day->RaceWhole(RaceKey::FromFileKey(FileKeyOf(race.race)).Text())) continue;
    if (take(race)) return true;
  }
  return false;
}

// Whether race is of racecourse jyoCD.
bool AtJyo(const DayFileFindings::LiveRace& race, const std::string& jyoCD) {
  const std::array<char, 2> jyo = JyoOf(race.race);
  return std::string_view(jyo.data(), jyo.size()) == jyoCD;
}

// Whether date is a race day of the filter.
bool IsRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode,
               StoreFaults& faults) {
  return AnyRace(date, faults, [&](const DayFileFindings::LiveRace& race) {
    if (race.kind == '9') return false;
    if (!meetingCode.empty())
      return AtJyo(race, jyoCD) &&
             std::string_view(race.kaiji.data(), race.kaiji.size()) == std::string_view(meetingCode).substr(0, 2);
    return jyoCD.empty() || AtJyo(race, jyoCD);
  });
}

// The search of both directions: step gives the next day to look at.
std::string FindRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode,
                        std::string (*step)(const std::string&, int), bool stopAfterToday, StoreFaults& faults) {
  const std::optional<std::int32_t> number = StrToInt(date);
  if (!number || *number == 0) return "";
  std::string day = date;
  for (int i = 0; i < kSearchDays; ++i) {
    WaitPump();
    day = step(day, 1);
    if (day.empty()) return "";
    if (stopAfterToday && day > TodayStr) return "";
    if (IsRaceDay(day, jyoCD, meetingCode, faults)) return day;
  }
  return "";
}

}  // namespace

std::string FindPrevRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode,
                            StoreFaults& faults) {
  return FindRaceDay(date, jyoCD, meetingCode, DateMinusDays, false, faults);
}

std::string FindNextRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode,
                            bool allowFuture, StoreFaults& faults) {
  return FindRaceDay(date, jyoCD, meetingCode, DatePlusDays, !allowFuture, faults);
}

std::string RaceDayMeeting(const std::string& date, const std::string& jyoCD, StoreFaults& faults) {
  std::string meeting;
  AnyRace(date, faults, [&](const DayFileFindings::LiveRace& race) {
    if (!AtJyo(race, jyoCD)) return false;
    meeting.assign(race.kaiji.data(), race.kaiji.size());
    return true;
  });
  return meeting;
}

}  // namespace tavrin
