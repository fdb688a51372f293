#include "store/race_day_search.h"

#include <optional>
#include <string_view>

#include "core/dates.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {
namespace {

constexpr int kSearchDays = 26;

// Calls take(rec) for each whole race record of date's central race file,
// until it returns true; notes the file's damage in faults. True when take
// did.
template <class Take>
bool AnyRace(const std::string& date, StoreFaults& faults, Take take) {
  const RaceDayFiles day = ReadRaceFileAlone(date, "01");
  faults.Note(day);
  const std::string_view all = day.Records(kRaceFile);
  for (std::size_t at = 0; at + RA::kLength <= all.size(); at += RA::kLength) {
    const std::string_view rec = all.substr(at, RA::kLength);
    if (day.RaceWhole(rec) && take(rec)) return true;
  }
  return false;
}

// Whether date is a race day of the filter.
bool IsRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode,
               StoreFaults& faults) {
  return AnyRace(date, faults, [&](std::string_view rec) {
    const char kind = DataKind(rec);
    if (kind == '9' || kind == '0') return false;
    if (!meetingCode.empty())
      return FieldText(rec, RA::JyoCD) == jyoCD && FieldText(rec, RA::Kaiji) == meetingCode.substr(0, 2);
    return jyoCD.empty() || FieldText(rec, RA::JyoCD) == jyoCD;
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
  AnyRace(date, faults, [&](std::string_view rec) {
    if (DataKind(rec) == '0' || FieldText(rec, RA::JyoCD) != jyoCD) return false;
    meeting = std::string(FieldText(rec, RA::Kaiji));
    return true;
  });
  return meeting;
}

}  // namespace tavrin
